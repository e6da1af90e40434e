#pragma once
// What a customer asks for: one frame of her balloon each. Kept by the
// customer as a value; the balloon is drawn from it and never read back.
//   Bath..Cream      asked for on a waiting chair or after a service: the
//                    station kind she wants to be taken to
//   Pay              done: she joins the pay line (a coin)
//   BathAtStation..  asked at the station she sits at, for the worker:
//                    a wash, a cut, a colour, a blow-dry, a spa, a manicure
#include <string>

namespace actors {

enum class Request {
    None = 0,
    Bath = 1,
    Cut,
    Blow,
    Mani,
    Cream,
    Pay,
    BathAtStation,
    CutAtStation,
    ColourAtStation,
    BlowAtStation,
    CreamAtStation,
    ManiAtStation,
};

// The balloon's frame for a request (1-12).
inline int frameOf(Request r) { return static_cast<int>(r); }
// The request a balloon frame shows; None outside 1-12.
Request requestAtFrame(int frame);
// The label of the request as the balloon names its frames ("Bath", "Cut1",
// ...): the pay coin's frame has no label of its own and carries the one
// before it, as a drawing's label runs on to the next; "" for None.
const std::string& labelOf(Request r);
// The request a balloon label names, None for another.
Request requestNamed(const std::string& label);

}  // namespace actors
