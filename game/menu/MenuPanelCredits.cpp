/*
 * Checks a credits link by its index and its text before handing it to the platform to open.
 */
#include "game/menu/MenuPanelCredits.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

bool MenuPanelCredits::IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Something must follow the scheme, and it can't be a delimiter: a bare scheme, or one
    // followed by a third slash, is refused.
    const auto hasHost = [&](std::size_t schemeLength) {
        if (lower.size() <= schemeLength) return false;
        const char first = lower[schemeLength];
        return first != '/' && first != ':' && first != '?' && first != '#';
    };
    // Spaces and control characters are refused anywhere in the text. The cast keeps bytes above
    // 127 from turning negative where char is signed, which would refuse them too.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\' || c == '<' || c == '>') return false;
    if (lower.rfind("https://", 0) == 0) return hasHost(8);
    if (lower.rfind("http://", 0) == 0) return hasHost(7);
    return false;
}

bool MenuPanelCredits::OnButtonLinkClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_links.size()) || !IsWebAddress(_links[static_cast<std::size_t>(index)])) {
        engine::Log::Warning("MenuPanelCredits: link " + std::to_string(index) + " is not a web address; not opened");
        return false;
    }
    engine::CurrentPlatform().OpenURL(_links[static_cast<std::size_t>(index)]);
    return true;
}
