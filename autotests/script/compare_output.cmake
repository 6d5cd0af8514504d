# Runs the driver on a script in an empty folder and compares its standard output byte for byte
# with the expected transcript; the driver must also exit with status 0.
# Variables: DRIVER, SCRIPT, EXPECTED, WORKDIR.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(
    COMMAND "${DRIVER}" "${SCRIPT}"
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_VARIABLE actual
    RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "The transcript differs.\n--- expected\n${expected}--- actual\n${actual}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quillory-script exited with ${status}, expected 0")
endif()
