# Runs the layer check on a copy of the sources, each time with one include added: every
# spelling of a backwards include, in src/, web/ and tools/, must stop it, and the spellings
# of an include that follows the arrows must not. Run by ctest as
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P check_layers_test.cmake

file(REMOVE_RECURSE "${WORK}")
foreach(folder src web/src web/worker tools tests bench cmake)
  get_filename_component(parent "${WORK}/${folder}" DIRECTORY)
  file(COPY "${SOURCE}/${folder}" DESTINATION "${parent}")
endforeach()

set(failures "")
set(CHECK cmake/check_layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/check_with.cmake)

function(expect_refused file line)
  check_with("${file}" "${line}" result output)
  if(result EQUAL 0)
    string(APPEND failures "\n  ${file}: '${line}' was let through")
  elseif(NOT output MATCHES "An include runs against the layers:[ \n]+${file}:")
    string(APPEND failures "\n  ${file}: '${line}' stopped the check without naming the file:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The copy as it is passes.
expect_accepted(src/board/bord.cpp "")

expect_refused(src/board/bord.cpp "#include \"screens/spel_opzet.h\"")
expect_refused(src/board/bord.cpp "  #  include   \"../screens/spel_opzet.h\"")
expect_refused(src/board/bord.cpp "#include /* here */ <board/../screens/spel_opzet.h>")
expect_refused(src/hints/fouten.cpp "#include <scene/store.h>")
expect_refused(src/puzzles/catalogus.h "#\tinclude\t\"../../web/src/web_store.h\"")
expect_refused(src/scene/store.cpp "#include \"../../tools/lib/spel_op_bal.h\"")
expect_refused(src/generation/toeval.h "#include \"../../tests/play/klein_bord.h\"")
expect_refused(web/src/view.cpp "# /* x */ include \"../../tools/lib/spel_op_bal.h\"")
expect_refused(web/src/view.cpp "#include <lib/spel_op_bal.h>")
expect_refused(web/worker/generation_worker.cpp "#include \"screens/teksten.h\"")
expect_refused(tools/lib/controleur.cpp "#include \"../../web/src/web_store.h\"")
expect_refused(tools/meet_oplosser.cpp "#include \"web_store.h\"")
# The controller's header is src/screens' own: the front ends, the tests and the benchmarks
# reach the game through Spel.
expect_refused(tools/lib/spel_op_bal.h "#include \"screens/spel_opzet.h\"")
expect_refused(web/src/test_probes.cpp "#include \"../../src/screens/spel_opzet.h\"")
expect_refused(tests/screens/menu_test.cpp "#include <screens/spel_opzet.h>")
expect_refused(bench/tik_bench.cpp "#include \"screens/spel_opzet.h\"")
# An include must name its file plainly, and a quoted one must find it.
expect_refused(src/hints/fouten.cpp "#include QUORBEL_HEADER")
expect_refused(src/hints/fouten.cpp "#include \\\n  \"board/bord.h\"")
expect_refused(src/hints/fouten.cpp "#include \"board/geen_bestand.h\"")
# A folder the arrows do not name cannot hold code.
file(WRITE "${WORK}/src/nieuw/los.cpp" "")
expect_refused(src/nieuw/los.cpp "")
file(REMOVE_RECURSE "${WORK}/src/nieuw")

expect_accepted(src/hints/fouten.cpp "#include \"../board/bord.h\"")
expect_accepted(src/hints/fouten.cpp "#include <board/bord.h>")
expect_accepted(src/hints/fouten.cpp "// #include \"screens/spel_opzet.h\"")
expect_accepted(tools/lib/controleur.cpp "#include \"../../src/screens/teksten.h\"")
expect_accepted(web/src/view.cpp "#include <vector>")
expect_accepted(src/screens/spel_scene.cpp "#include \"screens/spel_opzet.h\"")
expect_accepted(tests/screens/menu_test.cpp "#include \"screens/spel_scene.h\"")

if(failures)
  message(FATAL_ERROR "The layer check:${failures}")
endif()
