# Runs a script the driver must refuse and checks the exit status 1 and the message it prints.
#   cmake -DAPP=program -DRESOURCES=dir -DSCRIPT=path -DREFUSAL=text -DWORK=dir -P this
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
    COMMAND "${APP}" --headless --resources "${RESOURCES}" --scene Showcase --store "${WORK}/settings"
            --script "${SCRIPT}"
    OUTPUT_VARIABLE output
    RESULT_VARIABLE status
    TIMEOUT 60)
string(FIND "${output}" "${REFUSAL}" found)
if(NOT status EQUAL 1 OR found EQUAL -1)
    message(FATAL_ERROR "Expected exit status 1 and '${REFUSAL}'; got ${status}:\n${output}")
endif()
