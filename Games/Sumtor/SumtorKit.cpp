/*
 * Passes the game's platform calls on to the shared kit, once Configure has given the kit this
 * game's event, rules and match record. The kit calls back into the game through the record
 * function alone.
 */
#include "Games/Sumtor/SumtorKit.h"

#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

using Kit = Kits::VedErireAdapter;

void VedErireAdapter::Configure() {
    Kits::AdapterGame game;
    game.gameplayEvent = GAMEPLAY_EVENT;
    game.tutorialCheck = Kits::TutorialCheck::Callers;
    game.endNeedsMatch = false;
    // The manager is looked up when the kit asks for the record, not when Configure runs; without
    // one the record is empty. The three ids are written before GetDictionary, so that the
    // properties returned include them.
    game.matchRecord = [](const Kits::MatchIds& ids) {
        GameManager* manager = GameManager::SharedManager();
        if (!manager) return Kits::EventProperties{};
        Sumtor::GameplayInfo& record = manager->GameplayInfo();
        record.SetMatchID(ids.matchID);
        record.SetTournamentID(ids.tournamentID);
        record.SetPlayerID(ids.playerID);
        return record.GetDictionary();
    };
    Kit::Configure(std::move(game));
}

void VedErireAdapter::StartGame() {
    Kit::LaunchGame();
}

int32_t VedErireAdapter::GetRandomNumber(int32_t min, int32_t max) {
    // The alias matters here: inside this class the plain name VedErireAdapter means the class
    // itself, and the call would recurse without end.
    return Kit::GetRandomNumber(min, max);
}

void VedErireAdapter::UploadPartialPoints(int32_t points) {
    Kit::UploadPartialPoints(points);
}

void VedErireAdapter::UploadPointsAndEndGame(int32_t points) {
    Kit::GameFinished(points);
}

void VedErireAdapter::SendFinalScore(int32_t points) {
    Kit::SendFinalScore(points);
}

std::string VedErireAdapter::GetPlayerNickname() {
    return Kit::GetPlayerNickname();
}

void VedErireAdapter::StartRecordVideo() {
    Kit::StartRecordVideo();
}

void VedErireAdapter::SetGameplayPaused(bool paused) {
    Kit::SetGameplayPaused(paused);
}

void VedErireAdapter::ResumeRecordVideo() {
    Kit::ResumeRecordVideo();
}

void VedErireAdapter::EndRecordVideo() {
    Kit::StopRecordVideo();
}

void VedErireAdapter::ShowTutorial() {
    Kit::ShowTutorial();
}

int32_t VedErireAdapter::GetBestDayScore() {
    return Kit::GetBestDayScore();
}

int32_t VedErireAdapter::GetBestScoreAllTime() {
    return Kit::GetBestScoreScore();
}

}  // namespace Sumtor
