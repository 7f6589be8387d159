# Runs the parts check on a copy of src/screens, each time with one include added: a part that
# includes the controller, or any two parts that include each other, in any spelling, must stop
# it, and the controller using a part must not. Run by ctest as
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P check_parts_test.cmake

file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/src/screens" DESTINATION "${WORK}/src")
file(COPY "${SOURCE}/cmake/check_parts.cmake" DESTINATION "${WORK}/cmake")

set(failures "")
set(CHECK cmake/check_parts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/check_with.cmake)

# `circle` names the parts the refusal must list.
function(expect_refused file line circle)
  check_with("${file}" "${line}" result output)
  if(result EQUAL 0)
    string(APPEND failures "\n  ${file}: '${line}' was let through")
  endif()
  foreach(part IN LISTS circle)
    if(NOT output MATCHES "\n +${part} uses ")
      string(APPEND failures "\n  ${file}: '${line}' did not name ${part} in its circle:\n${output}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_accepted(src/screens/spel_opzet.cpp "")
expect_accepted(src/screens/spel_opzet.cpp "#include \"screens/teksten.h\"")
# A file of a part without a header of its own name is the part whose members it defines.
expect_refused(src/screens/menu.cpp "#include \"screens/spel_opzet.h\"" "panelen;spel_opzet")
expect_refused(src/screens/panelen.h "#  include \"spel_opzet.h\"" "panelen;spel_opzet")
expect_refused(src/screens/streep_actie.cpp "#include /* x */ \"../screens/spel_opzet.h\"" "streep_actie;spel_opzet")
# A circle of parts without the controller.
expect_refused(src/screens/teksten.h "#include \"screens/uitspraken.h\"" "teksten;uitspraken")

if(failures)
  message(FATAL_ERROR "The parts check went wrong:${failures}")
endif()
