#include "engine/resources/Compression.h"

#ifdef BUGSUMMER_HAS_ZSTD
#include <zstd.h>
#endif

namespace engine {

#ifdef BUGSUMMER_HAS_ZSTD

bool Compression::Available() { return true; }

std::optional<std::string> Compression::Pack(std::string_view bytes, int level) {
    // With a checksum of the content: a damaged file is refused, never unpacked into wrong pixels.
    ZSTD_CCtx* context = ZSTD_createCCtx();
    if (!context) return std::nullopt;
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t n = ZSTD_compress2(context, out.data(), out.size(), bytes.data(), bytes.size());
    ZSTD_freeCCtx(context);
    if (ZSTD_isError(n)) return std::nullopt;
    out.resize(n);
    return out;
}

bool Compression::UnpackInto(std::string_view packed, std::uint8_t* out, std::size_t size) {
    // The frame says how large it unpacks: a file for another picture size is refused before
    // anything is written.
    const unsigned long long declared = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (declared == ZSTD_CONTENTSIZE_ERROR || declared == ZSTD_CONTENTSIZE_UNKNOWN || declared != size) return false;
    const std::size_t n = ZSTD_decompress(out, size, packed.data(), packed.size());
    return !ZSTD_isError(n) && n == size;
}

#else

bool Compression::Available() { return false; }
std::optional<std::string> Compression::Pack(std::string_view, int) { return std::nullopt; }
bool Compression::UnpackInto(std::string_view, std::uint8_t*, std::size_t) { return false; }

#endif

}  // namespace engine
