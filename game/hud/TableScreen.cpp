/*
 * Keeps two lists keyed by panel: the awake screens, and the registrations that say how to build a
 * screen and whether it has a menu button. Registration comes first; BuildAll then runs the
 * builders in that order, and the built screens enter their slots as they wake. Opening, closing
 * and telling go through those slots, so a panel without an awake screen is skipped. The menu is
 * worked out from the registrations alone and needs no screen to exist.
 */
#include "game/hud/TableScreen.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace {

std::array<engine::Ref<TableScreen>, static_cast<std::size_t>(ETablePanel::Count)> gScreens;

struct Registration {
    ETablePanel panel;
    TableScreens::Builder builder;
    std::optional<TableMenuButton> button;
    std::optional<ETablePanel> marks;
};
std::vector<Registration> gRegistered;

std::size_t Index(ETablePanel panel) { return static_cast<std::size_t>(panel); }

// Linear search. The pointer points into gRegistered, so a later registration or Clear may leave
// it dangling; use it at once.
Registration* Find(ETablePanel panel) {
    for (Registration& r : gRegistered)
        if (r.panel == panel) return &r;
    return nullptr;
}

}  // namespace

const char* TablePanelName(ETablePanel panel) {
    switch (panel) {
// The expansion drops the builder and menu columns, so the functions they name need not be
// declared here.
#define BUGSUMMER_TABLE_PANEL_NAME(name, builder, menu) \
    case ETablePanel::name: return #name;
        BUGSUMMER_TABLE_SCREENS(BUGSUMMER_TABLE_PANEL_NAME)
#undef BUGSUMMER_TABLE_PANEL_NAME
        case ETablePanel::Count: break;
    }
    return "?";
}

void TableScreen::Awake() { gScreens[Index(panel)] = this; }

void TableScreen::OnDestroy() {
    // Empties the slot only while this screen still holds it. If another screen of the same panel
    // woke in the meantime, that one stays findable.
    if (gScreens[Index(panel)].Get() == this) gScreens[Index(panel)] = nullptr;
}

void TableScreen::OpenScreen() { gameObject().SetActive(true); }
void TableScreen::CloseScreen() { gameObject().SetActive(false); }
bool TableScreen::IsOpen() const { return gameObject().activeSelf(); }

TableScreen* TableScreen::Find(ETablePanel panel) {
    // Count equals the size of gScreens, so indexing with it would run past the end.
    if (panel == ETablePanel::Count) return nullptr;
    return gScreens[Index(panel)].Get();
}

void TableScreen::Open(ETablePanel panel) {
    if (TableScreen* screen = Find(panel)) screen->OpenScreen();
}

void TableScreen::Close(ETablePanel panel) {
    // The IsOpen check keeps an overridden CloseScreen from running on a screen that is already
    // closed.
    if (TableScreen* screen = Find(panel); screen && screen->IsOpen()) screen->CloseScreen();
}

void TableScreen::CloseAllBut(ETablePanel shown) {
    for (std::size_t i = 0; i < gScreens.size(); ++i) {
        const auto panel = static_cast<ETablePanel>(i);
        if (panel != shown && panel != ETablePanel::Map) Close(panel);
    }
}

void TableScreen::TellShown(ETablePanel shown, ETablePanel from) {
    for (const auto& screen : gScreens)
        if (screen) screen->OnTableShows(shown, from);
}

void TableScreens::Register(ETablePanel panel, Builder builder, std::optional<ETablePanel> marks) {
    if (Registration* existing = Find(panel)) {
        existing->builder = std::move(builder);
        // Registering again without marks leaves the earlier ones in place; the entry also keeps
        // its position, and so its place in the menu.
        if (marks) existing->marks = marks;
        return;
    }
    gRegistered.push_back({panel, std::move(builder), std::nullopt, marks});
}

void TableScreens::Register(ETablePanel panel, Builder builder, TableMenuButton button) {
    Register(panel, std::move(builder));
    // The call above has made or updated the entry, so Find cannot return null here.
    Find(panel)->button = std::move(button);
}

std::vector<TableScreens::MenuEntry> TableScreens::Menu() {
    std::vector<MenuEntry> menu;
    for (const Registration& r : gRegistered)
        if (r.button) menu.push_back({r.panel, *r.button});
    return menu;
}

std::optional<ETablePanel> TableScreens::MenuPanelOf(ETablePanel shown) {
    const Registration* r = Find(shown);
    if (!r) return std::nullopt;
    if (r->button) return shown;
    // With the header's entries, FightSetup has no button and names FightModeChooser, which has
    // one, so FightModeChooser is returned. Just one step is followed: the marks of the named
    // panel are not read.
    if (r->marks) {
        const Registration* marked = Find(*r->marks);
        if (marked && marked->button) return *r->marks;
    }
    return std::nullopt;
}

std::vector<ETablePanel> TableScreens::Registered() {
    std::vector<ETablePanel> panels;
    for (const Registration& r : gRegistered) panels.push_back(r.panel);
    return panels;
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
        for (const Registration& r : gRegistered)
            if (r.panel != ETablePanel::Map) TableScreen::Close(r.panel);
        engine::Destroy(this);
    }
};

}  // namespace

void TableScreens::BuildAll(engine::Transform& table) {
    // A builder must not register panels, since growing gRegistered would invalidate this loop.
    for (const Registration& r : gRegistered) r.builder(table);
    table.gameObject().AddComponent<TableScreensCloser>();
}

// Forgets the registrations only; awake screens keep their slots in gScreens.
void TableScreens::Clear() { gRegistered.clear(); }
