# Runs PROGRAM with ARGUMENTS and compares its standard output with the file EXPECTED.
#   cmake -DPROGRAM=program -DARGUMENTS=a;b -DEXPECTED=file -DWORK=dir -P this
execute_process(COMMAND "${PROGRAM}" ${ARGUMENTS}
    OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(WRITE "${WORK}/actual.txt" "${actual}")
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
    execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "Exit status ${status}; the output differs from ${EXPECTED}:\n${difference}\n${errors}")
endif()
