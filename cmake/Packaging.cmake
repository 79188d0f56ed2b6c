# The Debian package (scripts/package runs CPack on the release build): everything
# cmake --install puts under /usr, depending on the runtime libraries the binary links
# (found by dpkg-shlibdeps), those it opens itself (SDL, OpenAL, FreeType, Theora), Mesa's
# drivers and the two font packages. dpkg tracks every file, so removing the package removes them all; the game
# writes nothing outside the player's home.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyhop)
set(CPACK_PACKAGE_VENDOR "The Skyhop team")
set(CPACK_PACKAGE_CONTACT "The Skyhop team <team@skyhop.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game of hopping across floating platforms")
set(CPACK_PACKAGE_DESCRIPTION
    "Your character runs forward on its own along a chain of floating platforms in three lanes; "
    "hop left or right on every platform to reach the next one, collect coins, magnets and "
    "shields, and dodge spikes, spinners, fire and ice. Coins buy new characters.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SKYHOP_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries opened at run time (engine/platform/*OnDemand.cpp,
# engine/video/TheoraOnDemand.cpp): dpkg-shlibdeps cannot see them.
set(SKYHOP_OPENED_AT_RUN_TIME "libsdl2-2.0-0, libopenal1, libfreetype6, libtheora0")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-comfortaa, fonts-font-awesome, libgl1-mesa-dri, ${SKYHOP_OPENED_AT_RUN_TIME}")
include(CPack)
