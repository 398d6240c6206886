/*
 * Copies a browser-side text into a string and frees the original.
 */
#include "platform/backends/web/web_js.h"

#include <cstdlib>

namespace sd {

std::string takeJsText(char* text) {
    if (!text) return {};
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace sd
