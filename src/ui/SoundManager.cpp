/*
 * Keeps sounds by id together with the latest playback of each, so that stopping, muting and level
 * changes can reach a channel after it has started. A sound must be added before it is played.
 * Mute and level alter only what the channels put out; the volume asked for stays stored beside
 * each channel.
 */
#include "ui/SoundManager.h"

namespace ui {

void SoundManager::addSound(const std::string& id, std::shared_ptr<rt::Sound> sound) { sounds[id] = std::move(sound); }

// Drops the entries without stopping the channel, so call stopSound first if the playback should
// end.
void SoundManager::removeSound(const std::string& id) {
    if (!sounds.count(id)) throw SoundError("The sound you are trying to remove is not in the sound manager");
    sounds.erase(id);
    currPlayingSounds.erase(id);
}

bool SoundManager::soundIsAdded(const std::string& id) const { return sounds.count(id) != 0; }

bool SoundManager::soundIsPlaying(const std::string& id) const { return currPlayingSounds.count(id) != 0; }

void SoundManager::playSound(const std::string& id, double volume, int repeatCount, double pan, double startMs) {
    auto it = sounds.find(id);
    if (it == sounds.end())
        throw SoundError("The sound you are trying to play (" + id +
                         ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
    // A muted sound still starts and is tracked, at volume 0, so unmuting brings it in midway.
    // Unmuted, volume 0.5 at level 0.4 starts at 0.2.
    auto channel = it->second->play(startMs, repeatCount, {_isMuted ? 0.0 : volume * level, pan});
    if (!channel) return;
    currPlayingSounds[id] = Playing{channel, it->second, volume};
    rt::SoundChannel* raw = channel.get();
    // The registry lives for the whole run; the channel holds this listener.
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [this, id, raw](rt::Event&) {
        // The id may have been played again since: comparing channels keeps the end of an older
        // playback from erasing the newer entry.
        auto entry = currPlayingSounds.find(id);
        if (entry != currPlayingSounds.end() && entry->second.channel.get() == raw) currPlayingSounds.erase(entry);
    });
}

void SoundManager::stopSound(const std::string& id) {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end()) return;
    it->second.channel->stop();
    currPlayingSounds.erase(it);
}

void SoundManager::muteAll(bool flag) {
    for (auto& [id, p] : currPlayingSounds) {
        rt::SoundTransform t = p.channel->soundTransform();
        t.volume = flag ? 0.0 : p.volume * level;
        p.channel->setSoundTransform(t);
    }
    _isMuted = flag;
}

void SoundManager::setLevel(double value) {
    level = value < 0 ? 0 : value > 1 ? 1 : value;
    // While muted the level is only stored; the next muteAll(false) applies it.
    if (!_isMuted) muteAll(false);
}

std::shared_ptr<rt::SoundChannel> SoundManager::getSoundChannel(const std::string& id) const {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end())
        throw SoundError(
            "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a channel.");
    return it->second.channel;
}

void SoundManager::reset() {
    for (auto& [id, p] : currPlayingSounds) p.channel->stop();
    currPlayingSounds.clear();
    sounds.clear();
    _isMuted = false;
    level = 1;
}

}  // namespace ui
