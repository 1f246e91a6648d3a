#pragma once
// Children in one row or one column, with spacing between them.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;   // the group sets the children's widths
    bool childControlHeight = false;
    bool childForceExpandWidth = false;  // controlled children share spare room
    bool childForceExpandHeight = false;

    Vec2 PreferredSize() const override;
    void Arrange() override;
    void DumpState(nlohmann::json& out) const override;
    void AppendLayoutInputs(std::vector<std::uint64_t>& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
