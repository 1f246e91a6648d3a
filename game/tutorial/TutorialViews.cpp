/*
 * Builds the two tutorial overlays from UIKit parts and wires them to their managers. BuildGuide
 * puts a manager on its layer, hangs the veil, the click hole, the ring and the tip texts under
 * one overlay object, and hides that overlay. BuildTips makes a panel and gives it a function that
 * builds a fresh bubble at each call. Both store the pieces in fields and return the manager.
 */
#include "game/tutorial/TutorialViews.h"

#include "engine/ui/Button.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TipsManager.h"
#include "game/art/GameArt.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/ClickBlocker.h"

namespace TutorialViews {

GuidUIManager* BuildGuide(engine::Transform& canvas) {
    engine::GameObject* layer = UIKit::Layer("GuideCanvas", canvas, UIStyle::LayerGuide);
    auto* guide = layer->AddComponent<GuidUIManager>();
    engine::GameObject* overlay = UIKit::Stretched("Overlay", layer->transform());
    guide->_overlay = overlay;
    engine::Transform& o = overlay->transform();
    // The pieces start without a size, and the guide keeps their rectangles. The click blocker
    // goes on the veil only, not on the hole made further down.
    auto veil = [&](const char* name) {
        engine::Image* piece = UIKit::Block(name, o, {0, 0}, {0, 0}, UIStyle::Veil);
        piece->gameObject().AddComponent<ClickBlocker>();
        return &UIKit::Rect(piece->gameObject());
    };
    guide->_veilTop = veil("VeilTop");
    guide->_veilBottom = veil("VeilBottom");
    guide->_veilLeft = veil("VeilLeft");
    guide->_veilRight = veil("VeilRight");
    // The hole: clear, but it takes the click and performs the control's action.
    engine::Image* hole = UIKit::Block("MaskClick", o, {0, 0}, {260, 200}, engine::Color::FromHex("#FFFFFF00"));
    hole->gameObject().AddComponent<engine::Button>()->onClick.AddListener([] { GuidUIManager::OnGuideClick(); });
    guide->_maskClick = &UIKit::Rect(hole->gameObject());
    // A sunny frame around the hole, in four thin pieces.
    for (const char* name : {"RingTop", "RingBottom", "RingLeft", "RingRight"}) {
        engine::Image* piece = UIKit::Block(name, o, {0, 0}, {0, 0}, UIStyle::Sun);
        // The ring borders the hole, so it must not take clicks meant for it.
        piece->raycastTarget = false;
        guide->_ring.emplace_back(&UIKit::Rect(piece->gameObject()));
    }
    auto tipText = [&](const char* name) {
        engine::Text* text = UIKit::Label(name, o, {0, 0}, {1100, 120}, "", UIStyle::FontSubheading,
                                          engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
        text->bold = true;
        return text;
    };
    guide->_tipTopText = tipText("TipTopText");
    guide->_tipDownText = tipText("TipDownText");
    // Hides the overlay only: the guide component sits on the layer above it, which stays active.
    overlay->SetActive(false);
    GuidUIManager::Initialize();
    return guide;
}

TipsManager* BuildTips(engine::Transform& canvas) {
    engine::GameObject* layer = UIKit::Layer("TipsCanvas", canvas, UIStyle::LayerTip);
    auto* tips = layer->AddComponent<TipsManager>();
    engine::GameObject* panelGo = UIKit::Stretched("TipsPanel", layer->transform());
    auto* panel = panelGo->AddComponent<TipsPanel>();
    // The same place as the centre of the bubble built below, so the two have to change together.
    panel->_templatePosition = {0, 120, 0};
    panel->TipsObject = [](engine::Transform& parent) {
        engine::Image* bubble = UIKit::Panel("Tip", parent, {0, 120}, {1000, 100}, UIStyle::Bubble);
        // Clicks pass through a tip to the controls under it.
        bubble->raycastTarget = false;
        return UIKit::Label("Text", bubble->transform(), {0, 0}, {960, 96}, "", UIStyle::FontBody,
                            engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    };
    tips->_tipsPanel = panel;
    return tips;
}

}  // namespace TutorialViews
