/*
 * Turns the bingo match's state changes, score events and end into calls on the video recorder and
 * the match platform. Play and Pause drive the recording, and score events are forwarded as
 * partial scores while the listener is registered. The end closes the recording, then sends the
 * analytics record, then ends the match.
 */
#include "Games/Bingo/ZuvConnection.h"

#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Kits/MatchPlatform.h"

namespace Bingo {

using Kits::MatchPlatform;

void ZuvConnection::ChangedState(State state) {
    switch (state) {
        case State::Pause:
            // With this cleared, the next Play skips the resume branch, and once _firstShoot is
            // set it makes no recorder call at all.
            _recording = false;
            PauseRecordVideo();
            break;
        case State::Play:
            if (_recording)
                ResumeRecordVideo();
            else if (!_firstShoot)
                StartRecordVideo();
            // After a pause the pause popup resumes the recording itself.
            break;
        default:
            break;
    }
}

void ZuvConnection::UploadScore(int points) {
    UploadPartialScore(points);
}

void ZuvConnection::EndGame() {
    if (_ended) return;
    // Set before any of the work, so a repeated or nested call cannot end the match twice.
    _ended = true;
    EndRecordVideo();
    if (GameData* game = Game()) {
        GameplayInfo& info = game->GetGameplayInfo();
        const Kits::IGamePlatform& platform = MatchPlatform::Platform();
        // Without a platform the three ids keep what they had, and the event is still sent.
        if (platform.IsPresent()) {
            info.SetMatchID(platform.GetMatchID());
            info.SetTournamentID(platform.GetTournamentID());
            info.SetPlayerID(platform.GetPlayerID());
        }
        MatchPlatform::SendGameplayEvent(IsTutorial(), GameplayInfo::EVENT_NAME, info.GetDictionary());
    }
    // Outside the game check: with no game data the record is skipped but the match still ends.
    MatchPlatform::EndMatch(IsTutorial(), TotalScore());
}

void ZuvConnection::AddGameListeners() {
    _Dispatcher->AddListener(EventConstants::INCREASE_SCORE, this, &ZuvConnection::UploadScore);
}

void ZuvConnection::RemoveGameListeners() {
    _Dispatcher->RemoveListener(EventConstants::INCREASE_SCORE, this, &ZuvConnection::UploadScore);
}

GameData* ZuvConnection::Game() const {
    // Null when there is no game data or it is of another type.
    return dynamic_cast<GameData*>(_GameData);
}

}  // namespace Bingo
