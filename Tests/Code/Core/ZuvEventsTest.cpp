/*
 * Checks the static functions that raise the platform's events. Raisers without a payload are run
 * from a table against listeners on all the table's events at once, and those with a payload are
 * checked by the values that arrive. The events are shared by the whole process, so both tests
 * unsubscribe before their locals go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/ZuvEvents.h"

using VEDErire::ZuvEvents;

namespace {

// Pairs a raiser with the event it should raise. The event is held by reference, so subscriptions
// land on the real static object.
struct Raiser {
    const char* name;
    Engine::Event<>& event;
    void (*raise)();
};

// A raiser without a payload is covered once it has a row here; the test loops need no change.
const Raiser kNoPayload[] = {
    {"GameStart", ZuvEvents::OnStartGame, &ZuvEvents::GameStart},
    {"ZuvMode", ZuvEvents::OnZuvMode, &ZuvEvents::ZuvMode},
    {"ZuvExit", ZuvEvents::OnZuvExit, &ZuvEvents::ZuvExit},
    {"BeginRecordVideo", ZuvEvents::OnBeginVideoRecording, &ZuvEvents::BeginRecordVideo},
    {"EndRecordVideo", ZuvEvents::OnEndVideoRecording, &ZuvEvents::EndRecordVideo},
    {"BeginRecordLiveVideo", ZuvEvents::OnBeginLiveVideoRecording, &ZuvEvents::BeginRecordLiveVideo},
    {"EndRecordLiveVideo", ZuvEvents::OnEndLiveVideoRecording, &ZuvEvents::EndRecordLiveVideo},
    {"PauseVideoRecording", ZuvEvents::OnVideoPauseRecording, &ZuvEvents::PauseVideoRecording},
    {"ResumeVideoRecording", ZuvEvents::OnVideoResumeRecording, &ZuvEvents::ResumeVideoRecording},
};

}  // namespace

TEST(ZuvEvents, EachRaiserRaisesItsOwnEventOnly) {
    std::vector<std::string> heard;
    std::vector<std::pair<Engine::Event<>*, Engine::Event<>::Id>> subscriptions;
    for (const Raiser& r : kNoPayload)
        subscriptions.emplace_back(&r.event, r.event.Add([&heard, &r] { heard.push_back(r.name); }));

    for (const Raiser& r : kNoPayload) {
        SCOPED_TRACE(r.name);
        heard.clear();
        r.raise();
        // Comparing the whole list catches a missing, doubled or foreign raise: a second event
        // firing would make it two names long.
        EXPECT_EQ(heard, (std::vector<std::string>{r.name}));
    }
    for (auto [event, id] : subscriptions) event->Remove(id);
}

TEST(ZuvEvents, PayloadRaisersForwardTheirValues) {
    std::vector<bool> found;
    std::vector<std::pair<float, float>> updates;
    auto readyId = ZuvEvents::OnMatchReady.Add([&](bool f) { found.push_back(f); });
    auto updateId = ZuvEvents::OnUpdateDataGameFromServer.Add(
        [&](float time, float points) { updates.emplace_back(time, points); });

    // Both flag values are sent, so a raiser that passed a fixed value would fail.
    ZuvEvents::MatchAdquired(false);
    ZuvEvents::MatchAdquired(true);
    ZuvEvents::UpdateDataGameFromServer(42.5f, 1250.f);
    EXPECT_EQ(found, (std::vector<bool>{false, true}));
    EXPECT_EQ(updates, (std::vector<std::pair<float, float>>{{42.5f, 1250.f}}));

    ZuvEvents::OnMatchReady.Remove(readyId);
    ZuvEvents::OnUpdateDataGameFromServer.Remove(updateId);
}
