/*
 * Supplies the desktop video engine, the factory slot that can replace it, and the caption logic
 * of a video surface. Create prefers an engine from the running application's factory and
 * otherwise builds the desktop one. That engine wants Initialize before its other operations, and
 * InitEventHandler before JoinChannel, because Tell picks the handler at the time of the call.
 * Events travel through NativeQueue and check the handler again on arrival, so Dispose silences
 * those still queued.
 */
#include "Engine/Native/VideoChannel.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

// A desktop has no camera service: the engine joins a channel in which the player is the only
// user, and tells its handler so in a later frame.
class DesktopVideoChannel final : public VideoChannel,
                                  public std::enable_shared_from_this<DesktopVideoChannel> {
public:
    int Initialize(const VideoChannelContext& context) override {
        if (context.appId.empty()) return VIDEO_ERR_INVALID_ARGUMENT;
        m_initialized = true;
        return VIDEO_OK;
    }
    void InitEventHandler(std::shared_ptr<VideoChannelEventHandler> handler) override {
        m_handler = std::move(handler);
    }
    void RemoveEventHandler(const std::shared_ptr<VideoChannelEventHandler>& handler) override {
        // Passing a handler that has since been replaced leaves the current one installed.
        if (m_handler == handler) m_handler.reset();
    }
    // These settings are accepted and not stored; the result only tells whether the engine is
    // initialized.
    int EnableAudio() override { return Ready(); }
    int DisableAudio() override { return Ready(); }
    int EnableVideo() override { return Ready(); }
    int SetVideoEncoderConfiguration(const VideoEncoderConfiguration&) override { return Ready(); }
    int SetChannelProfile(VideoChannelProfile) override { return Ready(); }
    int SetClientRole(VideoClientRole) override { return Ready(); }
    int SetParameters(const std::string&) override { return Ready(); }
    int SetRemoteRenderMode(uint32_t, VideoRenderMode, VideoMirrorMode) override { return Ready(); }

    int JoinChannel(const std::string& /*token*/, const std::string& channelId, const std::string& /*info*/,
                    uint32_t uid) override {
        if (!m_initialized) return VIDEO_ERR_NOT_INITIALIZED;
        if (channelId.empty()) return VIDEO_ERR_INVALID_ARGUMENT;
        // A uid of 0 becomes 1, while a given uid such as 7 is kept.
        m_connection = {channelId, uid == 0 ? LOCAL_UID : uid};
        m_joined = true;
        // The event takes a copy, because another join may overwrite m_connection before it runs.
        const VideoChannelConnection connection = m_connection;
        Tell([connection](VideoChannelEventHandler& handler) {
            handler.OnJoinChannelSuccess(connection, 0);
            handler.OnRtcStats(connection, {1, 0});
        });
        return VIDEO_OK;
    }
    int LeaveChannel() override {
        if (!m_initialized) return VIDEO_ERR_NOT_INITIALIZED;
        // Leaving twice succeeds both times but raises OnLeaveChannel only for the first call.
        if (!m_joined) return VIDEO_OK;
        m_joined = false;
        const VideoChannelConnection connection = m_connection;
        Tell([connection](VideoChannelEventHandler& handler) { handler.OnLeaveChannel(connection, {1, 0}); });
        return VIDEO_OK;
    }
    void Dispose() override {
        m_initialized = false;
        m_joined = false;
        // This also drops a leave event queued just before. After a new Initialize the handler has
        // to be installed again.
        m_handler.reset();
    }

private:
    static constexpr uint32_t LOCAL_UID = 1;

    int Ready() const { return m_initialized ? VIDEO_OK : VIDEO_ERR_NOT_INITIALIZED; }

    // The event reaches the handler only while it is still the installed one.
    void Tell(std::function<void(VideoChannelEventHandler&)> event) {
        // Weak references keep a queued event from extending the life of the engine or its
        // handler. The engine must be owned by a shared_ptr, as Create arranges, or the lock fails
        // and no event arrives.
        std::weak_ptr<DesktopVideoChannel> self = weak_from_this();
        std::weak_ptr<VideoChannelEventHandler> handler = m_handler;
        NativeQueue::Post([self, handler, event = std::move(event)] {
            auto engine = self.lock();
            auto target = handler.lock();
            if (engine && target && engine->m_handler == target) event(*target);
        });
    }

    bool m_initialized = false;
    bool m_joined = false;
    VideoChannelConnection m_connection;
    std::shared_ptr<VideoChannelEventHandler> m_handler;
};

struct VideoChannelSlot {
    VideoChannel::Factory factory;
};

}  // namespace

// A factory that returns null also leads to the desktop engine.
std::shared_ptr<VideoChannel> VideoChannel::Create() {
    if (Application::Exists())
        if (const Factory& factory = Application::Current().Service<VideoChannelSlot>().factory)
            if (std::shared_ptr<VideoChannel> made = factory()) return made;
    return std::make_shared<DesktopVideoChannel>();
}

// Has no effect without a running application, so the application must exist first.
void VideoChannel::SetFactory(Factory factory) {
    if (Application::Exists())
        Application::Current().Service<VideoChannelSlot>().factory = std::move(factory);
}

// Binding alone shows nothing: m_enabled starts false, so the caption stays "NO VIDEO" until
// SetEnable(true).
void VideoSurface::SetForUser(uint32_t uid, std::string channelId, VideoSourceType source) {
    m_uid = uid;
    m_channelId = std::move(channelId);
    m_source = source;
    m_bound = true;
    WriteLabel();
}

void VideoSurface::SetEnable(bool enable) {
    m_enabled = enable;
    WriteLabel();
}

std::string VideoSurface::Caption() const {
    if (!streaming()) return "NO VIDEO";
    // The camera caption ignores the uid; a bound and enabled remote user 7 gives "USER 7".
    if (m_source == VideoSourceType::PrimaryCamera) return "CAMERA";
    return "USER " + std::to_string(m_uid);
}

void VideoSurface::WriteLabel() {
    // The label is optional; without one only Caption() tells the state.
    if (Text* text = label.Get()) text->SetText(Caption());
}

}  // namespace Engine
