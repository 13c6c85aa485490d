#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture2D;

// Reads a video file one picture and one stretch of sound at a time (on
// FFmpeg), so that a frame decodes only what it shows. Main thread only. Nothing throws: a file
// that cannot be read, or data that stops making sense, gives a failure with its reason.
class VideoDecoder {
public:
    // The sound comes out mono at this rate, the rate of the engine's clips and speaker.
    static constexpr int AUDIO_FREQUENCY = 44100;

    enum class Status {
        Ok,      // the picture for the time is current (it may be the one already shown)
        Ended,   // the pictures ran out before the time
        Failed,  // see error()
    };

    // Null with `error` set when the data is no video the decoder can play.
    static std::unique_ptr<VideoDecoder> OpenFile(const std::string& path, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    double frameRate() const;
    // Seconds: the picture track's duration, else the file's, else 0 when the file does not say.
    double length() const;
    std::int64_t frameCount() const;
    int audioTrackCount() const;

    // The sound tracks to decode (indexes among the file's sound tracks); the others are skipped.
    // Set before the first ReadAudio; unknown indexes are ignored.
    void SelectAudioTracks(const std::vector<int>& tracks);

    // Moves to the picture shown at `seconds`: the last one that starts at or before it. Decodes
    // the pictures up to it and at most one beyond, never more.
    Status AdvanceTo(double seconds);
    // Index and start time of the current picture; -1 and 0 before the first.
    std::int64_t frameIndex() const;
    double frameTime() const;
    // When the last picture ends: known once the pictures ran out (else 0).
    double lastFrameEnd() const;
    // Why reading stopped before the end of the file; empty while it reads, or when it reached
    // the end.
    const std::string& readError() const;

    // The current picture, scaled to the texture's size, rows bottom first; an empty texture
    // takes the video's size. False when there is no picture yet.
    bool CopyFrame(Texture2D& target);

    // Appends the sound of a selected track from where the last call stopped up to `seconds`.
    // A track that ended, or is not selected, adds nothing.
    void ReadAudio(int track, double seconds, std::vector<float>& out);

    // Back to the first picture and the start of the sound; false (error set) when the data
    // cannot be read again.
    bool Rewind();
    // To the picture shown at `seconds` (0 for a negative time), back or ahead, through the key
    // picture before it; the sound goes on from there. Past the last picture: Ended, with the last
    // one current.
    Status SeekTo(double seconds);

    const std::string& error() const;

private:
    struct Impl;
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
