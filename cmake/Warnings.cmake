# One place for the warning flags every target of ours uses.
add_library(skyhop_warnings INTERFACE)
target_compile_options(skyhop_warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                                 -Woverloaded-virtual)
# clang (the fuzz preset) spells the shadowing warning differently.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(skyhop_warnings INTERFACE -Wshadow=local)
else()
  target_compile_options(skyhop_warnings INTERFACE -Wshadow-uncaptured-local)
endif()
if(SKYHOP_WERROR)
  target_compile_options(skyhop_warnings INTERFACE -Werror)
endif()
if(EMSCRIPTEN)
  # The browser's libc++ 13 has coroutines only under std::experimental, which its clang 14
  # calls deprecated; there is nothing newer to move to in that toolchain.
  target_compile_options(skyhop_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
