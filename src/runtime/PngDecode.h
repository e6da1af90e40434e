#pragma once
// The art's own PNG decoder: 8-bit RGB and RGBA pictures without
// interlacing (every PNG the build bakes) go straight from libpng into
// 0xAARRGGBB rows, without SDL_image's surface and its conversion.
#include <cstdint>
#include <string>

namespace rt {

// Decodes the PNG at path into out, w x h pixels, when it is of that size and
// kind; false (out partly written, nothing said) otherwise: the caller then
// decodes it the general way, which reports a broken file.
bool decodePlainPng(const std::string& path, int w, int h, std::uint32_t* out);

}  // namespace rt
