# One static library for each folder of src/, linking only the libraries of the folders its code
# may include (USES), and beside it a link check: a program that takes the whole library and
# nothing but what it declares, so that code calling into a folder it may not use (a sideways
# include) fails the build instead of passing unseen because the final program links everything.
#
#   quillory_folder_library(quillory-quiz USES quillory-mainform quillory-program SOURCES ...)
function(quillory_folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SOURCES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)

    add_executable(${name}-links ${PROJECT_SOURCE_DIR}/cmake/linkcheck.cpp)
    target_link_libraries(${name}-links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
    set_target_properties(${name}-links PROPERTIES AUTOMOC OFF)
endfunction()
