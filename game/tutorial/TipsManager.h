#pragma once
// Floating tips: a short message that rises and fades, used for refusals (too little money, boots
// too low). Texts are language-table texts, already looked up by the caller.
#include <string>

#include "game/core/Singleton.h"

class TipsManager : public Singleton<TipsManager> {
public:
    static void ShowTips(const std::string& str);

    const char* TypeName() const override { return "TipsManager"; }
};
