// salon_validate ASSET_DIR CONTRACT_DIR: checks the layouts of
// ASSET_DIR/layouts with the game's own loader, then the contracts, and that
// every symbol's "class" names a class the game registers (an unknown one
// would silently become a plain clip); then, where CONTRACT_DIR has rules/,
// the game's rules in ASSET_DIR/rules against those contracts with the
// game's own rules loader. Prints one "file: symbol: what is wrong" or
// "rules/file: table: row: what is wrong" line a problem and fails when
// there is one. Layouts that pass are written as the game reads them,
// ASSET_DIR/layouts/library.pack (rewritten only when it changes); layouts
// that fail take the pack away, so that no game runs on stale ones.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameClasses.h"
#include "data/DataGame.h"
#include "runtime/LayoutPack.h"
#include "runtime/LayoutValidator.h"
#include "runtime/Library.h"
#include "runtime/SafeWrite.h"

namespace {

// The checked layouts as the game loads them; false (said why) when the pack
// cannot be written.
bool writePack(const std::string& assetDir) {
    std::vector<std::string> problems;
    auto library = rt::Library::read(assetDir, problems);
    if (!problems.empty()) return false;  // validate() has reported them
    const std::string bytes = rt::LayoutPack::write(*library);
    const std::string path = assetDir + "/" + rt::LayoutPack::kPath;
    std::ifstream old(path, std::ios::binary);
    std::ostringstream held;
    held << old.rdbuf();
    if (old && held.str() == bytes) return true;
    rt::WriteFailure why;
    if (rt::writeFileSafely(path, bytes, why)) return true;
    std::fprintf(stderr, "salon_validate: cannot write %s: %s\n", path.c_str(), why.reason.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: salon_validate ASSET_DIR CONTRACT_DIR\n");
        return 2;
    }
    app::registerGameClasses();
    auto problems = rt::LayoutValidator::validate(argv[1], argv[2], rt::Library::isRegistered);
    const std::filesystem::path ruleContracts = std::filesystem::path(argv[2]) / "rules";
    if (std::filesystem::is_directory(ruleContracts))
        for (auto& p : data::DataGame::checkRules((std::filesystem::path(argv[1]) / "rules").string(), ruleContracts.string()))
            problems.push_back(p);
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(argv[1]) / rt::LayoutPack::kPath, ec);
        std::fprintf(stderr, "salon_validate: %zu problem(s) in the layouts and rules\n", problems.size());
        return 1;
    }
    if (!writePack(argv[1])) return 1;
    std::printf("salon_validate: layouts, rules and contracts agree\n");
    return 0;
}
