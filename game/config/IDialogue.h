#pragma once
// One dialogue line (table "对话表"); lines are grouped by Type.
#include <string>

struct IDialogue {
    int Id = 0;
    std::string Face;  // the speaker's portrait name
    std::string Name;
    std::string NameCN;
    std::string Dialogue;
    std::string DialogueCN;
    int Type = 0;  // the dialogue group

    IDialogue Copy() const { return *this; }
};
