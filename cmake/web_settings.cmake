# The browser build's settings (emcmake): its content comes from a native build, whose generators
# (tools/) draw it.
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

set(SPOTDIFF_CONTENT_DIR "" CACHE PATH "The built content folder of a native build")
if(NOT EXISTS "${SPOTDIFF_CONTENT_DIR}/build.json")
    message(FATAL_ERROR "SPOTDIFF_CONTENT_DIR (${SPOTDIFF_CONTENT_DIR}) holds no built content")
endif()

# -O2 rather than the smallest code: -Oz saves 35 KiB of the compressed wasm (0.1 s before the first
# frame on a slow phone) but makes the game's own work two to three times slower there.
add_compile_options(-O2)
add_link_options(-O2)
# No run-time type information: components are told apart by their class's number (component.h),
# and the type names it would bring cost the wasm 5 KiB before the first frame.
add_compile_options(-fno-rtti)
# The game throws nothing and catches nothing (bad files are errors as values), so the code carries
# no exception tables and no unwinding: 17 KiB less of the compressed wasm.
add_compile_options(-fno-exceptions)
add_link_options(-fno-exceptions)
# This libc++ has coroutines only in <experimental/coroutine> (see platform/time/coroutine.h), which
# its clang warns about at every routine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
