/*
 * Mirrors the main save to a data server and settles which copy wins when the two differ. The save
 * writer's hook puts each durable save, as text with its hash, into the locked Shared part; Update
 * takes it from there, signs it and sends it, one upload at a time. Before that, CheckAtStart
 * fetches the cloud copy and asks for a fresh local save, and Decide compares both with the hash
 * last agreed on. A clash waits in the Conflict state for Choose. Local has no lock, so it belongs
 * to the thread that runs Update.
 */
#include "game/server/CloudSave.h"

#include <chrono>
#include <map>
#include <ctime>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SaveMigration.h"
#include "game/persistence/SaveWriter.h"
#include "game/server/HttpManager.h"
#include "game/server/ServerAsk.h"

namespace {

using State = CloudSave::State;
using Summary = CloudSave::Summary;

// A save as text, ready to go up or to be compared.
struct Copy {
    std::string text;
    std::string hash;  // MD5 of the text
    Summary summary;
};

// The cloud copy as fetched: parsed on the HTTP thread.
struct CloudCopy {
    bool ok = false;        // a data record with ret 0 came back
    // Stays -1 when no readable answer came, which sets that case apart from a code sent by the
    // server.
    int ret = -1;
    Copy copy;
    std::shared_ptr<MainSaveData> record;  // the parsed save (null when empty or unreadable)
    std::string readError;
};

// A signed upload, built off the main thread.
struct SignedUpload {
    std::string body;
    std::map<std::string, std::string> headers;
    std::string hash;
};

// The meeting point of the save writer's thread and the frame: hold `lock` for each access to the
// other fields.
struct Shared {
    std::mutex lock;
    bool collecting = false;          // the writer's hook keeps saves (the setting is on)
    // A later save replaces one still waiting, so a slow server gets the latest state and not a
    // queue of old ones.
    std::optional<Copy> pending;      // the newest durable save not sent yet
    std::uint64_t savesSeen = 0;      // durable saves handed over so far
};

struct Local {
    State state = State::Off;
    bool installed = false;
    // Set before the server answers, so the frames in between do not start a second check.
    bool checkStarted = false;        // the check at start ran in this run
    bool uploading = false;
    std::future<SignedUpload> signing;
    bool hasSigning = false;
    // The check: the cloud copy and the local save, compared once both are in.
    std::shared_ptr<CloudCopy> cloud;
    bool cloudIn = false;
    // Saves counted before the check are too old to compare: if 3 were seen at its start, only the
    // fourth or a later one will do.
    std::uint64_t localAfter = 0;     // the check waits for a durable save numbered above this
    std::optional<Copy> local;
    int uploads = 0;
    std::string lastCopy;
};

Shared& Sh() {
    static Shared shared;
    return shared;
}
Local& L() {
    static Local local;
    return local;
}

const engine::ResetHandler kReset([] { CloudSave::ResetState(); });

// Setting the same state again does nothing, so the log gets one line per real change.
void SetState(State state) {
    if (L().state == state) return;
    L().state = state;
    engine::Log::Info(std::string("CloudSave: ") + CloudSave::StateKey());
}

std::string Md5(const std::string& text) { return engine::crypto::Md5Hex(text); }

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Keeps a copy the player did not choose next to the save, encrypted like it.
void KeepAside(const std::string& text, const char* kind) {
    if (text.empty()) return;
    const std::string name = std::string(SaveManager::MAIN_SAVE_FILE) + "." + kind + "-" + Stamp();
    if (DataCenter::SaveFileData(name, text, true)) {
        engine::Log::Info("CloudSave: the copy not chosen is kept as " + name);
        L().lastCopy = name;
    } else engine::Log::Error("CloudSave: the copy not chosen could not be kept as " + name);
}

void SetCollecting(bool on) {
    std::lock_guard guard(Sh().lock);
    Sh().collecting = on;
    // The waiting save goes too, under the same lock, so turning the cloud on later does not send
    // an old one.
    if (!on) Sh().pending.reset();
}

// Finds the data server, then runs `then` (or `fail`).
void WithServer(std::function<void()> then, std::function<void()> fail) {
    ServerAsk& server = ServerAsk::Single();
    // With the address known, `then` runs before this function returns; otherwise it runs later,
    // from the answer. Callers therefore set their own state first.
    if (!server.ApiUrl().empty()) return then();
    server.GetConfigUrl(
        [then, fail] {
            if (ServerAsk::Single().UseAccountServer()) then();
            else {
                engine::Log::Error("CloudSave: the configuration names no data server");
                fail();
            }
        },
        [fail](const std::string&) { fail(); });
}

void Synced(const std::string& hash) {
    // The hash of the last text both sides held. It is written out at once, because after a
    // restart Decide needs it to tell which side has moved.
    engine::Prefs::SetString(CloudSave::PREF_SYNCED, hash);
    engine::Prefs::Save();
}

void FetchCloud();
void Decide();

}  // namespace

bool CloudSave::Available() { return !ServerAsk::Single().cfgUrls.empty() && ServerAsk::Single().SERVER_OPEN; }

// The player's setting alone is not enough: without a configured, open server the cloud counts as
// off, and the setting itself stays as it was.
bool CloudSave::IsOn() { return Available() && engine::Prefs::GetInt(PREF_ON, 0) == 1; }

State CloudSave::CurrentState() { return L().state; }

const char* CloudSave::StateKey() {
    switch (L().state) {
        case State::Off: return "cloud_state_off";
        case State::Starting: return "cloud_state_starting";
        case State::Checking: return "cloud_state_checking";
        case State::Conflict: return "cloud_state_conflict";
        case State::On: return "cloud_state_on";
        case State::Failed: return "cloud_state_failed";
    }
    return "cloud_state_off";
}

Summary CloudSave::SummaryOf(const MainSaveData& record) {
    Summary summary;
    summary.day = record.PlayerSaveData.Day;
    summary.coins = record.PlayerSaveData.Money;
    summary.bugs = static_cast<int>(record.CollectionManagerSaveData.Bugs.size());
    summary.empty = false;
    return summary;
}

void CloudSave::OnDurableSave(const MainSaveData& record) {
    {
        std::lock_guard guard(Sh().lock);
        if (!Sh().collecting) return;
    }
    // The text, its hash and summary are made here, on the writer's thread.
    Copy copy;
    copy.text = SaveJson::Dump(record);
    copy.hash = Md5(copy.text);
    copy.summary = SummaryOf(record);
    std::lock_guard guard(Sh().lock);
    // Dumping and hashing ran without the lock, so the frame did not have to wait for them.
    // Collecting may have been switched off meanwhile, hence the second look.
    if (!Sh().collecting) return;
    Sh().pending = std::move(copy);
    ++Sh().savesSeen;
}

void CloudSave::Install() {
    // A second phase hook would run Update twice in a frame.
    if (L().installed) return;
    L().installed = true;
    SaveWriter::SetDurableSaveHook([](const MainSaveData& record) { CloudSave::OnDurableSave(record); });
    engine::Engine::AddPhaseHook(engine::Engine::Phase::Input, [] { CloudSave::Update(); });
}

void CloudSave::TurnOn(std::function<void(bool)> done) {
    if (!Available()) {
        if (done) done(false);
        return;
    }
    Install();
    SetState(State::Starting);
    WithServer(
        [done] {
            ServerAsk& server = ServerAsk::Single();
            // Runs once an account is loaded or created. The setting is stored here and not
            // earlier, so a start that fails before this leaves it untouched.
            auto ready = [done] {
                engine::Prefs::SetInt(PREF_ON, 1);
                engine::Prefs::Save();
                L().checkStarted = false;
                // Before the save is loaded the check waits: the frame starts it once it is.
                SetState(State::Off);
                CheckAtStart();
                if (done) done(true);
            };
            if (server.HasAccount() || server.LoadAccount()) return ready();
            server.CreateAccount([ready](const std::string&, const std::string&) { ready(); },
                                 [done](const std::string&) {
                                     SetState(State::Failed);
                                     if (done) done(false);
                                 });
        },
        [done] {
            SetState(State::Failed);
            if (done) done(false);
        });
}

void CloudSave::TurnOff() {
    engine::Prefs::SetInt(PREF_ON, 0);
    engine::Prefs::Save();
    SetCollecting(false);
    L().cloud.reset();
    L().local.reset();
    // Leaving Checking also makes a fetch that is still under way drop its answer.
    SetState(State::Off);
}

void CloudSave::CheckAtStart() {
    // Update comes here each frame while the state is Off, so this returns quietly until the save
    // is loaded.
    if (!IsOn() || L().checkStarted || !SaveManager::IsSaveLoaded()) return;
    Install();
    L().checkStarted = true;
    SetState(State::Checking);
    WithServer(
        [] {
            ServerAsk& server = ServerAsk::Single();
            if (!server.HasAccount() && !server.LoadAccount()) {
                engine::Log::Warning("CloudSave: on, but no account is kept");
                SetState(State::Failed);
                return;
            }
            // The local side is the save as it is now, made durable: the writer hands it over.
            SetCollecting(true);
            {
                std::lock_guard guard(Sh().lock);
                // Taken after collecting begins and before the save is asked for. Taken later,
                // that save could already be counted, and the check would wait for another one.
                L().localAfter = Sh().savesSeen;
            }
            L().local.reset();
            if (!SaveManager::SaveMain(false)) {
                engine::Log::Warning("CloudSave: the local save cannot be written now; the check waits");
                SetState(State::Failed);
                return;
            }
            FetchCloud();
        },
        [] { SetState(State::Failed); });
}

void CloudSave::Retry() {
    if (L().state != State::Failed || !IsOn()) return;
    // Clearing this lets CheckAtStart pass again; the Off state below lets Update start the check
    // if the save is not loaded at this moment.
    L().checkStarted = false;
    SetState(State::Off);
    CheckAtStart();
}

namespace {

void FetchCloud() {
    ServerAsk& server = ServerAsk::Single();
    L().cloud.reset();
    L().cloudIn = false;
    // Shared by the callbacks: `prepare` fills it, and onComplete reads it and passes it on to
    // L().
    auto cloud = std::make_shared<CloudCopy>();
    HttpManager::HttpBase http;
    http.url = server.ApiUrl() + "?cmd=TCget";
    http.httpType = HttpManager::HttpType::POST;
    http.headers = ServerAsk::SignedHeaders(server.Account(), server.Secret(), "TCget", "");
    http.timeout = server.timeoutSeconds;
    // Parsed on the HTTP client's thread: the answer and the save in it can be megabytes.
    http.prepare = [cloud](engine::net::HttpResult& result) {
        if (!result.ok) return;
        std::optional<ServerAsk::RspUserData> response = ServerAsk::ParseUserData(result.body);
        if (!response) return;
        cloud->ret = response->ret;
        if (response->ret != 0) return;
        cloud->ok = true;
        // The save text lives on in the parsed response, so the raw answer, about as large again,
        // is dropped here.
        result.body.clear();
        // An empty message with ret 0 is a good answer: the account has no cloud save yet. `ok` is
        // already set, so the check goes on.
        if (response->msg.empty()) return;
        cloud->copy.text = std::move(response->msg);
        // Hashed as received, before any migration, because it is compared with the hash of a text
        // that was uploaded.
        cloud->copy.hash = Md5(cloud->copy.text);
        auto record = std::make_shared<MainSaveData>();
        if (SaveJson::ReadSaveText(cloud->copy.text, *record, cloud->readError, {.requireSections = true}) ==
            SaveJson::ReadTextResult::Read) {
            // Migration comes first, so the summary shown to the player is read from the record in
            // its current form.
            SaveMigration::Migrate(*record);
            cloud->copy.summary = CloudSave::SummaryOf(*record);
            cloud->record = std::move(record);
        }
    };
    http.onComplete = [cloud](const std::string& text) {
        // An answer can arrive after the cloud was turned off; it is then ignored.
        if (L().state != State::Checking) return;
        if (!cloud->ok) {
            engine::Log::Error("CloudSave: the cloud copy could not be read: ret " + std::to_string(cloud->ret) + " " +
                               engine::Excerpt(text));
            SetState(State::Failed);
            return;
        }
        if (!cloud->copy.text.empty() && !cloud->record) {
            // Never offered, never put over the local save; the local one goes up.
            engine::Log::Error("CloudSave: the cloud copy is not a save (" + cloud->readError + "); it is kept aside");
            KeepAside(cloud->copy.text, "cloud");
            // With its text gone, the copy takes the empty-cloud branch in Decide.
            cloud->copy = Copy{};
        }
        L().cloud = cloud;
        L().cloudIn = true;
    };
    http.onError = [](const std::string& error) {
        engine::Log::Error("CloudSave: " + error);
        if (L().state == State::Checking) SetState(State::Failed);
    };
    HttpManager::Request(std::move(http));
}

// Both copies are in: who takes whose.
void Decide() {
    // These refer into L(), so each branch has to finish with them before it resets the copies.
    const Copy& cloud = L().cloud->copy;
    const Copy& local = *L().local;
    const std::string synced = engine::Prefs::GetString(CloudSave::PREF_SYNCED);
    // Three hashes decide. With A as the last synced: cloud A and local B goes up, cloud B and
    // local A comes down, cloud B and local B only stores B as synced, and cloud B with local C is
    // a conflict.
    if (cloud.text.empty() || cloud.hash == synced) {
        // Nothing there, or the cloud has not moved since the two agreed: this device's save goes up.
        engine::Log::Info(cloud.text.empty() ? "CloudSave: the cloud is empty, this save goes up"
                                             : "CloudSave: the cloud copy is as last synced, this save goes up");
        SetState(State::On);
        // Both sides hold the same text, so the waiting copy need not go up.
        if (cloud.hash == local.hash) {
            std::lock_guard guard(Sh().lock);
            Sh().pending.reset();
        }
        L().cloud.reset();
        return;
    }
    if (cloud.hash == local.hash) {
        engine::Log::Info("CloudSave: the cloud copy and this save are the same");
        Synced(cloud.hash);
        {
            std::lock_guard guard(Sh().lock);
            Sh().pending.reset();
        }
        L().cloud.reset();
        SetState(State::On);
        return;
    }
    if (!synced.empty() && local.hash == synced) {
        // Only the cloud moved on (progress on another device): it comes down; this one is kept aside.
        engine::Log::Info("CloudSave: the cloud copy is newer, it replaces this save");
        // A cloud text that gets this far was parsed, so its record is set and Choose can take the
        // cloud side. Choose also sets the state.
        CloudSave::Choose(true);
        return;
    }
    engine::Log::Info("CloudSave: the cloud copy and this save both changed, the player chooses");
    SetState(State::Conflict);
}

// Can run on a thread of its own, so it takes copies and touches neither L() nor Sh().
SignedUpload Sign(Copy copy, std::string account, std::string secret) {
    SignedUpload upload;
    // The replace handler puts a substitute character where the text is not valid UTF-8; the
    // default handler would throw there.
    upload.body = nlohmann::json({{"data", copy.text}}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The finished body goes into the signed headers, so it must be sent exactly as it is here.
    upload.headers = ServerAsk::SignedHeaders(account, secret, "TCset", upload.body);
    upload.hash = std::move(copy.hash);
    return upload;
}

void Send(SignedUpload upload) {
    ServerAsk& server = ServerAsk::Single();
    HttpManager::HttpBase http;
    http.url = server.ApiUrl() + "?cmd=TCset";
    http.httpType = HttpManager::HttpType::POST;
    http.data = std::move(upload.body);
    http.headers = std::move(upload.headers);
    http.timeout = server.timeoutSeconds;
    // Kept by value for the callback, which can run after `upload` is gone.
    const std::string hash = upload.hash;
    http.onComplete = [hash](const std::string& text) {
        L().uploading = false;
        std::optional<ServerAsk::RspUserData> response = ServerAsk::ParseUserData(text);
        if (response && response->ret == 0) {
            ++L().uploads;
            // Only a text the server accepted becomes the agreed one. After a refusal or an error
            // the old hash stays, and this copy is not queued again; the next durable save takes
            // its place.
            Synced(hash);
            engine::Log::Info("CloudSave: uploaded");
        } else {
            engine::Log::Error("CloudSave: the upload was refused: " + engine::Excerpt(text, 200));
        }
    };
    http.onError = [](const std::string& error) {
        L().uploading = false;
        engine::Log::Warning("CloudSave: the upload failed (" + error + "); the next save tries again");
    };
    HttpManager::Request(std::move(http));
}

}  // namespace

void CloudSave::Update() {
    Local& l = L();
    if (l.state == State::Off && IsOn() && !l.checkStarted) CheckAtStart();
    if (l.state == State::Checking && l.cloudIn && !l.local) {
        std::lock_guard guard(Sh().lock);
        // Copied and not moved: the save stays pending, ready to go up if this device's side wins.
        if (Sh().savesSeen > l.localAfter && Sh().pending) l.local = *Sh().pending;
    }
    // This can set the state to On, and the code below then takes the pending save in the same
    // frame.
    if (l.state == State::Checking && l.cloudIn && l.local) Decide();
    if (l.state != State::On || l.uploading) return;
    if (l.hasSigning) {
        // A wait of zero only asks whether the signing is done, so the frame does not stall on it.
        if (l.signing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        l.hasSigning = false;
        // Set before Send, because the callbacks clear it; in the other order an early callback
        // could leave it true and block later uploads.
        l.uploading = true;
        Send(l.signing.get());
        return;
    }
    std::optional<Copy> next;
    {
        std::lock_guard guard(Sh().lock);
        next = std::move(Sh().pending);
        // Moving out of an optional leaves it holding an emptied value, so it has to be reset as
        // well.
        Sh().pending.reset();
    }
    if (!next) return;
    if (next->hash == engine::Prefs::GetString(PREF_SYNCED)) return;  // the cloud has it already
    ServerAsk& server = ServerAsk::Single();
#ifdef __EMSCRIPTEN__
    // Signed within the frame, without a thread, so the signing step is skipped and the upload
    // starts at once.
    l.uploading = true;
    Send(Sign(std::move(*next), server.Account(), server.Secret()));
#else
    // The account and secret are copied into the task, so a later change to them does not touch a
    // signing under way.
    l.signing = std::async(std::launch::async, Sign, std::move(*next), server.Account(), server.Secret());
    l.hasSigning = true;
#endif
}

// The last value given to `done` is the result: 0 with a code and its expiry, -1 when no server or
// no kept account was found, otherwise the code the server answered with.
void CloudSave::MakeLinkCode(std::function<void(const std::string&, std::int64_t, int)> done) {
    WithServer(
        [done] {
            ServerAsk& server = ServerAsk::Single();
            if (!server.HasAccount() && !server.LoadAccount()) {
                if (done) done("", 0, -1);
                return;
            }
            server.MakeLinkCode([done](const std::string& code, std::int64_t expires) { if (done) done(code, expires, 0); },
                                [done](int ret, const std::string&) { if (done) done("", 0, ret); });
        },
        [done] { if (done) done("", 0, -1); });
}

void CloudSave::Join(const std::string& code, std::function<void(int)> done) {
    if (!Available()) {
        if (done) done(-1);
        return;
    }
    Install();
    WithServer(
        [code, done] {
            ServerAsk::Single().RedeemLinkCode(
                code,
                [done](const std::string&) {
                    engine::Prefs::SetInt(PREF_ON, 1);
                    // A new account on this device: nothing was agreed with it yet.
                    engine::Prefs::DeleteKey(PREF_SYNCED);
                    engine::Prefs::Save();
                    // The check may already have run for the former account, so it is allowed once
                    // more.
                    L().checkStarted = false;
                    L().state = State::Off;
                    CheckAtStart();
                    if (done) done(0);
                },
                [done](int ret, const std::string&) { if (done) done(ret); });
        },
        [done] { if (done) done(-1); });
}

// Gives a default summary while that copy is not in, so a screen can ask in any state.
Summary CloudSave::LocalSummary() { return L().local ? L().local->summary : Summary{}; }
Summary CloudSave::CloudSummary() { return L().cloud ? L().cloud->copy.summary : Summary{}; }

void CloudSave::Choose(bool keepCloud) {
    Local& l = L();
    // Both copies are needed. The first choice clears them, so a second call does nothing.
    if (!l.cloud || !l.local) return;
    // Asking for the cloud copy without a parsed record falls through to keeping this device's
    // save.
    if (keepCloud && l.cloud->record) {
        KeepAside(l.local->text, "local");
        {
            // The save put in place is the cloud's: nothing of the old one goes up.
            std::lock_guard guard(Sh().lock);
            Sh().pending.reset();
        }
        const std::string hash = l.cloud->copy.hash;
        // Stored before the replacement: if the new save comes back through the hook with the same
        // text, Update finds its hash already synced and sends nothing.
        Synced(hash);
        SaveManager::ReplaceMainSave(*l.cloud->record);
        engine::Log::Info("CloudSave: the cloud copy is in place");
    } else {
        KeepAside(l.cloud->copy.text, "cloud");
        std::lock_guard guard(Sh().lock);
        // This device's save goes up, unless a newer one is waiting already.
        if (!Sh().pending) Sh().pending = *l.local;
        engine::Log::Info("CloudSave: this device's save is kept and goes up");
    }
    l.cloud.reset();
    l.local.reset();
    SetState(State::On);
}

int CloudSave::Uploads() { return L().uploads; }

const std::string& CloudSave::LastCopyKept() { return L().lastCopy; }

void CloudSave::ResetState() {
    // Lets the signing task end before its future is replaced; its result is dropped.
    if (L().hasSigning) L().signing.wait();
    // A reset of the engine drops its frame hooks: Install puts them back.
    L() = Local{};
    std::lock_guard guard(Sh().lock);
    // The count of saves seen is left alone, since a check compares it only with the mark it took
    // itself.
    Sh().collecting = false;
    Sh().pending.reset();
}
