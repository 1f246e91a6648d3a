// The game's closed sets are each declared once; these tests hold every member of each set to
// every entry it needs (a card effect's entry in game/fight/sim/CardEffectList.h cannot leave
// out its rule, bot value or text rule: the list does not compile without all five columns).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "game/art/CaptureArt.h"
#include "game/art/GameArt.h"
#include "game/catching/GachaManager.h"
#include "game/config/ConfigTables.h"
#include "game/economy/Destinations.h"
#include "game/fight/sim/CardEffectInfo.h"
#include "game/hud/TableScreen.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapArt.h"
#include "game/scenes/TableScreenCatalog.h"

namespace {

TEST(ClosedSets, EveryDestinationHasItsNameTicketPicturesWeightsAndPlace) {
    // Stops the test on an empty table, because front() on the next line needs at least one entry.
    ASSERT_GT(Destinations::kCount, 0u);
    EXPECT_EQ(Destinations::All().front().id, EDestinationName::Farm) << "the guide and the free ticket use the first";
    EXPECT_EQ(GameArt::Get().tickets.size(), Destinations::kCount);
    std::set<int> ids;
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < Destinations::kCount; ++i) {
        const DestinationInfo& d = Destinations::kAll[i];
        SCOPED_TRACE(std::string(d.name));
        // insert() reports false in its second member when the value is already there, so a
        // repeated number or key is caught at the later of the two entries.
        EXPECT_TRUE(ids.insert(static_cast<int>(d.id)).second) << "two destinations share a number";
        EXPECT_TRUE(keys.insert(d.nameKey).second) << "two destinations share a name key";
        // An enumerator without a name reads as an empty string here, so it fails the comparison
        // instead of dereferencing an empty optional.
        EXPECT_EQ(EnumToName(d.id).value_or(""), d.name);
        EXPECT_EQ(EnumToName(d.ticket).value_or(""), d.ticketField);
        EXPECT_EQ(Destinations::Index(d.id), static_cast<int>(i));
        // Compares addresses: the lookup has to return the table's own entry, not an equal one
        // from elsewhere.
        EXPECT_EQ(Destinations::Find(d.ticket), &d);
        EXPECT_FALSE(d.nameKey.empty());
        EXPECT_FALSE(d.ticketColour.empty());
        EXPECT_TRUE(MapArt::HasPicture(d.id)) << "no map card in game/map/MapArt.cpp";
        EXPECT_TRUE(CaptureArt::HasPictures(d.id)) << "no landscape or spot in game/art/CaptureArt.cpp";
        EXPECT_NE(MapArt::Get().Destination(d.id), nullptr);
        EXPECT_NE(GachaManager::BaseWeights().find(d.id), GachaManager::BaseWeights().end());
        // Must be an ASSERT, since the next line dereferences the result.
        ASSERT_NE(DestinationDataObject::Get(d.id), nullptr);
        EXPECT_EQ(DestinationDataObject::Get(d.id)->NameKey(), d.nameKey);
    }
    // None is not in the table, and its index is -1, so callers have to check before they index
    // with it.
    EXPECT_EQ(Destinations::Index(EDestinationName::None), -1);
    EXPECT_EQ(DestinationDataObject::Get(static_cast<EDestinationName>(102099)), nullptr);
    // kCount and -1 lie just outside both ends of the ticket numbers, which run from 0.
    EXPECT_FALSE(Destinations::KnownTicket(static_cast<ETicket>(Destinations::kCount)));
    EXPECT_FALSE(Destinations::KnownTicket(static_cast<ETicket>(-1)));
}

// Every panel has a screen in the catalogue; every menu button has a name of its own and a
// label in both languages; a screen without a button marks a panel that has one, or none.
TEST(ClosedSets, EveryTableScreenIsRegisteredAndEveryMenuButtonLabelled) {
    // The catalogue is filled by this call, so it has to come before Registered() and Menu() are
    // read.
    RegisterTableScreens();
    const std::vector<ETablePanel> registered = TableScreens::Registered();
    // Walks the numbers from 0 up to Count, so a panel added before Count is checked without
    // touching this test.
    for (int p = 0; p < static_cast<int>(ETablePanel::Count); ++p) {
        const auto panel = static_cast<ETablePanel>(p);
        EXPECT_NE(std::find(registered.begin(), registered.end(), panel), registered.end())
            << TablePanelName(panel) << " has no screen in game/scenes/TableScreenCatalog.cpp";
        EXPECT_STRNE(TablePanelName(panel), "?");
    }
    engine::Resources::Reset();
    ConfigTables tables;
    ASSERT_TRUE(tables.LoadAll());
    const auto menu = TableScreens::Menu();
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.front().panel, ETablePanel::Map) << "the menu's first button is the map's";
    std::set<std::string> names;
    for (const TableScreens::MenuEntry& entry : menu) {
        SCOPED_TRACE(entry.button.name);
        EXPECT_TRUE(names.insert(entry.button.name).second) << "two buttons share a name (and the arrow's trigger)";
        const auto text = tables.Languages().find(entry.button.key);
        // Checks both that the lookup found something and that the pointer inside is not null,
        // because the next lines go through both.
        ASSERT_TRUE(text && *text) << "no language row " << entry.button.key;
        EXPECT_FALSE((*text)->English.empty());
        EXPECT_FALSE((*text)->Chinese.empty());
        // A panel with its own button marks that button. The checks after the loop cover the other
        // two cases: the fight setup panels mark the chooser's button, and the terrarium marks
        // none.
        EXPECT_EQ(TableScreens::MenuPanelOf(entry.panel), entry.panel);
    }
    for (ETablePanel fight : {ETablePanel::FightSetup, ETablePanel::FightSeasonSetup})
        EXPECT_EQ(TableScreens::MenuPanelOf(fight), ETablePanel::FightModeChooser) << "the fight button marks every fight panel";
    EXPECT_EQ(TableScreens::MenuPanelOf(ETablePanel::Terrarium), std::nullopt);
}

TEST(ClosedSets, EveryCardEffectHasOneDescriptorAgreeingWithItsEnumeration) {
    const auto& names = EnumInfo<ECardEffect>::entries;
    // The loop walks both lists by one index, so their sizes must agree first or it would read
    // past the end of the shorter one.
    ASSERT_EQ(std::size(kCardEffects), names.size());
    std::set<int> numbers;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const CardEffectInfo& info = kCardEffects[i];
        SCOPED_TRACE(std::string(info.name));
        // Descriptors must stand in the same order as the enumeration's entries, not merely cover
        // the same effects.
        EXPECT_EQ(info.effect, names[i].value);
        EXPECT_EQ(info.name, names[i].name);
        EXPECT_TRUE(numbers.insert(static_cast<int>(info.effect)).second) << "two effects share a table number";
        EXPECT_NE(info.apply, nullptr);
        // The lookup has to give back this very entry. With two entries for one number it could
        // return only one of them, and the other would fail here.
        EXPECT_EQ(FindCardEffect(info.effect), &info);
    }
    EXPECT_EQ(FindCardEffect(static_cast<ECardEffect>(103999)), nullptr) << "a number outside the list has no descriptor";
}

}  // namespace
