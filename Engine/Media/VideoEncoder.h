#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

// Writes an MP4 video from raw frames (on FFmpeg): H.264 through libx264 when the library has it,
// else MPEG-4 part 2, either of which VideoDecoder reads. It encodes on the calling thread alone
// (one encoder thread, a fast preset), so a background job can run it. Nothing throws: a failure
// leaves error() set and the call answers false or an empty path. The file goes to a name of its
// own in the system's temporary folder (TMPDIR); an encoder given up before Finish removes it.
class VideoEncoder {
public:
    struct Settings {
        int width = 0, height = 0;  // even, so that the colours can be halved
        double frameRate = 30;
        // Sound: both 0 for none; the writer records no sound, so any other value is refused.
        int audioSampleRate = 0;
        int audioChannelCount = 0;
        int videoBitRate = 10'000'000;  // bits per second
        float keyFrameInterval = 2;     // seconds between key frames
        int audioBitRate = 64'000;
    };

    // Null with `error` set when the settings cannot be written.
    static std::unique_ptr<VideoEncoder> Create(const Settings& settings, std::string& error);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // One picture of width x height RGBA pixels (8 bits each), rows bottom first as textures and
    // read-backs keep them; the video comes out upright. `seconds` from 0, rising from frame to
    // frame, placed on the frame rate's grid.
    bool AddFrame(std::span<const std::uint8_t> rgba, double seconds);
    // Ends the file and answers its path; empty with error() when nothing could be written (no
    // frame committed, a write that failed). Once finished, the file is the caller's.
    std::string Finish();

    const std::string& error() const;
    // "libx264" or "mpeg4".
    std::string codecName() const;
    int framesWritten() const;

private:
    struct Impl;
    explicit VideoEncoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// Time stamps a fixed interval apart: each reading is the next multiple of 1 / frame rate,
// starting at 0.
class FixedIntervalClock {
public:
    explicit FixedIntervalClock(double frameRate) : m_frameRate(frameRate > 0 ? frameRate : 1) {}
    double Next() { return static_cast<double>(m_count++) / m_frameRate; }

private:
    double m_frameRate;
    std::int64_t m_count = 0;
};

}  // namespace Engine
