# Runs the README's catalogue export command, word for word, and reads what it prints as
# JSON: anything else on standard output (a build log) breaks `> catalogue.json`. Run by ctest as
#   cmake -DSOURCE=<source dir> -DBUILD_ROOT=<folder holding native/> -P export_command.cmake

file(STRINGS "${SOURCE}/README.md" readme)
set(command "")
set(after_heading FALSE)
foreach(line IN LISTS readme)
  if(line MATCHES "^Print the shipped catalogue")
    set(after_heading TRUE)
  elseif(after_heading AND line MATCHES "^    (.+)$")
    set(command "${CMAKE_MATCH_1}")
    break()
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "README.md shows no command under 'Print the shipped catalogue'")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "QUORBEL_BUILD_ROOT=${BUILD_ROOT}" bash -c "${command}"
  WORKING_DIRECTORY "${SOURCE}"
  RESULT_VARIABLE result OUTPUT_VARIABLE json ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "'${command}' failed (${result}):\n${log}")
endif()

string(JSON puzzles ERROR_VARIABLE bad LENGTH "${json}" puzzles)
if(bad)
  string(SUBSTRING "${json}" 0 300 start)
  message(FATAL_ERROR "'${command}' printed no JSON catalogue (${bad}); it starts with:\n${start}")
endif()
if(NOT puzzles EQUAL 52)
  message(FATAL_ERROR "'${command}' printed ${puzzles} puzzles, not 52")
endif()
string(JSON last GET "${json}" puzzles 51 number)
if(NOT last EQUAL 52)
  message(FATAL_ERROR "the last puzzle printed is number ${last}, not 52")
endif()
