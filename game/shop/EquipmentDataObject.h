#pragma once
// One piece of equipment of the shop (boots, book, glass, net): its shop row, its maximum level
// and the price and description of each level step.
#include <memory>
#include <string>

#include "game/config/IShop.h"
#include "game/economy/EPlayerEquipment.h"

// What stands between the player and the next level of a piece of equipment.
enum class ELevelUpCheck { Ok, AtMax, NeedsBadge, NeedsMoney };

class EquipmentDataObject {
public:
    explicit EquipmentDataObject(EPlayerEquipment type) : _type(type) {}

    EPlayerEquipment Type() const { return _type; }
    // "Boots", "Book", "Glass" or "Net".
    std::string Key() const;
    std::string Name() const;
    std::string Description() const;
    std::string MaxLevelDescription() const;
    // Levels start at 1; one more than the number of level-up prices.
    int MaxLevel() const;
    // The price of going from currentLevel to currentLevel + 1; −1 above the last price.
    int GetLevelUpCost(int currentLevel) const;
    // What the level after currentLevel gives (entry currentLevel counted from 0), or "".
    std::string GetLevelUpDescription(int currentLevel) const;

    // The boots: each new pair needs the badge of the current level (badge level >= boots level).
    bool RequiresBadge() const { return _type == EPlayerEquipment::Boots; }
    // Whether the player may buy the next level now, checked in the shop's order: the top level,
    // the badge (when requireBadge), then the price.
    ELevelUpCheck CheckLevelUp(bool requireBadge) const;
    // The shop's paid level-up: when CheckLevelUp allows it, pays (with the coin sound) and levels
    // up, both saved. Returns what CheckLevelUp found.
    ELevelUpCheck BuyLevelUp(bool requireBadge) const;

    const IShop* Shop() const;
    void SetShop(const IShop& shop);  // allowed, but logged
    void Reload() { _shop.reset(); }

private:
    EPlayerEquipment _type;
    mutable std::shared_ptr<const IShop> _shop;
};
