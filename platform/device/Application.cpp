/*
 * Checks a link's scheme before handing it to the platform's OpenValidatedURL, logging the ones it
 * refuses, and encodes text for use inside a URL.
 */
#include "platform/device/Application.h"

#include <cctype>

namespace fw {

namespace {
// Only text is lowered, so prefix must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool Application::OpenURL(std::string_view url) {
    const bool allowed = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") ||
                         StartsWithNoCase(url, "mailto:");
    if (!allowed) {
        Log("OpenURL refused a link that is not http, https or mailto: " + std::string(url));
        return false;
    }
    OpenValidatedURL(url);
    return true;
}

// Works on bytes, not characters: a UTF-8 "é" becomes %C3%A9. Three output characters per byte is
// the worst case, hence the reserve.
std::string Application::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '*') {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
    }
    return out;
}

}  // namespace fw
