#include "Games/BrickBreaker/ZuvConnection.h"

namespace BrickBreaker {

void ZuvConnection::ChangedState(State state) {
    switch (state) {
        case State::Shoot:
            StartRecordVideo();
            break;
        case State::WaitShoot:
            if (!_recording) {
                _recording = true;
                ResumeRecordVideo();
            }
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

void ZuvConnection::AddGameListeners() {
    _Dispatcher->AddListener(EventConstants::INCREASE_SCORE, this, &ZuvConnection::UploadPartialScore);
}

void ZuvConnection::RemoveGameListeners() {
    _Dispatcher->RemoveListener(EventConstants::INCREASE_SCORE, this, &ZuvConnection::UploadPartialScore);
}

}  // namespace BrickBreaker
