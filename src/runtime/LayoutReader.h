#pragma once
// Reads layout documents into a Library and checks what the game would trip
// over: unknown symbols, missing images, spans, keys, labels and actions
// outside the timeline, duplicate instance names on one frame, symbols that
// contain themselves. Each problem is one "file: symbol: what is wrong" line.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Symbol.h"

namespace rt {

class Library;

class LayoutReader {
public:
    LayoutReader(Library& library, std::vector<std::string>& problems);

    static std::optional<nlohmann::json> parseFile(const std::string& path, const std::string& name,
                                                   std::vector<std::string>& problems);
    void add(const std::string& file, const nlohmann::json& doc);
    // Links spans to their symbols, checks and indexes every timeline.
    void finish();
    // The same links and checks, leaving the indices to each timeline's
    // first use (a library read from its pack).
    void check();

private:
    void readSymbol(Symbol& s, const nlohmann::json& def);
    void readClip(Symbol& s, const nlohmann::json& def);
    Timeline::Span readSpan(const nlohmann::json& def);
    Timeline::Action readAction(Symbol& s, const std::string& text);
    void checkClip(Symbol& s);
    void checkNames(Symbol& s);
    void checkCycles();
    void problem(const Symbol& s, const std::string& what);

    Library& library_;
    std::vector<std::string>& problems_;
};

}  // namespace rt
