#pragma once
// A choice among options. A click opens the list ("Dropdown List", a child drawn above everything
// by its own canvas, with one "Item i: text" per option) and a full-screen "Blocker" on the root
// canvas that closes the list when the player clicks beside it. Clicking an item selects it and
// closes the list; onValueChanged is raised while the list is still open.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class Text;
class Transform;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpriteRef image;
    };
    // Builds the picture of one item under `parent` (a RectTransform already sized for it); the
    // default draws a plain label.
    using ItemBuilder = std::function<void(Transform& parent, int index, const OptionData& option)>;

    UIEvent<int> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    std::vector<OptionData> options;
    float itemHeight = 40.0f;
    ItemBuilder itemBuilder;

    void DumpState(nlohmann::json& out) const override;

    int value() const { return _value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the current option on the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    GameObject* listObject() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& e) override;
    // Called by the list's items.
    void OnSelectItem(int index);

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);

    int _value = 0;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

}  // namespace engine
