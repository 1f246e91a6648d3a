/*
 * Checks how localised text is found: how a key is normalised, how the language is chosen, and how
 * text components fill their labels. Two plain tests call static functions only; the others run on
 * a fixture that starts the engine, installs small tables, creates the manager and the config and
 * loads the tables. The fixture leaves Init to each test, because the device language, the stored
 * preference and the run override have to be in place before that call. Once it has run, lookups
 * and components go through the manager.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../config/TableFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LanguageKey.h"
#include "game/localization/LocalInit.h"
#include "game/localization/LocalTxt.h"
#include "game/localization/LocalTxtSelf.h"
#include "../persistence/SaveTestEnv.h"

using engine::GameObject;
using engine::LogCapture;

TEST(LanguageKey, NormalisesAsScreensWriteThem) {
    EXPECT_EQ(NormaliseLanguageKey("Tips 2"), "tips2");
    // The literal holds a backslash and an n as two characters; they become one real line break,
    // and the outer spaces go.
    EXPECT_EQ(NormaliseLanguageKey(" Guide\\n1 "), "guide\n1");
    // The line break has to be replaced before lower-casing: the other way round, this N would
    // become n and turn into a break.
    EXPECT_EQ(NormaliseLanguageKey("a\\N"), "a\\n");  // only a lower-case n makes a line break
    EXPECT_EQ(NormaliseLanguageKey("农场 Farm"), "农场farm");
}

TEST(LocalInitLanguage, NamesMapToLanguages) {
    EXPECT_EQ(LocalInit::LanguageFromName("ChineseTraditional"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LocalInit::LanguageFromName("Japanese"), SystemLanguage::Japanese);
    EXPECT_EQ(LocalInit::LanguageFromName("Klingon"), SystemLanguage::Afrikaans);  // first of the list
    EXPECT_EQ(LocalInit::LanguageFromName("english"), SystemLanguage::Afrikaans);  // names are exact
    // The two overloads do not round-trip: ChineseSimplified gives 1, but 1 gives Chinese.
    EXPECT_EQ(LocalInit::GetLanguageIndex(SystemLanguage::ChineseSimplified), 1);
    EXPECT_EQ(LocalInit::GetLanguageIndex(SystemLanguage::German), 0);
    EXPECT_EQ(LocalInit::GetLanguageIndex(1), SystemLanguage::Chinese);
    EXPECT_EQ(LocalInit::GetLanguageIndex(7), SystemLanguage::English);
}

namespace {

// A fresh process (engine, data directory, preferences) from the save tests' fixture.
class LocalizationScene : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        // The override is set through a static call, so it is reset before and after each test to
        // keep one test's language out of the next.
        LocalInit::OverrideLanguageForRun("");
        fixture::Tables::Minimal().Install();
        local = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
        config = GameObject::Create("Config")->AddComponent<ConfigManager>();
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(config->LoadAll());
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        LocalInit::OverrideLanguageForRun("");
        SaveTestEnv::TearDown();
        engine::Resources::Reset();
        engine::SetPlatform(nullptr);
    }
    // Replaces the whole platform, with every setting but the language at its default. Call it
    // before Init.
    void UseSystemLanguage(const char* name) {
        engine::HeadlessConfig platform;
        platform.systemLanguage = name;
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(platform));
    }

    // Both belong to their game objects, so neither pointer may be used once its object is
    // destroyed.
    LocalInit* local = nullptr;
    ConfigManager* config = nullptr;
};

}  // namespace

TEST_F(LocalizationScene, LanguageComesFromTheDeviceUnlessAPreferenceIsStored) {
    struct Case {
        const char* system;
        const char* stored;  // null: no preference
        bool chinese;
    };
    // Rows two, three, five and six end in English text: a language that is not Chinese reads
    // "Farm", whatever its name.
    const Case cases[] = {
        {"ChineseTraditional", nullptr, true}, {"Japanese", nullptr, false}, {"ChineseSimplified", "English", false},
        {"English", "Chinese", true},          {"English", "Elvish", false}, {"Unknown", nullptr, false},
    };
    for (const Case& c : cases) {
        UseSystemLanguage(c.system);
        // Without this, the "English" stored by the third row would still be there for later rows.
        engine::Prefs::DeleteAll();
        if (c.stored) engine::Prefs::SetString(LocalInit::PREF_LANGUAGE_NAME, c.stored);
        LogCapture log;
        bool called = false;
        // Reading the log inside the callback lets one flag prove both that the callback ran and
        // that the message came first.
        local->Init([&] { called = log.Contains("本地加载完成"); });
        EXPECT_TRUE(called) << c.system;  // logged before the callback, in the same call
        EXPECT_EQ(LocalInit::IsChinese(), c.chinese) << c.system << " / " << (c.stored ? c.stored : "-");
        EXPECT_EQ(LocalInit::Get("farm"), c.chinese ? "农场" : "Farm");
    }
    // The last row clears the preferences and stores none, so a key found here could only have
    // come from Init.
    EXPECT_FALSE(engine::Prefs::HasKey(LocalInit::PREF_LANGUAGE_NAME));  // never written
}

TEST_F(LocalizationScene, RunOverrideWinsOverThePreferenceAndIsNotSaved) {
    UseSystemLanguage("English");
    engine::Prefs::SetString(LocalInit::PREF_LANGUAGE_NAME, "English");
    // Device and preference both say English, so a Chinese result can only come from the override.
    LocalInit::OverrideLanguageForRun("ChineseSimplified");
    local->Init(nullptr);
    EXPECT_TRUE(LocalInit::IsChinese());
    EXPECT_EQ(engine::Prefs::GetString(LocalInit::PREF_LANGUAGE_NAME), "English");
}

TEST_F(LocalizationScene, LooseKeysFindTheirEntryAndMissingOnesLogTwice) {
    UseSystemLanguage("English");
    local->Init(nullptr);
    // Inner spaces are dropped as well, so "T ips 2" becomes "tips2" and finds the same entry as
    // "Tips 2".
    EXPECT_EQ(LocalInit::Get("T ips 2"), "Tip two");
    ASSERT_TRUE(LocalInit::GetILanguage("FARM"));
    LogCapture log;
    EXPECT_EQ(LocalInit::Get("No Such Key"), "");
    // Both messages carry the normalised key, not the text the caller passed.
    EXPECT_TRUE(log.Contains("GetLanguage:nosuchkey 不存在"));
    EXPECT_TRUE(log.Contains("本地化不包含类型:-nosuchkey"));
}

TEST_F(LocalizationScene, SecondManagerDestroysItself) {
    auto* second = GameObject::Create("LocalInit2")->AddComponent<LocalInit>();
    (void)second;
    // The frame gives the second manager's destruction time to take effect before the managers are
    // counted.
    engine::Engine::RunFrame(1.0 / 60);
    EXPECT_EQ(LocalInit::Instance(), local);
    EXPECT_EQ(engine::FindObjectsOfType<LocalInit>().size(), 1u);
}

TEST_F(LocalizationScene, TextComponentsFillTheirTextOnEnable) {
    UseSystemLanguage("English");
    local->Init(nullptr);
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("before");
    // The component reads its fields when enabled, so the object is switched off until key and
    // uper are set.
    label->SetActive(false);
    auto* localTxt = label->AddComponent<LocalTxt>();
    localTxt->key = "Tips 2";
    // Upper-cases the text that was found: "Tip two" is shown as "TIP TWO".
    localTxt->uper = true;
    label->SetActive(true);
    EXPECT_EQ(text->text(), "TIP TWO");

    // A key the table lacks leaves the text as it was.
    GameObject* other = GameObject::Create("Other");
    auto* otherText = other->AddComponent<engine::Text>();
    otherText->SetText("keep me");
    other->SetActive(false);
    other->AddComponent<LocalTxt>()->key = "missing";
    other->SetActive(true);
    EXPECT_EQ(otherText->text(), "keep me");

    GameObject* self = GameObject::Create("Self");
    auto* selfText = self->AddComponent<engine::Text>();
    self->SetActive(false);
    // This component carries its own two texts instead of a table key; with English chosen it
    // shows _str.
    auto* both = self->AddComponent<LocalTxtSelf>();
    both->_str = "Hello";
    both->_strCN = "你好";
    self->SetActive(true);
    EXPECT_EQ(selfText->text(), "Hello");
    // It applies again on every enable (it never remembers the language).
    selfText->SetText("changed");
    self->SetActive(false);
    self->SetActive(true);
    EXPECT_EQ(selfText->text(), "Hello");

    // Refresh reaches the enabled ones only.
    selfText->SetText("changed");
    local->Refresh();
    EXPECT_EQ(selfText->text(), "Hello");
    // Disabling takes the component out of Refresh's reach, so "off" stays.
    self->SetActive(false);
    selfText->SetText("off");
    local->Refresh();
    EXPECT_EQ(selfText->text(), "off");
}

TEST_F(LocalizationScene, ComponentEnabledBeforeTheManagerNeitherRegistersNorApplies) {
    // Removes the manager at once, without waiting for a frame, so the label below is enabled with
    // none present. From here local dangles.
    engine::DestroyImmediate(&local->gameObject());
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("plain");
    label->SetActive(false);
    label->AddComponent<LocalTxt>()->key = "farm";
    label->SetActive(true);
    // The loaded tables alone are not enough: with no manager to ask, the component leaves the
    // text as it was.
    EXPECT_EQ(text->text(), "plain");
}
