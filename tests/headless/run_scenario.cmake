# Runs one headless scenario: the transcript, the script written back with what each command
# printed under it ("> " lines), must be the script file itself.
#   cmake -DAPP=program -DRESOURCES=dir -DSCRIPT=x.txt -DWORK=dir -P this
# The scene is "Showcase" and the locale az-AZ unless one of the script's first three lines reads
# "# scene: NAME" or "# locale: NAME". Each run starts with an empty settings store. The exit
# status must be 1 when the transcript holds an error line, else 0. With the environment variable
# VITANOR_REWRITE_SCENARIOS set, a transcript that differs is written over the script instead.
#   cmake -DAPP=program -DRESOURCES=dir -DSCENE=name -DREFUSAL=text -DWORK=dir -P this
# checks instead that the program refuses to start scene `name` with `text` on standard error.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(DEFINED REFUSAL)
    execute_process(
        COMMAND "${APP}" --headless --resources "${RESOURCES}" --scene "${SCENE}"
                --store "${WORK}/settings"
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    string(FIND "${errors}" "${REFUSAL}" found)
    if(NOT status EQUAL 1 OR found EQUAL -1)
        message(FATAL_ERROR "Expected exit status 1 and '${REFUSAL}'; got ${status}:\n${errors}")
    endif()
    return()
endif()

set(scene Showcase)
set(locale az-AZ)
file(STRINGS "${SCRIPT}" header_lines REGEX "^[^>]" LIMIT_COUNT 3)
foreach(line IN LISTS header_lines)
    if(line MATCHES "^# scene: ([A-Za-z0-9_-]+)")
        set(scene "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^# locale: ([A-Za-z0-9_-]+)")
        set(locale "${CMAKE_MATCH_1}")
    endif()
endforeach()

execute_process(
    COMMAND "${APP}" --headless --resources "${RESOURCES}" --scene "${scene}" --locale "${locale}"
            --store "${WORK}/settings" --script "${SCRIPT}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
file(WRITE "${WORK}/actual.txt" "${actual}")
file(READ "${SCRIPT}" expected)

if(NOT actual STREQUAL expected)
    if(DEFINED ENV{VITANOR_REWRITE_SCENARIOS})
        file(WRITE "${SCRIPT}" "${actual}")
        message(STATUS "Wrote the transcript over ${SCRIPT}")
        set(expected "${actual}")
    else()
        execute_process(COMMAND diff -u "${SCRIPT}" "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
        message(FATAL_ERROR "The transcript differs from ${SCRIPT}:\n${difference}\n${errors}")
    endif()
endif()
set(expected_status 0)
if(expected MATCHES "(^|\n)> error: ")
    set(expected_status 1)
endif()
if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "Exit status ${status}, expected ${expected_status}\n${errors}")
endif()
