# Ogg Vorbis decoding: stb_vorbis from Debian's libstb-dev, one file (its
# header holds the implementation). It is compiled into the runtime from that
# header, as nlohmann-json's headers are, rather than linked as Debian's
# libstb, so that every build compiles the same file with the same compiler
# and sanitizers: the web's build with Emscripten points SALON_STB_VORBIS at
# the same header.
find_file(SALON_STB_VORBIS NAMES stb_vorbis.h PATH_SUFFIXES stb
  DOC "stb_vorbis.h, the Ogg Vorbis decoder (Debian: /usr/include/stb/stb_vorbis.h from libstb-dev)")
if(NOT SALON_STB_VORBIS)
  message(FATAL_ERROR "stb_vorbis.h not found: install Debian's libstb-dev (tools/setup.sh does) "
                      "or give its path with -DSALON_STB_VORBIS=PATH")
endif()
target_compile_definitions(salon_runtime PRIVATE SALON_STB_VORBIS_H="${SALON_STB_VORBIS}")
# Another project's code: its warnings are not ours to fix or to fail on.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/runtime/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS -w)
