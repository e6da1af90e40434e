# The browser build: the whole game as one WebAssembly program (salon.js,
# salon.wasm), its assets packed into salon.data, and the page around it.
# Configured with emcmake by tools/web.sh against the libraries that
# tools/web_libs.sh builds from Debian's sources; it takes the assets the
# desktop build baked, so both builds show and play the same files.
set(SALON_WASM_PREFIX "" CACHE PATH "Prefix of SDL2, SDL2_image, SDL2_ttf and freetype built for wasm")
set(SALON_WEB_ASSETS "" CACHE PATH "The desktop build's baked asset folder (build/assets)")
set(SALON_JSON_INCLUDE /usr/include CACHE PATH "Folder holding nlohmann/json.hpp")
foreach(setting SALON_WASM_PREFIX SALON_WEB_ASSETS)
  if(NOT IS_DIRECTORY "${${setting}}")
    message(FATAL_ERROR "${setting} must name a folder (tools/web.sh sets it)")
  endif()
endforeach()

# Only nlohmann's own headers: the host's include folder would bring its C
# library's headers in front of emscripten's.
file(COPY ${SALON_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json-include)

file(GLOB_RECURSE SALON_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
add_executable(salon ${SALON_WEB_SOURCES})
# One compile per batch of sources: the browser build is compiled whole on
# every clean run, and a batch costs little more than one of its files.
set_target_properties(salon PROPERTIES SUFFIX ".js" UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
# Sources whose file-local helpers share a name with another file's stay
# out of the batches.
set(SALON_WEB_ALONE platform/WindowSettings ui/FacebookShare
  ui/OptionsWindow app/ShowcaseButton runtime/Sound)
foreach(alone ${SALON_WEB_ALONE})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/${alone}.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
target_include_directories(salon PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/json-include
  ${SALON_WASM_PREFIX}/include/SDL2 ${SALON_WASM_PREFIX}/include)
target_compile_definitions(salon PRIVATE SALON_VERSION="${PROJECT_VERSION}")
# The Ogg Vorbis decoder: the same header as the desktop's (cmake/StbVorbis.cmake),
# another project's code, so alone and without our warnings.
set(SALON_STB_VORBIS /usr/include/stb/stb_vorbis.h CACHE FILEPATH "stb_vorbis.h from Debian's libstb-dev")
if(NOT EXISTS ${SALON_STB_VORBIS})
  message(FATAL_ERROR "stb_vorbis.h not found at ${SALON_STB_VORBIS}: install Debian's libstb-dev")
endif()
target_compile_definitions(salon PRIVATE SALON_STB_VORBIS_H="${SALON_STB_VORBIS}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/runtime/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS -w
  SKIP_UNITY_BUILD_INCLUSION ON)
# The game reports failures by exceptions; emscripten turns catching off
# unless asked.
target_compile_options(salon PRIVATE -fexceptions)
set(SALON_WEB_EXPORTS _main,_salon_command,_salon_storage_synced,_salon_file_chosen,_salon_page_event,_salon_bench)
# SDL's Web Audio code calls these from emscripten's own library; named in a
# file, as the build tools would rewrite a '$' on the command line.
file(WRITE ${CMAKE_BINARY_DIR}/library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(salon PRIVATE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=${SALON_WEB_EXPORTS} -sEXPORTED_RUNTIME_METHODS=FS,ccall,cwrap,UTF8ToString,addRunDependency,removeRunDependency
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-functions.json
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "SHELL:--preload-file ${SALON_WEB_ASSETS}@/assets")
target_link_libraries(salon PRIVATE
  ${SALON_WASM_PREFIX}/lib/libSDL2_ttf.a ${SALON_WASM_PREFIX}/lib/libSDL2_image.a
  ${SALON_WASM_PREFIX}/lib/libfreetype.a ${SALON_WASM_PREFIX}/lib/libSDL2.a)
# The data file is packed at the link: any asset changed (art baked again,
# a sound, a layout) packs it again, and an asset added or taken away
# configures again.
file(GLOB_RECURSE SALON_WEB_ASSET_FILES CONFIGURE_DEPENDS ${SALON_WEB_ASSETS}/*)
set_property(TARGET salon APPEND PROPERTY LINK_DEPENDS ${SALON_WEB_ASSET_FILES})

# The page and what it loads beside the program.
file(GLOB SALON_PAGE_FILES LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
set(page_outputs)
set(page_names)
foreach(src ${SALON_PAGE_FILES})
  get_filename_component(fname ${src} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${fname}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${CMAKE_BINARY_DIR}/${fname}
    DEPENDS ${src})
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/${fname})
  list(APPEND page_names ${fname})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SALON_WEB_ASSETS}/icon.png ${CMAKE_BINARY_DIR}/icon.png
  DEPENDS ${SALON_WEB_ASSETS}/icon.png)
# The home screen's icons, from the desktop icon's SVG.
find_program(SALON_RSVG rsvg-convert REQUIRED)
find_program(SALON_PYTHON python3 REQUIRED)
set(SALON_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icon/salon.svg)
set(icon_names icon.png)
foreach(pair "icon-192.png:192" "icon-512.png:512" "apple-touch-icon.png:180")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 size)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${SALON_RSVG} -w ${size} -h ${size} -f png -o ${CMAKE_BINARY_DIR}/${name} ${SALON_ICON_SVG}
    DEPENDS ${SALON_ICON_SVG})
  list(APPEND icon_names ${name})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon-maskable-512.png
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_files.py maskable ${SALON_ICON_SVG} ${CMAKE_BINARY_DIR}/icon-maskable.svg
  COMMAND ${SALON_RSVG} -w 512 -h 512 -f png -o ${CMAKE_BINARY_DIR}/icon-maskable-512.png ${CMAKE_BINARY_DIR}/icon-maskable.svg
  DEPENDS ${SALON_ICON_SVG} ${CMAKE_SOURCE_DIR}/tools/web_files.py)
list(APPEND icon_names icon-maskable-512.png)
set(icon_outputs)
foreach(name ${icon_names})
  list(APPEND icon_outputs ${CMAKE_BINARY_DIR}/${name})
endforeach()
# The service worker names every file of this build and its version.
set(worker_files ${page_names} ${icon_names} salon.js salon.wasm salon.data)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${SALON_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_files.py worker ${CMAKE_SOURCE_DIR}/web/worker/sw.js.in
    ${CMAKE_BINARY_DIR}/sw.js ${CMAKE_BINARY_DIR} ${worker_files}
  DEPENDS salon ${page_outputs} ${icon_outputs} ${CMAKE_SOURCE_DIR}/web/worker/sw.js.in ${CMAKE_SOURCE_DIR}/tools/web_files.py)
add_custom_target(salon_page ALL DEPENDS ${page_outputs} ${icon_outputs} ${CMAKE_BINARY_DIR}/sw.js)
