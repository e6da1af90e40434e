// The layout loader on any document: read as the game reads its layouts
// folder at start-up, and, when it passes the checks, every symbol made.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Library.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratchDir();
    static const bool ready = [&] {
        std::filesystem::create_directories(dir / "layouts");
        return true;
    }();
    (void)ready;
    fuzz::writeFile(dir / "layouts" / "fuzz.json", data, size);
    std::vector<std::string> problems;
    auto library = rt::Library::read(dir.string(), problems);
    if (problems.empty() && library)
        for (const auto& symbol : library->symbols()) library->makePlain(symbol.name);
    return 0;
}
