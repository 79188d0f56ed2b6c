# Where `cmake --install` (and the Debian package) puts the game: the binary in bin/, the
# authored data and assets in share/skyhop/, the launcher, icons and metainfo where desktops look
# for them. The fonts are the system's (the Debian packages fonts-comfortaa and
# fonts-font-awesome); their licences travel in share/doc/skyhop/.
include(GNUInstallDirs)
# Debian keeps a package's notices under its lower-case name.
set(SKYHOP_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/skyhop)

set(SKYHOP_APP_ID org.skyhop.Skyhop)
set(SKYHOP_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/skyhop)
# The installed binary finds its data through this path relative to its own folder, so the
# installed tree can move as a whole (a scratch prefix, /usr, /opt/...).
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR must be relative: the "
                      "installed game finds its data relative to its binary")
endif()
file(RELATIVE_PATH SKYHOP_DATA_FROM_BINARY /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${SKYHOP_INSTALL_DATADIR})
target_compile_definitions(skyhop_game PRIVATE
  SKYHOP_INSTALLED_DATA_FROM_BINARY="${SKYHOP_DATA_FROM_BINARY}")

install(TARGETS skyhop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/assets
        DESTINATION ${SKYHOP_INSTALL_DATADIR})

set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${linux_dir}/${SKYHOP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${linux_dir}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Licences: the game's own notice and the two font packages' terms, as Debian ships them.
install(FILES ${linux_dir}/copyright DESTINATION ${SKYHOP_INSTALL_DOCDIR})
foreach(package IN ITEMS fonts-comfortaa fonts-font-awesome)
  set(terms /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${terms})
    message(FATAL_ERROR "The licence of ${package} (${terms}) is missing: install the Debian "
                        "package ${package}, then configure again.")
  endif()
  install(FILES ${terms} DESTINATION ${SKYHOP_INSTALL_DOCDIR}/fonts RENAME ${package}.copyright)
endforeach()

# The metainfo's screenshots: the pictures tools/screenshots.sh keeps in docs/, as published with
# the game's homepage (the test Docs.EveryPictureNamedExists holds them to docs/). Point
# SKYHOP_HOMEPAGE at the real address when publishing.
set(SKYHOP_HOMEPAGE "https://skyhop.example.org" CACHE STRING "The game's homepage")
set(SKYHOP_SCREENSHOTS
  "screen-home-540x960.png" "The home screen: the next level, the coin bank and the selected character"
  "screen-hud-540x960.png" "A run: hopping between lanes of floating platforms"
  "screen-character-540x960.png" "The character carousel"
  "screen-result-540x960.png" "The end of a level: claiming the run's coins")
set(SKYHOP_METAINFO_SCREENSHOTS "")
set(kind " type=\"default\"")
while(SKYHOP_SCREENSHOTS)
  list(POP_FRONT SKYHOP_SCREENSHOTS picture caption)
  string(APPEND SKYHOP_METAINFO_SCREENSHOTS
    "    <screenshot${kind}>\n"
    "      <caption>${caption}</caption>\n"
    "      <image>${SKYHOP_HOMEPAGE}/docs/${picture}</image>\n"
    "    </screenshot>\n")
  set(kind "")
endwhile()

configure_file(${linux_dir}/${SKYHOP_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${SKYHOP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${SKYHOP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
