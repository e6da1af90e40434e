#pragma once
// A hair style: a cut and a colour, both from 1. A figure's hair drawing
// holds them frame by frame, cut by cut ("style" + cut + colour), so a
// style is a frame of the figure's hair and back again; the day keeps the
// style as a value (the customer's hair frame) and draws the hair from it.
#include <string>

namespace actors {

struct Style {
    int cut = 0;
    int colour = 0;
    bool operator==(const Style&) const = default;
};

// Hair frame n of a figure of c colours: cut (n - 1) / c + 1, colour (n - 1) % c + 1.
Style styleAtFrame(int frame, int colours);
int frameOf(Style style, int colours);
// "style" + cut + colour ("style35"); "" for no style.
std::string labelOf(Style style);

}  // namespace actors
