# One place for the warning flags every target of ours uses.
add_library(skyhop_warnings INTERFACE)
target_compile_options(skyhop_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
                                                 -Wnon-virtual-dtor -Woverloaded-virtual)
if(SKYHOP_WERROR)
  target_compile_options(skyhop_warnings INTERFACE -Werror)
endif()
