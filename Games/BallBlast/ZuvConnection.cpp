/*
 * Drives the video recording from the match's states and forwards the partial score notice to the
 * platform base's upload. The flag set at the first Play is not reset here, so each later Play
 * resumes the recording.
 */
#include "Games/BallBlast/ZuvConnection.h"

#include "Games/BallBlast/EventConstants.h"

namespace BallBlast {

void ZuvConnection::ChangedState(State state) {
    switch (state) {
        case State::Play:
            if (!_isZuvRecordingInitialized) {
                _isZuvRecordingInitialized = true;
                StartRecordVideo();
            } else {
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

using Base = Kits::Presenter::ZuvConnection<Kit>;

void ZuvConnection::AddGameListeners() {
    // Registered on the base subobject because the handler is a base method; RemoveGameListeners
    // passes the same pair to take it off again.
    _Dispatcher->AddListener(EventConstants::SEND_PARTIAL_SCORE, static_cast<Base*>(this), &Base::UploadPartialScore);
}

void ZuvConnection::RemoveGameListeners() {
    _Dispatcher->RemoveListener(EventConstants::SEND_PARTIAL_SCORE, static_cast<Base*>(this),
                                &Base::UploadPartialScore);
}

}  // namespace BallBlast
