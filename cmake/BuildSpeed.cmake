# A cold build on a small machine (CI's two cores): most of a translation unit's time goes into
# the same inline and template code from the standard library, glm, json and gtest, compiled again
# for each of over 400 files. A unity build compiles a batch of files as one, so that code is
# compiled once a batch. It costs an incremental build the rest of the batch, so it is a switch:
# CI and scripts/test turn it on.
option(SKYHOP_UNITY_BUILD "Compile our sources in batches (faster cold builds)" OFF)
set(SKYHOP_UNITY_BATCH 8 CACHE STRING "Files a batch of the unity build holds")

# skyhop_unity(TARGET...): each target's sources in batches when the switch is on.
function(skyhop_unity)
  if(NOT SKYHOP_UNITY_BUILD)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${SKYHOP_UNITY_BATCH})
    # GCC takes an anonymous namespace's type in an included file for one in a header; in a
    # batch every source is an included file.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endforeach()
endfunction()
