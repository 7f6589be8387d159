# Every name the game keeps a value under is spelled once, in src/puzzles/opslag_sleutels.h:
# the store, the wipe, the browser store's filter and the benchmarks call it from there, so a
# new key cannot be missed by one of them. Tests may spell the names, to pin them. Run by
# ctest as
#   cmake -DSOURCE=<source dir> -P store_names_test.cmake
set(list_file "${SOURCE}/src/puzzles/opslag_sleutels.h")
file(STRINGS "${list_file}" lines REGEX "std::string_view [A-Za-z]+ = \"[A-Za-z]+\"")
set(names "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "= \"([A-Za-z]+)\"" found "${line}")
  list(APPEND names "${CMAKE_MATCH_1}")
endforeach()
if(NOT names)
  message(FATAL_ERROR "No store names found in ${list_file}")
endif()

file(GLOB_RECURSE files "${SOURCE}/src/*" "${SOURCE}/web/*" "${SOURCE}/tools/*" "${SOURCE}/bench/*")
list(FILTER files INCLUDE REGEX "\\.(h|cpp|js|mjs|html)$")
list(FILTER files EXCLUDE REGEX "^${SOURCE}/web/tests/")
list(REMOVE_ITEM files "${list_file}")
string(REPLACE ";" "|" any_name "${names}")
set(problems "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" spelled REGEX "[\"'`](${any_name})")
  foreach(line IN LISTS spelled)
    file(RELATIVE_PATH name "${SOURCE}" "${file}")
    string(STRIP "${line}" line)
    string(APPEND problems "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "A store name is spelled outside the list (call it as sleutel::…):${problems}")
endif()
