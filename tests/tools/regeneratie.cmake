# Runs the regeneration command into a scratch folder and compares what it writes with the
# checked-in records file, byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src/puzzles)
execute_process(COMMAND ${COMMAND} ${WORK} 6 RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "genereer_catalogus failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                ${WORK}/src/puzzles/catalogus_records.cpp ${SOURCE}/src/puzzles/catalogus_records.cpp
                RESULT_VARIABLE verschil)
if(NOT verschil EQUAL 0)
  message(FATAL_ERROR "src/puzzles/catalogus_records.cpp is not what genereer_catalogus writes; run it from the project folder")
endif()
