// The toolbox's XOR text and file scrambling (the AES save cipher is in game/persistence).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "game/persistence/Encryption.h"

namespace fs = std::filesystem;

namespace {

// UTF-8 to UTF-16, reading 3-byte encoded surrogates as single units (so scrambled texts round
// trip); a malformed byte becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        unsigned code = 0xFFFD;
        std::size_t length = 1;
        // The lead byte gives the length and the top bits, and each following byte adds six more.
        // For 0xC3 0xA9 the lead leaves 0x03, and 0x03 shifted by six joined with 0x29 gives 0xE9.
        if (b < 0x80) {
            code = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            code = b & 0x07;
        } else {
            // A stray continuation byte or a lead of 0xF8 and above; length 0 makes the check
            // below fail.
            length = 0;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            else code = (code << 6) | (c & 0x3F);
        }
        if (!ok) {
            // Only the one byte is skipped, so a good character after a broken lead survives: 0xE2
            // 0x41 becomes U+FFFD and then "A".
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // Splits into a surrogate pair: 0x1F41B less 0x10000 is 0xF41B, whose upper bits give
            // 0xD83D and lower ten bits 0xDC1B.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

// Accepts surrogate values too and writes them as three bytes, which ToUtf8 relies on for a lone
// surrogate.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// UTF-16 to UTF-8; a surrogate pair becomes one 4-byte character, a lone surrogate its 3-byte form.
std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned unit = text[i];
        // Scrambling can put two unrelated units side by side that look like a pair. They merge
        // into one character here, and ToUtf16 splits it into the same two units again. 0xD83D
        // 0xDC1B gives 0x10000 + 0xF400 + 0x1B = 0x1F41B.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            unsigned code = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(out, code);
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// The header of a scrambled file: TextEncryption(name + key, key), one byte per unit, "?" for a
// unit above 127.
std::string FileHeader(const std::string& filepath, std::string_view key) {
    // Only the last path component counts, so the header survives a move to another directory but
    // not a rename. Its length is the UTF-16 units of name and key together: "a.txt" with a
    // three-unit key gives 8 bytes.
    std::u16string name = ToUtf16(fs::path(filepath).filename().string());
    std::u16string key16 = ToUtf16(key);
    std::u16string scrambled = Encryption::TextEncryption(name + key16, key16);
    std::string header;
    header.reserve(scrambled.size());
    for (char16_t unit : scrambled) header.push_back(unit > 127 ? '?' : static_cast<char>(unit));
    return header;
}

bool ReadAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal, so only a real read error counts as failure; an
    // empty file succeeds with empty content.
    return !in.bad();
}

}  // namespace

std::u16string Encryption::TextEncryption(std::u16string_view content, std::u16string_view key) {
    std::u16string out(content);
    // An empty key leaves the text unchanged and would otherwise cause a modulo by zero below.
    if (key.empty()) return out;
    // The key repeats along the text: with three key units, unit 5 uses key[2]. Applying the same
    // key again restores the input: 0x41 ^ 0x6B is 0x2A, and 0x2A ^ 0x6B is 0x41.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
    return out;
}

std::u16string Encryption::TextDecryption(std::u16string_view content, std::u16string_view key) {
    return TextEncryption(content, key);
}

std::string Encryption::TextEncryption(std::string_view content, std::string_view key) {
    // The explicit views select the UTF-16 overload, and the converted strings behind them live
    // until the whole expression ends. Malformed UTF-8 has already become U+FFFD here, so it
    // doesn't come back on decryption.
    return ToUtf8(TextEncryption(std::u16string_view(ToUtf16(content)), std::u16string_view(ToUtf16(key))));
}

std::string Encryption::TextDecryption(std::string_view content, std::string_view key) {
    return TextEncryption(content, key);
}

// Replaces the file with the header followed by the content bytes as read. A second call adds a
// second header, while FileDecryption strips one.
bool Encryption::FileEncryption(const std::string& filepath, std::string_view key) {
    std::error_code ec;
    if (key.empty() || !fs::is_regular_file(filepath, ec)) return false;
    std::string content;
    if (!ReadAll(filepath, content)) {
        engine::Log::Error("FileEncryption: cannot read " + filepath);
        return false;
    }
    fs::path temp = filepath;
    // Beside the original, so the rename stays within one file system; the clock value keeps the
    // names of separate runs apart.
    temp += ".part-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        std::string header = FileHeader(filepath, key);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            // Closed before removal because some platforms refuse to delete an open file. On
            // success the end of the block closes it before the rename.
            out.close();
            fs::remove(temp, ec);
            engine::Log::Error("FileEncryption: cannot write " + filepath);
            return false;
        }
    }
    fs::rename(temp, filepath, ec);
    if (ec) {
        // A separate code, so the clean-up can't overwrite the rename error logged below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        engine::Log::Error("FileEncryption: cannot replace " + filepath + ": " + ec.message());
        return false;
    }
    return true;
}

// Returns the content after the header and leaves the file on disk as it is. The header is rebuilt
// from the current name and key just for its length, so name and key must be as long as when the
// file was scrambled.
std::optional<engine::crypto::Bytes> Encryption::FileDecryption(const std::string& filepath, std::string_view key) {
    std::error_code ec;
    if (key.empty() || !fs::is_regular_file(filepath, ec)) return std::nullopt;
    std::string content;
    if (!ReadAll(filepath, content)) return std::nullopt;
    std::size_t headerLength = FileHeader(filepath, key).size();
    // A file of exactly the header's length passes and gives empty bytes, which is distinct from
    // the empty optional of a failure.
    if (content.size() < headerLength) {
        engine::Log::Error("FileDecryption: " + filepath + " is shorter than its header");
        return std::nullopt;
    }
    return engine::crypto::Bytes(content.begin() + static_cast<std::ptrdiff_t>(headerLength), content.end());
}
