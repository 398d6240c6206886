/*
 * Accepts a web address by its lower-case http or https prefix, its length of up to 2048 bytes and
 * its characters.
 */
#include "platform/services.h"

namespace sd {

bool isSafeWebAddress(const std::string& address) {
    bool webScheme = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!webScheme || address.size() > 2048) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

}  // namespace sd
