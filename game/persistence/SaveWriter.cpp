#include "game/persistence/SaveWriter.h"

#include <algorithm>

#include "game/persistence/Encryption.h"
#include "game/persistence/SaveJson.h"

SaveWriter::~SaveWriter() {
    {
        std::unique_lock lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SaveWriter::Dispose(std::shared_ptr<const MainSaveData> record) {
    if (!record) return;
    std::unique_lock lock(_mutex);
    if (!_thread.joinable()) return;  // no writer yet: freed here
    _discard.push_back(std::move(record));
}

std::shared_ptr<MainSaveData> SaveWriter::TakeSpare() {
    std::unique_lock lock(_mutex);
    return std::exchange(_spare, {});
}

void SaveWriter::Release(std::shared_ptr<const MainSaveData> record) {
    // Called without the lock. A count of one cannot rise again (only an owner can copy it), and
    // every other owner let go before handing the record in under the lock.
    if (!record || record.use_count() != 1) return;
    std::unique_lock lock(_mutex);
    if (!_spare) _spare = std::const_pointer_cast<MainSaveData>(std::move(record));
    // else: freed here, on the writer thread, once the lock is gone
    lock.unlock();
}

void SaveWriter::Submit(Request request) {
    {
        std::unique_lock lock(_mutex);
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        if (_pending) {
            // The newer snapshot wins; the files the older request asked for still get written,
            // and a request for another directory keeps its place.
            if (_pending->storage.directory() == request.storage.directory()) {
                request.durable = request.durable || _pending->durable;
                for (std::string& file : _pending->files)
                    if (std::find(request.files.begin(), request.files.end(), file) == request.files.end())
                        request.files.push_back(std::move(file));
            } else {
                _idle.wait(lock, [&] { return !_pending; });
            }
        }
        if (_pending) _discard.push_back(std::move(_pending->record));  // freed by the writer
        _pending = std::make_unique<Request>(std::move(request));
    }
    _wake.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return !_pending && !_busy; });
}

bool SaveWriter::Busy() {
    std::unique_lock lock(_mutex);
    return _pending || _busy;
}

std::vector<std::string> SaveWriter::TakeFailures() {
    std::unique_lock lock(_mutex);
    return std::exchange(_failures, {});
}

bool SaveWriter::LastWriteFailed() {
    std::unique_lock lock(_mutex);
    return _lastFailed;
}

int SaveWriter::LastErrorCode() {
    std::unique_lock lock(_mutex);
    return _lastCode;
}

namespace {
std::mutex gHookLock;
std::shared_ptr<const SaveWriter::DurableSaveHook> gDurableHook;
}  // namespace

void SaveWriter::SetDurableSaveHook(DurableSaveHook hook) {
    std::lock_guard guard(gHookLock);
    gDurableHook = hook ? std::make_shared<const DurableSaveHook>(std::move(hook)) : nullptr;
}

void SaveWriter::RunDurableSaveHook(const MainSaveData& record) {
    std::shared_ptr<const DurableSaveHook> hook;
    {
        std::lock_guard guard(gHookLock);
        hook = gDurableHook;
    }
    if (hook) (*hook)(record);
}

int SaveWriter::DurableWrites() {
    std::unique_lock lock(_mutex);
    return _durableWrites;
}

std::string SaveWriter::Encode(const MainSaveData& record, const std::string& key) {
    return Encryption::AESEncryption(SaveJson::Dump(record), key);
}

bool SaveWriter::WriteNow(const Request& request, std::vector<std::string>& failures, int* errorCode) {
    if (errorCode) *errorCode = 0;
    const std::string encrypted = Encode(*request.record, request.key);
    if (encrypted.empty()) {
        failures.push_back("保存失败: 无法加密存档");
        if (errorCode) *errorCode = -1;
        return false;
    }
    bool ok = true;
    for (const std::string& file : request.files) {
        std::string error;
        int code = 0;
        if (!request.storage.WriteAll(file, encrypted, error, code)) {
            failures.push_back(std::move(error));
            if (ok && errorCode) *errorCode = code != 0 ? code : -1;
            ok = false;
        }
    }
    return ok;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stop || _pending || !_discard.empty(); });
        std::vector<std::shared_ptr<const MainSaveData>> discard = std::exchange(_discard, {});
        if (!_pending) {
            lock.unlock();
            for (auto& record : discard) Release(std::move(record));
            discard.clear();
            lock.lock();
            if (_stop && !_pending) return;  // stopping with nothing left to write
            continue;
        }
        std::unique_ptr<Request> request = std::move(_pending);
        _busy = true;
        _idle.notify_all();  // a request for another directory may take the slot now
        lock.unlock();
        for (auto& record : discard) Release(std::move(record));
        discard.clear();
        std::vector<std::string> failures;
        int code = 0;
        const bool ok = WriteNow(*request, failures, &code);
        if (ok) RunDurableSaveHook(*request->record);
        const bool durable = request->durable;
        Release(std::move(request->record));  // freed (or kept as the spare) off the main thread
        request.reset();
        lock.lock();
        _busy = false;
        _lastFailed = !ok;
        _lastCode = code;
        if (ok && durable) ++_durableWrites;
        for (std::string& failure : failures) _failures.push_back(std::move(failure));
        _idle.notify_all();
    }
}
