# Sanitized builds, for every target of the tree (include this before the first target).
#   SPOTDIFF_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer: a test that reads freed
#                      memory, overflows a buffer or an integer, or leaks, fails at the first report.
#   SPOTDIFF_FUZZ      the same checks plus libFuzzer's coverage instrumentation, for the fuzz
#                      targets under fuzz/ (clang only; configure with SPOTDIFF_TESTS=OFF).
option(SPOTDIFF_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SPOTDIFF_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(SPOTDIFF_SANITIZE OR SPOTDIFF_FUZZ)
    # Undefined behaviour stops the program like a memory error does, instead of a line and going on.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(SPOTDIFF_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "SPOTDIFF_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    enable_testing()  # each fuzz target is also a CTest test, with or without SPOTDIFF_TESTS
endif()
