#pragma once
// The one front through which the game plays sound: a registry for music and
// one for effects, effects delayed by frames, pausing and resuming effects
// around the pause screen, and muting.
#include <string>
#include <vector>

#include "ui/SoundManager.h"

namespace ui {

class SoundGame {
public:
    static SoundManager BGM;
    static SoundManager SFX;
    static bool isMuted;
    static std::vector<std::string> arrSound;
    static std::vector<double> arrPosition;  // by index in arrSound; -1: nothing stored

    struct Delayed {
        int time;
        std::string name;
        double vol;
        int loop;  // 0: played once
    };
    static std::vector<Delayed> delayed;

    // The folder the asset names are relative to (the build's sounds folder).
    static void setAssetDir(const std::string& dir);

    static void playBGM(std::string id, const std::string& asset, double volume = 1);
    static void playSFX(std::string id, const std::string& asset, double volume = 1, int delay = 0);
    static void playSFXLoop(std::string id, const std::string& asset, double volume = 1, int delay = 0);
    static void stopSFX(const std::string& id);
    static void stopSFXLoop(const std::string& id);
    static void checkDelaySFX();
    static void pauseSFX();
    static void resumeSFX();
    static void muteSound();
    static void unmuteSound();

    // Back to the start of a run: nothing registered, nothing playing.
    static void reset();

private:
    // Music is streamed; an effect is decoded whole.
    static std::shared_ptr<rt::Sound> loadAsset(const std::string& asset, bool music);
    static bool registerEffect(const std::string& id, const std::string& asset);
};

}  // namespace ui
