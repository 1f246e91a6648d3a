#pragma once
// The background writer of the save files. The main thread hands it a snapshot of the record;
// the writer encodes, encrypts and replaces the files atomically, so a save never costs a frame.
//
// Requests coalesce: while one is being written, newer ones wait in a single slot where the
// newest snapshot replaces an older one (the files it asked for are kept: a backup asked by an
// older request is written with the newer snapshot). Nothing is lost at exit: Flush() and the
// destructor wait until the slot is empty. Writes happen in the order they were asked for.
//
// The writer never logs (the log belongs to the main thread): failures wait in a list that the
// main thread takes with TakeFailures().
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Storage.h"
#include "game/persistence/MainSaveData.h"

class SaveWriter {
public:
    struct Request {
        std::shared_ptr<const MainSaveData> record;
        engine::Storage storage{""};
        std::string key;                 // the cipher key, read on the main thread
        std::vector<std::string> files;  // the files that get this record, main file first
        // Progress the player made: its finished write is counted (DurableWrites). A request that
        // replaces a waiting durable one is durable too.
        bool durable = false;
    };

    SaveWriter() = default;
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(Request request);
    // Returns once every request handed in so far is on disk (or has failed).
    void Flush();
    // Whether a write is under way or waiting.
    bool Busy();
    // Hands a record the main thread no longer needs to the writer, which frees it: freeing a
    // big collection costs as much as copying it.
    void Dispose(std::shared_ptr<const MainSaveData> record);
    // A record the writer is done with and nobody else holds, kept instead of freed so that the
    // next snapshot can fill its bug list in place (null when there is none). Every record handed
    // in must have been made as a non-const MainSaveData: the caller may change the one it takes.
    std::shared_ptr<MainSaveData> TakeSpare();
    // Failures since the last call, oldest first: one line each, for the log.
    std::vector<std::string> TakeFailures();
    // Whether the last finished write went wrong (cleared by the next one that succeeds).
    bool LastWriteFailed();
    // The errno value of the last finished write's first failure (ENOSPC, EACCES); 0 when it
    // worked, -1 when it failed without one (the encryption).
    int LastErrorCode();
    // How many durable requests have been written without a failure so far.
    int DurableWrites();

    // ---- durable save finished --------------------------------------------------------------
    // The one place that learns a save reached the disk: the hook runs after a record was written
    // to every file it asked for, on the writer's thread (the browser's store calls it from the
    // main thread). The cloud copy uploads from here. One hook for the process; empty: none.
    using DurableSaveHook = std::function<void(const MainSaveData&)>;
    static void SetDurableSaveHook(DurableSaveHook hook);
    static void RunDurableSaveHook(const MainSaveData& record);

    // Encodes and encrypts a record as the save files hold it; "" when encryption failed.
    static std::string Encode(const MainSaveData& record, const std::string& key);
    // Writes one request now, on this thread; the failure lines go to `failures`.
    static bool WriteNow(const Request& request, std::vector<std::string>& failures, int* errorCode = nullptr);

private:
    void Run();
    // Drops the writer's hold on a record, keeping it as the spare when it was the last one.
    void Release(std::shared_ptr<const MainSaveData> record);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::unique_ptr<Request> _pending;
    std::vector<std::shared_ptr<const MainSaveData>> _discard;
    std::shared_ptr<MainSaveData> _spare;
    bool _busy = false;
    bool _stop = false;
    bool _lastFailed = false;
    int _lastCode = 0;
    int _durableWrites = 0;
    std::vector<std::string> _failures;
    std::thread _thread;
};
