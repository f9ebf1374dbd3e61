# Runs a scenario from a copy without the output under its commands, with a stale output line
# and an indented one put in, and checks that the transcript is the scenario file again: printed
# lines are read as output, not as commands, and not counted in the line numbers of errors.
#   cmake -DAPP=program -DRESOURCES=dir -DSCRIPT=x.txt -DWORK=dir -P this
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${SCRIPT}" transcript)
string(REGEX REPLACE "(^|\n)> [^\n]*" "" stripped "${transcript}")
string(FIND "${stripped}" "\n" first_end)
math(EXPR rest_start "${first_end} + 1")
string(SUBSTRING "${stripped}" 0 ${rest_start} first_line)
string(SUBSTRING "${stripped}" ${rest_start} -1 rest)
set(stripped "${first_line}> stale output\n   >indented\n${rest}")
file(WRITE "${WORK}/stripped.txt" "${stripped}")
execute_process(
    COMMAND "${APP}" --headless --resources "${RESOURCES}" --scene Showcase
            --store "${WORK}/settings" --script "${WORK}/stripped.txt"
    OUTPUT_VARIABLE actual)
if(NOT actual STREQUAL transcript)
    file(WRITE "${WORK}/actual.txt" "${actual}")
    execute_process(COMMAND diff -u "${SCRIPT}" "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "From ${WORK}/stripped.txt the transcript differs:\n${difference}")
endif()
