#pragma once
// Who sits where in the salon: which of the ten station places and the four
// waiting chairs are taken, and the lookups that tie a place to its drawing
// (shown, overlapped, where a seated customer stands).
//
// Invariants: places are 1-10 and chairs 0-3; a number outside those ranges
// is never taken, and taking or freeing it changes nothing. Only the board
// writes the taken marks. A place or chair is free when it is not taken;
// whether it is there at all is the drawing's (shown, owned).
#include <array>
#include <string>

#include "runtime/Geometry.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class FieldSink;
}  // namespace rt

namespace day {

class StationsBoard {
public:
    static constexpr int kPlaces = 10;  // station places 1-10
    static constexpr int kChairs = 4;   // waiting chairs 0-3
    // The day's spots for customers (seat points, places at stations) are
    // where a customer sits; our figures are registered at their feet
    // (docs/coordinates.md), which stand this far below the spot, in front of
    // the chair or station.
    static constexpr double kFootBelowSpot = 70;

    // The salon's drawing holds the stations "oStation1".."oStation10" and
    // the chairs "oKursi0".."oKursi3".
    explicit StationsBoard(const rt::DisplayObjectContainer& salon) : salon_(salon) {}

    // --- Station places -----------------------------------------------
    bool taken(int place) const { return isPlace(place) && places_[size_t(place)]; }
    void take(int place) { mark(place, true); }
    void release(int place) { mark(place, false); }
    // The place's station is in the drawing and shown.
    bool shown(int place) const;
    // The shown station a hit area overlaps most (the first on a tie), or 0.
    int mostOverlapped(const rt::DisplayObject* hit) const;
    // Where a carried customer asking for `request` lands if let go now, or
    // 0: the station under the pointer (her feet, in the salon's space) when
    // it is free and takes that request; otherwise the station her hit area
    // covers most, under the same conditions.
    int dropPlace(const rt::DisplayObject* hit, rt::Point feet, const std::string& request) const;

    // --- Waiting chairs -----------------------------------------------
    bool chairTaken(int chair) const { return isChair(chair) && chairs_[size_t(chair)]; }
    void takeChair(int chair) { markChair(chair, true); }
    void releaseChair(int chair) { markChair(chair, false); }
    // The chair is owned (shown).
    bool chairOwned(int chair) const;
    // The first owned chair nobody sits on, or -1.
    int freeChair() const;
    // Where a customer on the chair stands: the chair's position + (32, 10).
    rt::Point seatPoint(int chair) const;

    // --- A customer's recorded place ("Bath1", "Cut3", "tunggu0") --------
    // The station place it names, or 0.
    static int stationOf(const std::string& tempatCust);
    // The request label a station place takes: "Bath", "Cut", "Blow", "Cream", "Mani".
    static std::string requestLabel(int place);

    // "arrStation" (places 0-10, 1 taken) and "kursiTunggu" (chairs 0-3).
    void describe(rt::FieldSink& sink) const;

private:
    static bool isPlace(int place) { return place >= 1 && place <= kPlaces; }
    static bool isChair(int chair) { return chair >= 0 && chair < kChairs; }
    void mark(int place, bool on) {
        if (isPlace(place)) places_[size_t(place)] = on;
    }
    void markChair(int chair, bool on) {
        if (isChair(chair)) chairs_[size_t(chair)] = on;
    }

    const rt::DisplayObjectContainer& salon_;
    std::array<bool, kPlaces + 1> places_{};  // index 0 unused
    std::array<bool, kChairs> chairs_{};
};

}  // namespace day
