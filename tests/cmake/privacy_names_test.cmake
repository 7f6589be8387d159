# The privacy page names every value the game keeps: each name of the store's list, a numbered
# family by its first member (its last follows it on the page). A name the game starts to keep
# without the page saying so fails here. Run by ctest as
#   cmake -DSOURCE=<source dir> -P privacy_names_test.cmake
file(STRINGS "${SOURCE}/src/puzzles/opslag_sleutels.h" lines REGEX "std::string_view [A-Za-z]+ = \"[A-Za-z]+\"")
file(READ "${SOURCE}/web/privacy.html" page)
set(missing "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "= \"([A-Za-z]+)\"" found "${line}")
  set(name "${CMAKE_MATCH_1}")
  string(FIND "${page}" "<code>${name}</code>" alone)
  string(FIND "${page}" "<code>${name}1</code>" family)
  if(alone EQUAL -1 AND family EQUAL -1)
    string(APPEND missing " ${name}")
  endif()
endforeach()
if(NOT lines)
  message(FATAL_ERROR "No store names found")
endif()
if(missing)
  message(FATAL_ERROR "web/privacy.html does not name:${missing}")
endif()
