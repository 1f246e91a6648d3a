/*
 * Looks up the shop row of one piece of equipment and answers from it what the next level costs
 * and whether the player may buy it. Shop() fetches the row on first use and the other getters go
 * through it, picking the Chinese or the default text at each call. BuyLevelUp runs CheckLevelUp
 * first and changes PlayerData only when that returns Ok.
 */
#include "game/shop/EquipmentDataObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"

std::string EquipmentDataObject::Key() const {
    switch (_type) {
        case EPlayerEquipment::Boots: return "Boots";
        case EPlayerEquipment::Book: return "Book";
        case EPlayerEquipment::Glass: return "Glass";
        case EPlayerEquipment::Net: return "Net";
    }
    return "";
}

// While the configuration is not there, _shop stays null and the next call tries again. The
// pointer belongs to _shop, so do not keep it across Reload or SetShop.
const IShop* EquipmentDataObject::Shop() const {
    if (!_shop)
        if (const ConfigManager* tables = ConfigManager::single()) _shop = tables->GetShop(Key());
    return _shop.get();
}

void EquipmentDataObject::SetShop(const IShop& shop) {
    engine::Log::Error("非法设置数据 IShop：" + nlohmann::json{{"Id", shop.Id}, {"Name", shop.Name}}.dump());
    _shop = std::make_shared<IShop>(shop);
}

std::string EquipmentDataObject::Name() const {
    const IShop* s = Shop();
    return s ? (LocalInit::IsChinese() ? s->NameCN : s->Name) : std::string();
}

std::string EquipmentDataObject::Description() const {
    const IShop* s = Shop();
    return s ? (LocalInit::IsChinese() ? s->DescriptionCN : s->Description) : std::string();
}

std::string EquipmentDataObject::MaxLevelDescription() const {
    const IShop* s = Shop();
    return s ? (LocalInit::IsChinese() ? s->MaxLevelDescriptionCN : s->MaxLevelDescription) : std::string();
}

// Without a row this is 1 and GetLevelUpCost is −1, so CheckLevelUp reports AtMax and nothing can
// be bought.
int EquipmentDataObject::MaxLevel() const {
    const IShop* s = Shop();
    return s ? static_cast<int>(s->LevelUpCosts.size()) + 1 : 1;
}

int EquipmentDataObject::GetLevelUpCost(int currentLevel) const {
    const IShop* s = Shop();
    // With four prices the top level is 5: level 1 reads entry 0, level 4 reads entry 3, and level
    // 5 gets −1.
    if (!s || currentLevel < 1 || currentLevel > static_cast<int>(s->LevelUpCosts.size())) return -1;
    return s->LevelUpCosts[static_cast<std::size_t>(currentLevel - 1)];
}

std::string EquipmentDataObject::GetLevelUpDescription(int currentLevel) const {
    const IShop* s = Shop();
    if (!s || currentLevel < 0) return {};
    const auto& list = LocalInit::IsChinese() ? s->LevelUpDescriptionsCN : s->LevelUpDescriptions;
    return currentLevel < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(currentLevel)] : std::string();
}

ELevelUpCheck EquipmentDataObject::CheckLevelUp(bool requireBadge) const {
    const int level = PlayerData::GetEquipmentLevel(_type);
    const int cost = GetLevelUpCost(level);
    if (cost < 0) return ELevelUpCheck::AtMax;
    if (requireBadge && PlayerData::BadgeLevel() < level) return ELevelUpCheck::NeedsBadge;
    if (PlayerData::Money() < cost) return ELevelUpCheck::NeedsMoney;
    return ELevelUpCheck::Ok;
}

ELevelUpCheck EquipmentDataObject::BuyLevelUp(bool requireBadge) const {
    const ELevelUpCheck check = CheckLevelUp(requireBadge);
    if (check != ELevelUpCheck::Ok) return check;
    // Read before levelling up: afterwards the same lookup would give the price of the following
    // step.
    const int level = PlayerData::GetEquipmentLevel(_type);
    const int cost = GetLevelUpCost(level);
    PlayerData::ChangeMoney(-cost, false);
    PlayerData::LevelUpEquipment(_type);
    engine::Log::Info("Shop: " + Key() + " to level " + std::to_string(level + 1) + " for " + std::to_string(cost) +
                      " coins");
    return check;
}
