// salon_validate ASSET_DIR CONTRACT_DIR: checks the layouts of
// ASSET_DIR/layouts with the game's own loader, then the contracts, and that
// every symbol's "class" names a class the game registers (an unknown one
// would silently become a plain clip); then, where CONTRACT_DIR has rules/,
// the game's rules in ASSET_DIR/rules against those contracts with the
// game's own rules loader. Prints one "file: symbol: what is wrong" or
// "rules/file: table: row: what is wrong" line a problem and fails when
// there is one.
#include <cstdio>
#include <filesystem>

#include "app/GameClasses.h"
#include "data/DataGame.h"
#include "runtime/LayoutValidator.h"
#include "runtime/Library.h"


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
        std::fprintf(stderr, "salon_validate: %zu problem(s) in the layouts and rules\n", problems.size());
        return 1;
    }
    std::printf("salon_validate: layouts, rules and contracts agree\n");
    return 0;
}
