#pragma once
// The piggy bank's level table and the arithmetic of its filling: coins gathered per whole minute
// since the bank was last emptied, up to the level's capacity. The clock may be moved backwards
// (a time before the last emptying counts as no time at all) or far forwards (the bank is full,
// never more), and the sums are done in 64 bits.
#include <cstdint>
#include <string>
#include <vector>

#include "game/config/SummerPiggyBankData.h"

class SummerPiggyBankDataObject {
public:
    // The one the game reads (the map's HUD and the piggy-bank panel); a new one at each engine
    // reset, so the table is read again.
    static SummerPiggyBankDataObject& Shared();

    // The table of the running game (read on first use and kept; Reload forgets it).
    const std::vector<SummerPiggyBankData>& SummerPiggyBankDatas() const;
    void SetSummerPiggyBankDatas(std::vector<SummerPiggyBankData> datas);  // allowed, but logged
    void Reload() { _loaded = false; _datas.clear(); }

    // The first entry whose level is at least `level`, else the last; an empty entry without a table.
    SummerPiggyBankData CurrentEntry(int level) const;
    int HighestLevel() const;

    // Coins gathered between `startUnix` and `nowUnix` for an entry, at most its capacity.
    // The player's start time as an instant. The save keeps it in 32 bits; read without a sign it
    // stays right until 2106 instead of turning negative in 2038.
    static std::int64_t StartUnix(int storedTime) { return static_cast<std::int64_t>(static_cast<std::uint32_t>(storedTime)); }
    static std::int64_t PlayerStartUnix();

    static int Coins(const SummerPiggyBankData& entry, std::int64_t startUnix, std::int64_t nowUnix);
    static bool IsFull(const SummerPiggyBankData& entry, std::int64_t startUnix, std::int64_t nowUnix);
    // The HUD's countdown to a full bank, "hh:mm:ss"; "" when full or when the bank never fills.
    static std::string CountdownText(const SummerPiggyBankData& entry, std::int64_t startUnix, std::int64_t nowUnix);

private:
    mutable bool _loaded = false;
    mutable std::vector<SummerPiggyBankData> _datas;
};
