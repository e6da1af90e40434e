#include "ui/SoundGame.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace ui {

SoundManager SoundGame::BGM;
SoundManager SoundGame::SFX;
bool SoundGame::isMuted = false;
std::vector<std::string> SoundGame::arrSound;
std::vector<double> SoundGame::arrPosition;
std::vector<SoundGame::Delayed> SoundGame::delayed;

namespace {
constexpr int kForever = 999;  // "in practice without end"
std::string& assetDir() {
    static std::string dir = "assets/sounds";
    return dir;
}
}  // namespace

void SoundGame::setAssetDir(const std::string& dir) { assetDir() = dir; }

std::shared_ptr<rt::Sound> SoundGame::loadAsset(const std::string& asset, bool music) {
    // The game names its sounds as rendered (click.wav); the build ships them
    // compressed under the same name with .ogg. A file of the name itself is
    // played where there is no compressed one.
    std::string path = assetDir() + "/" + asset;
    const std::filesystem::path name(asset);
    if (name.extension() == ".wav") {
        std::string compressed = assetDir() + "/" + name.stem().string() + ".ogg";
        if (std::filesystem::exists(compressed)) path = compressed;
    }
    // One copy of a file however many ids play it (every station's loop is an
    // id of its own): a salon with more stations would otherwise hold the
    // same loop once per station.
    static std::map<std::string, std::weak_ptr<rt::Sound>> decoded;
    if (auto shared = decoded[path].lock()) return shared;
    if (!std::filesystem::exists(path)) return nullptr;
    std::string error;
    // Music is streamed, decoded as it plays; an effect is decoded whole the
    // first time it plays and kept while an id holds it.
    auto sound = music ? rt::Sound::stream(path, &error) : rt::Sound::load(path, &error);
    if (!sound) std::fprintf(stderr, "sound %s: %s\n", asset.c_str(), error.c_str());
    decoded[path] = sound;
    return sound;
}

void SoundGame::playBGM(std::string id, const std::string& asset, double volume) {
    if (id.empty()) id = asset;
    // The same music again (a day tried again, the menu's music on the map)
    // starts over from the file already read: removing it first dropped the
    // last hold on it.
    static std::string playing;
    std::shared_ptr<rt::Sound> same = asset == playing ? loadAsset(asset, true) : nullptr;
    if (BGM.soundIsAdded(id)) {
        BGM.stopSound(id);
        BGM.removeSound(id);
    }
    playing = asset;
    auto sound = same ? same : loadAsset(asset, true);
    if (!sound) return;
    BGM.addSound(id, sound);
    BGM.playSound(id, volume, kForever);
}

bool SoundGame::registerEffect(const std::string& id, const std::string& asset) {
    if (SFX.soundIsAdded(id)) return true;
    auto sound = loadAsset(asset, false);
    if (!sound) return false;
    SFX.addSound(id, sound);
    return true;
}

void SoundGame::playSFX(std::string id, const std::string& asset, double volume, int delay) {
    if (id.empty()) id = asset;
    if (!SFX.soundIsAdded(id)) {
        if (!registerEffect(id, asset)) return;
        arrSound.push_back(id);
    }
    if (delay == 0)
        SFX.playSound(id, volume);
    else
        delayed.push_back({delay, id, volume, 0});
}

void SoundGame::playSFXLoop(std::string id, const std::string& asset, double volume, int delay) {
    if (isMuted) return;
    if (id.empty()) id = asset;
    if (!registerEffect(id, asset)) return;
    if (delay == 0)
        SFX.playSound(id, volume, kForever);
    else
        delayed.push_back({delay, id, volume, kForever});
}

void SoundGame::stopSFX(const std::string& id) {
    if (SFX.soundIsPlaying(id)) SFX.stopSound(id);
}

void SoundGame::stopSFXLoop(const std::string& id) {
    if (SFX.soundIsAdded(id)) SFX.stopSound(id);
}

void SoundGame::checkDelaySFX() {
    std::vector<Delayed> due;
    for (auto it = delayed.begin(); it != delayed.end();) {
        if (--it->time <= 0) {
            due.push_back(*it);
            it = delayed.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) SFX.playSound(d.name, d.vol, d.loop > 0 ? d.loop : 1);
}

void SoundGame::pauseSFX() {
    arrPosition.assign(arrSound.size(), -1);
    for (size_t i = 0; i < arrSound.size(); ++i) {
        const std::string& id = arrSound[i];
        if (id == "SOUNDCLICK" || !SFX.soundIsPlaying(id)) continue;
        arrPosition[i] = SFX.getSoundChannel(id)->position();
        SFX.stopSound(id);
    }
}

void SoundGame::resumeSFX() {
    for (size_t i = 0; i < arrPosition.size() && i < arrSound.size(); ++i)
        if (arrPosition[i] >= 0) SFX.playSound(arrSound[i], 1, 1, 0, arrPosition[i]);
    arrPosition.clear();
}

void SoundGame::muteSound() {
    BGM.muteAll(true);
    SFX.muteAll(true);
}

void SoundGame::unmuteSound() {
    BGM.muteAll(false);
    SFX.muteAll(false);
}

void SoundGame::reset() {
    BGM.reset();
    SFX.reset();
    isMuted = false;
    arrSound.clear();
    arrPosition.clear();
    delayed.clear();
}

}  // namespace ui
