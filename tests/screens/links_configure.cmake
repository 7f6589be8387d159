# Configures the game with outside addresses that must be refused and with awkward ones that
# must get through and compile. Run by ctest as
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -DCOMPILER=<c++ compiler> -P links_configure.cmake

function(configure_with var value out_result out_output)
  file(REMOVE_RECURSE "${WORK}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -G "Unix Makefiles" -DQUORBEL_TESTS=OFF
            -DQUORBEL_WERROR=ON "-DCMAKE_CXX_COMPILER=${COMPILER}" "-D${var}=${value}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

set(failures "")

function(expect_refused var value)
  configure_with(${var} "${value}" result output)
  if(result EQUAL 0)
    string(APPEND failures "\n  ${var}='${value}' was accepted")
  elseif(NOT output MATCHES "${var} must be an absolute http or https address")
    string(APPEND failures "\n  ${var}='${value}' stopped the configure without naming ${var}:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_accepted var value)
  configure_with(${var} "${value}" result output)
  if(NOT result EQUAL 0)
    string(APPEND failures "\n  ${var}='${value}' was refused:\n${output}")
  else()
    # The address has to survive as a C++ string literal under warnings-as-errors.
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}" --target generated/outside_links.o
                    RESULT_VARIABLE built OUTPUT_VARIABLE build_output ERROR_VARIABLE build_output)
    if(NOT built EQUAL 0)
      string(APPEND failures "\n  ${var}='${value}' does not compile:\n${build_output}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_refused(QUORBEL_URL_GAME_3 "javascript:alert(1)")
expect_refused(QUORBEL_URL_OWN_PAGE "ftp://files.example/game")
expect_refused(QUORBEL_URL_PRIVACY "/privacy-policy.html")
expect_refused(QUORBEL_URL_GAME_1 "https://")
expect_refused(QUORBEL_URL_GAME_9 "")
expect_refused(QUORBEL_URL_GAME_5 "https://a.example/x\"y")
expect_refused(QUORBEL_URL_GAME_7 "https://a.example/a b")
expect_refused(QUORBEL_URL_GAME_4 "https://a.example/a\\b")
expect_refused(QUORBEL_URL_GAME_6 "data:text/html,hello")
expect_refused(QUORBEL_URL_GAME_8 "https://../store")
expect_refused(QUORBEL_URL_GAME_8 "https://-games.example/")
expect_refused(QUORBEL_URL_GAME_8 "https://user@games.example/")
expect_refused(QUORBEL_URL_GAME_8 "https://games.example/it's")

expect_accepted(QUORBEL_URL_GAME_2 "HTTP://games.example:8080/store/apps/details?id=x&r=??/??=")
expect_accepted(QUORBEL_URL_PRIVACY "http://localhost")
expect_accepted(QUORBEL_URL_PRIVACY "privacy.html")
expect_refused(QUORBEL_URL_PRIVACY "privacy.html?x=\"")
expect_refused(QUORBEL_URL_OWN_PAGE "privacy.html")
expect_accepted(QUORBEL_URL_OWN_PAGE "https://a-b.c9.example/x#top")

if(failures)
  message(FATAL_ERROR "Outside address checks failed:${failures}")
endif()
