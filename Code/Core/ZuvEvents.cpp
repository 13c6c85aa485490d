#include "Code/Core/ZuvEvents.h"

namespace VEDErire {

void ZuvEvents::GameStart() {
    // The seed, the load-game flag and hiding the lobby go before this raise once the manager has them.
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
