/*
 * Holds a selected index into a list of options, mirrors it in a caption, and offers the options
 * in a pop-up list. Show builds the list from new objects each time it opens, together with a
 * transparent full-canvas blocker behind it, and Hide destroys both. A click on an entry goes
 * through OnSelectItem, which sets the value and closes the list; a click on the blocker only
 * closes it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One entry of an open list: a click picks its option. It takes the press itself, so the press
// does not climb to the drop-down the list hangs under.
class DropdownItem : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;

    void DumpState(nlohmann::json& out) const override { out["index"] = index; }
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData& e) override {
        if (e.button != PointerButton::Left) return;
        // The call ends in Hide, which destroys the list this item belongs to, so nothing may
        // touch the item after it.
        if (Dropdown* d = owner.Get()) d->OnSelectItem(index);
    }
};

// Sorting orders that put an open list over every other canvas.
constexpr int kBlockerSortingOrder = 29999;
// One above the blocker, so entries are hit first and the blocker gets only the clicks beside
// them.
constexpr int kListSortingOrder = 30000;

}  // namespace

// With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart, since clamp
// needs a lower bound no greater than the upper one, and stores 0. Setting the current value again
// redraws the caption but raises no event.
void Dropdown::Set(int v, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    v = last < 0 ? 0 : std::clamp(v, 0, last);
    if (v == _value) {
        RefreshShownValue();
        return;
    }
    _value = v;
    RefreshShownValue();
    // Invoked last, so listeners find the new value and caption already in place.
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back(OptionData{t, nullptr});
    // Needed even though the value stays the same: index 0 of a list that was empty now has an
    // option to show.
    RefreshShownValue();
}

// Goes back to index 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // An empty list still has _value 0, so the index is checked before use; the caption is then
    // blanked.
    const OptionData* o = (_value >= 0 && _value < static_cast<int>(options.size())) ? &options[_value] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(o ? o->text : std::string());
    if (Image* img = captionImage.Get()) {
        img->sprite = o ? o->image : nullptr;
        img->SetEnabled(img->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    auto* selfRect = ComponentCast<RectTransform>(&transform());
    if (selfRect == nullptr) return;

    // The blocker covers the whole root canvas, under the list.
    Canvas* canvas = nullptr;
    // Keeps climbing past the first match, so the outermost enabled canvas is the one left.
    // Without any canvas there is no blocker, but the list still opens.
    for (Transform* t = &transform(); t != nullptr; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) canvas = c;
    if (canvas != nullptr) {
        GameObject* blocker = GameObject::Create<RectTransform>("Blocker", &canvas->transform());
        static_cast<RectTransform&>(blocker->transform()).Stretch();
        auto* bc = blocker->AddComponent<Canvas>();
        bc->overrideSorting = true;
        bc->sortingOrder = kBlockerSortingOrder;
        // Invisible, but still a graphic that pointer tests can hit.
        blocker->AddComponent<Image>()->color = Color::Clear();
        Button* b = blocker->AddComponent<Button>();
        b->transition = Selectable::Transition::None;
        // The blocker hangs under the root canvas, not under this object, so its listener holds a
        // checked reference instead of a raw this.
        Ref<Dropdown> self(this);
        b->onClick.AddListener([self] {
            if (Dropdown* d = self.Get()) d->Hide();
        });
        _blocker = blocker;
    }

    GameObject* list = GameObject::Create<RectTransform>("Dropdown List", &transform());
    auto& listRect = static_cast<RectTransform&>(list->transform());
    const float height = itemHeight * static_cast<float>(options.size());
    // Anchored to the bottom edge with its pivot at the top, the list hangs below the drop-down at
    // the same width.
    listRect.SetAnchors({0, 0}, {1, 0});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, height});
    listRect.SetAnchoredPosition({0, 0});
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = kListSortingOrder;
    list->AddComponent<Image>();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject* item = GameObject::Create<RectTransform>("Item " + std::to_string(i) + ": " + options[i].text,
                                                             &list->transform());
        auto& ir = static_cast<RectTransform&>(item->transform());
        ir.SetAnchors({0, 1}, {1, 1});
        ir.SetPivot({0.5f, 1});
        ir.SetSizeDelta({0, itemHeight});
        // Entries stack downwards from the top edge: with an itemHeight of 30, entry 2 spans -60
        // to -90.
        ir.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>()->color = i == _value ? Color{0.8f, 0.8f, 0.8f, 1} : Color::White();
        auto* di = item->AddComponent<DropdownItem>();
        di->owner = this;
        di->index = i;
        // A builder replaces only the label; the background and click handling are already on the
        // item.
        if (itemBuilder) {
            itemBuilder(item->transform(), i, options[i]);
        } else {
            GameObject* label = GameObject::Create<RectTransform>("Item Label", &item->transform());
            static_cast<RectTransform&>(label->transform()).Stretch();
            Text* t = label->AddComponent<Text>();
            t->SetText(options[i].text);
            // Leaves the pointer to the item's own image behind the text.
            t->raycastTarget = false;
            t->color = Color::Black();
            t->alignment = TextAnchor::MiddleLeft;
        }
    }
    _list = list;
}

// Both must go together: a blocker left behind would keep catching clicks over the whole canvas.
// Resetting the references at once lets a later Show start afresh.
void Dropdown::Hide() {
    Destroy(_list.Get());
    Destroy(_blocker.Get());
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnDisable() {
    // The blocker lives outside this object's branch, so it would not stop along with it.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::DumpState(nlohmann::json& out) const {
    Selectable::DumpState(out);
    out["value"] = _value;
    out["expanded"] = IsExpanded();
    nlohmann::json opts = nlohmann::json::array();
    for (const OptionData& o : options) opts.push_back(o.text);
    out["options"] = opts;
}

}  // namespace engine
