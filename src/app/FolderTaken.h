#pragma once
// A window started on a data folder another copy of the game holds: the
// start-up screen's storefront with the notice that says so, for as long as
// the notice shows (or until the window is closed); then the run ends. The
// folder is neither read nor written: the notice's run keeps its window
// settings in a scratch folder of its own.
#include "app/Options.h"
#include "ui/SaveNotice.h"

namespace app {

class Application;

// The exit status of a copy that found its data folder taken.
constexpr int kFolderTakenStatus = 3;
// Its window's ticks: the notice's slide in, its hold and its slide out, and
// a moment more.
constexpr int kFolderTakenFrames = ui::SaveNotice::kHoldFrames + 2 * ui::SaveNotice::kSlideFrames + 10;

void showFolderTaken(const Options& options);
// The screen itself, on the application's stage (the library loaded).
void showFolderTakenScreen(Application& application);

}  // namespace app
