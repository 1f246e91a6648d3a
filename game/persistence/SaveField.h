#pragma once
// The field list of a save record: each record names its fields, in the order they are written,
// next to their declarations. SaveJson walks these lists to write and read the save file, so the
// file's side of a new field is its declaration and its line in Fields(). The game's side is
// still written by hand: the manager that owns the value hands it over and takes it back
// (PrepareSaveData, LoadSave), the default save gives a start value that is not zero
// (DefaultSave.cpp), the repair on load bounds it (SaveRepair.cpp) and the script dump shows it.
#include <string_view>
#include <tuple>

template <class Record, class Member>
struct SaveField {
    std::string_view name;
    Member Record::*member;
    int since = 1;  // the save format that brought the field (SaveMigration.h)
};

template <class Record, class Member>
constexpr SaveField<Record, Member> Field(std::string_view name, Member Record::*member, int since = 1) {
    return {name, member, since};
}

// The layout of a record: by default its own static Fields(). Types that are not save records
// themselves (FightStats, a daily reward row) get a specialisation in SaveJson.h.
template <class T>
struct SaveLayout {
    static constexpr auto Fields() { return T::Fields(); }
};

template <class T>
concept SaveRecord = requires { SaveLayout<T>::Fields(); };
