#pragma once
// A fixture with a headless mixer on a stage at 20 ticks a second (50 ms a
// tick): positions move by the ticks alone and capture() mixes on request.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"

class HeadlessMixer : public ::testing::Test {
protected:
    void SetUp() override { install(); }
    void TearDown() override { rt::SoundMixer::uninstall(); }
    // A fresh stage and mixer, in place of the last.
    void install() {
        stage = std::make_shared<rt::Stage>();
        stage->setFrameRate(20);
        mixer = &rt::SoundMixer::install(*stage, true);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }

    std::shared_ptr<rt::Stage> stage;
    rt::SoundMixer* mixer = nullptr;
};
