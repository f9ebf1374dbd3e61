# The web build: Debian's emscripten, the C libraries that scripts/web-deps.sh builds (their folder
# in VITANOR_WEB_DEPS), and one exception mode, WebAssembly's own, for every object.
#   cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
#         -DVITANOR_WEB_DEPS=FOLDER
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT VITANOR_WEB_DEPS)
    message(FATAL_ERROR "Set VITANOR_WEB_DEPS to the folder scripts/web-deps.sh prints")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VITANOR_WEB_DEPS)
list(APPEND CMAKE_FIND_ROOT_PATH ${VITANOR_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${VITANOR_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# clang 14 finds the coroutine traits only in the experimental namespace, the one libc++ 13 has.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
# The smallest code: the page downloads it.
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-Oz")
