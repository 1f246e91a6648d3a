/*
 * Decides which bug species a capture offers. Initialize turns each destination's rarity weights
 * into chances for the player's book level; GenerateGacha then rolls once per slot, draws species
 * from per-rarity pools without putting them back, and shuffles the result for ShuffledResult. The
 * state is shared by the whole class, so a new batch replaces the previous one. Initialize must
 * run before GenerateGacha, and again after ResetStatics, or the current destination has no
 * chances to look up.
 */
#include "game/catching/GachaManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/economy/Destinations.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/player/PlayerData.h"

namespace {
struct State {
    std::map<EBugRarity, std::vector<BugDataObjectPtr>> rarityPools;
    std::vector<BugDataObjectPtr> gachaResult;
    bool hasDrawnRare = false;
    bool hasDrawnEpic = false;
    bool hasDrawnLegendary = false;
    std::map<EDestinationName, RarityChances> currentChances;
    RarityChances currentDestinationChances;
};

State& S() {
    // Built on first use, so it does not depend on the order in which static objects of different
    // source files are constructed.
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { GachaManager::ResetStatics(); });

// The order matters: BaseWeights reads a destination's weights by position in this array, so index
// 0 is Common and index 4 is Legendary.
constexpr EBugRarity kRarities[] = {EBugRarity::Common, EBugRarity::Uncommon, EBugRarity::Rare, EBugRarity::Epic,
                                    EBugRarity::Legendary};
}  // namespace

const std::vector<BugDataObjectPtr>& GachaManager::ShuffledResult() { return S().gachaResult; }
const RarityChances& GachaManager::CurrentDestinationChances() { return S().currentDestinationChances; }

const std::map<EDestinationName, GachaManager::Weights>& GachaManager::BaseWeights() {
    static const std::map<EDestinationName, Weights> weights = [] {
        std::map<EDestinationName, Weights> byDestination;
        for (const DestinationInfo& d : Destinations::All()) {
            Weights& w = byDestination[d.id];
            for (std::size_t r = 0; r < std::size(kRarities); ++r) w[kRarities[r]] = d.weights[r];
        }
        return byDestination;
    }();
    return weights;
}

const std::map<EBugRarity, float>& GachaManager::RarityCoefficients() {
    static const std::map<EBugRarity, float> coefficients = {{EBugRarity::Common, 0.0f},
                                                             {EBugRarity::Uncommon, 0.02f},
                                                             {EBugRarity::Rare, 0.025f},
                                                             {EBugRarity::Epic, 0.04f},
                                                             {EBugRarity::Legendary, 0.05f}};
    return coefficients;
}

void GachaManager::Initialize() {
    S().rarityPools.clear();
    for (EBugRarity rarity : kRarities) S().rarityPools[rarity];
    // The chances are a snapshot for the book level at this moment; a later level counts only
    // after the next Initialize.
    S().currentChances = CalculateGachaChances(PlayerData::BookLevel());
}

std::map<EDestinationName, RarityChances> GachaManager::CalculateGachaChances(int bookLevel) {
    std::map<EDestinationName, RarityChances> chances;
    const auto& coefficients = RarityCoefficients();
    for (const auto& [destination, weights] : BaseWeights()) {
        std::map<EBugRarity, float> adjusted;
        float sum = 0;
        for (const auto& [rarity, weight] : weights) {
            float value = 0;
            // A weight below 1 switches the rarity off for the destination, whatever the book
            // level.
            if (weight >= 1) {
                const auto c = coefficients.find(rarity);
                const float coefficient = c == coefficients.end() ? 0.0f : c->second;
                // Growth compounds per book level, and level 1 leaves the weights as they are.
                // With weights Common 90 and Legendary 10 at level 11, Legendary becomes 10 *
                // 1.05^10, about 16.3, while Common stays 90, so Legendary's share rises from 0.10
                // to about 0.153.
                value = std::pow(1.0f + coefficient, static_cast<float>(bookLevel - 1)) * static_cast<float>(weight);
            }
            adjusted[rarity] = value;
            sum += value;
        }
        // A zero or overflowed sum gives zero shares instead of a division yielding NaN; rolls
        // then fall through to Common.
        const bool usable = sum > 0 && std::isfinite(sum);
        const auto share = [&](EBugRarity rarity) { return usable ? adjusted[rarity] / sum : 0.0f; };
        // Common's share is not stored: it is whatever the other four leave of 1.
        RarityChances entry;
        entry.Rare = share(EBugRarity::Rare);
        entry.Uncommon = share(EBugRarity::Uncommon);
        entry.Epic = share(EBugRarity::Epic);
        entry.Legendary = share(EBugRarity::Legendary);
        chances[destination] = entry;
    }
    return chances;
}

void GachaManager::UpdateCurrentDestinationChances() {
    const auto& destination = GlobalData::DestinationDataObject();
    if (!destination) return;
    const auto it = S().currentChances.find(destination->DestinationName());
    // A destination without weights offers no rarer species; it never takes the chances of the
    // destination before it (the data check refuses such a list).
    if (it != S().currentChances.end()) {
        S().currentDestinationChances = it->second;
    } else {
        engine::Log::Error("GachaManager: no gacha weights for destination " +
                           std::to_string(static_cast<int>(destination->DestinationName())));
        S().currentDestinationChances = RarityChances{};
    }
}

void GachaManager::RefillPools() {
    // All pools are emptied, not just the one that ran out, so species already drawn in this batch
    // become available again.
    for (auto& [rarity, pool] : S().rarityPools) pool.clear();
    const auto& destination = GlobalData::DestinationDataObject();
    if (!destination) return;
    for (const BugDataObjectPtr& species : destination->UnlockedBugsData())
        if (species) S().rarityPools[species->Rarity()].push_back(species);
}

BugDataObjectPtr GachaManager::DrawBugFromPool(EBugRarity rarity) {
    if (S().rarityPools[rarity].empty()) RefillPools();
    std::vector<BugDataObjectPtr>& pool = S().rarityPools[rarity];
    // Still empty after a refill means the destination has no unlocked species of this rarity;
    // callers treat null as a cue to try a commoner one.
    if (pool.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    BugDataObjectPtr species = std::move(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return species;
}

int GachaManager::GetBugsCount() { return PlayerData::GlassLevel() + 1; }

void GachaManager::GenerateGacha() {
    S().gachaResult.clear();
    S().hasDrawnRare = S().hasDrawnEpic = S().hasDrawnLegendary = false;
    RefillPools();
    const int count = GetBugsCount();
    for (int i = 0; i < count; ++i) {
        float u = engine::Random::value();
        // The very first species a player ever meets is a common one.
        if (!PlayerData::HasDoneFirstCatch()) {
            PlayerData::SetFirstCatchDone();
            // 1.0 lies beyond the rarer bands whenever Common has a share, so this roll ends in
            // the Common pool. The flag is set at the draw, not when the bug is actually caught.
            u = 1.0f;
        }
        UpdateCurrentDestinationChances();
        const RarityChances& c = S().currentDestinationChances;
        const float L = c.Legendary, E = c.Epic, R = c.Rare, U = c.Uncommon;
        BugDataObjectPtr species;
        // The bands are stacked from the rarest down. With L 0.05, E 0.10, R 0.20 and U 0.30, a
        // roll of 0.12 falls under 0.15 and asks for Epic; if this batch already has one, it also
        // passes the Rare test (0.35), and after that the Uncommon one (0.65). So a batch holds at
        // most one species each of Legendary, Epic and Rare, and a blocked roll slides down
        // instead of being lost.
        if (u < L && !S().hasDrawnLegendary) {
            species = DrawBugFromPool(EBugRarity::Legendary);
            // The flag is set only when a species really came, so an empty pool does not use up
            // the batch's single Legendary.
            if (species) S().hasDrawnLegendary = true;
        }
        if (!species && u < L + E && !S().hasDrawnEpic) {
            species = DrawBugFromPool(EBugRarity::Epic);
            if (species) S().hasDrawnEpic = true;
        }
        if (!species && u < L + E + R && !S().hasDrawnRare) {
            species = DrawBugFromPool(EBugRarity::Rare);
            if (species) S().hasDrawnRare = true;
        }
        if (!species) {
            species = DrawBugFromPool(u < L + E + R + U ? EBugRarity::Uncommon : EBugRarity::Common);
            if (!species) species = DrawBugFromPool(EBugRarity::Common);
        }
        // The slot is filled even when Common had nothing either, so the result keeps GetBugsCount
        // entries and some may be null.
        S().gachaResult.push_back(std::move(species));
    }
    // Shuffle by independent random keys; equal keys keep their order.
    std::vector<std::pair<float, BugDataObjectPtr>> keyed;
    keyed.reserve(S().gachaResult.size());
    for (BugDataObjectPtr& species : S().gachaResult) keyed.emplace_back(engine::Random::value(), std::move(species));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The old entries were moved from, so they are dropped before the species return in key order.
    // Without the shuffle, a forced first common would stand at the front of its batch.
    S().gachaResult.clear();
    for (auto& [key, species] : keyed) S().gachaResult.push_back(std::move(species));
}

void GachaManager::ResetStatics() { S() = State{}; }
