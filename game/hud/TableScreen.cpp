#include "game/hud/TableScreen.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace {

std::array<engine::Ref<TableScreen>, static_cast<std::size_t>(ETablePanel::Count)> gScreens;
std::vector<std::pair<ETablePanel, TableScreens::Builder>> gBuilders;

std::size_t Index(ETablePanel panel) { return static_cast<std::size_t>(panel); }

}  // namespace

void TableScreen::Awake() { gScreens[Index(panel)] = this; }

void TableScreen::OnDestroy() {
    if (gScreens[Index(panel)].Get() == this) gScreens[Index(panel)] = nullptr;
}

void TableScreen::OpenScreen() { gameObject().SetActive(true); }
void TableScreen::CloseScreen() { gameObject().SetActive(false); }
bool TableScreen::IsOpen() const { return gameObject().activeSelf(); }

TableScreen* TableScreen::Find(ETablePanel panel) {
    if (panel == ETablePanel::Count) return nullptr;
    return gScreens[Index(panel)].Get();
}

void TableScreen::Open(ETablePanel panel) {
    if (TableScreen* screen = Find(panel)) screen->OpenScreen();
}

void TableScreen::Close(ETablePanel panel) {
    if (TableScreen* screen = Find(panel); screen && screen->IsOpen()) screen->CloseScreen();
}

void TableScreen::CloseAllBut(ETablePanel shown) {
    for (std::size_t i = 0; i < gScreens.size(); ++i) {
        const auto panel = static_cast<ETablePanel>(i);
        if (panel != shown && panel != ETablePanel::Map) Close(panel);
    }
}

void TableScreens::Register(ETablePanel panel, Builder builder) {
    for (auto& [existing, b] : gBuilders)
        if (existing == panel) {
            b = std::move(builder);
            return;
        }
    gBuilders.emplace_back(panel, std::move(builder));
}

namespace {

// Closes every screen but the map once the screens are awake. While a scene is being built the
// screens wake only at the end of the build, so they are not known by their panel before then;
// this component is added after them and so wakes after them.
class TableScreensCloser : public engine::Component {
public:
    const char* TypeName() const override { return "TableScreensCloser"; }

protected:
    void Awake() override {
        for (const auto& [panel, builder] : gBuilders)
            if (panel != ETablePanel::Map) TableScreen::Close(panel);
        engine::Destroy(this);
    }
};

}  // namespace

void TableScreens::BuildAll(engine::Transform& table) {
    for (const auto& entry : gBuilders) entry.second(table);
    table.gameObject().AddComponent<TableScreensCloser>();
}

void TableScreens::Clear() { gBuilders.clear(); }
