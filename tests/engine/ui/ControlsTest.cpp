// Toggles, sliders, drop-downs, the input field and canvas groups, driven as the player would.
#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/InstantiateScope.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::testing {
namespace {

using ControlsTest = UiTestScene;

TEST_F(ControlsTest, CanvasGroupsCombineUpTheTree) {
    GameObject* panel = Box("Panel", {0, 0}, {400, 400});
    GameObject* inner = Box("Inner", {0, 0}, {200, 200}, &panel->transform());
    GameObject* leaf = Box("Leaf", {0, 0}, {50, 50}, &inner->transform());
    auto* outer = panel->AddComponent<CanvasGroup>();
    auto* mid = inner->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    mid->alpha = 0.5f;
    leaf->GetComponent<Image>()->color = Color{1, 1, 1, 0.8f};
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    EXPECT_FLOAT_EQ(leaf->GetComponent<Image>()->EffectiveAlpha(), 0.2f);

    outer->interactable = false;
    outer->blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*leaf));
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));

    // A group that ignores its parents cuts the chain there.
    mid->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf));

    // A disabled group counts for nothing.
    mid->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));
}

// Groups come and go while screens run; each change must count from the very next question.
TEST_F(ControlsTest, CanvasGroupsAddedOrRemovedAtRunTimeCountAtOnce) {
    GameObject* panel = Box("Panel", {0, 0}, {400, 400});
    GameObject* leaf = Box("Leaf", {0, 0}, {50, 50}, &panel->transform());
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 1.0f);

    auto* first = panel->AddComponent<CanvasGroup>();
    first->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);

    // Two groups on one object: the first one speaks; when it goes the second takes over.
    auto* second = panel->AddComponent<CanvasGroup>();
    second->alpha = 0.25f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    DestroyImmediate(first);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    DestroyImmediate(second);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 1.0f);

    // A group whose object dies with it leaves nothing behind for the objects that follow.
    GameObject* doomed = Box("Doomed", {0, 0}, {50, 50}, &panel->transform());
    doomed->AddComponent<CanvasGroup>()->alpha = 0.5f;
    DestroyImmediate(doomed);
    GameObject* next = Box("Next", {0, 0}, {50, 50}, &panel->transform());
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*next), 1.0f);

    // A group still waiting for its Awake (built in a scope, or under a hidden branch) counts too.
    {
        InstantiateScope scope;
        leaf->AddComponent<CanvasGroup>()->alpha = 0.5f;
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    }
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    panel->SetActive(false);
    GameObject* hidden = Box("Hidden", {0, 0}, {50, 50}, &panel->transform());
    hidden->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*hidden));
    panel->SetActive(true);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*hidden));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf));
}

// The tint follows whatever changes the state or the colours, a frame later at the latest.
TEST_F(ControlsTest, SelectableTintFollowsGroupsAndColours) {
    GameObject* panel = Box("Panel", {0, 0}, {400, 400});
    GameObject* go = Box("Toggle", {0, 0}, {100, 100}, &panel->transform());
    auto* toggle = go->AddComponent<Toggle>();
    Image* image = go->GetComponent<Image>();
    Frame();
    EXPECT_EQ(image->tint(), toggle->colors.normalColor);

    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    Frame();
    EXPECT_EQ(image->tint(), toggle->colors.disabledColor);
    group->interactable = true;
    Frame();
    EXPECT_EQ(image->tint(), toggle->colors.normalColor);

    toggle->colors.normalColor = Color{1, 0, 0, 1};
    Frame();
    EXPECT_EQ(image->tint(), (Color{1, 0, 0, 1}));

    // A new target picks the tint up even though the state stays the same.
    Image* box = Box("Box", {0, 0}, {20, 20}, &go->transform())->GetComponent<Image>();
    toggle->targetGraphic = box;
    Frame();
    EXPECT_EQ(box->tint(), (Color{1, 0, 0, 1}));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    GameObject* groupGo = Box("Group", {0, 0}, {600, 100}, nullptr, false);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box("T" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {100, 100}, &groupGo->transform());
        Toggle* t = go->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();  // the group's Start switches the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));

    changes.clear();
    ClickAt(Screen({200, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));

    // Clicking the one that is on does nothing without allowSwitchOff...
    changes.clear();
    ClickAt(Screen({200, 0}));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());
    // ...and switches it off with it.
    group->allowSwitchOff = true;
    ClickAt(Screen({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Setting without notify raises nothing but still keeps the group exclusive.
    changes.clear();
    toggles[0]->SetIsOnWithoutNotify(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ControlsTest, ToggleCheckMarkFollowsState) {
    GameObject* go = Box("Toggle", {0, 0}, {100, 100});
    GameObject* check = Box("Check", {0, 0}, {50, 50}, &go->transform());
    check->GetComponent<Image>()->raycastTarget = false;
    auto* t = go->AddComponent<Toggle>();
    t->graphic = check->GetComponent<Image>();
    t->SetIsOn(false);
    ClickAt(Screen({0, 0}));
    EXPECT_TRUE(t->isOn());
    EXPECT_FLOAT_EQ(check->GetComponent<Image>()->EffectiveAlpha(), 1.0f);
    ClickAt(Screen({0, 0}));
    EXPECT_FALSE(t->isOn());
    EXPECT_FLOAT_EQ(check->GetComponent<Image>()->EffectiveAlpha(), 0.0f);
}

TEST_F(ControlsTest, SliderClampsRoundsAndDrivesItsFill) {
    GameObject* go = Box("Slider", {0, 0}, {400, 40});
    auto* slider = go->AddComponent<Slider>();
    GameObject* area = Box("Fill Area", {0, 0}, {0, 0}, &go->transform(), false);
    RT(area).Stretch();
    GameObject* fill = Box("Fill", {0, 0}, {0, 0}, &area->transform());
    slider->fillRect = &RT(fill);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetMaxValue(10);
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(RT(fill).anchorMax().x, 0.25f);
    slider->SetValue(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.5f);  // halves go to the even neighbour
    EXPECT_FLOAT_EQ(slider->value(), 6);
    slider->SetValue(6.2f);  // rounds back to the same value: no change raised
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 0, 6}));
    slider->SetValueWithoutNotify(3);
    EXPECT_EQ(seen.size(), 4u);

    // Pressing at three quarters of the bar sets the value there.
    Frame(Screen({100, 0}), false);
    Frame(Screen({100, 0}), true);
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 as a whole number
    Frame(Screen({100, 0}), false);

    // A filled picture shows the value as its fill amount.
    fill->GetComponent<Image>()->type = Image::Type::Filled;
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->fillAmount(), 0.5f);
}

TEST_F(ControlsTest, DropdownOpensPicksAndCloses) {
    GameObject* go = Box("Sort", {0, 200}, {300, 50});
    auto* dd = go->AddComponent<Dropdown>();
    GameObject* label = Box("Label", {0, 0}, {300, 50}, &go->transform(), false);
    dd->captionText = label->AddComponent<Text>();
    dd->captionText->raycastTarget = false;
    dd->AddOptions({"Rarity", "Level", "Species"});
    EXPECT_EQ(dd->captionText->text(), "Rarity");
    std::vector<int> picked;
    bool expandedDuringChange = false;
    dd->onValueChanged.AddListener([&](int v) {
        picked.push_back(v);
        expandedDuringChange = dd->IsExpanded();
    });

    EXPECT_TRUE(eventSystem->SimulateClick(*go));
    ASSERT_TRUE(dd->IsExpanded());
    Transform* item = go->transform().Find("Dropdown List/Item 2: Species");
    ASSERT_NE(item, nullptr);
    ClickAt(RT(&item->gameObject()).GetWorldRect().center());
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_TRUE(expandedDuringChange);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->captionText->text(), "Species");
    Frame();
    EXPECT_EQ(go->transform().Find("Dropdown List"), nullptr);

    // Clicking beside an open list closes it without a change.
    EXPECT_TRUE(eventSystem->SimulateClick(*go));
    ASSERT_TRUE(dd->IsExpanded());
    ClickAt(Screen({-800, -500}));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);

    dd->SetValue(99);
    EXPECT_EQ(dd->value(), 2);  // clamped to the last option: unchanged, nothing raised
    dd->SetValue(-1);
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(picked, (std::vector<int>{2, 0}));
}

class InputFieldTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject* go = Box("Name", {0, 0}, {400, 60});
        field = go->AddComponent<InputField>();
        GameObject* label = Box("Text", {0, 0}, {400, 60}, &go->transform(), false);
        field->textComponent = label->AddComponent<Text>();
        field->textComponent->raycastTarget = false;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    void Type(std::string text, std::string composition = "", Key key = Key::None) {
        Input::BeginFrame();
        Input::SetMousePosition(Screen({0, 0}));
        if (!text.empty()) Input::AddText(text);
        Input::SetComposition(std::move(composition));
        if (key != Key::None) Input::SetKey(key, true);
        Engine::RunFrame(1.0 / 60.0);
        if (key != Key::None) {
            Input::BeginFrame();
            Input::SetKey(key, false);
            Engine::RunFrame(1.0 / 60.0);
        }
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypesOnlyWhileSelected) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    ClickAt(Screen({0, 0}));
    EXPECT_TRUE(field->isFocused());
    Type("Bob");
    Type("虫");
    EXPECT_EQ(field->text(), "Bob虫");
    EXPECT_EQ(field->textComponent->text(), "Bob虫");
    Type("", "", Key::Backspace);  // removes the whole last character, not a byte
    EXPECT_EQ(field->text(), "Bob");
    Type("", "", Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Bob", "Bob虫", "Bob"}));
}

TEST_F(InputFieldTest, CharacterLimitAndIntegerContent) {
    field->characterLimit = 4;
    ClickAt(Screen({0, 0}));
    Type("ab\tcdef");  // the tab is dropped, the rest stops at the limit
    EXPECT_EQ(field->text(), "abcd");
    Type("x");
    EXPECT_EQ(field->text(), "abcd");

    field->SetText("");
    field->contentType = InputField::ContentType::IntegerNumber;
    Type("-1a2-3");
    EXPECT_EQ(field->text(), "-123");
    field->SetText("9x9");
    EXPECT_EQ(field->text(), "99");
}

TEST_F(InputFieldTest, ImeCompositionShowsUntilCommitted) {
    ClickAt(Screen({0, 0}));
    Type("A", "chong");
    EXPECT_EQ(field->text(), "A");
    EXPECT_EQ(field->textComponent->text(), "Achong");
    Type("虫子", "");
    EXPECT_EQ(field->text(), "A虫子");
    EXPECT_EQ(field->textComponent->text(), "A虫子");
    // Losing the selection ends the edit once.
    ClickAt(Screen({700, 400}));
    EXPECT_EQ(ended, (std::vector<std::string>{"A虫子"}));
    EXPECT_FALSE(field->isFocused());
}

// An edit starts with the whole text selected: what is typed first replaces it, Backspace or
// Delete empties the field, a composition shows in its place until committed, and a move of the
// caret (an arrow, Home, End) or a click on the field keeps the text and types after it.
TEST_F(InputFieldTest, AnEditStartsWithTheTextSelected) {
    GameObject* highlight = Box("Selection", {0, 0}, {400, 40}, &field->transform());
    field->selectionHighlight = highlight->GetComponent<Image>();
    highlight->GetComponent<Image>()->raycastTarget = false;
    struct Case {
        const char* label;
        std::function<void()> first;  // what the player does first
        const char* shown;            // the label then
        bool stillSelected;
        const char* thenTyped;        // the text after "!" is typed next
    };
    const Case cases[] = {
        {"typing", [&] { Type("Zed"); }, "Zed", false, "Zed!"},
        {"Backspace", [&] { Type("", "", Key::Backspace); }, "", false, "!"},
        {"Delete", [&] { Type("", "", Key::Delete); }, "", false, "!"},
        {"composition", [&] { Type("", "chong"); }, "chong", true, "!"},
        {"End", [&] { Type("", "", Key::End); }, "Dotty", false, "Dotty!"},
        {"Left", [&] { Type("", "", Key::Left); }, "Dotty", false, "Dotty!"},
        {"click", [&] { ClickAt(Screen({0, 0})); }, "Dotty", false, "Dotty!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        field->SetTextWithoutNotify("Dotty");
        ClickAt(Screen({0, 0}));
        ASSERT_TRUE(field->isFocused());
        EXPECT_TRUE(field->allSelected());
        EXPECT_TRUE(highlight->GetComponent<Image>()->enabled());
        c.first();
        EXPECT_EQ(field->textComponent->text(), c.shown);
        EXPECT_EQ(field->allSelected(), c.stillSelected);
        EXPECT_EQ(highlight->GetComponent<Image>()->enabled(), c.stillSelected && std::string(c.label) != "composition");
        Type("!", "");
        EXPECT_EQ(field->text(), c.thenTyped);
        ClickAt(Screen({700, 400}));  // ends the edit
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(field->allSelected());
    }
    // An empty field has nothing to select.
    field->SetTextWithoutNotify("");
    ClickAt(Screen({0, 0}));
    EXPECT_FALSE(field->allSelected());
}

}  // namespace
}  // namespace engine::testing
