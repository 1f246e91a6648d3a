/*
 * Turns scene-assigned picture lists into name lookups. Both name getters go through Lookup, which
 * fills the maps on demand from the fixed name lists, while rank icons and stars are read straight
 * from the instance. Callers have to be ready for a null sprite, which stands for an unknown name,
 * an unassigned picture or no instance.
 */
#include "game/widgets/SpriteParams.h"

#include "engine/core/Log.h"
#include "game/fight/EffectSpriteID.h"

namespace {
const std::vector<engine::SpriteRef> kNoIcons;
}  // namespace

// Built once, on the first call: 24 bases with three endings each give 72 names, in the order
// "Face1", "Face1_attack", "Face1_hit", "Face2" and so on.
const std::vector<std::string>& SpriteParams::PortraitNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> bases;
        for (int i = 1; i <= 20; ++i) bases.push_back("Face" + std::to_string(i));
        for (const char* extra : {"Face1Boss", "Face5b", "Face10Boss", "Face11Boss"}) bases.emplace_back(extra);
        std::vector<std::string> all;
        for (const std::string& base : bases)
            for (const char* ending : {"", "_attack", "_hit"}) all.push_back(base + ending);
        return all;
    }();
    return names;
}

const std::vector<std::string>& SpriteParams::CardEffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& entry : EnumInfo<EffectSpriteID>::entries) all.emplace_back(entry.name);
        return all;
    }();
    return names;
}

// RebuildMaps only lowers the flag, so the old entries stay until the next lookup comes here and
// clears them.
void SpriteParams::BuildMaps() {
    if (_mapsBuilt) return;
    _mapsBuilt = true;
    _portraitMap.clear();
    _cardEffectMap.clear();
    const auto fill = [](const std::vector<std::string>& names, const std::vector<engine::SpriteRef>& sprites,
                         std::unordered_map<std::string, engine::SpriteRef>& map) {
        // Every known name gets an empty entry first. A scene picture whose name has no entry is
        // then skipped, and a known name without a picture stays null.
        for (const std::string& name : names) map.emplace(name, nullptr);
        for (const engine::SpriteRef& sprite : sprites) {
            if (!sprite) continue;
            auto it = map.find(sprite->name);
            if (it != map.end() && !it->second) it->second = sprite;  // the first picture of a name wins
        }
    };
    fill(PortraitNames(), _portraits, _portraitMap);
    fill(CardEffectNames(), _cardEffectSprites, _cardEffectMap);
}

engine::SpriteRef SpriteParams::Lookup(std::string_view name, bool cardEffect) {
    SpriteParams* self = Instance();
    if (!self || name.empty()) return nullptr;
    self->BuildMaps();
    const auto& map = cardEffect ? self->_cardEffectMap : self->_portraitMap;
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : it->second;
}

engine::SpriteRef SpriteParams::GetSpriteByName(std::string_view spriteName) { return Lookup(spriteName, false); }

engine::SpriteRef SpriteParams::GetCardEffectSpriteByName(std::string_view spriteName) {
    return Lookup(spriteName, true);
}

engine::SpriteRef SpriteParams::GetRankIcon(int rank) {
    const std::vector<engine::SpriteRef>& icons =
        Read([](const auto& self) -> const auto& { return self._rankIcons; }, kNoIcons);
    // Ranks count from 1 and the list from 0: with five icons, rank 5 reads icons[4] and rank 6 is
    // refused. Rank 0 has to be stopped here, as the unsigned index below would wrap to a huge
    // number.
    if (rank < 1 || rank > static_cast<int>(icons.size())) {
        engine::Log::Error("段位图标索引越界：" + std::to_string(rank));
        return nullptr;
    }
    return icons[static_cast<std::size_t>(rank - 1)];
}

engine::SpriteRef SpriteParams::GetStarFull() {
    return Read([](const auto& self) { return self._starFull; }, nullptr);
}

engine::SpriteRef SpriteParams::GetStarEmpty() {
    return Read([](const auto& self) { return self._starEmpty; }, nullptr);
}
