# The browser build's page: the game linked for WebGL 2 and emscripten's OpenAL, its data,
# assets and fonts packed at the paths the game looks in, and our own index.html (web/), all in
# build/web/page/, ready to serve.
set(SKYHOP_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(SKYHOP_PAGE_ROOT /skyhop)

set_target_properties(skyhop PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SKYHOP_PAGE_DIR}" SUFFIX ".js")
target_link_options(skyhop PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=1
  # The page hands main its options (Module.arguments) and syncs the save with FS.
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
  -lidbfs.js
  "SHELL:--preload-file ${SKYHOP_RUNTIME_DIR}/data@${SKYHOP_PAGE_ROOT}/data"
  "SHELL:--preload-file ${SKYHOP_RUNTIME_DIR}/assets@${SKYHOP_PAGE_ROOT}/assets"
  "SHELL:--preload-file ${SKYHOP_RUNTIME_DIR}/fonts@${SKYHOP_PAGE_ROOT}/fonts")
# The packed file is made at link time: a changed table, clip or font links again.
set_property(TARGET skyhop APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_BINARY_DIR}/src/data.stamp" "${CMAKE_BINARY_DIR}/src/assets.stamp"
  ${SKYHOP_FONT_COPIES})

file(GLOB SKYHOP_PAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
set(SKYHOP_PAGE_COPIES)
foreach(file IN LISTS SKYHOP_PAGE_FILES)
  get_filename_component(name "${file}" NAME)
  add_custom_command(OUTPUT "${SKYHOP_PAGE_DIR}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "${SKYHOP_PAGE_DIR}/${name}"
    DEPENDS "${file}"
    COMMENT "Copying web/${name} into the page"
    VERBATIM)
  list(APPEND SKYHOP_PAGE_COPIES "${SKYHOP_PAGE_DIR}/${name}")
endforeach()
add_custom_target(skyhop_page ALL DEPENDS ${SKYHOP_PAGE_COPIES})
