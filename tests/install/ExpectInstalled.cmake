# Fails naming every file a desktop needs that the scratch install lacks, and any file installed
# outside the places a package may own: cmake -DPREFIX=... -DAPP_ID=... -P this.
set(expected
  bin/skyhop
  share/skyhop/data/levels.json share/skyhop/data/platforms.json
  share/skyhop/data/obstacles.json share/skyhop/assets/intro.ogv
  share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
  share/doc/skyhop/copyright share/doc/skyhop/fonts/fonts-comfortaa.copyright
  share/doc/skyhop/fonts/fonts-font-awesome.copyright)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(problems "")
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    string(APPEND problems "\n  missing: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(file IN LISTS installed)
  if(NOT file MATCHES "^(bin/skyhop|share/(skyhop|applications|metainfo|icons/hicolor|doc/skyhop)/)")
    string(APPEND problems "\n  not a place of ours: ${file}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "the install into ${PREFIX} is wrong:${problems}")
endif()
