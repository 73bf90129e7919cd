# The layers of the game, enforced by the build.
#
# Every area (an engine area, a package, shared, a subsystem, the game set-up) is declared once
# with game_area(). From that one declaration come its static library, which links exactly
# the areas it USES, and an include check that runs before the library compiles: a file may
# include headers of its own area and of the areas below it (USES, followed down), and no
# other area's detail/ headers. A broken rule fails the build with file:line and the rule.

set(GAME_LAYERS_MANIFEST ${CMAKE_BINARY_DIR}/layers/areas.txt)
add_executable(layer_check ${CMAKE_CURRENT_LIST_DIR}/layer_check.cpp)

# game_area(NAME DIR dir | FILES file... [USES area...] [LIBS target...] [ROOT include-root])
#   DIR    every .cpp and .h below dir (a main.cpp belongs to an executable, not to the area)
#   FILES  the area's files, when it is not a whole folder
#   USES   the areas it may use; those below them come along
#   LIBS   outside libraries it links
#   ROOT   the folder its includes are written from (default: the current source folder)
function(game_area name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "DIR;ROOT" "FILES;USES;LIBS")
  if(NOT A_ROOT)
    set(A_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(A_DIR)
    set(base ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT A_DIR STREQUAL ".")
      string(APPEND base /${A_DIR})
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${base}/*.cpp ${base}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  else()
    list(TRANSFORM A_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
  endif()
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${A_ROOT})
  target_link_libraries(${name} PUBLIC ${A_USES} ${A_LIBS})

  set_property(GLOBAL APPEND PROPERTY GAME_AREAS ${name})
  set_property(GLOBAL PROPERTY GAME_AREA_USES_${name} ${A_USES})
  set_property(GLOBAL PROPERTY GAME_AREA_FILES_${name} ${files})
  set_property(GLOBAL APPEND PROPERTY GAME_INCLUDE_ROOTS ${A_ROOT})

  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND layer_check ${GAME_LAYERS_MANIFEST} ${name}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS layer_check ${GAME_LAYERS_MANIFEST} ${files}
    COMMENT "Checking the includes of ${name} against the layers"
    VERBATIM)
  add_custom_target(${name}_layers DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layers)
endfunction()

# The areas `name` may use: itself and everything below it.
function(_game_area_reach name out)
  set(reach ${name})
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo next)
    get_property(uses GLOBAL PROPERTY GAME_AREA_USES_${next})
    foreach(u ${uses})
      if(NOT u IN_LIST reach)
        list(APPEND reach ${u})
        list(APPEND todo ${u})
      endif()
    endforeach()
  endwhile()
  list(SORT reach)
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Writes the manifest the checks read; call once, after every game_area().
function(game_areas_done)
  get_property(areas GLOBAL PROPERTY GAME_AREAS)
  get_property(roots GLOBAL PROPERTY GAME_INCLUDE_ROOTS)
  list(REMOVE_DUPLICATES roots)
  set(text "source ${CMAKE_SOURCE_DIR}\n")
  foreach(r ${roots})
    string(APPEND text "root ${r}\n")
  endforeach()
  foreach(a ${areas})
    get_property(uses GLOBAL PROPERTY GAME_AREA_USES_${a})
    foreach(u ${uses})
      if(NOT TARGET ${u} OR NOT u IN_LIST areas)
        message(FATAL_ERROR "area ${a} uses ${u}, which is no area")
      endif()
    endforeach()
    _game_area_reach(${a} reach)
    list(JOIN uses " " uses_text)
    list(JOIN reach " " reach_text)
    string(APPEND text "area ${a}\nuses ${uses_text}\nallows ${reach_text}\n")
    get_property(files GLOBAL PROPERTY GAME_AREA_FILES_${a})
    foreach(f ${files})
      string(APPEND text "file ${f}\n")
    endforeach()
  endforeach()
  # Rewritten only when it changes, so a fresh configure does not rerun every check.
  file(CONFIGURE OUTPUT ${GAME_LAYERS_MANIFEST} CONTENT "${text}" @ONLY)
endfunction()
