# Fails unless result_discarded.cpp builds as it stands and stops building when a Result<int> or a
# Result<void> is dropped, so that [[nodiscard]] cannot go missing from either form.
#   cmake -DCXX=compiler -DSOURCE_DIR=dir -P this
set(compile ${CXX} -std=c++20 -fsyntax-only -Werror -Wall -I${SOURCE_DIR}/src
    ${SOURCE_DIR}/tests/platform/result_discarded.cpp)
execute_process(COMMAND ${compile} RESULT_VARIABLE status ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "result_discarded.cpp does not build:\n${output}")
endif()
foreach(dropped DROP_VALUE_RESULT DROP_VOID_RESULT)
    execute_process(COMMAND ${compile} -D${dropped} RESULT_VARIABLE status ERROR_VARIABLE output)
    if(status EQUAL 0 OR NOT output MATCHES "nodiscard")
        message(FATAL_ERROR "${dropped}: a dropped result is not refused:\n${output}")
    endif()
endforeach()
