# The browser's build: the page and what it loads into ${PROJECT_BINARY_DIR}/site, a folder
# any static file server serves as it is: the page (index.html, page.js, page.css), the
# game (brukhold.js, brukhold.wasm), its font files (brukhold.data) and its icon.
set(BRUKHOLD_SITE ${PROJECT_BINARY_DIR}/site)
set(web_page ${PROJECT_SOURCE_DIR}/src/app/web/page)
set(web_device ${PROJECT_SOURCE_DIR}/src/device/web)

add_library(brukhold_web_device STATIC ${WEB_DEVICE_SOURCES})
target_link_libraries(brukhold_web_device PUBLIC brukhold_window_device)

# The text is DejaVu Sans, as the desktop's: the page carries the two faces.
set(BRUKHOLD_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH
  "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")
foreach(face DejaVuSans DejaVuSans-Bold)
  if(NOT EXISTS ${BRUKHOLD_WEB_FONTS}/${face}.ttf)
    message(FATAL_ERROR "${BRUKHOLD_WEB_FONTS}/${face}.ttf is missing (fonts-dejavu-core)")
  endif()
endforeach()

# What every program of the browser's build links with: memory that grows as the game
# needs, no threads, the browser alone as the place it runs.
# SDL's audio calls two of Emscripten's JavaScript functions: the one that resumes a page's
# sound on its first touch, click or key, and the one that calls back into the wasm. Their
# names start with a dollar, which the build's own files would double: they go through a
# file emcc reads.
set(web_audio_functions ${PROJECT_BINARY_DIR}/sdl-audio-functions.rsp)
file(WRITE ${web_audio_functions}
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
# The canvas keeps what was drawn on it from one frame to the next (WebGL's
# preserveDrawingBuffer, which Emscripten sets with GL_TESTING): the game then draws again
# only where its frame changed, as the desktop does on a renderer that keeps its frame.
set(web_link_options -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sGL_TESTING=1
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','stringToNewUTF8']"
  @${web_audio_functions})

add_executable(brukhold_web src/app/web/web_main.cpp)
target_link_libraries(brukhold_web PRIVATE brukhold_app brukhold_web_device)
target_compile_definitions(brukhold_web PRIVATE BRUKHOLD_VERSION="${PROJECT_VERSION}")
target_link_options(brukhold_web PRIVATE ${web_link_options}
  "SHELL:--preload-file ${BRUKHOLD_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${BRUKHOLD_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--js-library ${web_device}/browser_storage.js"
  "SHELL:--pre-js ${web_device}/browser_storage_pre.js"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_brukhold_web_back','_brukhold_web_leave','_brukhold_web_export','_brukhold_web_import','_brukhold_web_locate']")
set_target_properties(brukhold_web PROPERTIES OUTPUT_NAME brukhold SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${BRUKHOLD_SITE}
  LINK_DEPENDS "${web_device}/browser_storage.js;${web_device}/browser_storage_pre.js")

# The page itself, copied as it is.
file(GLOB page_files CONFIGURE_DEPENDS ${web_page}/*)
set(site_page_files)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${BRUKHOLD_SITE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${BRUKHOLD_SITE}/${name} DEPENDS ${file})
  list(APPEND site_page_files ${BRUKHOLD_SITE}/${name})
endforeach()

# The icon, painted by the game's own art as the desktop's is: the icon program built for
# Node.js, which runs it here at build time.
find_program(BRUKHOLD_NODE NAMES nodejs node REQUIRED)
add_executable(brukhold_web_icon src/app/programs/icon_main.cpp)
target_link_libraries(brukhold_web_icon PRIVATE brukhold_scene brukhold_window_device)
target_link_options(brukhold_web_icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
  -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1)
add_custom_command(OUTPUT ${BRUKHOLD_SITE}/icon.png
  COMMAND ${BRUKHOLD_NODE} $<TARGET_FILE:brukhold_web_icon> 192 ${BRUKHOLD_SITE}/icon.png
  DEPENDS brukhold_web_icon COMMENT "Painting the page's icon")
add_custom_target(brukhold_site ALL DEPENDS ${site_page_files} ${BRUKHOLD_SITE}/icon.png
  brukhold_web)

# The bench's floor: an empty SDL page built the same way, drawing nothing but its ground.
add_executable(brukhold_web_empty ${PROJECT_SOURCE_DIR}/bench/floors/empty_page.cpp)
target_link_libraries(brukhold_web_empty PRIVATE PkgConfig::SDL2)
target_link_options(brukhold_web_empty PRIVATE ${web_link_options})
set_target_properties(brukhold_web_empty PROPERTIES OUTPUT_NAME empty SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/empty-page)
file(WRITE ${PROJECT_BINARY_DIR}/empty-page/index.html [[<!doctype html>
<html><head><meta charset="utf-8"><title>Empty</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden; }
#canvas { position: fixed; inset: 0; width: 100vw; height: 100vh; display: block; }</style>
</head><body><canvas id="canvas"></canvas>
<script>var Module = {canvas: document.getElementById('canvas')};</script>
<script src="empty.js"></script></body></html>
]])
