/*
 * Passes the base class's two device hooks on to SDL, as a screen-saver switch and a hint.
 */
#include "platform/DesktopDevice.h"

#include <SDL.h>

namespace platform {

void DesktopDevice::applyKeepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::applyBackSuppression() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

}  // namespace platform
