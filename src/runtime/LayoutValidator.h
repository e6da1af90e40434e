#pragma once
// The build-time check of the layouts: everything the library reader finds
// (the game's own loader, so the build checks exactly what the game loads),
// then the contracts of assets/contracts/*.json (format in docs/layouts.md):
// named children, labels at their frames, totalFrames, scripted frames and
// the registration point. One "file: symbol: what is wrong" line a problem.
#include <functional>

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace rt {

class Library;

class LayoutValidator {
public:
    // With knownClass, every symbol's "class" other than its own name must
    // name a class it knows.
    static std::vector<std::string> validate(const std::string& assetDir, const std::string& contractDir,
                                             const std::function<bool(const std::string&)>& knownClass = {});
    // One contract document (file is the name used in messages).
    static void checkContracts(const Library& library, const std::string& file, const nlohmann::json& doc,
                               std::vector<std::string>& problems);
};

}  // namespace rt
