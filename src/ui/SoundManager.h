#pragma once
// A keyed registry of sounds and of the last playback started under each id.
// Only the last playback of an id is tracked: playing an id again replaces
// its entry and the earlier playback runs on untracked.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"

namespace ui {

// Raised for ids the registry does not know; the game's own calls never do.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SoundManager {
public:
    struct Playing {
        std::shared_ptr<rt::SoundChannel> channel;
        std::shared_ptr<rt::Sound> sound;
        double volume = 1;
    };

    std::map<std::string, std::shared_ptr<rt::Sound>> sounds;
    std::map<std::string, Playing> currPlayingSounds;
    bool _isMuted = false;
    // The player's level for the whole registry (0 to 1): every channel
    // sounds at its own volume times this, so the sounds' volumes stay the
    // relative levels. Stored volumes are the sounds' own.
    double level = 1;

    void addSound(const std::string& id, std::shared_ptr<rt::Sound> sound);
    void removeSound(const std::string& id);
    bool soundIsAdded(const std::string& id) const;
    bool soundIsPlaying(const std::string& id) const;
    void playSound(const std::string& id, double volume = 1, int repeatCount = 1, double pan = 0,
                   double startMs = 0);
    void stopSound(const std::string& id);
    void muteAll(bool flag);
    // A new level, heard at once on every playing channel unless muted.
    void setLevel(double value);
    std::shared_ptr<rt::SoundChannel> getSoundChannel(const std::string& id) const;

    // Stops everything and forgets every sound (a new run, or a test).
    void reset();
};

}  // namespace ui
