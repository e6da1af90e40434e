#pragma once
// The desktop device: keeping the screen awake disables SDL's screen saver
// while the game runs; the system Back key is trapped (the hint SDL reads on
// Android), so Back never leaves the game by itself.
#include "platform/Device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    using Device::Device;

protected:
    void applyKeepAwake(bool on) override;
    void applyBackSuppression() override;
};

}  // namespace platform
