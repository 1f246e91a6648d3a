// The cloud save in the page, for the browser test: what the player does in the settings (turn it
// on, link with a code, choose between two saves) and what the game holds, through the same
// CloudSave calls the panel makes. bs_cloud_state answers one line of "name=value" fields.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/storage/Prefs.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/server/CloudSave.h"

namespace {
int g_joined = -2;
std::string g_code;
int g_codeRet = -2;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bs_cloud_join(const char* code) {
    g_joined = -2;
    CloudSave::Join(code, [](int ret) { g_joined = ret; });
}

extern "C" EMSCRIPTEN_KEEPALIVE void bs_cloud_make_code() {
    g_code.clear();
    g_codeRet = -2;
    CloudSave::MakeLinkCode([](const std::string& code, std::int64_t, int ret) {
        g_code = code;
        g_codeRet = ret;
    });
}

extern "C" EMSCRIPTEN_KEEPALIVE void bs_cloud_choose(int keepCloud) { CloudSave::Choose(keepCloud != 0); }

// Changes the coins as the game does (which saves).
extern "C" EMSCRIPTEN_KEEPALIVE void bs_cloud_set_money(int money) {
    if (SaveManager::IsSaveLoaded()) PlayerData::ChangeMoney(money - PlayerData::Money(), true);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_cloud_state() {
    static std::string out;
    const CloudSave::Summary local = CloudSave::LocalSummary(), cloud = CloudSave::CloudSummary();
    out = std::string("state=") + CloudSave::StateKey() + " available=" + (CloudSave::Available() ? "1" : "0") +
          " loaded=" + (SaveManager::IsSaveLoaded() ? "1" : "0") +
          " money=" + std::to_string(SaveManager::IsSaveLoaded() ? PlayerData::Money() : -1) +
          " uploads=" + std::to_string(CloudSave::Uploads()) + " joined=" + std::to_string(g_joined) +
          " code=" + (g_code.empty() ? "-" : g_code) + " codeRet=" + std::to_string(g_codeRet) +
          " localCoins=" + std::to_string(local.coins) + " cloudCoins=" + std::to_string(cloud.coins) +
          " localDay=" + std::to_string(local.day) + " cloudDay=" + std::to_string(cloud.day) +
          " copyKept=" + (!CloudSave::LastCopyKept().empty() && engine::Prefs::HasKey(CloudSave::LastCopyKept()) ? "1" : "0");
    return out.c_str();
}
