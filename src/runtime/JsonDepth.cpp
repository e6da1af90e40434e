/*
 * Scans a JSON text once, counting brackets outside strings, and returns the highest count
 * reached.
 */
#include "runtime/JsonDepth.h"

#include <algorithm>

namespace rt {

int JsonDepth::of(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The count goes up before it is compared, so a flat [] gives 1 and [{}] gives 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace rt
