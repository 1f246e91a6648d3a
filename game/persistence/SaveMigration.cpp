#include "game/persistence/SaveMigration.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace SaveMigration {
namespace {

using Step = void (*)(MainSaveData&, std::vector<std::string>&);

// 1 -> 2: the piggy bank's start was stored signed; after 2038 it came out negative, which the
// first release took for "never started" and restarted the bank at every start.
void PiggyBankTimeUnsigned(MainSaveData& save, std::vector<std::string>& lines) {
    std::int64_t& time = save.PlayerSaveData.SummerPiggyBankTime;
    if (time < 0 && time >= INT32_MIN) {
        const std::int64_t unsignedTime = time + (std::int64_t{1} << 32);
        lines.push_back("PlayerSaveData.SummerPiggyBankTime " + std::to_string(time) + " -> " +
                        std::to_string(unsignedTime) + " (unsigned)");
        time = unsignedTime;
    }
}

// 2 -> 3: the tickets become a list by destination, read from the four named fields.
void TicketsAsList(MainSaveData& save, std::vector<std::string>& lines) {
    PlayerSaveData& p = save.PlayerSaveData;
    const int named[] = {p.FarmTicket, p.LakeTicket, p.ForestTicket, p.SwampTicket};
    p.Tickets.assign(std::begin(named), std::end(named));
    lines.push_back("PlayerSaveData.Tickets <- FarmTicket, LakeTicket, ForestTicket, SwampTicket (" +
                    std::to_string(named[0]) + ", " + std::to_string(named[1]) + ", " + std::to_string(named[2]) +
                    ", " + std::to_string(named[3]) + ")");
}

// steps[i] moves a save from format kFirstFormat + i to the next.
constexpr std::array<Step, kCurrentFormat - kFirstFormat> kSteps{&PiggyBankTimeUnsigned, &TicketsAsList};

}  // namespace

int FormatOf(const MainSaveData& save) { return save.FormatVersion <= 0 ? kFirstFormat : save.FormatVersion; }

std::vector<std::string> Migrate(MainSaveData& save) {
    std::vector<std::string> lines;
    const int from = FormatOf(save);
    if (from > kCurrentFormat) {
        lines.push_back("FormatVersion " + std::to_string(from) + " is newer than this game's " +
                        std::to_string(kCurrentFormat) + ": read as far as this game knows it");
        return lines;
    }
    for (int format = from; format < kCurrentFormat; ++format) kSteps[static_cast<std::size_t>(format - kFirstFormat)](save, lines);
    if (from != kCurrentFormat) lines.push_back("FormatVersion " + std::to_string(from) + " -> " + std::to_string(kCurrentFormat));
    save.FormatVersion = kCurrentFormat;
    return lines;
}

}  // namespace SaveMigration
