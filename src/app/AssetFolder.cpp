/*
 * Tries the installed layout before the build one and accepts a folder only if it has a layouts
 * directory.
 */
#include "app/AssetFolder.h"

#include <filesystem>

namespace app {

namespace fs = std::filesystem;

std::string findAssetFolder(const std::string& binaryDir) {
    const fs::path bin = binaryDir.empty() ? fs::path(".") : fs::path(binaryDir);
    const fs::path candidates[] = {bin / ".." / "share" / "salon", bin / "assets"};
    for (const fs::path& c : candidates) {
        std::error_code ec;
        if (!fs::is_directory(c / "layouts", ec)) continue;
        fs::path clean = fs::weakly_canonical(c, ec);
        // The error code keeps a failed clean-up from throwing; the path is then returned as
        // built.
        return ec ? c.string() : clean.string();
    }
    return (bin / "assets").string();
}

}  // namespace app
