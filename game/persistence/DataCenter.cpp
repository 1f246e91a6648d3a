/*
 * Routes whole-text reads and writes to one of two stores, picked on each call by IsWeb: the
 * preference store on web builds, the data directory elsewhere. Encryption sits above that choice,
 * so LoadFileData and SaveFileData convert the text while ReadRaw, ReadRawChecked and MoveAside
 * handle the stored form. The plain settings calls at the end go to the preference store on every
 * platform, so on web a setting and a file of the same name share one entry.
 */
#include "game/persistence/DataCenter.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/Encryption.h"

#ifndef BUGSUMMER_SAVE_KEY_DEFAULT
#define BUGSUMMER_SAVE_KEY_DEFAULT "summerbug25"
#endif

using engine::Log;
using engine::Prefs;

bool DataCenter::IsWeb() {
    // Until a platform is installed this answers false, so earlier calls use the data directory.
    return engine::HasPlatform() && engine::CurrentPlatform().isWeb();
}

std::string DataCenter::EncryptKey() {
    const char* fromEnvironment = std::getenv("BUGSUMMER_SAVE_KEY");
    // A variable set to an empty text counts as unset: an empty key makes AESEncryption return
    // nothing, and SaveFileData would then refuse every encrypted save.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
    return BUGSUMMER_SAVE_KEY_DEFAULT;
}

std::string DataCenter::FullPath(std::string_view fileName) {
    if (IsWeb()) return std::string(fileName);
    return (engine::DataDir::Path() / std::string(fileName)).string();
}

std::optional<std::string> DataCenter::ReadRaw(std::string_view fileName) {
    if (IsWeb()) {
        if (!Prefs::HasKey(fileName)) return std::nullopt;
        return Prefs::GetString(fileName);
    }
    return engine::DataDir::storage().ReadAll(fileName);
}

engine::Storage::ReadResult DataCenter::ReadRawChecked(std::string_view fileName) {
    if (IsWeb()) {
        engine::Storage::ReadResult result;
        if (!Prefs::HasKey(fileName)) return result;
        result.status = engine::Storage::ReadResult::Status::Read;
        result.contents = Prefs::GetString(fileName);
        return result;
    }
    return engine::DataDir::storage().Read(fileName);
}

std::string DataCenter::LoadFileData(std::string_view fileName, bool isEncrypt) {
    Log::Info(FullPath(fileName));
    auto text = ReadRaw(fileName);
    // A missing file and a failed decryption both end as an empty text here; ReadRawChecked with
    // Encryption::TryAESDecryption keeps them apart.
    if (!text) return {};
    return isEncrypt ? Encryption::AESDecryption(*text, EncryptKey()) : *text;
}

bool DataCenter::SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt) {
    std::string text = isEncrypt ? Encryption::AESEncryption(data, EncryptKey()) : std::string(data);
    // The cipher reports failure as an empty text, which is only legitimate for empty data.
    // Returning before either store is touched keeps the previous save from being replaced by
    // nothing.
    if (isEncrypt && text.empty() && !data.empty()) {
        Log::Error("保存失败: 无法加密 " + std::string(fileName));
        return false;
    }
    if (IsWeb()) {
        Prefs::SetString(fileName, text);
        return Prefs::Save();
    }
    return engine::DataDir::storage().WriteAll(fileName, text);
}

bool DataCenter::IsFileExist(std::string_view fileName) {
    if (IsWeb()) return Prefs::HasKey(fileName);
    return engine::DataDir::storage().Exists(fileName);
}

void DataCenter::CopyFile(std::string_view, std::string_view) {}

void DataCenter::DeleteFile(std::string_view fileName) {
    if (IsWeb()) return;
    auto storage = engine::DataDir::storage();
    if (storage.Exists(fileName)) storage.Delete(fileName);
}

std::optional<std::string> DataCenter::MoveAside(std::string_view fileName) {
    if (!IsWeb()) return engine::DataDir::storage().MoveAside(fileName);
    // The preference store has no rename: copy the value under a stamped key, then drop the old key.
    if (!Prefs::HasKey(fileName)) return std::nullopt;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string(fileName) + ".damaged-" + stamp;
    std::string name = base;
    // A second damaged file within the same second finds the plain stamped name taken and gets
    // "-1", the next one "-2", so earlier copies survive.
    for (int n = 1; Prefs::HasKey(name); ++n) name = base + "-" + std::to_string(n);
    // The copy is set before the old key goes, so the value stays under at least one key
    // throughout.
    Prefs::SetString(name, Prefs::GetString(fileName));
    Prefs::DeleteKey(fileName);
    Prefs::Save();
    return name;
}

void DataCenter::SetInt(std::string_view name, int value) { Prefs::SetInt(name, value); }
int DataCenter::GetInt(std::string_view name, int deft) { return Prefs::GetInt(name, deft); }
void DataCenter::SetString(std::string_view name, std::string_view value) { Prefs::SetString(name, value); }
std::string DataCenter::GetString(std::string_view name, std::string_view deft) {
    return Prefs::GetString(name, deft);
}
void DataCenter::SetFloat(std::string_view name, float value) { Prefs::SetFloat(name, value); }
float DataCenter::GetFloat(std::string_view name, float deft) { return Prefs::GetFloat(name, deft); }
void DataCenter::SetBool(std::string_view name, bool value) { Prefs::SetInt(name, value ? 1 : 0); }
// A missing name falls back to 0 and reads false, as does a stored 2.
bool DataCenter::GetBool(std::string_view name) { return Prefs::GetInt(name, 0) == 1; }
bool DataCenter::HasKey(std::string_view name) { return Prefs::HasKey(name); }
void DataCenter::DeleteKey(std::string_view name) { Prefs::DeleteKey(name); }
bool DataCenter::Save() { return Prefs::Save(); }
