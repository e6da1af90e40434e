#pragma once
// The style choice box: the one open box and its customer, the styles it
// offers (cuts and colours, or the six nails), the customer's present style,
// the faces dealt to the other styles and whether a style has been picked.
//
// Invariants: at most one box is open; a box takes one pick. The present
// style's face is always plain (1); every other style's face comes once from
// its pool. The style shown and its face are kept here as they are drawn,
// never read back from the drawing. Closing resets the pools and dealt faces
// of the box's kind, and keeps the closed box (lastClosed) off the screen
// until the next one opens: its close runs inside its own frame script.
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

class ChoiceBox {
public:
    static constexpr int kNails = 6;

    bool isOpen() const { return box_ != nullptr; }
    const rt::DisplayObjectPtr& box() const { return box_; }
    const rt::DisplayObjectPtr& customer() const { return customer_; }
    const rt::DisplayObjectPtr& lastClosed() const { return closed_; }

    // A box opens for the customer: no pick yet, the last closed one forgotten.
    void open(const rt::DisplayObjectPtr& box, const rt::DisplayObjectPtr& customer);
    // What it offers: so many cuts and colours and their face pools, or the nails.
    void offerHair(int cuts, int colours, std::vector<int> cutFaces, std::vector<int> colourFaces);
    void offerNails();
    // Closes the open box; returns the customer it was for.
    rt::DisplayObjectPtr close(bool manicure);

    // --- The styles -----------------------------------------------------
    int cuts() const { return cuts_; }
    int colours() const { return colours_; }
    // The customer's present colour (and its label's stem, "style3") or cut
    // (and the colour digits its label ends with).
    int presentColour() const { return presentColour_; }
    const std::string& colourStem() const { return colourStem_; }
    int presentCut() const { return presentCut_; }
    const std::string& cutSuffix() const { return cutSuffix_; }
    void setPresentColour(int colour, std::string stem);
    void setPresentCut(int cut, std::string suffix);
    // Deals the faces of the styles other than the present one.
    void dealColours();
    void dealCuts();
    void dealNails();
    // The face dealt to a style 1..count (1, plain, outside).
    int colourFace(int style) const { return faceAt(colourDealt_, style); }
    int cutFace(int style) const { return faceAt(cutDealt_, style); }
    int nailFace(int style) const { return faceAt(nailDealt_, style); }
    const std::vector<int>& colourFaces() const { return colourDealt_; }
    const std::vector<int>& cutFaces() const { return cutDealt_; }
    const std::vector<int>& nailFaces() const { return nailDealt_; }
    const std::vector<int>& cutPool() const { return cutPool_; }

    // --- What the box shows ---------------------------------------------
    // The style shown (for nails 0 is the bare hand) and the face it drew.
    int shownStyle() const { return shownStyle_; }
    int shownFace() const { return shownFace_; }
    // Whether the arrows step through styles: the hair shown names a style.
    bool steps() const { return steps_; }
    // The box opens on this style, its face plain.
    void startOn(int style, bool steps);
    void show(int style, int face, bool steps = true);

    // --- The pick ---------------------------------------------------------
    bool picked() const { return picked_; }
    // Takes the box's one pick; false when it was taken.
    bool pick();

    // "oBox", "oCustBox", "maxFrame", "minFrame", "tampbox...", "arrJumMuka...",
    // "arrAcakMuka..." and "bolPilih".
    void describe(rt::FieldSink& sink) const;

private:
    static int faceAt(const std::vector<int>& faces, int k) {
        return k >= 0 && size_t(k) < faces.size() ? faces[size_t(k)] : 1;
    }

    rt::DisplayObjectPtr box_, customer_, closed_;
    int cuts_ = 0, colours_ = 0;
    int presentCut_ = 0, presentColour_ = 0;
    std::string cutSuffix_, colourStem_;
    std::vector<int> cutPool_, colourPool_, nailPool_;
    std::vector<int> cutDealt_ = {1}, colourDealt_ = {1}, nailDealt_ = {1};
    bool picked_ = false;
    int shownStyle_ = 0, shownFace_ = 1;
    bool steps_ = false;
};

}  // namespace day
