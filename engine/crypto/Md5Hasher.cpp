/*
 * Wraps a libcrypto MD5 context behind a pointer, with one flag that is set when initialisation
 * succeeds and cleared by the first failure or by finishing, so later calls do nothing.
 */
#include "engine/crypto/Md5Hasher.h"

#include <openssl/evp.h>

#include <array>

#include "engine/crypto/Crypto.h"

namespace engine::crypto {

struct Md5Hasher::State {
    struct Free {
        void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> ctx;
    bool ok = false;
};

Md5Hasher::Md5Hasher() : _state(std::make_unique<State>()) {
    _state->ctx.reset(EVP_MD_CTX_new());
    _state->ok = _state->ctx && EVP_DigestInit_ex(_state->ctx.get(), EVP_md5(), nullptr) == 1;
}

// Defaulted here because unique_ptr can only destroy State where the type is complete.
Md5Hasher::~Md5Hasher() = default;
Md5Hasher::Md5Hasher(Md5Hasher&&) noexcept = default;
Md5Hasher& Md5Hasher::operator=(Md5Hasher&&) noexcept = default;

bool Md5Hasher::Update(std::string_view bytes) {
    // A moved-from hasher has a null _state and answers like a finished one.
    if (!_state || !_state->ok) return false;
    if (!bytes.empty() && EVP_DigestUpdate(_state->ctx.get(), bytes.data(), bytes.size()) != 1) _state->ok = false;
    return _state->ok;
}

std::optional<std::string> Md5Hasher::FinishHex() {
    if (!_state || !_state->ok) return std::nullopt;
    // Cleared before finalising, so a second call returns nothing instead of reusing a finalised
    // context.
    _state->ok = false;
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_state->ctx.get(), out.data(), &length) != 1) return std::nullopt;
    return ToHex(Bytes(out.begin(), out.begin() + length));
}

}  // namespace engine::crypto
