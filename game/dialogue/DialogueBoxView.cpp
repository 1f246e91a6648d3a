/*
 * Creates the dialogue box's objects and gives the box references to them, which it uses from then
 * on. The box component sits on the layer, while the visible pieces hang under one root below it.
 * Switching the root off therefore hides the look and leaves the layer that carries the component
 * active. The root starts hidden.
 */
#include "game/dialogue/DialogueBoxView.h"

#include "engine/ui/CanvasGroup.h"
#include "game/art/GameArt.h"
#include "game/dialogue/DialogueBox.h"

void DialogueBoxView::Fill(DialogueBox& box, engine::GameObject& layer) {
    using engine::TextAnchor;
    const GameArt& art = GameArt::Get();
    engine::GameObject* root = UIKit::Stretched("Box", layer.transform());
    box._box = root;
    box._boxGroup = root->AddComponent<engine::CanvasGroup>();

    // The whole screen takes the presses while the box shows; a light veil says so.
    engine::Image* catcher = UIKit::Background(root->transform(), engine::Color::FromHex("#1E1A1650"), "ClickArea");
    catcher->gameObject().AddComponent<DialogueClickArea>()->_dialogueBox = &box;

    constexpr float kWidth = 1640, kHeight = 340, kFace = 240;
    engine::Image* panel = UIKit::Panel("Panel", root->transform(), {0, -330}, {kWidth, kHeight});
    // Panel, frame, face and arrow let presses through, so a press on them still reaches the
    // catcher behind.
    panel->raycastTarget = false;
    engine::Transform& p = panel->transform();
    const float faceX = -kWidth / 2 + UIStyle::Padding + kFace / 2;
    engine::Image* frame = UIKit::Panel("FaceFrame", p, {faceX, 0}, {kFace + 16, kFace + 16}, UIStyle::Sand);
    frame->raycastTarget = false;
    box._face = UIKit::Picture("Face", frame->transform(), {0, 0}, {kFace, kFace}, nullptr);
    box._face->raycastTarget = false;

    const float textLeft = faceX + kFace / 2 + UIStyle::Padding;
    // With a padding of P the text starts at -580 + 2P and is 1400 - 3P wide, which leaves one P
    // free before the panel's right edge at 820.
    const float textWidth = kWidth / 2 - UIStyle::Padding - textLeft;
    const float textX = textLeft + textWidth / 2;
    box._nameText = UIKit::Label("Name", p, {textX, kHeight / 2 - 50}, {textWidth, 60}, "", UIStyle::FontSubheading,
                                 TextAnchor::MiddleLeft, UIStyle::LeafDark);
    box._nameText->bold = true;
    box._contentText = UIKit::Label("Content", p, {textX, -30}, {textWidth, kHeight - 130}, "", UIStyle::FontBody,
                                    TextAnchor::UpperLeft);
    engine::Image* arrow = UIKit::Picture("Arrow", p, {kWidth / 2 - 60, -kHeight / 2 + 50}, {48, 48}, art.finger,
                                          UIStyle::LeafDark);
    arrow->raycastTarget = false;
    box._arrow = &arrow->gameObject();
    box._arrow->SetActive(false);
    root->SetActive(false);
}
