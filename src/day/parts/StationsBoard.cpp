// The stations board: taken marks and the drawing's stations and chairs.
#include "day/parts/StationsBoard.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/DataGame.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/FieldSink.h"
#include "ui/Global.h"

namespace day {

std::string StationsBoard::requestLabel(int place) {
    return isPlace(place) ? data::DataGame::stationPlace(place).request : "";
}

int StationsBoard::stationOf(const std::string& tempatCust) {
    // Searching from position 0 only tests the prefix, so a waiting customer such as "tunggu0"
    // gets 0 before its number could be taken for a station.
    if (tempatCust.rfind("tunggu", 0) == 0) return 0;
    const int place = ui::Global::getNumber(tempatCust);
    const std::string word = ui::Global::getString(tempatCust);
    // Number and word must agree: a valid place number beside another place's request gives 0.
    return isPlace(place) && word == requestLabel(place) ? place : 0;
}

bool StationsBoard::shown(int place) const {
    auto s = salon_.getChildByName("oStation" + std::to_string(place));
    return s && s->visible();
}

int StationsBoard::mostOverlapped(const rt::DisplayObject* hit) const {
    if (!hit) return 0;
    // Both boxes are measured in the salon's space, otherwise their edges could not be compared.
    const rt::Rectangle area = hit->getBounds(&salon_);
    int best = 0;
    double most = 0;
    for (int p = 1; p <= kPlaces; ++p) {
        auto station = salon_.getChildByName("oStation" + std::to_string(p));
        if (!station || !station->visible() || !ui::Global::hitBox(hit, station.get())) continue;
        const rt::Rectangle box = station->getBounds(&salon_);
        // The overlap runs from the larger left edge to the smaller right edge: spans 10 to 50 and
        // 40 to 100 share 50 - 40 = 10. Boxes apart give a negative number, which is clamped
        // before multiplying so that two negatives cannot make a positive area.
        const double w = std::min(area.x + area.width, box.x + box.width) - std::max(area.x, box.x);
        const double h = std::min(area.y + area.height, box.y + box.height) - std::max(area.y, box.y);
        // Touching edges still count as an overlap, of no area.
        const double overlap = std::max(0.0, w) * std::max(0.0, h);
        // The first station hit is accepted even with no area; after that only a strictly larger
        // overlap replaces it, which leaves ties to the lower place.
        if (!best || overlap > most) {
            best = p;
            most = overlap;
        }
    }
    return best;
}

int StationsBoard::dropPlace(const rt::DisplayObject* hit, rt::Point feet, const std::string& request) const {
    // The test for p comes first because mostOverlapped answers 0 when nothing is hit.
    const auto takes = [&](int p) { return p && shown(p) && !taken(p) && requestLabel(p) == request; };
    // The finger says where she is meant to go, whatever her body covers.
    for (int p = 1; p <= kPlaces; ++p) {
        auto station = salon_.getChildByName("oStation" + std::to_string(p));
        if (station && takes(p) && station->getBounds(&salon_).contains(feet.x, feet.y)) return p;
    }
    // Only the single most covered station is tried; if it is taken or serves another request, the
    // next best is not considered.
    const int most = mostOverlapped(hit);
    return takes(most) ? most : 0;
}

bool StationsBoard::chairOwned(int chair) const {
    auto c = salon_.getChildByName("oKursi" + std::to_string(chair));
    return c && c->visible();
}

int StationsBoard::freeChair() const {
    for (int c = 0; c < kChairs; ++c)
        if (chairOwned(c) && !chairTaken(c)) return c;
    return -1;
}

rt::Point StationsBoard::seatPoint(int chair) const {
    auto c = salon_.getChildByName("oKursi" + std::to_string(chair));
    // A chair at (100, 200) gives (132, 280), the 70 down to the feet included. A missing chair
    // gives a point far outside the salon.
    return c ? rt::Point{c->x() + 32, c->y() + 10 + kFootBelowSpot} : rt::Point{-1e9, -1e9};
}

void StationsBoard::describe(rt::FieldSink& sink) const {
    // The marks go out as 0 or 1; arrStation has 11 entries, so that its index is the place
    // number.
    sink.field("arrStation", std::vector<int>(places_.begin(), places_.end()));
    sink.field("kursiTunggu", std::vector<int>(chairs_.begin(), chairs_.end()));
}

}  // namespace day
