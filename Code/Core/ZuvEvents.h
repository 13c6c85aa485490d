#pragma once

#include "Code/Core/EventsManager.h"

namespace VEDErire {

// The static hub between the mini-games and the platform: game start, a match being ready, entering
// and leaving the platform UI, the recorded part of a match, and fresh match data from the server.
class ZuvEvents {
public:
    ZuvEvents() = delete;

    static inline EventFor<EventsManager::GameStarted> OnStartGame;
    static inline EventFor<EventsManager::MatchAdquired> OnMatchReady;
    static inline EventFor<EventsManager::ZuvMode> OnZuvMode;
    static inline EventFor<EventsManager::ZuvModeExit> OnZuvExit;
    static inline EventFor<EventsManager::BeginVideoRecording> OnBeginVideoRecording;
    static inline EventFor<EventsManager::EndVideoRecording> OnEndVideoRecording;
    static inline EventFor<EventsManager::BeginLiveVideoRecording> OnBeginLiveVideoRecording;
    static inline EventFor<EventsManager::EndLiveVideoRecording> OnEndLiveVideoRecording;
    static inline EventFor<EventsManager::VideoPauseRecording> OnVideoPauseRecording;
    static inline EventFor<EventsManager::VideoResumeRecording> OnVideoResumeRecording;
    static inline EventFor<EventsManager::UpdateDataGameFromServer> OnUpdateDataGameFromServer;

    // The lobby launches a match game.
    static void GameStart();
    // A match record was stored; _found tells whether one is present.
    static void MatchAdquired(bool _found);
    static void ZuvMode();
    static void ZuvExit();
    static void BeginRecordVideo();
    static void EndRecordVideo();
    static void BeginRecordLiveVideo();
    static void EndRecordLiveVideo();
    static void PauseVideoRecording();
    static void ResumeVideoRecording();
    // The server's state of the running match: seconds remaining and the last stored score.
    static void UpdateDataGameFromServer(float time, float points);
};

}  // namespace VEDErire
