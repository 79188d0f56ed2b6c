# The UI's fonts: found when the build is configured, copied next to the binaries (fonts/) at
# build time. The engine looks there first and falls back to the paths found here.
# Included after src/, because it hangs the copy on the engine library.

set(SKYHOP_FONT_FOLDERS /usr/share/fonts/truetype /usr/share/fonts/TTF /usr/share/fonts)

function(skyhop_find_font variable file package suffixes)
  find_file(${variable} ${file} PATHS ${SKYHOP_FONT_FOLDERS} PATH_SUFFIXES ${suffixes}
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${variable})
    message(FATAL_ERROR "The font ${file} is missing: install the Debian package ${package} "
                        "(apt-get install ${package}), then configure again.")
  endif()
endfunction()

skyhop_find_font(SKYHOP_FONT_REGULAR Comfortaa-Regular.ttf fonts-comfortaa comfortaa)
skyhop_find_font(SKYHOP_FONT_BOLD Comfortaa-Bold.ttf fonts-comfortaa comfortaa)
skyhop_find_font(SKYHOP_FONT_ICONS fontawesome-webfont.ttf fonts-font-awesome font-awesome)

set(SKYHOP_FONT_FILES ${SKYHOP_FONT_REGULAR} ${SKYHOP_FONT_BOLD} ${SKYHOP_FONT_ICONS})
set(SKYHOP_FONT_COPIES)
foreach(font IN LISTS SKYHOP_FONT_FILES)
  get_filename_component(name ${font} NAME)
  set(copy ${SKYHOP_RUNTIME_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SKYHOP_RUNTIME_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${copy}
    DEPENDS ${font}
    COMMENT "Copying font ${name}"
    VERBATIM)
  list(APPEND SKYHOP_FONT_COPIES ${copy})
endforeach()
add_custom_target(skyhop_fonts DEPENDS ${SKYHOP_FONT_COPIES})

# Everything that links the engine gets the fonts beside it; the found paths are its fallback.
add_dependencies(skyhop_engine skyhop_fonts)
set(SKYHOP_FONT_FALLBACKS ${SKYHOP_FONT_REGULAR} ${SKYHOP_FONT_BOLD} ${SKYHOP_FONT_ICONS})
if(EMSCRIPTEN)
  # The page packs the copies at /skyhop/fonts (cmake/Web.cmake).
  list(TRANSFORM SKYHOP_FONT_FALLBACKS REPLACE ".*/" "/skyhop/fonts/")
endif()
list(GET SKYHOP_FONT_FALLBACKS 0 regular)
list(GET SKYHOP_FONT_FALLBACKS 1 bold)
list(GET SKYHOP_FONT_FALLBACKS 2 icons)
target_compile_definitions(skyhop_engine PRIVATE
  SKYHOP_FONT_REGULAR="${regular}" SKYHOP_FONT_BOLD="${bold}" SKYHOP_FONT_ICONS="${icons}")
