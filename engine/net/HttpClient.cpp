/*
 * Checks addresses and holds the one client the process shares. The slot is a function-local
 * static, built on first use, and one mutex covers both creating and replacing the client, so two
 * threads cannot each create one.
 */
#include "engine/net/HttpClient.h"

#include <cctype>
#include <mutex>

namespace engine::net {

namespace {
std::mutex& ClientLock() {
    static std::mutex lock;
    return lock;
}
std::unique_ptr<HttpClient>& ClientSlot() {
    static std::unique_ptr<HttpClient> client;
    return client;
}
// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool IsHttpAddress(const std::string& url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else return false;
    if (hostStart >= url.size()) return false;
    char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no spaces or controls
    return true;
}

HttpClient& DefaultHttpClient() {
    std::lock_guard<std::mutex> guard(ClientLock());
    auto& slot = ClientSlot();
    if (!slot) slot = CreatePlatformHttpClient();
    return *slot;
}

// The previous client is destroyed here with the lock held, so references to it from
// DefaultHttpClient end with this call.
void SetHttpClient(std::unique_ptr<HttpClient> client) {
    std::lock_guard<std::mutex> guard(ClientLock());
    ClientSlot() = std::move(client);
}

}  // namespace engine::net
