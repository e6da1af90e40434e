#include "shell/ShellWindows.h"

#include <cstdio>
#include <stdexcept>

#include "runtime/Bitmap.h"
#include "runtime/Sprite.h"
#include "shell/WindowRegistry.h"

namespace shell {

void registerShellWindows(const std::string& assetDir) {
    WindowRegistry::instance().add("Transisi", [assetDir]() -> rt::DisplayObjectPtr {
        auto cover = std::make_shared<rt::Sprite>();
        try {
            cover->addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::fromFile(assetDir + "/art/ui/cover.png")));
        } catch (const std::runtime_error& e) {
            // Without its picture the cover is still a cover.
            std::fprintf(stderr, "%s\n", e.what());
            cover->graphics.beginFill(0xF6C6D0);
            cover->graphics.drawRect(0, 0, 800, 480);
        }
        return cover;
    });
}

}  // namespace shell
