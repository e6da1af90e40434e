// The choice box's state: the open box, its styles, faces and pick.
#include "day/parts/ChoiceBox.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Services.h"
#include "runtime/FieldSink.h"

namespace day {

namespace {

// One entry for each of the kNails styles, so a full pool gives every nail a face of its own.
const std::vector<int> kManicureFaces = {3, 1, 1, 4, 4, 4};
// What the lists go back to after a hair box.
const std::vector<int> kResetFaces = {3, 1, 1, 4, 4};

// Faces for styles 1..count: the present style plain, every other one an
// entry of the pool at a random place, each entry used once.
std::vector<int> deal(std::vector<int>& pool, int count, int present) {
    // Entry 0 is a filler that lets faces be indexed by style number. With count 3, present 2 and
    // pool {3, 4} the result is {1, 3, 1, 4} or {1, 4, 1, 3}.
    std::vector<int> faces = {1};
    for (int k = 1; k <= count; ++k) {
        // A pool smaller than the styles to fill runs out, and the remaining styles get the plain
        // face.
        if (k == present || pool.empty()) {
            faces.push_back(1);
            continue;
        }
        const size_t at = platform::Services::get().random.index(pool.size());
        faces.push_back(pool[at]);
        // The pool belongs to the caller and shrinks here, so dealing again without refilling it
        // gives plain faces once it is empty.
        pool.erase(pool.begin() + long(at));
    }
    return faces;
}

}  // namespace

void ChoiceBox::open(const rt::DisplayObjectPtr& box, const rt::DisplayObjectPtr& customer) {
    closed_.reset();
    box_ = box;
    customer_ = customer;
    picked_ = false;
}

// Only fills the pools; the faces are dealt later by dealCuts() and dealColours(), which also need
// the present cut and colour set first.
void ChoiceBox::offerHair(int cuts, int colours, std::vector<int> cutFaces, std::vector<int> colourFaces) {
    cuts_ = cuts;
    colours_ = colours;
    cutPool_ = std::move(cutFaces);
    colourPool_ = std::move(colourFaces);
}

void ChoiceBox::offerNails() {
    cuts_ = colours_ = kNails;
    nailPool_ = kManicureFaces;
}

// The customer is handed out because the box forgets her here. The counts, present styles and
// shown style stay as they were until they are set again.
rt::DisplayObjectPtr ChoiceBox::close(bool manicure) {
    closed_ = std::move(box_);
    box_.reset();
    rt::DisplayObjectPtr customer = std::move(customer_);
    customer_.reset();
    picked_ = false;
    if (manicure) {
        nailPool_ = kManicureFaces;
        // With only the filler left, faceAt() answers 1 for every style until the next deal.
        nailDealt_ = {1};
    } else {
        colourPool_ = cutPool_ = kResetFaces;
        colourDealt_ = cutDealt_ = {1};
    }
    return customer;
}

void ChoiceBox::setPresentColour(int colour, std::string stem) {
    presentColour_ = colour;
    colourStem_ = std::move(stem);
}

void ChoiceBox::setPresentCut(int cut, std::string suffix) {
    presentCut_ = cut;
    cutSuffix_ = std::move(suffix);
}

void ChoiceBox::dealColours() { colourDealt_ = deal(colourPool_, colours_, presentColour_); }
void ChoiceBox::dealCuts() { cutDealt_ = deal(cutPool_, cuts_, presentCut_); }
// Present style 0 matches none of 1 to 6, so all six nails draw from the pool.
void ChoiceBox::dealNails() { nailDealt_ = deal(nailPool_, kNails, 0); }

void ChoiceBox::startOn(int style, bool steps) {
    shownStyle_ = style;
    shownFace_ = 1;
    steps_ = steps;
}

void ChoiceBox::show(int style, int face, bool steps) {
    shownStyle_ = style;
    shownFace_ = face;
    steps_ = steps;
}

// Only the first call after open() or close() answers true, so a caller acting on true handles one
// pick per box.
bool ChoiceBox::pick() {
    if (picked_) return false;
    picked_ = true;
    return true;
}

void ChoiceBox::describe(rt::FieldSink& sink) const {
    sink.object("oBox", box_.get());
    sink.object("oCustBox", customer_.get());
    sink.field("maxFrame", cuts_);
    sink.field("minFrame", colours_);
    sink.field("tampboxCut", presentCut_);
    sink.field("tampboxStyleCut", cutSuffix_);
    sink.field("tampboxCat", presentColour_);
    sink.field("tampboxStyleCat", colourStem_);
    sink.field("arrJumMukaCut", cutPool_);
    sink.field("arrJumMukaCat", colourPool_);
    sink.field("arrJumMukaManicure", nailPool_);
    sink.field("arrAcakMukaCut", cutDealt_);
    sink.field("arrAcakMukaCat", colourDealt_);
    sink.field("arrAcakMukaManicure", nailDealt_);
    sink.field("bolPilih", picked_);
}

}  // namespace day
