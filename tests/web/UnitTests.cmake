# The browser build's unit tests: the tests that need neither a window, a GPU, nor a child
# process, built as wasm and run under node, one CTest test per test as on the desktop.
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
# The packed files load from the working folder.
gtest_discover_tests(skyhop_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                     WORKING_DIRECTORY ${SKYHOP_RUNTIME_DIR}
                     PROPERTIES TIMEOUT 300)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_CURRENT_SOURCE_DIR}/web/NodeExclusions.cmake)
