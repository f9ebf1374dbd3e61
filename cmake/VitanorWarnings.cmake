# Every target of the project compiles with the same strict warnings. The project's own builds (the
# test script, CI) turn them into errors; a packager's build with another compiler or flags is not
# stopped by a new warning.
option(VITANOR_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(vitanor_target_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic
        -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
        -Wconversion -Wsign-conversion -Wnull-dereference -Wdouble-promotion -Wformat=2
        -Wimplicit-fallthrough)
    if(VITANOR_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
