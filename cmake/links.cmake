# The eleven outside addresses are build settings, so a release can point them elsewhere
# without a code change. Only absolute http(s) addresses get into the game, and the privacy
# page that ships with the site.
set(QUORBEL_URL_OWN_PAGE "https://play.google.com/store/apps/details?id=com.quorbel.puzzles"
    CACHE STRING "This game's app-store page")
# The privacy page ships with the site, so by default the game opens it beside itself.
set(QUORBEL_SHIPPED_PRIVACY_PAGE "privacy.html")
set(QUORBEL_URL_PRIVACY "${QUORBEL_SHIPPED_PRIVACY_PAGE}"
    CACHE STRING "The game's privacy policy page")
# Build folders made before the page shipped still hold the placeholder that was the default.
if(QUORBEL_URL_PRIVACY STREQUAL "https://quorbel.example/privacy-policy.html")
  set_property(CACHE QUORBEL_URL_PRIVACY PROPERTY VALUE "${QUORBEL_SHIPPED_PRIVACY_PAGE}")
endif()
foreach(i RANGE 1 9)
  set(QUORBEL_URL_GAME_${i} "https://play.google.com/store/apps/details?id=com.quorbel.game${i}"
      CACHE STRING "App-store page of other game ${i}")
endforeach()

set(QUORBEL_LINK_VARIABLES QUORBEL_URL_OWN_PAGE QUORBEL_URL_PRIVACY)
foreach(i RANGE 1 9)
  list(APPEND QUORBEL_LINK_VARIABLES QUORBEL_URL_GAME_${i})
endforeach()

foreach(var IN LISTS QUORBEL_LINK_VARIABLES)
  if(var STREQUAL "QUORBEL_URL_PRIVACY" AND "${${var}}" STREQUAL QUORBEL_SHIPPED_PRIVACY_PAGE)
    continue()
  endif()
  # A host of dot-separated names that neither start nor end with a hyphen. No quotes,
  # backslashes, spaces or control characters: the value ends up in a C++ string literal
  # and in a browser's address bar.
  if(NOT "${${var}}" MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?)*(:[0-9]+)?(/[-A-Za-z0-9._~%!$&()*+,;=:@/?#]*)?$")
    set(or_shipped "")
    if(var STREQUAL "QUORBEL_URL_PRIVACY")
      set(or_shipped " or ${QUORBEL_SHIPPED_PRIVACY_PAGE} (the page shipped with the site)")
    endif()
    message(FATAL_ERROR "${var} must be an absolute http or https address${or_shipped}, not '${${var}}'")
  endif()
endforeach()

# Every '?' goes into the source as "\?": an address may hold "??/" or "??=", which compilers
# read as (ignored) trigraphs and warn about, and warnings are errors in our builds.
set(QUORBEL_LINK_LITERALS "")
foreach(var IN LISTS QUORBEL_LINK_VARIABLES)
  string(REPLACE "?" "\\?" literal "${${var}}")
  string(APPEND QUORBEL_LINK_LITERALS "\n      \"${literal}\",  // ${var}")
endforeach()

set(QUORBEL_LINKS_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/outside_links.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/outside_links.cpp.in ${QUORBEL_LINKS_SOURCE} @ONLY)
