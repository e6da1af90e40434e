#pragma once
// The deepest nesting of arrays and objects in a JSON text, found without
// parsing it (brackets inside strings do not count). Texts from outside (a
// protocol line, a saved record) are measured first: the parsed value is taken
// apart and written out recursively, so a deep one could exhaust the stack.
#include <string_view>

namespace rt {

class JsonDepth {
public:
    static int of(std::string_view text);
};

}  // namespace rt
