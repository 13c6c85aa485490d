/*
 * Maps match states to recording calls; _recording lets only the first WaitShoot after a pause
 * resume the video, while the running score is uploaded at each one.
 */
#include "Games/Bubble/ZuvConnection.h"

namespace Bubble {

void ZuvConnection::ChangedState(State state) {
    switch (state) {
        case State::WaitShoot:
            UploadPartialScore(TotalScore());
            if (!_recording) {
                _recording = true;
                ResumeRecordVideo();
            }
            break;
        case State::Shoot:
            StartRecordVideo();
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

}  // namespace Bubble
