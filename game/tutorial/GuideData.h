#pragma once
// One step of the new player's guide; its text is the localised "guide_{id}".
#include <string>

struct GuideData {
    int _id = 0;
    std::string desc() const;
};
