// Hair styles by their frames and labels.
#include "actors/Style.h"

namespace actors {

Style styleAtFrame(int frame, int colours) {
    if (frame < 1 || colours < 1) return {};
    // With 5 colours, frame 8 gives cut 7 / 5 + 1 = 2 and colour 7 % 5 + 1 = 3.
    return {(frame - 1) / colours + 1, (frame - 1) % colours + 1};
}

int frameOf(Style style, int colours) {
    // Frames count from 1, so 0 can mark no style; styleAtFrame turns it back into an empty Style.
    if (style.cut < 1 || style.colour < 1 || colours < 1) return 0;
    return (style.cut - 1) * colours + style.colour;
}

std::string labelOf(Style style) {
    if (style.cut < 1 || style.colour < 1) return "";
    return "style" + std::to_string(style.cut) + std::to_string(style.colour);
}

}  // namespace actors
