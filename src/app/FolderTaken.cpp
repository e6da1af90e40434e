/*
 * Runs a short windowed game that shows only the folder-in-use notice. The caller's options are
 * copied and pointed at a fresh scratch folder, an application is built on them, the screen is set
 * as its root and the desktop loop runs it.
 */
#include "app/FolderTaken.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/Application.h"
#include "app/AssetFolder.h"
#include "app/DesktopLoop.h"
#include "data/SaveStatus.h"
#include "runtime/Library.h"
#include "shell/Main.h"
#include "ui/SaveNotice.h"

namespace app {

void showFolderTakenScreen(Application& application) {
    auto root = std::make_shared<shell::Main>();
    // The start-up screen's backdrop and sign, without its buttons, beneath
    // the root's overlay.
    struct Part {
        const char* symbol;
        double x, y;
    };
    constexpr Part kParts[] = {{"MENU_STOREFRONT_IMG", 0, 0}, {"MENU_LOGO", 400, 122}};
    // Counts only the parts that were created, so a missing storefront puts the logo at index 0,
    // not 1.
    int at = 0;
    for (const Part& p : kParts)
        if (auto part = rt::Library::create(p.symbol)) {
            part->setPosition(p.x, p.y);
            root->addChildAt(part, at++);
        }
    application.setRoot(root);
    root->start("");
    ui::SaveNotice::show(data::SaveStatus::Event::FolderInUse);
}

void showFolderTaken(const Options& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string scratch = (fs::temp_directory_path(ec) / "salon-taken-XXXXXX").string();
    if (ec || !::mkdtemp(scratch.data())) return;
    Options o = options;
    o.dataDir = scratch;
    o.record.clear();
    o.replay.clear();
    o.frames = kFolderTakenFrames;
    {
        // Lives in its own block so that it is destroyed before its data folder is deleted below.
        Application application(o);
        if (loadLibrary()) {
            showFolderTakenScreen(application);
            DesktopLoop(application).run();
        }
    }
    fs::remove_all(scratch, ec);
}

}  // namespace app
