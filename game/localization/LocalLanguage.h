#pragma once
// The language the game shows, decided once at boot by LocalInit. Until then it is Chinese.
#include <string>

#include "game/localization/SystemLanguage.h"

class LocalLanguage {
public:
    static SystemLanguage Current();
    static void Set(SystemLanguage language);
    static bool IsChinese() { return IsChineseLanguage(Current()); }
    // The name used in "本地化不包含类型:" lines; nothing in the game sets it.
    static const std::string& LanguageName();
    static void SetLanguageName(std::string name);
    // Back to the state of a fresh process (tests).
    static void Reset();
};
