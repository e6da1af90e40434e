// salon_validate ASSET_DIR CONTRACT_DIR: checks the layouts of
// ASSET_DIR/layouts with the game's own loader, then the contracts, and that
// every symbol's "class" names a class the game registers (an unknown one
// would silently become a plain clip); prints one "file: symbol: what is
// wrong" line a problem and fails when there is one.
#include <cstdio>

#include "app/GameClasses.h"
#include "runtime/LayoutValidator.h"
#include "runtime/Library.h"


int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: salon_validate ASSET_DIR CONTRACT_DIR\n");
        return 2;
    }
    app::registerGameClasses();
    auto problems = rt::LayoutValidator::validate(argv[1], argv[2], rt::Library::isRegistered);
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "salon_validate: %zu problem(s) in the layouts\n", problems.size());
        return 1;
    }
    std::printf("salon_validate: layouts and contracts agree\n");
    return 0;
}
