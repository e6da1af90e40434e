#pragma once
// The colour of the bars around the stage on a window of another shape: the
// shown screen's own background, so that the picture seems to go on past
// its edges.
#include <cstdint>

namespace rt {
class DisplayObjectContainer;
}
namespace shell {
class Main;
}

namespace app {

// 0xRRGGBB of the screen the root shows now.
std::uint32_t screenBackdrop(const shell::Main& root);

// `base` as the bars show it beneath the screen's top window: darkened by
// that window's cover, as the picture is.
std::uint32_t underCover(std::uint32_t base, const rt::DisplayObjectContainer& screen);

}  // namespace app
