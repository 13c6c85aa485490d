/*
 * Turns state changes into platform calls, with the previous state and the _recording flag
 * deciding which repeated entries count.
 */
#include "Games/Vokat/ZuvConnection.h"

#include "Games/Kits/MatchPlatform.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

void ZuvConnection::ChangedState(State state) {
    auto* states = _DataModels ? _DataModels->GetModelAs<StateData>(ModelsId::StateData) : nullptr;
    switch (state) {
        case State::InitPanel:
            // InitPanel is entered again for later panels; only the entry from InitScreen starts
            // the match.
            if (states && states->PreviousState() == State::InitScreen) {
                Kits::MatchPlatform::SaveRunningScore(IsTutorial(), -1);
                StartRecordVideo();
            }
            break;
        case State::WaitClickWord:
            // Checks and animations lead back here too, and the flag keeps those entries from
            // resuming again.
            if (!_recording) {
                _recording = true;
                ResumeRecordVideo();
            }
            break;
        case State::CheckWord:
            UploadPartialScore(TotalScore());
            break;
        case State::Pause:
            _recording = false;
            PauseRecordVideo();
            break;
        case State::GameOver:
            EndRecordVideo();
            break;
        default:
            break;
    }
}

}  // namespace VOKAT
