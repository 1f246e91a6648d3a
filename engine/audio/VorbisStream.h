#pragma once
// An Ogg Vorbis file played straight from its compressed bytes: the mixer asks for frames, and
// the stream decodes them a block at a time, keeping the last four blocks (for each of two
// voices, the one playing and the one a loop or the resampler reads across into). A minute of music costs its file's size in
// memory, not the minute's samples. Read from one thread at a time: the mixer's, under its lock.
#include <array>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

class VorbisStream {
public:
    static constexpr int kBlockFrames = 4096;

    // Null when the bytes are not an Ogg Vorbis stream of one or two channels.
    static std::unique_ptr<VorbisStream> Open(std::string bytes);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    int frames() const { return _frames; }
    // The sample of one channel at a frame (0 outside the stream; mono answers for both channels).
    float Sample(int frame, int channel);

private:
    VorbisStream() = default;
    struct Block {
        int index = -1;
        std::vector<float> samples;  // interleaved
    };
    Block& Load(int index);

    std::string _bytes;
    stb_vorbis* _decoder = nullptr;
    int _channels = 1;
    int _frequency = 0;
    int _frames = 0;
    int _next = 0;  // the block the decoder stands before
    std::array<Block, 4> _blocks;
    std::array<unsigned, 4> _used{};  // when each block was last read, for the least recent to go
    unsigned _reads = 0;
};

}  // namespace engine
