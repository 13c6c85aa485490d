#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Text;

enum class VideoChannelProfile { Communication = 0, LiveBroadcasting = 1 };
enum class VideoAudioScenario { Default = 0, GameStreaming = 3 };
enum class VideoClientRole { Broadcaster = 1, Audience = 2 };
enum class VideoRenderMode { Hidden = 1, Fit = 2 };
enum class VideoMirrorMode { Auto = 0, Enabled = 1, Disabled = 2 };
enum class VideoOrientation { Adaptive = 0, FixedLandscape = 1, FixedPortrait = 2 };
enum class VideoSourceType { PrimaryCamera = 0, Remote = 1 };
enum class VideoUserOfflineReason { Quit = 0, Dropped = 1, BecameAudience = 2 };

// Every region of the video service.
constexpr uint32_t VIDEO_AREA_GLOBAL = 0xFFFFFFFFu;

// Answers of the channel's operations.
constexpr int VIDEO_OK = 0;
constexpr int VIDEO_ERR_INVALID_ARGUMENT = -2;
constexpr int VIDEO_ERR_NOT_READY = -3;
constexpr int VIDEO_ERR_NOT_INITIALIZED = -7;

struct VideoChannelContext {
    std::string appId;
    VideoChannelProfile channelProfile = VideoChannelProfile::LiveBroadcasting;
    VideoAudioScenario audioScenario = VideoAudioScenario::Default;
    uint32_t areaCode = VIDEO_AREA_GLOBAL;
};

struct VideoEncoderConfiguration {
    int width = 640;
    int height = 360;
    int frameRate = 15;
    // 0: the service's standard rate for the size and frame rate.
    int bitrate = 0;
    VideoOrientation orientation = VideoOrientation::Adaptive;
    VideoMirrorMode mirrorMode = VideoMirrorMode::Auto;
};

struct VideoChannelConnection {
    std::string channelId;
    uint32_t localUid = 0;
};

struct VideoChannelStats {
    // Users in the channel, the local one included.
    uint32_t userCount = 0;
    uint32_t duration = 0;
};

// What a channel tells the app. Every event arrives on the main loop, in a later frame than the
// call that caused it.
class VideoChannelEventHandler {
public:
    virtual ~VideoChannelEventHandler() = default;
    virtual void OnJoinChannelSuccess(const VideoChannelConnection& /*connection*/, int /*elapsed*/) {}
    virtual void OnRejoinChannelSuccess(const VideoChannelConnection& /*connection*/, int /*elapsed*/) {}
    virtual void OnLeaveChannel(const VideoChannelConnection& /*connection*/,
                                const VideoChannelStats& /*stats*/) {}
    virtual void OnClientRoleChanged(const VideoChannelConnection& /*connection*/,
                                     VideoClientRole /*oldRole*/, VideoClientRole /*newRole*/) {}
    virtual void OnUplinkNetworkInfoUpdated(int /*targetBitrate*/) {}
    virtual void OnDownlinkNetworkInfoUpdated(int /*lastmileBufferDelay*/) {}
    virtual void OnError(int /*code*/, const std::string& /*message*/) {}
    virtual void OnUserJoined(const VideoChannelConnection& /*connection*/, uint32_t /*remoteUid*/,
                              int /*elapsed*/) {}
    virtual void OnUserOffline(const VideoChannelConnection& /*connection*/, uint32_t /*remoteUid*/,
                               VideoUserOfflineReason /*reason*/) {}
    virtual void OnRtcStats(const VideoChannelConnection& /*connection*/,
                            const VideoChannelStats& /*stats*/) {}
};

// The engine of a real-time video channel: created, initialised with the application id, joined
// with a channel token, left and disposed. A desktop has no video service: its engine joins a
// channel in which the player stays alone. A test installs a scripted engine through SetFactory.
// Main thread only.
class VideoChannel {
public:
    using Factory = std::function<std::shared_ptr<VideoChannel>()>;

    virtual ~VideoChannel() = default;

    virtual int Initialize(const VideoChannelContext& context) = 0;
    virtual void InitEventHandler(std::shared_ptr<VideoChannelEventHandler> handler) = 0;
    virtual void RemoveEventHandler(const std::shared_ptr<VideoChannelEventHandler>& handler) = 0;
    virtual int EnableAudio() = 0;
    virtual int DisableAudio() = 0;
    virtual int EnableVideo() = 0;
    virtual int SetVideoEncoderConfiguration(const VideoEncoderConfiguration& configuration) = 0;
    virtual int SetChannelProfile(VideoChannelProfile profile) = 0;
    virtual int SetClientRole(VideoClientRole role) = 0;
    // A service parameter as JSON text; its meaning is the service's.
    virtual int SetParameters(const std::string& parameters) = 0;
    // uid 0: the service assigns one.
    virtual int JoinChannel(const std::string& token, const std::string& channelId, const std::string& info,
                            uint32_t uid) = 0;
    virtual int LeaveChannel() = 0;
    virtual void Dispose() = 0;
    virtual int SetRemoteRenderMode(uint32_t uid, VideoRenderMode renderMode, VideoMirrorMode mirrorMode) = 0;

    // A new engine of the installed kind (the desktop's own without one).
    static std::shared_ptr<VideoChannel> Create();
    // For the running application; none gives the platform's own back.
    static void SetFactory(Factory factory);
};

// A surface that shows one user's stream: the local camera (uid 0) or a remote user of a channel.
// Without video art it writes what it shows on its label, so that a person can read it.
class VideoSurface : public Behaviour {
public:
    Ref<Text> label;

    void SetForUser(uint32_t uid, std::string channelId, VideoSourceType source);
    // Shows the stream or stops showing it.
    void SetEnable(bool enable);

    uint32_t uid() const { return m_uid; }
    const std::string& channelId() const { return m_channelId; }
    VideoSourceType source() const { return m_source; }
    bool bound() const { return m_bound; }
    bool streaming() const { return m_bound && m_enabled; }
    // "CAMERA", "USER 7", or "NO VIDEO".
    std::string Caption() const;

private:
    void WriteLabel();

    uint32_t m_uid = 0;
    std::string m_channelId;
    VideoSourceType m_source = VideoSourceType::PrimaryCamera;
    bool m_bound = false;
    bool m_enabled = false;
};

}  // namespace Engine
