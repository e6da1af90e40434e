#pragma once
// The colour of the bars around the stage on a window of another shape: the
// shown screen's own background, so that the picture seems to go on past
// its edges.
#include <cstdint>

namespace shell {
class Main;
}

namespace app {

// 0xRRGGBB of the screen the root shows now.
std::uint32_t screenBackdrop(const shell::Main& root);

}  // namespace app
