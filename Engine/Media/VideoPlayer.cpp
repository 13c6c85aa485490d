/*
 * Plays a video clip or a download into a texture and feeds its sound to audio sources. A player
 * goes from Idle through Downloading (addresses only) and Opening to Prepared; Update() moves it
 * on and, while it plays, runs the clock that Advance() and Present() follow. Stop() takes it back
 * to Idle and releases the request, decoder, cache file and streams. Notices go through Raise(),
 * since a handler may stop or destroy the player; after a false answer from Raise() or Present()
 * the caller must return at once.
 */
#include "Engine/Media/VideoPlayer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/VideoDecoder.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine {
namespace {

// Times this close to the end count as the end.
constexpr double END_EPSILON = 1e-6;

// Keeps a downloaded video's bytes so that they can be handed on without a copy.
class DownloadHandlerVideo final : public DownloadHandler {
public:
    DownloadHandlerVideo() : DownloadHandler(ContentKind::Video) {}
    std::vector<std::uint8_t> Take() { return std::move(m_data); }
};

bool IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// An address as it may appear in a log line: without its query, which can carry a signature.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

// A file of its own for each download: two players of one address never share one.
std::string CacheFileFor(const std::string& url) {
    static std::atomic<std::uint64_t> count{0};
    const Crypto::Digest digest = Crypto::Sha256(WithoutQuery(url));
    static constexpr char HEX[] = "0123456789abcdef";
    std::string name = "video-cache/";
    for (std::size_t i = 0; i < 8; ++i) {
        name += HEX[digest[i] >> 4];
        name += HEX[digest[i] & 15];
    }
    return name + "-" + std::to_string(++count) + ".mp4";
}

std::string FormatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f s", seconds);
    return text;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    Release();
}

// ---------------------------------------------------------------- the source

void VideoPlayer::SetSource(VideoSource source) {
    if (source == m_source) return;
    Stop();
    m_source = source;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    Stop();
    m_clip = std::move(clip);
    m_source = VideoSource::VideoClip;
}

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    m_url = std::move(url);
    m_source = VideoSource::Url;
}

bool VideoPlayer::HasSource() const {
    return m_source == VideoSource::VideoClip ? m_clip != nullptr : !m_url.empty();
}

std::string VideoPlayer::Describe() const {
    if (m_source == VideoSource::Url) return "'" + WithoutQuery(m_url) + "'";
    return m_clip ? "'" + m_clip->path + "'" : "no clip";
}

Texture2D* VideoPlayer::texture() {
    return targetTexture ? targetTexture.get() : &m_ownTexture;
}

// ---------------------------------------------------------------- sound settings

void VideoPlayer::EnableAudioTrack(std::uint16_t track, bool enabled) {
    if (track >= m_tracks.size()) m_tracks.resize(track + 1u);
    // Which tracks are fed is settled in OpenDecoder(); a change after that counts from the next
    // time the video is opened.
    m_tracks[track].enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(std::uint16_t track) const {
    // A track beyond the list has never been set and counts as enabled.
    return track >= m_tracks.size() || m_tracks[track].enabled;
}

void VideoPlayer::SetTargetAudioSource(std::uint16_t track, AudioSource* source) {
    if (track >= m_tracks.size()) m_tracks.resize(track + 1u);
    m_tracks[track].target = source;
}

AudioSource* VideoPlayer::GetTargetAudioSource(std::uint16_t track) const {
    return track < m_tracks.size() ? m_tracks[track].target.Get() : nullptr;
}

std::uint16_t VideoPlayer::audioTrackCount() const {
    return m_decoder ? static_cast<std::uint16_t>(std::min(m_decoder->audioTrackCount(), 0xFFFF)) : 0;
}

std::int64_t VideoPlayer::frame() const {
    return m_decoder ? m_decoder->frameIndex() : -1;
}

double VideoPlayer::frameRate() const {
    return m_decoder && m_state == State::Prepared ? m_decoder->frameRate() : 0;
}

// ---------------------------------------------------------------- seeking

void VideoPlayer::SetTime(double seconds) {
    if (m_state != State::Prepared) return;
    double target = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    if (m_length > 0) target = std::min(target, m_length);
    if (m_decoder->SeekTo(target) == VideoDecoder::Status::Failed)
        return Fail("cannot seek in " + Describe() + ": " + m_decoder->error());
    m_time = target;
    // Back from the end: playing goes on from here.
    if (m_ended && (m_length <= 0 || target + END_EPSILON < m_length)) m_ended = false;
    DrawPicture();
    // Raised by the next Update() and not from here, so several seeks in one frame give one
    // notice.
    m_notifySeek = true;
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    if (m_state != State::Prepared) return;
    const double fps = m_decoder->frameRate();
    const std::int64_t last = std::max<std::int64_t>(0, m_frameCount - 1);
    // At 25 frames per second frame 50 is 2 s. In a video of 100 frames, frame 500 becomes 99, so
    // 3.96 s; with a count of 0 only frame 0 is left.
    SetTime(fps > 0 ? static_cast<double>(std::clamp<std::int64_t>(frame, 0, last)) / fps : 0);
}

// ---------------------------------------------------------------- control

void VideoPlayer::Prepare() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("VideoPlayer '" + name() + "': cannot prepare while disabled");
        return;
    }
    if (m_state == State::Prepared) {
        // The next Update() raises the notice again. While a download or an opening is under way,
        // Prepare() changes nothing.
        m_notifyPrepared = true;
        return;
    }
    if (m_state == State::Idle) {
        m_playWhenPrepared = false;
        StartPreparing();
    }
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("VideoPlayer '" + name() + "': cannot play while disabled");
        return;
    }
    if (m_state == State::Idle) {
        StartPreparing();
        // Set after StartPreparing(), which can fail and fall back to Idle; no wish to play may
        // stay behind then.
        m_playWhenPrepared = m_state != State::Idle;
        return;
    }
    if (m_state != State::Prepared) {
        m_playWhenPrepared = true;
        return;
    }
    if (m_playing) return;
    if (m_ended) {
        if (!m_decoder->Rewind()) return Fail("cannot play " + Describe() + " again: " + m_decoder->error());
        m_ended = false;
        m_time = 0;
        if (!Present(0)) return;
    }
    m_playing = true;
    m_paused = false;
    // Update() skips the frame in which playing began, so that its delta, which is time from
    // before the start, does not move the clock.
    m_playFrame = Time::frameCount();
}

void VideoPlayer::Pause() {
    // Also takes back a Play() that still waits for the preparation.
    m_playWhenPrepared = false;
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
}

void VideoPlayer::Stop() {
    // The new generation tells a Raise() further up the call stack that the player was reset under
    // it.
    ++m_generation;
    Release();
    m_state = State::Idle;
    m_playing = false;
    m_paused = false;
    m_ended = false;
    m_playWhenPrepared = false;
    m_notifyPrepared = false;
    m_notifySeek = false;
    m_time = 0;
    m_length = 0;
    m_frameCount = 0;
}

void VideoPlayer::Release() {
    if (m_request) {
        m_request->Dispose();
        m_request.reset();
    }
    // The decoder goes before the cache file it reads from.
    m_decoder.reset();
    if (!m_cacheFile.empty()) {
        DataFolder::Remove(m_cacheFile);
        m_cacheFile.clear();
    }
    m_fedTracks.clear();
    DetachStreams();
    m_drawnTarget = nullptr;
    // Forgotten so that picture 0 of the next video is not taken for one already drawn.
    m_drawnFrame = -1;
}

void VideoPlayer::StartPreparing() {
    ++m_generation;
    if (!HasSource()) {
        Fail(m_source == VideoSource::Url ? "there is no address to play" : "there is no clip to play");
        return;
    }
    if (m_source == VideoSource::VideoClip) {
        m_state = State::Opening;
        return;
    }
    if (!IsHttps(m_url)) {
        Fail("cannot play " + Describe() + ": only https addresses are played");
        return;
    }
    m_request = WebRequest::Get(m_url);
    m_request->SetDownloadHandler(std::make_shared<DownloadHandlerVideo>());
    m_request->SendWebRequest();
    m_state = State::Downloading;
}

// ---------------------------------------------------------------- the frame

void VideoPlayer::OnEnable() {
    if (playOnAwake && HasSource()) Play();
}

void VideoPlayer::OnDisable() {
    // Disabling does not pause: position, decoder and download are given up, and enabling starts
    // anew if playOnAwake is set.
    Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
}

void VideoPlayer::OnApplicationPause(bool paused) {
    // Holds the clock only; m_playing stays as it was, so playing goes on from the same time
    // afterwards.
    m_appPaused = paused;
}

void VideoPlayer::Update() {
    // In this order a finished download can be opened and announced within one frame.
    if (m_state == State::Downloading) PollDownload();
    if (m_state == State::Opening) OpenDecoder();
    if (m_state != State::Prepared) return;
    if (m_notifyPrepared) {
        m_notifyPrepared = false;
        if (!Raise(prepareCompleted, *this)) return;
    }
    if (m_notifySeek) {
        m_notifySeek = false;
        if (!Raise(seekCompleted, *this)) return;
    }
    if (!m_playing || m_appPaused || m_playFrame == Time::frameCount()) return;
    Advance(Time::unscaledDeltaTime());
}

void VideoPlayer::PollDownload() {
    if (!m_request->isDone()) return;
    // Moved out, so the request belongs to this call alone: a Fail() below, which releases
    // m_request, finds none.
    std::shared_ptr<WebRequest> request = std::move(m_request);
    if (request->result() != WebRequest::Result::Success) {
        std::string reason = request->error();
        if (request->responseCode() != 0 &&
            reason.find(std::to_string(request->responseCode())) == std::string::npos)
            reason += " (status " + std::to_string(request->responseCode()) + ")";
        Fail("cannot download " + Describe() + ": " + reason);
        return;
    }
    auto* handler = static_cast<DownloadHandlerVideo*>(request->downloadHandler().get());
    const std::vector<std::uint8_t> bytes = handler->Take();
    request->Dispose();
    // FFmpeg reads files only: the video is kept in the private data folder and played from there.
    const std::string file = CacheFileFor(m_url);
    if (!DataFolder::WriteFileAtomic(file, bytes)) return Fail("cannot keep the download of " + Describe());
    // Set only once the file is written, as Release() removes the file it names.
    m_cacheFile = file;
    m_state = State::Opening;
}

void VideoPlayer::OpenDecoder() {
    std::string error;
    m_decoder = VideoDecoder::OpenFile(
        m_source == VideoSource::VideoClip ? m_clip->path : DataFolder::Resolve(m_cacheFile), error);
    if (!m_decoder) return Fail("cannot play " + Describe() + ": " + error);

    m_length = m_decoder->length();
    m_frameCount = m_decoder->frameCount();
    m_fedTracks.clear();
    if (audioOutputMode == VideoAudioOutputMode::AudioSource) {
        // With 4 controlled tracks and 2 in the file, tracks 0 and 1 are looked at; one that is
        // disabled or has no target source is not decoded.
        const int tracks = std::min<int>(controlledAudioTrackCount, m_decoder->audioTrackCount());
        for (int t = 0; t < tracks; ++t) {
            const auto index = static_cast<std::uint16_t>(t);
            if (IsAudioTrackEnabled(index) && GetTargetAudioSource(index)) m_fedTracks.push_back(t);
        }
    }
    m_decoder->SelectAudioTracks(m_fedTracks);
    AttachStreams();

    // The player's own texture takes each video's size.
    if (m_ownTexture.width() != m_decoder->width() || m_ownTexture.height() != m_decoder->height())
        m_ownTexture = Texture2D();
    m_time = 0;
    if (m_decoder->AdvanceTo(0) == VideoDecoder::Status::Failed || m_decoder->frameIndex() < 0)
        return Fail(
            "cannot play " + Describe() + ": " +
            (m_decoder->error().empty() ? std::string("the file holds no picture") : m_decoder->error()));
    // Drawn before the state changes, so the first picture is ready when prepareCompleted is
    // raised.
    DrawPicture();
    m_state = State::Prepared;
    m_notifyPrepared = true;
    if (m_playWhenPrepared) {
        m_playWhenPrepared = false;
        m_playing = true;
        m_paused = false;
        m_playFrame = Time::frameCount();
    }
}

void VideoPlayer::Advance(double delta) {
    m_time += delta;
    const bool knownLength = m_length > 0;
    if (!Present(knownLength ? std::min(m_time, m_length) : m_time)) return;
    // A file that does not say its length ends with its last picture (known once they ran out).
    const double end = knownLength ? m_length : m_decoder->lastFrameEnd();
    // An end of 0 means that the length is unknown and the pictures have not run out yet.
    if (end <= 0 || m_time + END_EPSILON < end) return;
    if (isLooping) {
        // The overshoot carries over: in a 10 s video a clock at 10.3 goes on at 0.3. After a long
        // stall, a 2 s video at 5 goes to fmod(3, 2) = 1, with one notice for all the rounds
        // missed.
        const double over = std::fmod(std::max(0.0, m_time - end), end);
        if (!m_decoder->Rewind()) return Fail("cannot loop " + Describe() + ": " + m_decoder->error());
        m_time = over;
        if (!Present(m_time)) return;
    } else {
        m_time = end;
        m_playing = false;
        m_ended = true;
    }
    // Comes last, with its answer unused: the handler may destroy the player, so no member is
    // touched after it.
    Raise(loopPointReached, *this);
}

bool VideoPlayer::Present(double seconds) {
    const VideoDecoder::Status status = m_decoder->AdvanceTo(seconds);
    if (status == VideoDecoder::Status::Failed) {
        Fail("cannot play " + Describe() + ": " + m_decoder->error());
        return false;
    }
    if (status == VideoDecoder::Status::Ended && m_length > 0) {
        // Fewer pictures than the file lists, running out before its length: it was cut short or
        // damaged. (A last picture held longer than the others, as recordings have, is no fault.)
        const double frameTime = m_decoder->frameRate() > 0 ? 1 / m_decoder->frameRate() : 0;
        const double stop = m_decoder->lastFrameEnd();
        // At 30 frames per second, 120 pictures of a listed 300 that stop at 4 s of 10 s meet both
        // conditions (120 < 300, 4.017 < 10) and fail. All 300 pictures with an end at 9.5 s pass.
        // Half a frame is allowed for small differences in the times.
        if (m_decoder->frameIndex() + 1 < m_frameCount && stop + frameTime / 2 < m_length - END_EPSILON) {
            std::string reason = "the pictures stop at " + FormatSeconds(stop) + " of " +
                                 FormatSeconds(m_length) + ": the file is damaged or cut short";
            if (!m_decoder->readError().empty()) reason += " (" + m_decoder->readError() + ")";
            Fail("cannot play " + Describe() + ": " + reason);
            return false;
        }
    }
    DrawPicture();
    for (std::size_t i = 0; i < m_fedTracks.size(); ++i) {
        // Cleared because ReadAudio() appends, from where the last call stopped. A track whose
        // target has gone is still read, which keeps it level with the picture.
        m_sound.clear();
        m_decoder->ReadAudio(m_fedTracks[i], seconds, m_sound);
        AudioSource* target = GetTargetAudioSource(static_cast<std::uint16_t>(m_fedTracks[i]));
        if (target && !m_sound.empty()) target->ReceiveStream(m_sound, VideoDecoder::AUDIO_FREQUENCY);
    }
    return true;
}

void VideoPlayer::DrawPicture() {
    Texture2D* target = texture();
    // A new target is drawn even while the picture stands still; otherwise an unchanged picture
    // costs no copy.
    if (m_decoder->frameIndex() == m_drawnFrame && target == m_drawnTarget) return;
    if (!m_decoder->CopyFrame(*target)) return;
    m_drawnFrame = m_decoder->frameIndex();
    m_drawnTarget = target;
}

void VideoPlayer::Fail(const std::string& reason) {
    // `reason` must be a string of its own, as Stop() destroys the decoder its text may come from.
    // Stop() runs before the notice, so a handler finds an idle player and may start another
    // video; callers therefore return right after Fail().
    Debug::LogError("VideoPlayer '" + name() + "': " + reason);
    Stop();
    Raise(errorReceived, *this, reason);
}

void VideoPlayer::AttachStreams() {
    for (int t : m_fedTracks)
        if (AudioSource* source = GetTargetAudioSource(static_cast<std::uint16_t>(t))) {
            source->AttachStream();
            // Remembered apart from m_tracks, whose targets can change meanwhile: DetachStreams()
            // must reach the sources attached here.
            m_attached.emplace_back(source);
        }
}

void VideoPlayer::DetachStreams() {
    for (Ref<AudioSource>& source : m_attached)
        if (source) source->DetachStream();
    m_attached.clear();
}

// Tells whether the player still exists and was not reset while the handlers ran. type_identity_t
// lets Args come from the event alone, so the arguments convert to its parameter types.
template <class... Args>
bool VideoPlayer::Raise(const Event<Args...>& notice, std::type_identity_t<Args>... args) {
    const std::weak_ptr<const void> life = LifeToken();
    const std::uint64_t generation = m_generation;
    notice.Invoke(args...);
    // The life token is asked first: once the player is destroyed, m_generation may not be read.
    return !life.expired() && generation == m_generation;
}

}  // namespace Engine
