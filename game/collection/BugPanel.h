#pragma once
// The detailed view of one bug, opened from the collection, the catch show and the fight setup:
// picture, name (renamed in place), rarity, details, stats, cards, level-up, sale, team
// selection, favourite and the shiny upgrade. Also the name field and the two sale
// confirmations (one bug, and the bulk sale of the collection's sale mode).
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/collection/CollectionRefusal.h"

namespace engine {
class Transform;
}  // namespace engine
class UIBug;
class StatDisplay;
class ShinyUpgradeController;
class TooltipOnHover;
class BugPanelSellConfirmation;

// The bug's name: read-only text until Rename; the typed name is checked when the edit ends.
class BugNameDisplay : public engine::Component {
public:
    static constexpr int kMaxNameLength = 28;  // characters: every species' own name fits

    engine::Ref<engine::InputField> _field;

    static bool IsTextBeingEdited();
    void Initialize(const BugDataPtr& bug);
    void StartEdit();
    // Ends the edit with `text`: an empty name becomes the species' name; an overlong name, one
    // with control characters or broken UTF-8 is refused with a tip and the old name stays.
    // Returns whether the name was taken.
    bool OnEndEdit(const std::string& text);
    // The refusal key of a name, empty when the name is fine (after trimming spaces).
    static std::string_view NameRefusal(std::string_view text);

    static void ResetStatics();

protected:
    void LateUpdate() override;

private:
    BugDataPtr _bug;
    bool _lockAtFrameEnd = false;
};

class BugPanel : public engine::Component {
public:
    // ---- parts ------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> _root;  // the layer shown while open
    engine::Ref<UIBug> _picture;
    engine::Ref<BugNameDisplay> _name;
    engine::Ref<engine::Text> _rarity, _scientificName, _description, _catchLine, _sizeLine, _personality, _typeText;
    engine::Ref<engine::Image> _typeIcon, _favoriteIcon, _teamCheck, _backupCheck, _shinyIcon, _newTag;
    std::array<engine::Ref<engine::Image>, 4> _rarityStars;
    std::array<engine::Ref<engine::Image>, 3> _shinyStars;
    engine::Ref<engine::GameObject> _levelUpGroup, _maxLevelGroup;
    engine::Ref<engine::Text> _levelText, _levelUpCost, _maxLevelText, _sellPrice;
    std::array<engine::Ref<StatDisplay>, 3> _stats;
    std::array<engine::Ref<engine::Image>, 3> _statStars;
    std::array<engine::Ref<engine::Text>, 3> _cards;
    engine::Ref<engine::Button> _buttonLevelUp, _buttonLevelUpAd, _buttonSelect, _buttonUnselect, _buttonSell, _buttonKeep,
        _buttonClose, _buttonLeft, _buttonRight, _buttonFavorite, _buttonRename, _buttonShinyUpgrade;
    engine::Ref<TooltipOnHover> _shinyTooltip;
    engine::Ref<ShinyUpgradeController> _shiny;
    engine::Ref<BugPanelSellConfirmation> _sellConfirmation;

    // Builds the panel under `parent` (a layer above the screen) and sets it up for a mode.
    static BugPanel* Build(engine::Transform& parent, bool isCapture, bool isCollection);

    // ---- notifications ----------------------------------------------------------------------------
    engine::Event<> onClosed;
    engine::Event<const BugDataPtr&> onLeft, onRight;
    // Capture mode asks its show whether there is a bug on either side.
    std::function<bool()> hasLeftBug, hasRightBug;

    const BugDataPtr& Bug() const { return _bug; }
    bool IsOpen() const;
    bool IsCapture() const { return _isCapture; }
    bool IsCollection() const { return _isCollection; }

    void Initialize(bool isCapture, bool isCollection);
    void Refresh(const BugDataPtr& bug);  // show a bug
    void Refresh();                       // redraw
    void ChangeBug(const BugDataPtr& bug);
    void Open();
    void Close();
    void RefreshNewTag();
    // The shown bug is gone (sold, used up): close without a bug.
    void Forget() { _bug = nullptr; }

    void OnButtonCloseClicked() { Close(); }
    void OnButtonKeepClicked() { Close(); }
    // The moment of a level-up: a burst behind the new level and a pop of it.
    void CelebrateLevelUp();
    void OnLevelUpButtonClicked();
    void OnLevelUpAdButtonClicked();
    void OnSelectButtonClicked();
    void OnUnselectButtonClicked();
    void OnFavoriteButtonClicked();
    void OnRenameButtonClicked();
    void OnButtonSellClicked();
    void OnButtonLeftClicked();
    void OnButtonRightClicked();

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;

private:
    bool ShowsLeft() const;
    bool ShowsRight() const;
    BugDataPtr _bug;
    bool _isCapture = false;
    bool _isCollection = false;
};

// Selling the panel's bug: the price, and twice the price after a rewarded video.
class BugPanelSellConfirmation : public engine::Component {
public:
    engine::Ref<engine::GameObject> _root;
    static constexpr float kPriceY = -25, kButtonY = -150;
    engine::Ref<UIBug> _bugPicture;
    engine::Ref<engine::Image> _shinyMark, _favoriteMark;
    engine::Ref<engine::Text> _price, _doublePrice;
    engine::Ref<engine::Button> _sellButton, _sellDoubleButton;
    engine::Ref<BugPanel> _panel;

    void Refresh(const BugDataPtr& bug);
    void Open();
    void OnYesClicked();
    void OnAdClicked();
    void OnCloseClicked();
    bool IsOpen() const;


private:
    void Sell(int rate);
    BugDataPtr _bug;
};

// The collection's bulk sale: how many bugs and how many candies; yes sells the marked bugs.
class SellConfirmation : public engine::Component {
public:
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Text> _count, _candies;
    std::function<void()> onSold;

    void Initialize() {}
    void Open();
    void OnYesClicked();
    void OnNoClicked();
    void OnCloseClicked() { OnNoClicked(); }
    bool IsOpen() const;

};
