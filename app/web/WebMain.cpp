// The game in a web page: the same boot as the desktop program, then one frame per animation
// frame of the browser. The page's address carries what the command line carries elsewhere:
// ?autoplay (the bot plays), ?seed=N, ?lang=en|zh, ?gallery, ?dev-ads (the placeholder
// advertisements; a browser has no advertisement host of its own, so none are shown otherwise). The page can ask the running game for its
// scene, its frame timings and where an object is shown (window.bugSummer), which is how the
// browser test finds the buttons it clicks.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmallScreen.h"
#include "engine/ui/Toggle.h"
#include "game/ads/DevAdHost.h"
#include "game/bot/AutoPlayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/EnumNames.h"
#include "game/localization/LocalInit.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/player/PlayerData.h"
#include "game/server/ServerAsk.h"
#include "game/settings/CloudSaveView.h"
#include "game/tutorial/TutorialManager.h"

// One query parameter of the page's address; null when absent, "" when given without a value.
EM_JS(char*, bs_web_query, (const char* name), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value === null ? 0 : stringToNewUTF8(value);
});

EM_JS(void, bs_web_console, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level == 2) console.error(line);
    else if (level == 1) console.warn(line);
    else console.log(line);
});

EM_JS(void, bs_web_persist, (), { BugSummerStorage.persist(); });

EM_JS(void, bs_web_report_frame, (const char* scene, double cpuMs, double pageMs, double gameTime, int presses), {
    var state = window.bugSummer;
    var name = UTF8ToString(scene);
    state.scene = name;
    state.frames++;
    state.gameTime = gameTime;
    state.presses = presses;
    var s = state.frameStats[name] || (state.frameStats[name] = {frames : 0, totalMs : 0, maxMs : 0});
    s.frames++;
    s.totalMs += cpuMs;
    if (cpuMs > s.maxMs) s.maxMs = cpuMs;
    if (!s.samples) s.samples = [];
    if (s.samples.length < 20000) s.samples.push(cpuMs);
    if (!(name in state.firstFrameAt)) state.firstFrameAt[name] = pageMs;
});

EM_JS(void, bs_web_ready, (), {
    var state = window.bugSummer;
    state.ready = true;
    state.locate = function(name) {
        var text = Module.ccall("bs_locate", "string", ["string"], [name]);
        return text ? JSON.parse(text) : null;
    };
    state.paths = function(name) { return JSON.parse(Module.ccall("bs_paths", "string", ["string"], [name])); };
    state.fieldText = function(name) { return Module.ccall("bs_field_text", "string", ["string"], [name]); };
    state.toggle = function(name) { return Module.ccall("bs_toggle", "string", ["string"], [name]); };
    state.focused = function() { return Module.ccall("bs_focused", "string", [], []); };
    state.pastTheGuides = function() { return Module.ccall("bs_past_the_guides", "number", [], []) == 1; };
    state.uiSizes = function() { return JSON.parse(Module.ccall("bs_ui_sizes", "string", [], [])); };
    state.language = function() { return Module.ccall("bs_language", "string", [], []); };
});

// The page's title and language follow the game's; the page's own texts are drawn again.
EM_JS(void, bs_web_set_language, (const char* title, int chinese), {
    document.title = UTF8ToString(title);
    document.documentElement.lang = chinese ? "zh-CN" : "en";
    if (Module.onGameReady) Module.onGameReady();
});

EM_JS(void, bs_web_init_state, (), {
    window.bugSummer = {ready : false, scene : "", frames : 0, gameTime : 0, presses : 0, frameStats : {}, firstFrameAt : {}, logs : []};
});

namespace {

std::optional<std::string> Query(const char* name) {
    char* value = bs_web_query(name);
    if (!value) return std::nullopt;
    std::string text = value;
    std::free(value);
    return text;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ ticks;
}

engine::FrameLoop* g_loop = nullptr;
engine::WebPlatform* g_platform = nullptr;

void Frame() {
    // A page is never closed from inside, and nothing here ends the loop; the frame is measured
    // for the page's timings (CPU time of the game's update and drawing calls).
    const double start = emscripten_get_now();
    g_loop->Step();
    static std::optional<SystemLanguage> shown;
    // Once the tables are read (the title is one of their texts).
    if (shown != LocalInit::language() && ConfigManager::single() && !ConfigManager::single()->Languages().empty()) {
        shown = LocalInit::language();
        bs_web_set_language(LocalInit::Get("ui_game_title").c_str(), LocalInit::IsChinese() ? 1 : 0);
    }
    const double end = emscripten_get_now();
    bs_web_report_frame(engine::SceneManager::GetActiveScene().name().c_str(), end - start, end,
                        engine::Time::unscaledTimeAsDouble(), static_cast<int>(g_platform->presses()));
}

}  // namespace

// Where an object is shown, for the page: {"x":..,"y":..} in CSS pixels of the view, or nothing
// when no single active object has that name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_locate(const char* name) {
    static std::string answer;
    answer.clear();
    std::string error;
    engine::GameObject* go = engine::ObjectFinder::FindUnique(name, error);
    if (!go || !go->activeInHierarchy() || !g_platform) return answer.c_str();
    engine::Canvas::ForceUpdateCanvases();
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&go->transform());
    if (!rt) return answer.c_str();
    const engine::Vec2 page = g_platform->CanvasToPage(rt->GetWorldRect().center());
    answer = "{\"x\":" + std::to_string(page.x) + ",\"y\":" + std::to_string(page.y) + "}";
    return answer.c_str();
}

// The full paths of the active objects a name matches, as a JSON list.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_paths(const char* name) {
    static std::string answer;
    nlohmann::json paths = nlohmann::json::array();
    for (engine::GameObject* go : engine::ObjectFinder::FindAll(name))
        if (go->activeInHierarchy()) paths.push_back(go->Path());
    answer = paths.dump();
    return answer.c_str();
}

// The text of the input field on a single object ("" when there is none).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_field_text(const char* name) {
    std::string error;
    engine::GameObject* go = engine::ObjectFinder::FindUnique(name, error);
    const auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
    return field ? field->text().c_str() : "";
}

// The smallest text and the smallest target the screen shows now, in CSS pixels of the view:
// {"text":{"px":..,"path":..,"text":..},"target":{...},"scale":CSS pixels a canvas unit}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_ui_sizes() {
    static std::string answer;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!g_platform || !events) return "{}";
    const float scale = g_platform->CanvasToPage({1000, 0}).x - g_platform->CanvasToPage({0, 0}).x;
    const auto entry = [&](const engine::SmallScreen::Smallest& s) {
        return nlohmann::json{{"px", s.size * scale / 1000}, {"path", s.path}, {"text", s.text}};
    };
    answer = nlohmann::json{{"text", entry(engine::SmallScreen::SmallestText())},
                            {"target", entry(engine::SmallScreen::SmallestTarget(*events))},
                            {"scale", scale / 1000}}.dump();
    return answer.c_str();
}

// For the browser test: the map as a player past the first guides sees it (the window tests'
// fixture does the same), so each of its screens can be opened by a tap. 0 (and nothing done)
// while a scene is on its way: ask again.
extern "C" EMSCRIPTEN_KEEPALIVE int bs_past_the_guides() {
    if (engine::SceneManager::IsTransitioning()) return 0;
    for (int guide = 1; guide <= 4; ++guide) PlayerData::AddCompleteGuideId(guide);
    TutorialManager::SetIsTutoMapDone(true);
    TutorialManager::SetIsTutoShopDone(true);
    TutorialManager::SetIsTutoCollectionEmptyDone(true);
    TutorialManager::SetIsTutoCollectionFirstDone(true);
    TutorialManager::SetIsTutoCollectionTerrariumDone(true);
    TutorialManager::SetIsTutoFightSetupDone(true);
    TutorialManager::SetIsTutoFightSetupTerrariumDone(true);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
    return 1;
}

// Whether the toggle on a single object is on: "on", "off", or "" when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_toggle(const char* name) {
    std::string error;
    engine::GameObject* go = engine::ObjectFinder::FindUnique(name, error);
    const auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
    return toggle ? (toggle->isOn() ? "on" : "off") : "";
}

// The path of the control the keys and the gamepad have the focus on ("" when none).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_focused() {
    static std::string answer;
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* focus = events ? events->navigation().focused() : nullptr;
    answer = focus ? focus->Path() : "";
    return answer.c_str();
}

// The language the game shows ("English", "ChineseSimplified", ...).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_language() {
    static std::string name;
    name = EnumToString(LocalInit::language());
    return name.c_str();
}

int main() {
    bs_web_init_state();
    // Every line goes to the browser's console at its own level, so an error is seen as one.
    engine::Log::SetEcho(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        bs_web_console(line.level == engine::LogLevel::Error ? 2 : line.level == engine::LogLevel::Warning ? 1 : 0,
                       line.text.c_str());
    });

    // The data directory is the IndexedDB-backed folder the page mounted before main; every
    // change the game makes durable goes back to IndexedDB at once.
    engine::DataDir::SetPath("/data");
    engine::Storage::SetSyncListener([](const std::filesystem::path&) { bs_web_persist(); });

    std::uint64_t seed = FreshSeed();
    if (auto text = Query("seed")) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(text->c_str(), &end, 10);
        if (!text->empty() && end && *end == '\0') seed = value;
        else engine::Log::Warning("?seed=" + *text + " is not a number; a fresh seed is used");
    }
    engine::Engine::Init(engine::EngineConfig{seed});
    engine::Random::InitState(seed);
    engine::Log::Info("Random seed: " + std::to_string(seed));
    // The placeholder advertisements are for development only; a real host's bridge would hand
    // the SDK its own host.
    DevAdHost::SetEnabled(Query("dev-ads").has_value());

    auto platform = engine::MakeWebPlatform();
    if (!platform) return 1;
    g_platform = static_cast<engine::WebPlatform*>(platform.get());
    engine::SetPlatform(std::move(platform));
    if (auto lang = Query("lang")) {
        if (*lang == "zh" || *lang == "en") LocalInit::OverrideLanguageForRun(*lang == "zh" ? "ChineseSimplified" : "English");
        else engine::Log::Warning("?lang=" + *lang + " is not en or zh; the browser's language is used");
    }

    SceneCatalog::RegisterScenes();
    // ?gallery opens the gallery of widgets, as --gallery does.
    const bool gallery = Query("gallery").has_value();
    if (gallery) engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
    else engine::SceneManager::LoadScene(0);
    // ?cloud=ADDRESS: the cloud save's configuration address (the desktop's BUGSUMMER_CFG_URLS);
    // the choice between two saves shows over any screen.
    if (auto cloud = Query("cloud")) ServerAsk::Single().SetConfigUrls({*cloud});
    if (!gallery) CloudConflictDialog::Place();
    if (Query("autoplay") && !gallery) {
        engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        engine::Log::Info("Autoplay: the bot plays this run");
    }

    static engine::FrameLoop loop(engine::CurrentPlatform());
    g_loop = &loop;
    bs_web_ready();
    // One frame per animation frame; the browser stops them while the tab is hidden.
    emscripten_set_main_loop(&Frame, 0, 1);
    return 0;
}
