/*
 * Lays out the UI pieces and drawn art of the game on one canvas, at fixed positions measured from
 * the centre of each parent. BuildGalleryScene sets up the camera basics, the backdrop and the
 * canvas, then reads the stored page. The species page gets a grid of figures; the widgets page
 * gets WidgetColumn twice, once for each Words table, beside an art wall and a tooltip layer.
 * Pictures come from the shared GameArt, and the page choice lives in a static that outlasts the
 * scene, so it has to be set before the scene is built. Either way a GalleryStart component is
 * added last to start sound and music.
 */
#include "game/scenes/GalleryScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/art/ArtParams.h"
#include "game/art/GameArt.h"
#include "game/art/BugFigures.h"
#include "game/audio/ClickedAudio.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/sound/AudioSetup.h"
#include "game/widgets/ButtonToggle.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/CursorManager.h"
#include "game/widgets/DropdownAutoscroller.h"
#include "game/widgets/FingerTapAnim.h"
#include "game/widgets/OtherParams.h"
#include "game/widgets/SettingBars.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/SpriteScaler.h"
#include "game/widgets/TooltipManager.h"
#include "game/widgets/TooltipOnHover.h"
#include "game/widgets/UIParams.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr int kTooltipSortingOrder = UIStyle::LayerTip;


using UIKit::Box;
using UIKit::Label;
using UIKit::Picture;
RectTransform& RT(GameObject& go) { return UIKit::Rect(go); }

// The texts of one column. Both tables below are filled by position, so a field added or moved
// here must be added or moved in each of them in the same place.
struct Words {
    // Also picks the column's object name and the language of its tooltips.
    bool chinese;
    const char* title;
    const char* buttonPlay;
    const char* buttonShop;
    const char* toggle;
    const char* slider;
    const char* dropdown;
    std::vector<std::string> options;
    const char* input;
    const char* rich;
    const char* bars;
    const char* hover;
};

// The texts are written out here instead of being looked up for the current language, since both
// languages stand on screen at once.
const Words kEnglish{false,
                     "Widgets",
                     "Play",
                     "Shop",
                     "Big hand",
                     "Music volume",
                     "Resolution",
                     {"1920 x 1080", "1600 x 900", "1280 x 720"},
                     "Type a name...",
                     "Rich text: <color=#D8433A>red</color>, <b>bold</b> and <color=#3E9B4F>green</color>",
                     "Sound bars",
                     "Hover the bug types for their tooltips"};
// Options and colour codes match the English table, so the two columns differ in their words alone
// and can be compared piece by piece.
const Words kChinese{true,
                     "控件",
                     "开始",
                     "商店",
                     "大手指",
                     "音乐音量",
                     "分辨率",
                     {"1920 x 1080", "1600 x 900", "1280 x 720"},
                     "输入名字……",
                     "富文本：<color=#D8433A>红色</color>、<b>粗体</b>和<color=#3E9B4F>绿色</color>",
                     "音效格数",
                     "把指针移到虫子类型上查看提示"};

// Makes a button that sounds but leads nowhere: no click handler is attached. ClickedAudio is
// pointed at the button through its field and plays the given sound, while Clickable gets the same
// hover sound for every button made here.
void GalleryButton(Transform& parent, const std::string& name, Vec2 at, const char* text, ESoundName click) {
    const GameArt& art = GameArt::Get();
    engine::Image* image = Picture(name, parent, at, {240, 72}, art.button, UIStyle::Leaf);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    auto* clicked = image->gameObject().AddComponent<ClickedAudio>();
    clicked->_button = button;
    clicked->_clickSound = click;
    image->gameObject().AddComponent<Clickable>()->_hoverSound = ESoundName::ShopHover1;
    Label("Text", image->transform(), {0, 2}, {240, 72}, text, 30, engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
}

// Builds one column on a panel 600 wide and 1040 high. Rows are placed from the panel's centre,
// running from 470 at the title down to -470 at the stars, so a new row needs a free height
// between its neighbours.
void WidgetColumn(Transform& canvas, const Words& w, float centreX) {
    const GameArt& art = GameArt::Get();
    const std::string suffix = w.chinese ? "Chinese" : "English";
    engine::Image* panel = Picture("Column" + suffix, canvas, {centreX, 0}, {600, 1040}, art.panel, UIStyle::Cream);
    Transform& col = panel->transform();
    Label("Title", col, {0, 470}, {560, 60}, w.title, 44);

    GalleryButton(col, "ButtonPlay", {-140, 380}, w.buttonPlay, ESoundName::ClicHigh);
    GalleryButton(col, "ButtonShop", {140, 380}, w.buttonShop, ESoundName::ShopEnter);

    // Toggle with its check box; ButtonToggle keeps it from holding the selection.
    GameObject* toggleGo = Box("Toggle", col, {0, 290}, {540, 60});
    auto* toggle = toggleGo->AddComponent<engine::Toggle>();
    engine::Image* box = Picture("Background", *&toggleGo->transform(), {-240, 0}, {48, 48}, art.button, UIStyle::InkLight);
    toggle->targetGraphic = box;
    toggle->graphic = Picture("Checkmark", box->transform(), {0, 0}, {40, 40}, art.checkmark);
    // Set after the checkmark is assigned, and without notifying, so the toggle starts ticked
    // without announcing a change.
    toggle->SetIsOnWithoutNotify(true);
    Label("Label", toggleGo->transform(), {30, 0}, {460, 60}, w.toggle, 30, engine::TextAnchor::MiddleLeft);
    toggleGo->AddComponent<ButtonToggle>()->_toggle = toggle;
    auto* toggleAudio = toggleGo->AddComponent<ClickedAudio>();
    toggleAudio->_toggle = toggle;
    toggleAudio->_clickOnUntoggle = true;

    // Slider: track, fill and knob.
    Label("SliderLabel", col, {-150, 220}, {240, 40}, w.slider, 26, engine::TextAnchor::MiddleLeft);
    GameObject* sliderGo = Box("Slider", col, {110, 220}, {300, 24});
    Picture("Background", sliderGo->transform(), {0, 0}, {300, 24}, art.barTrack);
    GameObject* fillArea = Box("Fill Area", sliderGo->transform(), {0, 0}, {300, 24});
    // The fill is created with no width; it is handed to the slider as fillRect, and the slider
    // sizes it from its value.
    engine::Image* fill = Picture("Fill", fillArea->transform(), {0, 0}, {0, 24}, art.barFill, UIStyle::Leaf);
    GameObject* handleArea = Box("Handle Slide Area", sliderGo->transform(), {0, 0}, {300, 24});
    engine::Image* knob = Picture("Handle", handleArea->transform(), {0, 0}, {36, 36}, art.knob);
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->fillRect = &RT(fill->gameObject());
    slider->handleRect = &RT(knob->gameObject());
    slider->targetGraphic = knob;
    // The value comes last, once the slider knows its fill and knob, and is set without raising a
    // change event.
    slider->SetValueWithoutNotify(0.7f);

    // Drop-down.
    Label("DropdownLabel", col, {-150, 150}, {240, 40}, w.dropdown, 26, engine::TextAnchor::MiddleLeft);
    engine::Image* ddImage = Picture("Dropdown", col, {110, 150}, {300, 56}, art.button, UIStyle::InkLight);
    auto* dropdown = ddImage->gameObject().AddComponent<engine::Dropdown>();
    dropdown->captionText = Label("Label", ddImage->transform(), {0, 0}, {280, 56}, "", 26);
    dropdown->AddOptions(w.options);
    // The caption was created empty, so without this refresh the closed drop-down would not show
    // the option it stands on.
    dropdown->RefreshShownValue();
    ddImage->gameObject().AddComponent<DropdownAutoscroller>()->_dropdown = dropdown;
    auto* ddAudio = ddImage->gameObject().AddComponent<ClickedAudio>();
    ddAudio->_dropdown = dropdown;

    // Input field with a placeholder.
    engine::Image* fieldImage = Picture("InputField", col, {0, 80}, {540, 56}, art.button, UIStyle::InkLight);
    auto* field = fieldImage->gameObject().AddComponent<engine::InputField>();
    // Created before the text so that it is the earlier sibling and is drawn beneath the letters.
    // It ignores the pointer, leaving presses to the field, and stays disabled while nothing is
    // selected.
    engine::Image* selection = UIKit::Block("Selection", fieldImage->transform(), {0, 0}, {500, 40}, UIStyle::Sun);
    selection->raycastTarget = false;
    selection->SetEnabled(false);
    field->selectionHighlight = selection;
    field->textComponent = Label("Text", fieldImage->transform(), {0, 0}, {500, 56}, "", 26, engine::TextAnchor::MiddleLeft);
    field->placeholder = Label("Placeholder", fieldImage->transform(), {0, 0}, {500, 56}, w.input, 26,
                               engine::TextAnchor::MiddleLeft, UIStyle::InkSoft);
    field->characterLimit = 16;

    Label("RichText", col, {0, 10}, {540, 60}, w.rich, 26);

    // Bars: the settings bar steps and a filled progress bar.
    Label("BarsLabel", col, {-150, -60}, {240, 40}, w.bars, 26, engine::TextAnchor::MiddleLeft);
    engine::Image* barsImage = Picture("SettingBars", col, {110, -60}, {240, 48}, art.settingBars[3]);
    auto* bars = barsImage->gameObject().AddComponent<SettingBars>();
    bars->_image = barsImage;
    bars->_barSprites = art.settingBars;
    // The image and the sprites must be in place before this call, which works on them. The
    // picture above was made with sprite 3 as well, so both agree from the start.
    bars->SetBars(3);
    Picture("ProgressTrack", col, {0, -120}, {540, 28}, art.barTrack);
    engine::Image* progress = Picture("ProgressFill", col, {0, -120}, {540, 28}, art.barFill, UIStyle::Sun);
    // The fill covers the track exactly and is cut by the fill amount instead of being resized: at
    // 0.6 of 540 units, 324 are shown.
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Horizontal;
    progress->SetFillAmount(0.6f);

    // Bug types with their tooltips, and the rarity pictures.
    Label("HoverHint", col, {0, -180}, {560, 40}, w.hover, 24);
    // The enum values used here start at 1 and the icons at 0: t = 0 gives type 1 with icon 0 at x
    // -245, and t = 7 gives type 8 with icon 7 at x 245, which centres the row.
    for (int t = 0; t < 8; ++t) {
        const auto type = static_cast<EBugType>(t + 1);
        engine::Image* icon = Picture("BugType" + EnumToString(type), col, {-245.0f + 70.0f * t, -240}, {60, 60},
                                      art.bugTypeIcons[static_cast<std::size_t>(t)]);
        // The tooltip is given as finished text in the column's own language; Tooltip builds the
        // panel and the manager that go with it.
        icon->gameObject().AddComponent<TooltipOnHover>()->SetCurrentText(UIParams::BugTypeTooltip(type, w.chinese));
    }
    for (int r = 0; r < 5; ++r)
        Picture("Rarity" + std::to_string(r + 1), col, {-200.0f + 100.0f * r, -320}, {64, 64},
                art.rarities[static_cast<std::size_t>(r)]);

    // Currency icons with amounts, the ticket icons and the stars.
    const engine::SpriteRef currencies[] = {art.coin, art.candy, art.honey};
    const char* const amounts[] = {"1250", "36", "4"};
    // Each amount sits 55 units right of its icon, in steps of 110. The last one is centred at 35
    // and 60 wide, so it ends at 65, just before the tickets begin at 76.
    for (int i = 0; i < 3; ++i) {
        Picture("Currency" + std::to_string(i), col, {-240.0f + 110.0f * i, -400}, {48, 48}, currencies[i]);
        Label("Amount" + std::to_string(i), col, {-185.0f + 110.0f * i, -400}, {60, 40}, amounts[i], 24,
              engine::TextAnchor::MiddleLeft);
    }
    // Steps of 52 leave 4 units between pictures. The fourth ends at 280, inside the panel's edge
    // at 300; a fifth would be centred at 308 and cross it.
    for (std::size_t i = 0; i < art.tickets.size(); ++i)
        Picture("Ticket" + std::to_string(i), col, {100.0f + 52.0f * static_cast<float>(i), -400}, {48, 48}, art.tickets[i]);
    // Two full stars and an empty one, so both pictures can be seen.
    for (int i = 0; i < 3; ++i)
        Picture("Star" + std::to_string(i), col, {-60.0f + 60.0f * i, -470}, {48, 48}, i < 2 ? art.starFull : art.starEmpty);
}

void ArtWall(Transform& canvas) {
    const GameArt& art = GameArt::Get();
    engine::Image* panel = Picture("ArtWall", canvas, {640, 0}, {600, 1040}, art.panel, UIStyle::Parchment);
    Transform& wall = panel->transform();
    // Portraits: each character's neutral face, then the first one's three moods.
    const std::size_t faces = art.portraits.size() / 3;
    // Portraits are stored in threes by character, so i * 3 picks the first of each set. They
    // stand eight to a row: i = 9 lands in column 1 of row 1, at (-175, 390). Three rows, or 24
    // characters, fit above the moods at 240; a fourth row would fall at 250 and overlap them.
    for (std::size_t i = 0; i < faces; ++i) {
        const float x = -245.0f + 70.0f * static_cast<float>(i % 8);
        const float y = 460.0f - 70.0f * static_cast<float>(i / 8);
        Picture(art.portraits[i * 3]->name, wall, {x, y}, {64, 64}, art.portraits[i * 3]);
    }
    for (int mood = 0; mood < 3; ++mood)
        Picture("Mood" + std::to_string(mood), wall, {-180.0f + 90.0f * mood, 240}, {80, 80}, art.portraits[static_cast<std::size_t>(mood)]);
    // Card-effect pictures.
    for (std::size_t i = 0; i < art.cardEffects.size(); ++i)
        Picture(art.cardEffects[i]->name, wall, {-252.0f + 56.0f * static_cast<float>(i % 10), 150.0f - 56.0f * static_cast<float>(i / 10)},
                {50, 50}, art.cardEffects[i]);
    // Badges, rank icons, daily characters.
    for (std::size_t i = 0; i < art.badges.size(); ++i)
        Picture(art.badges[i]->name, wall, {-245.0f + 70.0f * static_cast<float>(i), -50}, {60, 60}, art.badges[i]);
    // Eleven to a row: i = 12 gives column 1 of row 1, at (-192, -178). Three rows end at -248; a
    // fourth would reach -296 and run into the daily characters, whose top edge is at -288.
    for (std::size_t i = 0; i < art.rankIcons.size(); ++i)
        Picture(art.rankIcons[i]->name, wall, {-240.0f + 48.0f * static_cast<float>(i % 11), -130.0f - 48.0f * static_cast<float>(i / 11)},
                {44, 44}, art.rankIcons[i]);
    // A single row without wrapping: the seventh picture is centred at 240 and still fits the
    // panel, an eighth at 320 would not.
    for (std::size_t i = 0; i < art.dailyCharacters.size(); ++i)
        Picture(art.dailyCharacters[i]->name, wall, {-240.0f + 80.0f * static_cast<float>(i), -320}, {64, 64}, art.dailyCharacters[i]);
    // The guide's tapping finger.
    engine::Image* finger = Picture("FingerTap", wall, {0, -430}, {96, 96}, art.finger);
    finger->gameObject().AddComponent<FingerTapAnim>();
}

// Builds the one tip panel shared by everything that can be hovered on the page, and the manager
// that holds its object, rectangle and text.
void Tooltip(Transform& canvas) {
    const GameArt& art = GameArt::Get();
    GameObject* root = Box("TooltipLayer", canvas, {0, 0}, engine::Canvas::canvasSize());
    auto* layer = root->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides sorting, so without this flag
    // the order on the next line would have no effect.
    layer->overrideSorting = true;
    layer->sortingOrder = kTooltipSortingOrder;
    engine::Image* back = Picture("Tooltip", root->transform(), {0, 0}, {420, 64}, art.panel, UIStyle::Ink);
    // The panel must not catch the pointer: lying over a hovered icon, it would take the hover
    // from it and so end the tip it is showing.
    back->raycastTarget = false;
    engine::Text* text = Label("Text", back->transform(), {0, 0}, {400, 60}, "", 24, engine::TextAnchor::MiddleCenter,
                               UIStyle::InkLight);

    // The manager sits on an object of its own, outside the tip, so it keeps running while the tip
    // is switched off.
    GameObject* managerGo = GameObject::Create("TooltipManager");
    auto* manager = managerGo->AddComponent<TooltipManager>();
    manager->_tooltip = &back->gameObject();
    manager->_tooltipRect = &RT(back->gameObject());
    manager->_tooltipText = text;
}

// Every species of the game, each in a cell with its normal figure on the left and its shiny
// figure on the right, the species id underneath.
void SpeciesWall(Transform& canvas) {
    const GameArt& art = GameArt::Get();
    const auto& ids = BugFigures::SpeciesIds();
    constexpr int kColumns = 8;
    constexpr float kCellW = 234, kCellH = 172;
    // Room for 8 by 6 cells, 48 species. The row count is written here as 6 and below as the 2.5
    // that centres the rows, (6 - 1) / 2, so the two must change together.
    GameObject* wall = Box("SpeciesWall", canvas, {0, 0}, {kColumns * kCellW, 6 * kCellH});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Columns are centred around 0, from -819 to 819, and rows go down from 430. For i = 9,
        // column 1 of row 1, x is -2.5 * 234 = -585 and y is 1.5 * 172 = 258.
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCellW;
        const float y = (2.5f - static_cast<float>(i / kColumns)) * kCellH;
        const std::string id(ids[i]);
        // Cells are 8 units smaller than the grid step, which leaves a gap between neighbours.
        engine::Image* cell = Picture(id, wall->transform(), {x, y}, {kCellW - 8, kCellH - 8}, art.panel, UIStyle::Cream);
        Picture("Normal", cell->transform(), {-56, 20}, {104, 104}, art.SpeciesPicture(id, false));
        Picture("Shiny", cell->transform(), {56, 20}, {104, 104}, art.SpeciesPicture(id, true));
        // "GoldenRingedDragonfly" reads "Golden Ringed Dragonfly".
        std::string words;
        // A space goes before each capital except one at the very start, where the words are still
        // empty. Two capitals in a row would be parted as well.
        for (char ch : id) {
            if (ch >= 'A' && ch <= 'Z' && !words.empty()) words += ' ';
            words += ch;
        }
        Label("Name", cell->transform(), {0, -56}, {kCellW - 12, 50}, words, UIStyle::FontMin,
              engine::TextAnchor::MiddleCenter, UIStyle::Ink);
    }
}

// Holds the chosen page in a function static, made on first use and kept for the whole run, so it
// carries over from one scene to the next.
GalleryPage& Page() {
    static GalleryPage page = GalleryPage::Widgets;
    return page;
}

// The scene's start, as every scene of the game does it: a fresh sound pool and the scene's music.
class GalleryStart : public engine::Component {
public:

protected:
    void Awake() override {
        SoundsManager::Initialize();
        MusicManager::SetSceneMusic(SCENE_GALLERY);
    }
};

}  // namespace

// Changes the stored choice alone; a gallery already on screen stays as it is, since the page is
// read while the scene is built.
void SetGalleryPage(GalleryPage page) { Page() = page; }
GalleryPage CurrentGalleryPage() { return Page(); }

void BuildGalleryScene(engine::Scene&) {
    SceneSetup::Basics(UIStyle::Sky);

    // A world backdrop stretched over the camera's view.
    GameObject* backdrop = GameObject::Create("Backdrop");
    auto* backdropSprite = backdrop->AddComponent<engine::SpriteRenderer>();
    backdropSprite->sprite = GameArt::Get().white;
    backdropSprite->color = UIStyle::Meadow;
    backdrop->AddComponent<SpriteScaler>();

    GameObject* canvasGo = SceneSetup::ScreenCanvas();
    // The species page ends here, without the tooltip layer, as its cells have no tooltips. The
    // early return is why GalleryStart is added in both branches; dropping it from one would leave
    // that page without its sound setup and music.
    if (Page() == GalleryPage::Species) {
        SpeciesWall(canvasGo->transform());
        GameObject::Create("GalleryStart")->AddComponent<GalleryStart>();
        return;
    }
    // Columns 600 wide at -640, 0 and 640 leave 40 units between panels, so the art wall's own
    // centre has to keep in step with these two.
    WidgetColumn(canvasGo->transform(), kEnglish, -640);
    WidgetColumn(canvasGo->transform(), kChinese, 0);
    ArtWall(canvasGo->transform());
    Tooltip(canvasGo->transform());

    GameObject::Create("GalleryStart")->AddComponent<GalleryStart>();
}
