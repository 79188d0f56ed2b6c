# Checks that includes run one way (the table below, explained in the README's developer
# section). Script mode, run by CTest:
#   cmake -DSOURCE_DIR=<folder holding src/> -P cmake/CheckIncludes.cmake
# Prints one line per include that runs the wrong way and fails when there is any.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes: pass -DSOURCE_DIR=<folder holding src/>")
endif()

# What each folder may include besides itself. Engine folders are named engine/<folder>.
# The engine, bottom to top.
set(may_include_engine/core "")
set(may_include_engine/gfx engine/core)
set(may_include_engine/text engine/core)
set(may_include_engine/store engine/core)
set(may_include_engine/audio engine/core)
set(may_include_engine/physics engine/core engine/gfx)
set(may_include_engine/video engine/core engine/gfx)
set(may_include_engine/platform engine/core engine/gfx)
set(may_include_engine/render engine/core engine/gfx engine/text)
set(may_include_engine/ui engine/core engine/gfx engine/text)
set(may_include_engine/runtime
    engine/core engine/gfx engine/text engine/store engine/audio engine/physics engine/video
    engine/platform engine/render engine/ui)
# The game over the engine: common/ at its bottom, the subsystems over common/ and each other,
# content/ (its subfolders by role count as one) over the game, app/ on top of everything.
set(engine_folders ${may_include_engine/runtime} engine/runtime)
set(game_folders common run level_objects player autopilot effects services views ads)
set(may_include_common ${engine_folders})
foreach(folder IN ITEMS run level_objects player autopilot effects services views ads)
  set(may_include_${folder} ${engine_folders} ${game_folders})
endforeach()
set(may_include_content ${engine_folders} ${game_folders})
set(may_include_app ${engine_folders} ${game_folders} content)

# Third-party headers only the engine includes.
set(third_party_pattern
    "^(SDL|epoxy/|GL/|GLES|bt[A-Z]|BulletCollision/|BulletDynamics/|LinearMath/|AL/|theora/|ogg/|ft2build|freetype/|stb_|sqlite3)")

# The include rule's name for a file or an included path: engine/<folder> or <folder>.
function(layer_of path out)
  string(REGEX MATCH "^engine/[^/]+/" engine_folder "${path}")
  if(engine_folder)
    string(REGEX REPLACE "/$" "" engine_folder "${engine_folder}")
    set(${out} "${engine_folder}" PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[^/]+/" folder "${path}")
    string(REGEX REPLACE "/$" "" folder "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  endif()
endfunction()

set(problems 0)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h"
     "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
foreach(source IN LISTS sources)
  layer_of("${source}" from)
  if(NOT from OR (from STREQUAL "engine" AND NOT source MATCHES "^engine/[^/]+/"))
    message("src/${source}: lies outside every folder of the include rule; move it into one")
    math(EXPR problems "${problems} + 1")
    continue()
  endif()
  if(NOT DEFINED may_include_${from})
    message("src/${source}: folder ${from}/ has no place in the include rule; add it to "
            "cmake/CheckIncludes.cmake and the README's developer section")
    math(EXPR problems "${problems} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" included
                         "${line}")
    if(line MATCHES "include[ \t]*<")
      if(NOT from MATCHES "^engine/" AND included MATCHES "${third_party_pattern}")
        message("src/${source}: includes <${included}>: only src/engine/ includes the "
                "third-party libraries; reach them through an engine class")
        math(EXPR problems "${problems} + 1")
      endif()
      continue()
    endif()
    layer_of("${included}" to)
    if(NOT to OR to STREQUAL from)
      continue()  # a sibling in the same folder, or a local path
    endif()
    list(FIND may_include_${from} "${to}" found)
    if(found EQUAL -1)
      string(REPLACE ";" ", " allowed "${may_include_${from}}")
      if(NOT from MATCHES "^engine/")
        # Game folders may use the whole engine: name it once.
        string(REGEX REPLACE "engine/[a-z_]+(, engine/[a-z_]+)*" "engine/" allowed "${allowed}")
      endif()
      if(allowed)
        set(allowed "only ${allowed}")
      else()
        set(allowed "nothing outside itself")
      endif()
      message("src/${source}: includes \"${included}\", but ${from}/ may include ${allowed}")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} include(s) run the wrong way (see the README's developer "
                      "section for which folder may include which)")
endif()
list(LENGTH sources checked)
message("includes of ${checked} files all run the right way")
