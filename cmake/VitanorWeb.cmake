# The web build's targets: the core and the headless driver, the browser front end, and their tests.
enable_testing()

# No run-time type information: its names of every std::function's target were a fifth of the
# program's data, and the code finds components by a class key of its own (ui/class_key.h).
add_compile_options(-fno-rtti)
# Link-time optimisation across the program's own code.
add_compile_options(-flto)
add_link_options(-flto)

# vitanor_node_program(target launcher_variable): links `target` to run under node on the real file
# system, and sets `launcher_variable` to a script in the build folder that runs it like a native
# program (node 20's own fetch would shadow the one emscripten's loader expects).
function(vitanor_node_program target launcher_variable)
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
    set(launcher ${PROJECT_BINARY_DIR}/run-${target})
    file(GENERATE OUTPUT ${launcher}
        CONTENT "#!/bin/sh\nexec node --no-experimental-fetch \"$<TARGET_FILE:${target}>\" \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                         WORLD_EXECUTE)
    set(${launcher_variable} ${launcher} PARENT_SCOPE)
endfunction()

add_subdirectory(src/platform)
add_subdirectory(src/ui)
add_subdirectory(src/data)
add_subdirectory(src/calculators)
add_subdirectory(src/articles)
add_subdirectory(src/app)
add_subdirectory(src/launch)
add_subdirectory(src/host)
add_subdirectory(src/headless)
add_subdirectory(src/entry)
add_subdirectory(src/program)
add_subdirectory(src/web)
add_subdirectory(tests/number_symbols)
add_subdirectory(tests/headless)
add_subdirectory(tests/web)
