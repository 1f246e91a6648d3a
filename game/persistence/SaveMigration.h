#pragma once
// The save format's number and the steps that bring a save of an earlier format up to this one,
// all in one place. The `Version` text ("Release1") is the format's own name and stays as it is;
// the number lives beside it in `FormatVersion`. A save without that field was written before
// the number existed: format 1.
//
// Format history (each step below moves a save one number up):
//   1  the first release: no FormatVersion; SummerPiggyBankTime written as a signed 32-bit
//      number (negative for times after 2038-01-19 03:14:07 UTC)
//   2  FormatVersion; SummerPiggyBankTime written as an unsigned 32-bit number
//   3  the tickets as a list by destination ("Tickets"); the four named ticket fields are still
//      written beside it, so a build of format 2 reads the same tickets
//
// A field added later says so in its record's field list (Field(name, member, since)); a save of
// an earlier format lacks it and keeps the default the step gives it.
#include <string>
#include <vector>

#include "game/persistence/MainSaveData.h"

namespace SaveMigration {

inline constexpr int kFirstFormat = 1;
inline constexpr int kCurrentFormat = 3;

// The format a record read from a file was written in (1 when it has no number).
int FormatOf(const MainSaveData& save);

// Runs every step from the save's format to the current one, in order; one line per change
// made. A save of a newer format than this build knows is left as it is (its unknown fields are
// already dropped by the reader) with a line saying so.
std::vector<std::string> Migrate(MainSaveData& save);

}  // namespace SaveMigration
