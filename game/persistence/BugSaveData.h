/*
 * Holds one bug's saved values and lists them by name, so that save code can walk the members
 * without knowing the struct.
 */
#pragma once
// One caught bug in the save.
#include <string>

#include "game/bugs/FightStats.h"
#include "game/persistence/SaveField.h"

struct BugSaveData {
    std::string BugSpeciesID;
    // Two separate flags, so one bug can be in both teams, one or neither.
    bool IsInFightTeam1 = false;
    bool IsInFightTeam2 = false;
    int Level = 0;
    FightStats IVs;
    std::string DisplayName;
    bool IsShiny = false;
    int ShinyLevel = 0;
    std::string CaughtLocation;
    int CaughtDay = 0;
    int CaughtSession = 0;
    bool IsFavorite = false;
    bool IsNew = false;
    std::string Personality;

    // Each entry pairs a name with a member pointer, so the list needs no object and fits any
    // BugSaveData. A member left out of it isn't reached through Fields().
    static constexpr auto Fields() {
        using B = BugSaveData;
        return std::tuple{Field("BugSpeciesID", &B::BugSpeciesID),
                          Field("IsInFightTeam1", &B::IsInFightTeam1),
                          Field("IsInFightTeam2", &B::IsInFightTeam2),
                          Field("Level", &B::Level),
                          Field("IVs", &B::IVs),
                          Field("DisplayName", &B::DisplayName),
                          Field("IsShiny", &B::IsShiny),
                          Field("ShinyLevel", &B::ShinyLevel),
                          Field("CaughtLocation", &B::CaughtLocation),
                          Field("CaughtDay", &B::CaughtDay),
                          Field("CaughtSession", &B::CaughtSession),
                          Field("IsFavorite", &B::IsFavorite),
                          Field("IsNew", &B::IsNew),
                          Field("Personality", &B::Personality)};
    }
    // Compares all members in order of declaration, IVs included, so FightStats needs an == of its
    // own.
    friend bool operator==(const BugSaveData&, const BugSaveData&) = default;
};
