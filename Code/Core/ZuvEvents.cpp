/*
 * Passes each call on to its matching static event, so the caller needs to know nothing of the
 * listeners. GameStart alone does more, preparing the manager before it raises its event.
 */
#include "Code/Core/ZuvEvents.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire {

void ZuvEvents::GameStart() {
    // The seed is there, and the lobby on its way out, before anyone hears of the start.
    if (ZUVManager* manager = ZUVManager::Instance()) {
        manager->GetASeed(false);
        // ZuvGameFinishingState reads this flag at the end: true means a match was played and has
        // a result to wait for, false means a tutorial.
        if (DataManager* data = manager->GetDataManager()) data->IsLoadGame = true;
        manager->HideZuv(LaunchAction::EnterGame);
    }
    // Raised outside the check, so listeners hear of the start even when there is no manager.
    OnStartGame.Invoke();
}

void ZuvEvents::MatchAdquired(bool _found) {
    OnMatchReady.Invoke(_found);
}
void ZuvEvents::ZuvMode() {
    OnZuvMode.Invoke();
}
void ZuvEvents::ZuvExit() {
    OnZuvExit.Invoke();
}
void ZuvEvents::BeginRecordVideo() {
    OnBeginVideoRecording.Invoke();
}
void ZuvEvents::EndRecordVideo() {
    OnEndVideoRecording.Invoke();
}
void ZuvEvents::BeginRecordLiveVideo() {
    OnBeginLiveVideoRecording.Invoke();
}
void ZuvEvents::EndRecordLiveVideo() {
    OnEndLiveVideoRecording.Invoke();
}
void ZuvEvents::PauseVideoRecording() {
    OnVideoPauseRecording.Invoke();
}
void ZuvEvents::ResumeVideoRecording() {
    OnVideoResumeRecording.Invoke();
}
void ZuvEvents::UpdateDataGameFromServer(float time, float points) {
    OnUpdateDataGameFromServer.Invoke(time, points);
}

}  // namespace VEDErire
