# Compiler, linker and the flags that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR
    "Morvath needs clang 16 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
    "GCC 12 destroys an aggregate temporary inside a co_await expression twice, which corrupts the heap. "
    "Run ./play, or configure with 'cmake --preset release'.")
endif()

option(MORVATH_SANITIZE "Build with AddressSanitizer and UBSan, and build the fuzzers" OFF)
option(MORVATH_TESTS "Build the tests" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# Programs find their data beside themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(MORVATH_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(MORVATH_PACK ${MORVATH_DATA_DIR}/AllConfigData.bytes)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# With GCC 12's library, std::stable_sort itself trips this warning under clang.
add_compile_options(-Wno-deprecated-declarations)
# Single-precision game formulas must round the same way on every processor.
add_compile_options(-ffp-contract=off)

if(MORVATH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these two settings nothing that uses a precompiled header is cached.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
