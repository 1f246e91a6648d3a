#pragma once
// Children in cells of one size, left to right and then top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;
    void Arrange() override;
    void DumpState(nlohmann::json& out) const override;
    void AppendLayoutInputs(std::vector<std::uint64_t>& out) const override;

    int ColumnCount(int childCount) const;
};

}  // namespace engine
