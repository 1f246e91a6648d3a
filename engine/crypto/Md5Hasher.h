#pragma once
// MD5 over data fed in pieces, so a large file can be hashed as it is read instead of being
// loaded whole first.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

class Md5Hasher {
public:
    Md5Hasher();
    ~Md5Hasher();
    Md5Hasher(Md5Hasher&&) noexcept;
    Md5Hasher& operator=(Md5Hasher&&) noexcept;
    Md5Hasher(const Md5Hasher&) = delete;
    Md5Hasher& operator=(const Md5Hasher&) = delete;

    // False once the hasher has failed or finished; later calls are ignored.
    bool Update(std::string_view bytes);
    // The digest of everything fed so far, as 32 lowercase hexadecimal digits; nothing when the
    // hasher failed. Ends the hasher.
    std::optional<std::string> FinishHex();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine::crypto
