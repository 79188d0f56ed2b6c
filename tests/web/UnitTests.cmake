# The browser build's unit tests: the tests that need neither a window, a GPU, nor a child
# process, built as wasm and run under node, one CTest test per test suite.
# Included from tests/CMakeLists.txt in place of the desktop's tests.
set(web_test_sources)
foreach(source IN LISTS TEST_SOURCES)
  file(READ "${source}" text)
  # What only a desktop can give: a display, a GL context, the game binary, a child process or
  # signals.
  if(NOT text MATCHES "XvfbDisplay|WindowedTestEngine|OffscreenGl|SKYHOP_BINARY|ChildProcess|Unprivileged|WindowBackend|<csignal>|<signal.h>")
    list(APPEND web_test_sources "${source}")
  endif()
endforeach()
list(FILTER web_test_sources EXCLUDE REGEX "/tests/support/(XvfbDisplay|WindowedTestEngine|ChildProcess)")
# It holds the number-text fallback to the standard library's own, which libc++ 13 lacks.
list(FILTER web_test_sources EXCLUDE REGEX "/tests/engine/core/CharConvTest.cpp$")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/node-files.js.in
               ${CMAKE_CURRENT_BINARY_DIR}/node-files.js @ONLY)
add_executable(skyhop_tests ${web_test_sources})
target_include_directories(skyhop_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_sources(skyhop_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp
                                    ${CMAKE_SOURCE_DIR}/src/app/StopSignals.cpp)
target_link_libraries(skyhop_tests PRIVATE skyhop_game GTest::gtest GTest::gmock GTest::gtest_main
                                           skyhop_warnings)
skyhop_unity(skyhop_tests)
target_compile_definitions(skyhop_tests PRIVATE
  SKYHOP_BINARY="" SKYHOP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(skyhop_tests PRIVATE
  -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=1
  -lnodefs.js "SHELL:--pre-js ${CMAKE_CURRENT_BINARY_DIR}/node-files.js"
  "SHELL:--preload-file ${SKYHOP_RUNTIME_DIR}/data@/skyhop/data"
  "SHELL:--preload-file ${SKYHOP_RUNTIME_DIR}/assets@/skyhop/assets"
  "SHELL:--preload-file ${SKYHOP_RUNTIME_DIR}/fonts@/skyhop/fonts")
set_property(TARGET skyhop_tests APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_BINARY_DIR}/node-files.js)
set_target_properties(skyhop_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SKYHOP_RUNTIME_DIR}
                                              SUFFIX ".js")
add_dependencies(skyhop_tests skyhop)
# One CTest test per test suite, not per test: each node process spends half a second of CPU
# starting the wasm before its first test, which over 1,500 tests was minutes on a small
# machine. The list is written when the binary is built (the packed files load from the working
# folder) and turned into tests when CTest starts (NodeSuites.cmake), with the exclusions.
set(SKYHOP_NODE_TEST_LIST ${CMAKE_CURRENT_BINARY_DIR}/skyhop_tests.list)
add_custom_command(TARGET skyhop_tests POST_BUILD
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:skyhop_tests> --gtest_list_tests
          > ${SKYHOP_NODE_TEST_LIST}.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${SKYHOP_NODE_TEST_LIST}.tmp ${SKYHOP_NODE_TEST_LIST}
  WORKING_DIRECTORY ${SKYHOP_RUNTIME_DIR}
  VERBATIM)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/NodeSuitesConfig.cmake CONTENT
  "set(SKYHOP_NODE_TEST_LIST [[${SKYHOP_NODE_TEST_LIST}]])
set(SKYHOP_NODE_COMMAND [[${CMAKE_CROSSCOMPILING_EMULATOR}]])
set(SKYHOP_NODE_TEST_BINARY [[$<TARGET_FILE:skyhop_tests>]])
set(SKYHOP_NODE_TEST_FOLDER [[${SKYHOP_RUNTIME_DIR}]])
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_CURRENT_BINARY_DIR}/NodeSuitesConfig.cmake
             ${CMAKE_CURRENT_SOURCE_DIR}/web/NodeExclusions.cmake
             ${CMAKE_CURRENT_SOURCE_DIR}/web/NodeSuites.cmake)
