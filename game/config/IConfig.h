/*
 * Holds the settings as plain integers and lets a caller reach one by its text name. FieldByName
 * walks a static table that pairs each name with a pointer to member, then applies that pointer to
 * its own object. A new setting therefore needs both a member and a table entry, or the lookup
 * will not find it.
 */
#pragma once
// The general settings (table "其他配置"): one record whose fields are set by name.
#include <array>
#include <string_view>

struct IConfig {
    int CaptureSpeedIndex = 0;
    int Money = 0;
    int Candies = 0;
    int Honey = 0;
    int BootsLevel = 0;
    int BookLevel = 0;
    int GlassLevel = 0;
    int NetLevel = 0;
    int BadgeLevel = 0;
    int FarmTicket = 0;
    int LakeTicket = 0;
    int ForestTicket = 0;
    int SwampTicket = 0;
    int SummerPiggyBankLevel = 0;
    int DailySouvenirsWatchTimes = 0;
    int Wins = 0;
    int Rank = 0;
    int Day = 0;
    int CaptureSession = 0;
    int costCandies = 0;
    int candiesNum = 0;
    int costHoney = 0;
    int honeyNum = 0;

    IConfig Copy() const { return *this; }

    // The field of that exact name, or null when the record has none.
    int* FieldByName(std::string_view name) {
        // The comparison is case-sensitive: "costCandies" is found, "CostCandies" gives null. The
        // returned pointer leads into this object, so it is valid only while the record lives, and
        // writing through it leaves copies unchanged.
        for (const auto& field : kFields)
            if (field.name == name) return &(this->*field.member);
        return nullptr;
    }

private:
    struct Field {
        std::string_view name;
        int IConfig::*member;
    };
    // The size must equal the number of entries. A larger one would add an entry with an empty
    // name and a null member pointer, which a lookup of "" would match.
    static constexpr std::array<Field, 23> kFields{{
        {"CaptureSpeedIndex", &IConfig::CaptureSpeedIndex},
        {"Money", &IConfig::Money},
        {"Candies", &IConfig::Candies},
        {"Honey", &IConfig::Honey},
        {"BootsLevel", &IConfig::BootsLevel},
        {"BookLevel", &IConfig::BookLevel},
        {"GlassLevel", &IConfig::GlassLevel},
        {"NetLevel", &IConfig::NetLevel},
        {"BadgeLevel", &IConfig::BadgeLevel},
        {"FarmTicket", &IConfig::FarmTicket},
        {"LakeTicket", &IConfig::LakeTicket},
        {"ForestTicket", &IConfig::ForestTicket},
        {"SwampTicket", &IConfig::SwampTicket},
        {"SummerPiggyBankLevel", &IConfig::SummerPiggyBankLevel},
        {"DailySouvenirsWatchTimes", &IConfig::DailySouvenirsWatchTimes},
        {"Wins", &IConfig::Wins},
        {"Rank", &IConfig::Rank},
        {"Day", &IConfig::Day},
        {"CaptureSession", &IConfig::CaptureSession},
        {"costCandies", &IConfig::costCandies},
        {"candiesNum", &IConfig::candiesNum},
        {"costHoney", &IConfig::costHoney},
        {"honeyNum", &IConfig::honeyNum},
    }};
};
