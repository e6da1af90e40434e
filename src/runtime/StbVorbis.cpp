// The Ogg Vorbis decoder's implementation (stb_vorbis, another project's
// code, compiled as C++ without our warnings), built once from the header
// the build names: SALON_STB_VORBIS_H, Debian's /usr/include/stb/stb_vorbis.h.
// VorbisDecoder.cpp includes the same header for its declarations only.
#include SALON_STB_VORBIS_H
