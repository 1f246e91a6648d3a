#pragma once
// The bug book: one place's species by rarity, each rarity titled with its current chance for
// the player's book level; caught species show their picture and name, the others a silhouette
// and "???". Tabs switch between the four places.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/RarityChances.h"
#include "game/economy/EDestinationName.h"

namespace engine {
class Transform;
}  // namespace engine

// The chance of each rarity for one bug drawn at a place, for a book level (the visit's own
// numbers, GachaManager::CalculateGachaChances).
namespace BookChances {
RarityChances ForDestination(EDestinationName destination, int bookLevel);
float Common(const RarityChances& chances);
float Of(const RarityChances& chances, EBugRarity rarity);
}  // namespace BookChances

class PokedexBug : public engine::Component {
public:
    engine::Ref<engine::Image> _picture, _mask;
    engine::Ref<engine::Text> _name;
    engine::Color _maskColor{0.09f, 0.07f, 0.06f, 0.92f};

    void Initialize(const BugDataObjectPtr& species);
    bool IsDiscovered() const { return _discovered; }
    const BugDataObjectPtr& Species() const { return _species; }
    void DumpState(nlohmann::json& out) const override;

private:
    BugDataObjectPtr _species;
    bool _discovered = false;
};

class PokedexPanel : public engine::Component {
public:
    static constexpr int kRarities = 5;

    engine::Ref<engine::GameObject> _root;
    std::array<engine::Ref<engine::GameObject>, kRarities> _sections;
    std::array<engine::Ref<engine::Text>, kRarities> _sectionTitles;
    std::array<engine::Ref<engine::Transform>, kRarities> _sectionEntries;

    static PokedexPanel* Instance();
    static PokedexPanel* Build(engine::Transform& parent);

    void Initialize();
    void Refresh(EDestinationName destination);
    void Open();
    void Close();
    void OnCloseClicked() { Close(); }
    bool IsOpened() const { return _isOpened; }
    EDestinationName Destination() const { return _destination; }
    const std::vector<engine::Ref<PokedexBug>>& Entries() const { return _bugs; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<PokedexBug>> _bugs;
    EDestinationName _destination = EDestinationName::Farm;
    bool _isOpened = false;
};
