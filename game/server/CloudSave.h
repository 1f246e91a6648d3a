#pragma once
// The player's cloud save: the "Cloud save" setting, the upload of every durable save, the check
// of the cloud copy at start, link codes for a second device and the choice when the two copies
// differ. Offered only when a configuration address is set (ServerAsk's BUGSUMMER_CFG_URLS).
//
// - Turning it on makes an account on the service (its own secret, kept in the preferences) or
//   uses the one kept there.
// - Each save that reached the disk is handed over on the save writer's thread, turned into the
//   upload there, and sent from the main thread one at a time: saves made while one is on its way
//   wait in one slot where the newest replaces an older one. The body is signed on a thread of its
//   own, so no frame waits for a big save.
// - At start (and after linking) the cloud copy is fetched and parsed off the main thread and
//   compared with the local save by their MD5s and the last copy both sides agreed on
//   (preference "CloudSyncedHash"): the side that did not change since takes the other's; when
//   both changed the player chooses, and the copy not chosen is kept in the save folder as
//   "<main save>.cloud-<time>" or "<main save>.local-<time>" (encrypted like the save).
// Nothing secret is logged.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct MainSaveData;

class CloudSave {
public:
    static constexpr const char* PREF_ON = "CloudSaveOn";
    static constexpr const char* PREF_SYNCED = "CloudSyncedHash";

    enum class State {
        Off,        // not turned on (or not offered)
        Starting,   // finding the service, making or linking the account
        Checking,   // comparing the cloud copy with the local save; uploads wait
        Conflict,   // both changed: the player chooses
        On,         // in step; uploads follow each save
        Failed,     // the service could not be reached or refused; uploads wait for the next try
    };

    struct Summary {
        int day = 0;
        int coins = 0;
        int bugs = 0;
        bool empty = true;  // no save there
    };

    // Offered at all: a configuration address is set.
    static bool Available();
    // The player turned it on (and an account is kept).
    static bool IsOn();
    static State CurrentState();
    // The language-table key that tells the state ("cloud_state_...").
    static const char* StateKey();

    // Turns it on: finds the service, makes the account when none is kept, then checks the cloud
    // copy. `done` gets whether the account is there.
    static void TurnOn(std::function<void(bool ok)> done = {});
    // Stops uploading (the account stays kept, so turning on again uses it).
    static void TurnOff();
    // Checks the cloud copy now when it is on (the program calls this once the save is loaded).
    static void CheckAtStart();
    // After a failure (the service could not be reached), checks again from the start.
    static void Retry();

    // A link code for a second device: `done` gets it ("" on failure) and its end in Unix ms.
    static void MakeLinkCode(std::function<void(const std::string& code, std::int64_t expiresMs, int ret)> done);
    // Joins the account of a code typed here; then the cloud copy is checked (a conflict is
    // offered when both have progress). `done` gets the service's ret (0 linked).
    static void Join(const std::string& code, std::function<void(int ret)> done);

    // The two copies while a choice is open.
    static Summary LocalSummary();
    static Summary CloudSummary();
    // The player's choice: true keeps the cloud copy (the local save is kept aside and replaced),
    // false keeps this device's (the cloud copy is kept aside and replaced by an upload).
    static void Choose(bool keepCloud);

    // Called by the save writer for every save that reached the disk (any thread).
    static void OnDurableSave(const MainSaveData& record);
    // Runs once a frame (installed by Install).
    static void Update();
    // Installs the durable-save hook and the frame hook (once per process).
    static void Install();

    // The name of the last copy kept aside in this run ("" when none).
    static const std::string& LastCopyKept();
    // Uploads finished since start (tests).
    static int Uploads();
    static void ResetState();

    // The summary of a record.
    static Summary SummaryOf(const MainSaveData& record);
};
