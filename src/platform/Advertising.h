#pragma once
// Named advertising placements: create, reload (start the automatic
// reloading, which puts a banner on the screen once loaded), show a
// full-screen one now, remove (take it off the screen). There is no ad network
// on the desktop or in tests: every placement behaves as on an offline
// device, so nothing ever covers the game. With the showAdFrames setting,
// frames() tells where a placement would show (a banner from its reload until
// its removal, a full-screen one for two seconds after show) so that the
// desktop can draw a labelled frame there to check timing and layout.
#include <map>
#include <string>
#include <vector>

namespace platform {

class ServiceLog;

class Advertising {
public:
    enum class Kind { Fullscreen, Banner };
    static constexpr double kFullscreenFrameMs = 2000;

    struct Placement {
        Kind kind = Kind::Fullscreen;
        bool reloading = false;
        bool wouldShow = false;  // a banner that would be on the screen
        int shows = 0;           // show() calls
        double shownAtMs = -1e18;
    };
    struct Frame {
        std::string name;
        Kind kind;
        int x, y, w, h;  // stage coordinates
    };

    Advertising(ServiceLog& log, bool showFrames) : log_(log), showFrames_(showFrames) {}
    virtual ~Advertising() = default;

    void create(const std::string& placement, Kind kind);
    void reload(const std::string& placement);
    void show(const std::string& placement);
    void remove(const std::string& placement);

    const std::map<std::string, Placement>& placements() const { return placements_; }
    // Where placements would show now (empty unless the setting is on).
    std::vector<Frame> frames() const;

private:
    ServiceLog& log_;
    bool showFrames_;
    std::map<std::string, Placement> placements_;
};

}  // namespace platform
