/*
 * Gives random access by frame to an Ogg Vorbis file held in memory, decoding it in fixed-size
 * blocks. Open takes over the bytes and checks the format; Sample then maps a frame to its block,
 * which Load finds in a small cache or decodes. Reading changes the cache and the decoder's
 * position, so calls must not overlap.
 */
#include "engine/audio/VorbisStream.h"

#include <algorithm>

// The decoder's implementation lives in this one file; its pull interface is all the game uses.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

namespace engine {

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string bytes) {
    std::unique_ptr<VorbisStream> stream(new VorbisStream());
    // Stored before opening, because the decoder keeps reading from this memory instead of copying
    // it.
    stream->_bytes = std::move(bytes);
    int error = 0;
    stream->_decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(stream->_bytes.data()),
                                              static_cast<int>(stream->_bytes.size()), &error, nullptr);
    if (!stream->_decoder) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(stream->_decoder);
    stream->_channels = info.channels;
    stream->_frequency = static_cast<int>(info.sample_rate);
    stream->_frames = static_cast<int>(stb_vorbis_stream_length_in_samples(stream->_decoder));
    // Returning null here destroys the stream, and its destructor closes the decoder.
    if (stream->_channels < 1 || stream->_channels > 2 || stream->_frequency <= 0 || stream->_frames <= 0) return nullptr;
    return stream;
}

VorbisStream::~VorbisStream() {
    if (_decoder) stb_vorbis_close(_decoder);
}

VorbisStream::Block& VorbisStream::Load(int index) {
    ++_reads;
    std::size_t oldest = 0;
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        if (_blocks[i].index == index) {
            _used[i] = _reads;
            return _blocks[i];
        }
        if (_used[i] < _used[oldest]) oldest = i;
    }
    // The block read least recently makes way.
    _used[oldest] = _reads;
    Block& block = _blocks[oldest];
    // Blocks read in order carry on from where the decoder stopped; only a jump, such as a loop
    // back to the start, needs a seek.
    if (index != _next) stb_vorbis_seek(_decoder, static_cast<unsigned int>(index) * kBlockFrames);
    // Zeroed first, so the part of a last block beyond the end of the sound stays silent.
    block.samples.assign(static_cast<std::size_t>(kBlockFrames) * _channels, 0.0f);
    int got = 0;
    while (got < kBlockFrames) {
        // The size passed in counts floats, while the result counts frames, hence the scaling by
        // channels.
        const int n = stb_vorbis_get_samples_float_interleaved(
            _decoder, _channels, block.samples.data() + static_cast<std::size_t>(got) * _channels,
            (kBlockFrames - got) * _channels);
        if (n <= 0) break;
        got += n;
    }
    block.index = index;
    _next = index + 1;
    return block;
}

float VorbisStream::Sample(int frame, int channel) {
    if (frame < 0 || frame >= _frames) return 0;
    const Block& block = Load(frame / kBlockFrames);
    const int at = frame % kBlockFrames;
    return block.samples[static_cast<std::size_t>(at) * _channels + (_channels == 1 ? 0 : channel)];
}

}  // namespace engine
