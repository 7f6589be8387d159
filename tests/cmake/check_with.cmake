# What the tests of the build's checks share: the check run on the scratch copy in WORK with
# one line put before one file's first, the file as it was afterwards; CHECK names the
# check's script in the copy. Every failure is added to `failures`.

function(check_with file line out_result out_output)
  file(READ "${WORK}/${file}" original)
  file(WRITE "${WORK}/${file}" "${line}\n${original}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${WORK} -P "${WORK}/${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(WRITE "${WORK}/${file}" "${original}")
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

function(expect_accepted file line)
  check_with("${file}" "${line}" result output)
  if(NOT result EQUAL 0)
    string(APPEND failures "\n  ${file}: '${line}' was refused:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
