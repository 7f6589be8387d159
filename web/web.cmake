# The browser build: the game code plus web/src, linked to quorbel.js + quorbel.wasm. The page,
# style, manifest and service worker are copied beside them by scripts/build-web.sh.
option(QUORBEL_WEB_TESTING "Export the browser tests' probes (never in a release)" OFF)

file(GLOB QUORBEL_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/src/*.cpp)
if(NOT QUORBEL_WEB_TESTING)
  list(FILTER QUORBEL_WEB_SOURCES EXCLUDE REGEX "test_probes\\.cpp$")
endif()

add_executable(quorbel ${QUORBEL_WEB_SOURCES})
quorbel_link_layer(web PRIVATE)
target_include_directories(quorbel PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src)
set_target_properties(quorbel PROPERTIES SUFFIX ".js")
target_link_options(quorbel PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sTEXTDECODER=2 -sSUPPORT_ERRNO=0
  # Less glue: nothing configures the module from outside, WebGL2's own calls are all the
  # renderer makes, and only browsers with WebGL2 are served.
  -sINCOMING_MODULE_JS_API=[] -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
  -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_EMULATE_GLES_VERSION_STRING_FORMAT=0 -sGL_TRACK_ERRORS=0
  -sGL_POOL_TEMP_BUFFERS=0 -sDYNAMIC_EXECUTION=0 -sMIN_CHROME_VERSION=85 -sMIN_FIREFOX_VERSION=79
  -sMIN_SAFARI_VERSION=150000 -sMIN_IE_VERSION=0x7FFFFFFF)

# The generation worker: the same generator the native tools run, answering requests by
# puzzle number off the page's thread.
add_executable(quorbel_worker ${CMAKE_CURRENT_LIST_DIR}/worker/generation_worker.cpp)
quorbel_link_layer(worker PRIVATE)
set_target_properties(quorbel_worker PROPERTIES SUFFIX ".js" LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/worker/generation_worker.js)
target_link_options(quorbel_worker PRIVATE
  -sENVIRONMENT=worker -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc -sSUPPORT_ERRNO=0
  -sEXPORTED_FUNCTIONS=_quorbel_generate -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  --pre-js ${CMAKE_CURRENT_LIST_DIR}/worker/generation_worker.js)

# The game's layers and both front ends are optimised as one program at the link: the
# WebAssembly comes out about a tenth smaller.
foreach(target quorbel_scene quorbel_board quorbel_puzzles quorbel_hints quorbel_play quorbel_generation quorbel_game
               quorbel quorbel_worker)
  # Nothing of the game catches an exception, and the browser builds catch none: a throw
  # ends the program either way, so the code and the script's part for throwing go. Nothing
  # asks a type at run time either, so its names and the casts' search go too.
  target_compile_options(${target} PRIVATE -flto -fno-exceptions -fno-rtti)
endforeach()
# The link's own optimiser at its smallest setting: a third of a kilobyte less than -Os.
target_link_options(quorbel PRIVATE -flto -Oz)
target_link_options(quorbel_worker PRIVATE -flto)

