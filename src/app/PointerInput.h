#pragma once
// The window's mouse (and a finger, which SDL hands over as the mouse) as the
// stage's pointer: the one translation the desktop and the browser loops use.
union SDL_Event;

namespace rt {
class Stage;
}

namespace app {

// Queues the event on the stage when it is the left button going down or up
// or the pointer moving, in stage coordinates; says whether it was one.
bool queuePointerEvent(rt::Stage& stage, const SDL_Event& e);

}  // namespace app
