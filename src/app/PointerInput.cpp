/*
 * Turns SDL mouse events into pointer actions queued on the stage, after converting window to
 * stage coordinates; a false return leaves the event to the caller.
 */
#include "app/PointerInput.h"

#include <SDL.h>

#include "runtime/Stage.h"

namespace app {

bool queuePointerEvent(rt::Stage& stage, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Refused before anything is queued, so a right click does not reach the stage as a
            // press.
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            const rt::Point p = stage.windowToStage(e.button.x, e.button.y);
            stage.queuePointer(e.type == SDL_MOUSEBUTTONDOWN ? rt::Stage::PointerAction::Down
                                                              : rt::Stage::PointerAction::Up,
                               p.x, p.y);
            return true;
        }
        case SDL_MOUSEMOTION: {
            const rt::Point p = stage.windowToStage(e.motion.x, e.motion.y);
            stage.queuePointer(rt::Stage::PointerAction::Move, p.x, p.y);
            return true;
        }
        default: return false;
    }
}

}  // namespace app
