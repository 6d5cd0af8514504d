# The include check of one folder of src/ (see FolderLibrary.cmake): every #include "X/..." in
# its SOURCES, and every #include <X/...> where X is a folder of src/ (the folder SRC), names a
# folder X of ALLOWED. Lists come joined by "|".
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" allowed "${ALLOWED}")
string(REPLACE "|" ";" sources "${SOURCES}")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SRC} ${SRC}/*)
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">/]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"<]*[\"<]([^\">/]+)/.*$" "\\1" included "${line}")
        string(REGEX MATCH "[\"<]" opening "${line}")
        if(opening STREQUAL "<" AND NOT included IN_LIST folders)
            continue()  # a library's header, such as <QtCore/QString>
        endif()
        if(NOT included IN_LIST allowed)
            get_filename_component(file ${source} NAME)
            string(APPEND faults "\n  src/${FOLDER}/${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN allowed "/, " allowedList)
    message(FATAL_ERROR "src/${FOLDER}/ may include only ${allowedList}/; these go elsewhere:"
                        "${faults}")
endif()
file(TOUCH ${STAMP})
