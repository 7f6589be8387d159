# The arrows between the game's layers, written once: the layer check
# (cmake/check_layers.cmake) refuses an include of any file outside the layers a layer uses,
# and each layer's target links exactly those layers.
#
#   quorbel_arrows(<layer> TARGET <target> FOLDERS <folder>... USES <layer>...)
#
# A layer always uses itself. Every source file under src/, web/ and tools/ belongs to the
# layer whose folder holds it, so a new folder must be named here before it can build.
set(QUORBEL_LAYERS "")
function(quorbel_arrows layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET" "FOLDERS;USES")
  set(QUORBEL_LAYERS ${QUORBEL_LAYERS} ${layer} PARENT_SCOPE)
  set(QUORBEL_TARGET_${layer} ${arg_TARGET} PARENT_SCOPE)
  set(QUORBEL_FOLDERS_${layer} ${arg_FOLDERS} PARENT_SCOPE)
  set(QUORBEL_USES_${layer} ${arg_USES} PARENT_SCOPE)
endfunction()

quorbel_arrows(scene      TARGET quorbel_scene      FOLDERS src/scene)
quorbel_arrows(board      TARGET quorbel_board      FOLDERS src/board)
quorbel_arrows(puzzles    TARGET quorbel_puzzles    FOLDERS src/puzzles    USES board scene)
quorbel_arrows(hints      TARGET quorbel_hints      FOLDERS src/hints      USES board)
quorbel_arrows(generation TARGET quorbel_generation FOLDERS src/generation USES hints board)
quorbel_arrows(play       TARGET quorbel_play       FOLDERS src/play       USES board scene)
quorbel_arrows(screens    TARGET quorbel_game       FOLDERS src/screens
               USES play hints puzzles board scene)
# The front ends: the page, the page's generation worker, and the commands with their harness.
quorbel_arrows(web        TARGET quorbel            FOLDERS web/src
               USES screens puzzles board scene)
quorbel_arrows(worker     TARGET quorbel_worker     FOLDERS web/worker
               USES generation puzzles hints board scene)
quorbel_arrows(tools      TARGET quorbel_tools      FOLDERS tools
               USES screens generation puzzles hints play board scene)

# Headers that only the files of their own folder may include, from any layer and from the
# tests and benchmarks too: the game scene's controller is reached from outside src/screens
# through Spel (spel_scene.h) and the const views it gives, never through its own header.
set(QUORBEL_OWN_HEADERS src/screens/spel_opzet.h)

# Links <layer>'s target to the targets of the layers it uses.
function(quorbel_link_layer layer scope)
  set(targets "")
  foreach(used IN LISTS QUORBEL_USES_${layer})
    list(APPEND targets ${QUORBEL_TARGET_${used}})
  endforeach()
  if(targets)
    target_link_libraries(${QUORBEL_TARGET_${layer}} ${scope} ${targets})
  endif()
endfunction()
