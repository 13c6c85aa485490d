/*
 * Turns state changes into calls that start, pause, resume and end the recording, and passes score
 * points on while its listener is registered.
 */
#include "Games/BrickBreaker/ZuvConnection.h"

namespace BrickBreaker {

void ZuvConnection::ChangedState(State state) {
    switch (state) {
        case State::Shoot:
            StartRecordVideo();
            break;
        case State::WaitShoot:
            // Several waits in a row resume only once, because the flag stays set until a pause
            // clears it.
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
    // The id is kept because removal needs it.
    _scoreListener =
        _Dispatcher->AddListener<int>(EventConstants::INCREASE_SCORE, [this](int points) { UploadPartialScore(points); });
}

void ZuvConnection::RemoveGameListeners() {
    _Dispatcher->RemoveListener(EventConstants::INCREASE_SCORE, _scoreListener);
}

}  // namespace BrickBreaker
