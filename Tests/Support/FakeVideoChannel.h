/*
 * Plays the part of a video channel engine in tests. Calls made by the app go into a log and their
 * arguments into public fields, while the scripting methods build an event and hand it to Tell,
 * which posts it to the native queue. Initialize has to succeed before joining and the
 * configuration calls return VIDEO_OK. An engine must be owned by a shared_ptr for its events to
 * arrive, because Tell reaches it through a weak reference; the factory set by Install makes
 * engines that way and lists them for the test.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/VideoChannel.h"

namespace Tests {

// A video channel engine that writes down every call and lets a test script the other side: a
// peer joining or going offline, the statistics, an error. Events reach the handler in a later
// frame, as the service's would, and only while that handler is installed.
class FakeVideoChannel final : public Engine::VideoChannel,
                               public std::enable_shared_from_this<FakeVideoChannel> {
public:
    static constexpr uint32_t LOCAL_UID = 4001;

    // The context is kept before the appId is checked, so a test can read what was passed even
    // when the call is refused. A refused call leaves initialized as it was.
    int Initialize(const Engine::VideoChannelContext& value) override {
        calls.push_back("Initialize");
        context = value;
        if (value.appId.empty()) return Engine::VIDEO_ERR_INVALID_ARGUMENT;
        initialized = true;
        return Engine::VIDEO_OK;
    }
    void InitEventHandler(std::shared_ptr<Engine::VideoChannelEventHandler> value) override {
        calls.push_back("InitEventHandler");
        handler = std::move(value);
    }
    // Removes only the handler now installed; passing another one is logged but changes nothing.
    // Events already queued for the removed handler are dropped when their turn comes.
    void RemoveEventHandler(const std::shared_ptr<Engine::VideoChannelEventHandler>& value) override {
        calls.push_back("RemoveEventHandler");
        if (handler == value) handler.reset();
    }
    int EnableAudio() override { return Call("EnableAudio"); }
    int DisableAudio() override { return Call("DisableAudio"); }
    int EnableVideo() override { return Call("EnableVideo"); }
    // Like the other setters here, stores the value even when the call is refused for want of
    // Initialize, so check the returned code or the order in calls too.
    int SetVideoEncoderConfiguration(const Engine::VideoEncoderConfiguration& value) override {
        encoder = value;
        return Call("SetVideoEncoderConfiguration");
    }
    int SetChannelProfile(Engine::VideoChannelProfile value) override {
        profile = value;
        return Call("SetChannelProfile");
    }
    int SetClientRole(Engine::VideoClientRole value) override {
        role = value;
        return Call("SetClientRole");
    }
    int SetParameters(const std::string& value) override {
        parameters.push_back(value);
        return Call("SetParameters");
    }
    // Before Initialize this leaves a log entry and an error code, but touches no join field and
    // sends no event.
    int JoinChannel(const std::string& tokenValue, const std::string& channelId, const std::string& info,
                    uint32_t uid) override {
        calls.push_back("JoinChannel");
        if (!initialized) return Engine::VIDEO_ERR_NOT_INITIALIZED;
        token = tokenValue;
        channel = channelId;
        joinInfo = info;
        joinUid = uid;
        joined = true;
        // The local user counts as one, so the first PeerJoins reports 2 users.
        users = 1;
        // Built after channel is set and captured by value, so the event names this channel even
        // if another join changes the field before delivery.
        const Engine::VideoChannelConnection connection = Connection();
        Tell([connection](Engine::VideoChannelEventHandler& h) { h.OnJoinChannelSuccess(connection, 0); });
        return Engine::VIDEO_OK;
    }
    int LeaveChannel() override {
        calls.push_back("LeaveChannel");
        joined = false;
        return Engine::VIDEO_OK;
    }
    // Dropping the handler also silences events still in the queue, since Tell compares against it
    // on delivery. Later calls report VIDEO_ERR_NOT_INITIALIZED until Initialize succeeds again.
    void Dispose() override {
        calls.push_back("Dispose");
        disposed = true;
        initialized = false;
        handler.reset();
    }
    int SetRemoteRenderMode(uint32_t uid, Engine::VideoRenderMode renderMode,
                            Engine::VideoMirrorMode mirrorMode) override {
        remoteRender.push_back({uid, renderMode, mirrorMode});
        return Call("SetRemoteRenderMode");
    }

    // --- the other side
    void PeerJoins(uint32_t uid) {
        // Raised before the statistics are built, so they include the new peer: 1 becomes 2 and
        // the handler reads 2. Both callbacks run in one queued task, the join first.
        ++users;
        const Engine::VideoChannelConnection connection = Connection();
        const Engine::VideoChannelStats stats{users, 0};
        Tell([connection, uid, stats](Engine::VideoChannelEventHandler& h) {
            h.OnUserJoined(connection, uid, 0);
            h.OnRtcStats(connection, stats);
        });
    }
    void PeerGoesOffline(uint32_t uid) {
        // A count of 1 or 0 is left alone, so an offline event for a peer that never joined is
        // still delivered without taking the local user out of the count.
        if (users > 1) --users;
        const Engine::VideoChannelConnection connection = Connection();
        const Engine::VideoChannelStats stats{users, 0};
        Tell([connection, uid, stats](Engine::VideoChannelEventHandler& h) {
            h.OnUserOffline(connection, uid, Engine::VideoUserOfflineReason::Quit);
            h.OnRtcStats(connection, stats);
        });
    }
    void SendStats() {
        const Engine::VideoChannelConnection connection = Connection();
        const Engine::VideoChannelStats stats{users, 0};
        Tell([connection, stats](Engine::VideoChannelEventHandler& h) { h.OnRtcStats(connection, stats); });
    }
    void RaiseError(int code, std::string message) {
        Tell([code, message](Engine::VideoChannelEventHandler& h) { h.OnError(code, message); });
    }

    struct RemoteRender {
        uint32_t uid;
        Engine::VideoRenderMode renderMode;
        Engine::VideoMirrorMode mirrorMode;
    };

    std::vector<std::string> calls;
    Engine::VideoChannelContext context;
    Engine::VideoEncoderConfiguration encoder;
    Engine::VideoChannelProfile profile = Engine::VideoChannelProfile::Communication;
    Engine::VideoClientRole role = Engine::VideoClientRole::Audience;
    std::vector<std::string> parameters;
    std::vector<RemoteRender> remoteRender;
    std::string token, channel, joinInfo;
    uint32_t joinUid = 99;
    uint32_t users = 0;
    bool initialized = false;
    bool joined = false;
    bool disposed = false;
    std::shared_ptr<Engine::VideoChannelEventHandler> handler;

private:
    // Logs before checking, so refused calls appear in calls as well: EnableVideo before
    // Initialize is listed and returns VIDEO_ERR_NOT_INITIALIZED.
    int Call(const char* name) {
        calls.push_back(name);
        return initialized ? Engine::VIDEO_OK : Engine::VIDEO_ERR_NOT_INITIALIZED;
    }
    Engine::VideoChannelConnection Connection() const { return {channel, LOCAL_UID}; }
    // The receiver is fixed when the event is raised, not when it is delivered. If the handler is
    // swapped in between, neither the old nor the new one gets the event; with no handler
    // installed the event is lost.
    void Tell(std::function<void(Engine::VideoChannelEventHandler&)> event) {
        std::weak_ptr<FakeVideoChannel> self = weak_from_this();
        std::weak_ptr<Engine::VideoChannelEventHandler> target = handler;
        Engine::NativeQueue::Post([self, target, event = std::move(event)] {
            auto engine = self.lock();
            auto installed = target.lock();
            // Being alive is not enough: the app may still own a handler it has removed, so it
            // must also be the one installed.
            if (engine && installed && engine->handler == installed) event(*installed);
        });
    }
};

// Makes every engine the app creates a fake, and keeps them in the order they were made.
struct FakeVideoChannels {
    std::vector<std::shared_ptr<FakeVideoChannel>> created;

    // The pointer is not owning; it is good for as long as created or someone else holds that
    // engine.
    FakeVideoChannel* Last() const { return created.empty() ? nullptr : created.back().get(); }

    // The caller must keep the returned pointer. The factory holds the list weakly, so once the
    // test lets go, engines are still made but no longer recorded.
    static std::shared_ptr<FakeVideoChannels> Install() {
        auto all = std::make_shared<FakeVideoChannels>();
        std::weak_ptr<FakeVideoChannels> weak = all;
        Engine::VideoChannel::SetFactory([weak]() -> std::shared_ptr<Engine::VideoChannel> {
            auto made = std::make_shared<FakeVideoChannel>();
            if (auto list = weak.lock()) list->created.push_back(made);
            return made;
        });
        return all;
    }
};

}  // namespace Tests
