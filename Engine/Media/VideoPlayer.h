#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Media/VideoClip.h"

namespace Engine {

class AudioSource;
class VideoDecoder;
class WebRequest;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1 };

// Plays a video file (a clip) or an https address onto a texture, with its sound fed to audio
// sources. An address is downloaded first through WebRequest (verified TLS, the video size cap)
// into a cache file of the private data folder, which goes again when the player lets it go, and
// played from there. Preparing opens the video and shows its first picture; playing moves on
// with the frame loop's unscaled time, as the sound does, and holds while the app is paused.
// Each frame decodes only the pictures and sound up to the current time. A file that is missing,
// no video, or damaged, and a download that fails, end in errorReceived with an error log line;
// the player is then stopped and can be given another source.
class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // --- what plays. Changing the source stops what was prepared.
    VideoSource source() const { return m_source; }
    void SetSource(VideoSource source);
    const std::shared_ptr<VideoClip>& clip() const { return m_clip; }
    // Also makes the clip the source.
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::string& url() const { return m_url; }
    // Also makes the address the source. Only https addresses play.
    void SetUrl(std::string url);

    // Plays once enabled with a source (off: nothing starts on its own).
    bool playOnAwake = false;
    bool isLooping = false;
    // Where the pictures go, scaled to its size; without one they go to the player's own texture.
    std::shared_ptr<RenderTexture> targetTexture;
    // The texture the pictures go to: the target, else the player's own at the video's size
    // (empty until prepared).
    Texture2D* texture();

    // --- sound, read when the video is prepared
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::None;
    // The player feeds the file's first tracks up to this count; the rest stay silent.
    std::uint16_t controlledAudioTrackCount = 1;
    // Tracks are enabled until disabled.
    void EnableAudioTrack(std::uint16_t track, bool enabled);
    bool IsAudioTrackEnabled(std::uint16_t track) const;
    // The source that plays a track's sound (in AudioSource mode); it plays without a clip and is
    // heard only while it plays itself.
    void SetTargetAudioSource(std::uint16_t track, AudioSource* source);
    AudioSource* GetTargetAudioSource(std::uint16_t track) const;
    // The file's sound tracks; 0 until prepared.
    std::uint16_t audioTrackCount() const;

    // --- playing
    // Opens the video in a later frame (after the download for an address) and shows the first
    // picture; then prepareCompleted. Prepared already: the notice comes again.
    void Prepare();
    // Prepares first when needed. After the end it starts again from the start; after Pause it
    // goes on.
    void Play();
    // Holds the time and the picture.
    void Pause();
    // Back to the start with everything let go; the texture keeps the last picture.
    void Stop();

    bool isPrepared() const { return m_state == State::Prepared; }
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    // Seconds into the video.
    double time() const { return m_time; }
    // Seconds; 0 until prepared.
    double length() const { return m_length; }
    // The picture shown; -1 before the first.
    std::int64_t frame() const;
    std::int64_t frameCount() const { return m_frameCount; }
    // Pictures a second; 0 until prepared.
    double frameRate() const;

    // Seeks to a time (held within the video) or to a picture: the picture is shown at once, the
    // play state is kept, and seekCompleted follows at the player's next Update. Before the video
    // is prepared there is nothing to seek and nothing happens.
    void SetTime(double seconds);
    void SetFrame(std::int64_t frame);

    Event<VideoPlayer&> prepareCompleted;
    // The end of the video was reached (with isLooping it goes on from the start).
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;
    Event<VideoPlayer&> seekCompleted;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class State { Idle, Downloading, Opening, Prepared };
    struct AudioTrackSetting {
        bool enabled = true;
        Ref<AudioSource> target;
    };

    bool HasSource() const;
    std::string Describe() const;
    void StartPreparing();
    void PollDownload();
    void OpenDecoder();
    void Advance(double delta);
    // Shows the picture and feeds the sound up to the time; false when the player failed.
    bool Present(double seconds);
    void DrawPicture();
    void Fail(const std::string& reason);
    void Release();
    void AttachStreams();
    void DetachStreams();
    // Raises a notice; false when a handler stopped, restarted or destroyed the player.
    template <class... Args>
    bool Raise(const Event<Args...>& notice, std::type_identity_t<Args>... args);

    VideoSource m_source = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> m_clip;
    std::string m_url;
    std::vector<AudioTrackSetting> m_tracks;

    State m_state = State::Idle;
    std::unique_ptr<VideoDecoder> m_decoder;
    std::shared_ptr<WebRequest> m_request;
    std::string m_cacheFile;  // the downloaded video, relative to the data folder
    std::vector<int> m_fedTracks;
    std::vector<Ref<AudioSource>> m_attached;
    std::vector<float> m_sound;
    Texture2D m_ownTexture;
    const Texture2D* m_drawnTarget = nullptr;
    std::int64_t m_drawnFrame = -1;

    bool m_playing = false;
    bool m_paused = false;
    bool m_ended = false;
    bool m_playWhenPrepared = false;
    bool m_notifyPrepared = false;
    bool m_notifySeek = false;
    bool m_appPaused = false;
    int m_playFrame = -1;
    std::uint64_t m_generation = 0;
    double m_time = 0;
    double m_length = 0;
    std::int64_t m_frameCount = 0;
};

}  // namespace Engine
