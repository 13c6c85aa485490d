// The match side of the data manager: starting a match or a challenge, the scores a game reports,
// the end of a round and the wait for its answer, and the re-send of a score a run did not deliver.
#include <charconv>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Code/Server/ServerTournamentCalls.h"
#include "Engine/Core/Time.h"

namespace VEDErire {
namespace {

// The network check hands its status over as an int, hence the cast of the enum value.
bool Offline(int status) {
    return status == static_cast<int>(NetworkConnection::NetworkStatus::NONE);
}

// Accepts a text only if all of it is one number: "1500" gives 1500, while "", "15x", " 15" and a
// value too large for 64 bits give nullopt. from_chars stops at the first character that does not
// fit and still reports success, so the end has to be compared as well.
std::optional<int64_t> ReadMilliseconds(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void DataManager::InitMatches() {
    // The facade gets a plain pointer and no ownership: the server manager must be in place before
    // this call and stay alive as long as the facade uses it.
    m_gamesFacade = std::make_unique<GamesFacade>(_serverManager.get());
    const std::weak_ptr<DataManager*> alive = Alive();
    // The handlers capture the token and not this. It holds a pointer to the manager, hence
    // (*self)->; once the manager is gone lock() fails and the event does nothing. The ids are
    // kept so that ReleaseMatches can take the handlers off.
    m_startMatchingId = EventsManager::OnStartMatching.Add([alive](const std::string& betId) {
        if (auto self = alive.lock()) (*self)->NewMatch(betId);
    });
    m_startChallengeId = EventsManager::OnStartChallenge.Add([alive](const std::string& betId) {
        if (auto self = alive.lock()) (*self)->SendChallenge(betId);
    });
    m_userLoggedId = EventsManager::OnUserLogged.Add([alive] {
        if (auto self = alive.lock()) (*self)->OnUserLogged();
    });
    // The dispatcher lives with the app manager's object; the listener is inert once this is gone.
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->AddListener("tutorialLoadedFromMatch", [alive] {
            if (auto self = alive.lock()) (*self)->TutorialLoadedFromMatch();
        });
}

void DataManager::ReleaseMatches() {
    // Undoes the three EventsManager subscriptions of InitMatches. The dispatcher's listener is
    // not removed and relies on its token alone.
    EventsManager::OnStartMatching.Remove(m_startMatchingId);
    EventsManager::OnStartChallenge.Remove(m_startChallengeId);
    EventsManager::OnUserLogged.Remove(m_userLoggedId);
}

// ---------------------------------------------------------------- matches

void DataManager::NewMatch(const std::string& betId) {
    const std::weak_ptr<DataManager*> alive = Alive();
    // The rest runs when the network check answers, so betId is captured by copy: the caller's
    // string may be gone by then.
    CheckNetwork(_zuvManager, [this, alive, betId](int status) {
        if (alive.expired()) return;
        if (Offline(status)) {
            Log::Show("DataManager: no connection; no match is asked for", Log::LogType::WARNING);
            return;
        }
        // An empty tournamentId is what sends GetSeedData, PushPartialScoreToServer and
        // LocalGameEnds down the match road; an id left from a tournament would book this match's
        // scores there. An offline attempt has already returned and leaves both ids alone.
        tournamentId.clear();
        turnId.clear();
        // Without match endpoints the listeners still get an answer: SetMatchData with null raises
        // MatchAdquired(false).
        if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
            calls->GetMatch(betId);
        else
            SetMatchData(nullptr, true);
    });
}

void DataManager::SetMatchData(const MatchBeginData* match, bool notify) {
    // The argument may be the kept record itself.
    std::unique_ptr<MatchBeginData> kept = match ? std::make_unique<MatchBeginData>(*match) : nullptr;
    // The event comes after the assignment, so listeners can read the new record. It tells only
    // whether there is a match.
    matchData = std::move(kept);
    if (notify) ZuvEvents::MatchAdquired(matchData != nullptr);
}

void DataManager::SetLastMatchEndData(const MatchEndData* data) {
    // Copied before the old record is released, because data may point at that very record.
    std::unique_ptr<MatchEndData> kept = data ? std::make_unique<MatchEndData>(*data) : nullptr;
    _lastMatchEndData = std::move(kept);
}

SeedData DataManager::GetSeedData() const {
    SeedData seed;
    // tournamentId decides the source. In a tournament whose playData is not a TournamentModeData
    // the seed stays default-constructed; it does not fall back to the token of a match still held
    // in matchData.
    if (!tournamentId.empty()) {
        if (const auto* tournament = dynamic_cast<const TournamentModeData*>(playData.get())) {
            seed.token = tournament->token;
            seed.tokenDate = tournament->tokenDate;
        }
        return seed;
    }
    if (matchData) {
        seed.token = matchData->token;
        seed.tokenDate = matchData->tokenDate;
    }
    return seed;
}

void DataManager::GetMatchGameData() {
    const std::weak_ptr<DataManager*> alive = Alive();
    CheckNetwork(_zuvManager, [this, alive](int status) {
        // Offline, the request is left out without a log or an event.
        if (alive.expired() || Offline(status)) return;
        if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
            calls->GetMatchGameData();
    });
}

void DataManager::GetReadyMatchLive(std::function<void(const std::optional<MatchLiveBeginData>&)> callback,
                                    const std::string& betId) {
    // Without match endpoints the callback gets nullopt inside this call, so the caller is not
    // left waiting.
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->GetMatchLive(std::move(callback), betId);
    else if (callback)
        callback(std::nullopt);
}

void DataManager::GetOpponentMatchLive(std::function<void(const FindOpponentLiveData&)> callback,
                                       const std::string& matchId) {
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->GetOpponentMatchLive(std::move(callback), matchId);
}

void DataManager::GetFinderOpponents(
    std::function<void(const FindOpponentData*, const FindOpponentData*)> callback) {
    // Two null pointers are the answer when there are no endpoints, so a callback has to test
    // both.
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->GetFinderOpponents(std::move(callback));
    else if (callback)
        callback(nullptr, nullptr);
}

void DataManager::GetMatchResults(const std::string& matchId) {
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->GetMatchResults(matchId);
}

std::string DataManager::GetTopicId() const {
    return playData ? playData->topicId : std::string();
}

// ---------------------------------------------------------------- scores

PlayerMatchScore* DataManager::StoredScore() const {
    // Gives a pointer into the local storage, not a copy: changes made through it stay in memory
    // until WriteStoredScore saves the item. It is null when the storage has no such item, which
    // the users below test for.
    return localDataManager->storage.GetStorageItemByID<PlayerMatchScore>(PLAYER_SCORE);
}

namespace {

// The player a stored score belongs to: the player record's id, or the stored id until the
// record is in the model.
std::string ScoreOwner(DataManager& data) {
    // SaveScore stamps this id on the score and UploadScores compares it at sign-in, so both must
    // ask here. Before the player record is loaded, or while its id is empty, the stored id stands
    // in for it.
    const std::string recorded = data.HasPlayerData() ? data.GetPlayerData().playerId : std::string();
    return recorded.empty() ? data.GetLocalPlayerId() : recorded;
}

// A failed write is logged and not reported to the caller; the score in memory is still there.
void WriteStoredScore(LocalDataManager& local) {
    if (!local.storage.SaveStorageItemByID(DataManager::PLAYER_SCORE))
        Log::Show("DataManager: the stored score could not be written", Log::LogType::ERROR);
}

}  // namespace

// Fills the stored item in memory only; both callers follow it with WriteStoredScore. Besides the
// score it notes everything UploadScores needs to send it in a later run: player, match, seeds,
// tournament and turn.
void DataManager::SaveScore(float value) {
    PlayerMatchScore* stored = StoredScore();
    if (!stored) {
        Log::Show("DataManager: the store has no \"PlayerScore\" item; the score is not kept",
                  Log::LogType::ERROR);
        return;
    }
    stored->PlayerId = ScoreOwner(*this);
    // With no match record the item keeps the MatchId it already had.
    if (matchData) stored->MatchId = matchData->id;
    stored->CurrentSeed = _zuvManager ? _zuvManager->CurrentSeed : 0;
    stored->OldSeed = _zuvManager ? _zuvManager->OldSeed : 0;
    // Empty for a normal match, and written either way: UploadScores picks the match or the
    // tournament endpoint by this field, so a value from an earlier tournament must not survive.
    stored->TournamentId = tournamentId;
    const auto* tournament = dynamic_cast<const TournamentModeData*>(playData.get());
    // Needs both a running tournament and a playData of that kind; a tournament record left over
    // during a match gives an empty type.
    stored->TournamentType = !tournamentId.empty() && tournament ? tournament->type : std::string();
    stored->TurnId = turnId;
    stored->AddScore(value);
}

void DataManager::PushPartialScoreToServer(float value, std::function<void(bool)> callback) {
    // Kept and written before anything is sent, so the score outlives a failed request or a crash.
    // Unlike LocalGameEnds this leaves the wait's flag and number alone, because the round goes
    // on.
    SaveScore(value);
    WriteStoredScore(*localDataManager);
    if (!tournamentId.empty()) {
        TournamentPushScore(tournamentId, turnId, value, std::move(callback));
        return;
    }
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->PushPartialScore(value, std::move(callback));
    else if (callback)
        callback(false);
}

void DataManager::TournamentPushScore(const std::string& tournament, const std::string& turn, float value,
                                      std::function<void(bool)> callback) {
    if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
        calls->PushScore(tournament, turn, value, std::move(callback));
    else if (callback)
        callback(false);
}

void DataManager::LocalGameEnds(float score) {
    SaveScore(score);
    // Lowered before a request goes out, since WaitForMatchEnd reads it: a true left from the last
    // round would end the new wait at once.
    _hasReceivedGameEndResponse = false;
    // Each end gets its own number. If this round takes 7 and the next one 8, an answer still
    // carrying 7 can no longer settle the flag of round 8.
    const unsigned generation = ++m_matchEndGeneration;
    // The final score reaches the file before its end goes out: after a crash the re-send at the
    // next sign-in posts this score, not the last running one.
    WriteStoredScore(*localDataManager);
    if (!tournamentId.empty()) {
        TournamentTurnEnd(tournamentId, turnId, score);
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    CheckNetwork(_zuvManager, [this, alive, score, generation](int status) {
        // The network check itself can answer late; if another end has begun meanwhile, this one
        // is not sent.
        if (alive.expired() || generation != m_matchEndGeneration) return;
        if (Offline(status)) {
            // Nothing to wait for; the score stays stored for the next sign-in.
            _hasReceivedGameEndResponse = true;
            return;
        }
        if (PlayerMatchScore* stored = StoredScore()) {
            stored->AddScore(score);
            WriteStoredScore(*localDataManager);
        }
        // An event left from an earlier round must not satisfy the tutorial wait in
        // WaitForMatchEnd.
        _tutorialLoadedFromMatch = false;
        ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr;
        if (!calls) {
            EndAsFailed();
            return;
        }
        // Copied now because matchData may hold another match by the time the answer arrives.
        const std::string matchId = matchData ? matchData->id : std::string();
        calls->LocalGameEnds(score, [this, alive, generation, matchId](bool success) {
            if (alive.expired()) return;
            if (generation == m_matchEndGeneration) {
                OnFullScoreSent(success);
                return;
            }
            // The wait gave up on this answer; a late success still settles its own stored score.
            const PlayerMatchScore* stored = StoredScore();
            // Guards a newer score. If match A is confirmed late and the item still holds A, it is
            // cleared so that the next sign-in does not send it again; if it already holds match B
            // or a tournament score, it stays.
            if (success && stored && stored->TournamentId.empty() && stored->MatchId == matchId)
                ResetStoredData();
        });
    });
}

void DataManager::TournamentTurnEnd(const std::string& tournament, const std::string& turn, float value) {
    const std::weak_ptr<DataManager*> alive = Alive();
    // Read and not raised: LocalGameEnds has just taken a new number for this end, and the wait
    // started for it must still match.
    const unsigned generation = m_matchEndGeneration;
    CheckNetwork(_zuvManager, [this, alive, tournament, turn, value, generation](int status) {
        if (alive.expired() || generation != m_matchEndGeneration) return;
        ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr;
        if (Offline(status) || !calls) {
            // Offline or without endpoints no answer can come, so the wait is released at once.
            // The stored score is not cleared and can be sent by UploadScores.
            _hasReceivedGameEndResponse = true;
            return;
        }
        // An answer with an old number is dropped altogether here, even a success, while the match
        // road still clears its own score.
        calls->TurnEnd(tournament, turn, value, [this, alive, generation](bool success) {
            if (!alive.expired() && generation == m_matchEndGeneration) OnFullScoreSent(success);
        });
    });
}

// Releases the wait whatever the answer was. Only a success clears the stored score; after a
// failure it remains for UploadScores.
void DataManager::OnFullScoreSent(bool success) {
    _hasReceivedGameEndResponse = true;
    if (success) ResetStoredData();
}

void DataManager::ResetStoredData() {
    ResetPlayerMatchData();
}

// The cleared item is written as well; otherwise the file would still hold the old score and the
// next run could send it again.
void DataManager::ResetPlayerMatchData() {
    if (PlayerMatchScore* stored = StoredScore()) {
        stored->Reset();
        WriteStoredScore(*localDataManager);
    }
}

// Ends a round without a verdict. The old result is dropped before the event, so neither a
// listener nor the callback of WaitForMatchEnd can take the previous match's data for this one's.
void DataManager::EndAsFailed() {
    // A later answer of this end no longer counts as this round's.
    ++m_matchEndGeneration;
    _lastMatchEndData.reset();
    EventsManager::MatchEnd(nullptr);
    _hasReceivedGameEndResponse = true;
}

// ---------------------------------------------------------------- the wait for the verdict

void DataManager::ChangeStateFromMatchToApi() {
    // Without a manager there is nothing to run a routine on, so the callback gets the result held
    // right now, which may be null, and no wait takes place.
    if (!_zuvManager) {
        Log::Show("DataManager: no app manager to wait on; the result is handed over at once",
                  Log::LogType::WARNING);
        if (_matchEndCallback) _matchEndCallback(_lastMatchEndData.get());
        return;
    }
    // The number is taken when the wait starts, so at its end the routine can tell whether the
    // round it waited for is still the current one.
    _zuvManager->StartRoutine("ChangeStateFromMatchToApi", WaitForMatchEnd(m_matchEndGeneration));
}

Engine::Routine DataManager::WaitForMatchEnd(unsigned generation) {
    const std::weak_ptr<DataManager*> alive = Alive();
    // Measured in real time, so a paused or slowed game clock cannot stretch the wait.
    const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + MATCH_END_WAIT_SECONDS;
    // Named awaiters: GCC 12 destroys a temporary with captures inside co_await twice.
    Engine::WaitUntil answeredOrLate([this, alive, deadline] {
        // The token is tested first: once the manager is gone, the short circuit keeps the
        // predicate from reading its members.
        return alive.expired() || _hasReceivedGameEndResponse ||
               Engine::Time::realtimeSinceStartupAsDouble() >= deadline;
    });
    // An answer that is already there, as after an offline end, skips the suspension.
    if (!_hasReceivedGameEndResponse) co_await answeredOrLate;
    // The manager may have gone during the wait, so this test stands before the next use of a
    // member.
    if (alive.expired()) co_return;
    if (!_hasReceivedGameEndResponse) {
        Log::Show("DataManager: the end of the match got no answer in " +
                      std::to_string(static_cast<int>(MATCH_END_WAIT_SECONDS)) + " s; it counts as failed",
                  Log::LogType::WARNING);
        // A round numbered 7 that gets no answer is failed and the counter moves to 8; its late
        // answer, still carrying 7, then takes the side road in LocalGameEnds and cannot change
        // the result given out.
        if (generation == m_matchEndGeneration)
            EndAsFailed();
        else
            _hasReceivedGameEndResponse = true;
    }
    // Until the tutorial is done, the result is also held back for the "tutorialLoadedFromMatch"
    // event. This wait has no deadline: only the event or the end of the manager finishes it.
    if (localDataManager->GetTutorialStep() != TUTORIAL_DONE) {
        Engine::WaitUntil tutorialLoaded(
            [this, alive] { return alive.expired() || _tutorialLoadedFromMatch; });
        if (!_tutorialLoadedFromMatch) co_await tutorialLoaded;
        if (alive.expired()) co_return;
        // Used up, so that the next round waits for an event of its own.
        _tutorialLoadedFromMatch = false;
    }
    // The pointer is borrowed from this object and is null after a failed end; the callback has to
    // test it and copy what it wants to keep.
    if (_matchEndCallback) _matchEndCallback(_lastMatchEndData.get());
}

// ---------------------------------------------------------------- the re-send at sign-in

void DataManager::OnUserLogged() {
    // Set once a re-send has been answered or another player's score thrown away; later sign-ins
    // then skip the upload while it stays set.
    if (!m_updatedScore) UploadScores();
}

void DataManager::UploadScores() {
    PlayerMatchScore* stored = StoredScore();
    if (!stored) return;
    if (stored->PlayerId != ScoreOwner(*this)) {
        // Another player's score is not ours to send.
        ResetPlayerMatchData();
        m_updatedScore = true;
        return;
    }
    // Nothing to send. m_updatedScore stays false, so a later sign-in looks again.
    if (stored->Scores.empty()) return;
    // Only the last entry is sent, since it is the final score of a finished round or the latest
    // running one. It is a copy, so clearing the stored item cannot change it.
    const PlayerScore last = stored->Scores.back();
    const std::optional<int64_t> then = ReadMilliseconds(last.T);
    const std::optional<int64_t> now = ReadMilliseconds(PlayerMatchScore::GetUtcTimeStamp());
    // Without both times the age cannot be worked out, and a score of unknown age is not sent.
    if (!then || !now) {
        Log::Show("DataManager: the stored score has no readable time; it is discarded",
                  Log::LogType::WARNING);
        ResetPlayerMatchData();
        return;
    }
    // The stamps are in milliseconds: 1,000,000 and 1,090,000 give 90000 / 1000.0 = 90 seconds. A
    // score exactly as old as the limit is already discarded.
    const double ageSeconds = static_cast<double>(*now - *then) / 1000.0;
    if (!(ageSeconds < STORED_SCORE_MAX_AGE_SECONDS)) {
        ResetPlayerMatchData();
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    auto answered = [this, alive](bool success) {
        if (!alive.expired()) OnEndScoreSent(success);
    };
    // The tournament id noted by SaveScore picks the endpoint. All values come from the stored
    // item and not from the model, which may by now describe another match. Without endpoints
    // nothing is sent and m_updatedScore stays false, so the next sign-in tries again.
    if (stored->TournamentId.empty()) {
        if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
            calls->LocalGameEnds(last.S, stored->CurrentSeed, stored->OldSeed, stored->MatchId, answered);
        return;
    }
    if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
        calls->SendTournamentTurnEnd(stored->TournamentId, stored->TurnId, last.S, answered);
}

// A failed send keeps the stored score but still sets the flag, so OnUserLogged does not send it
// again while the flag stays set.
void DataManager::OnEndScoreSent(bool success) {
    if (success) {
        ResetStoredData();
        ResetPlayerMatchData();
    }
    m_updatedScore = true;
}

// ---------------------------------------------------------------- challenges

void DataManager::StartNewChallengeProcess(const std::string& otherPlayerId, const std::string& name) {
    // Only notes whom to challenge; the request goes out when SendChallenge runs.
    // respondingChallenge is not touched here, so after a response it stays true until
    // ResetChallenge.
    friendIdToChallenge = otherPlayerId;
    friendNameToChallenge = name;
}

void DataManager::StartResponseChallengeProcess(const std::string& otherPlayerId, const std::string& name) {
    // Shares the fields of a new challenge; the flag set next is what tells the two apart.
    StartNewChallengeProcess(otherPlayerId, name);
    respondingChallenge = true;
}

void DataManager::ResetChallenge() {
    respondingChallenge = false;
    friendIdToChallenge.clear();
    friendNameToChallenge.clear();
}

void DataManager::SendChallenge(const std::string& betId) {
    const std::weak_ptr<DataManager*> alive = Alive();
    CheckNetwork(_zuvManager, [this, alive, betId](int status) {
        // Offline, the challenge ends here: no event is raised and the tournament ids stay as they
        // were.
        if (alive.expired() || Offline(status)) return;
        // As in NewMatch, the ids are emptied so that the scores of the challenge take the match
        // road.
        tournamentId.clear();
        turnId.clear();
        // friendIdToChallenge is read when the network check answers, not when the challenge was
        // asked for, so a ResetChallenge in between would send an empty id.
        if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
            calls->ChallengeStart(friendIdToChallenge, betId);
        else
            SetMatchData(nullptr, true);
    });
}

// Goes out without a network check, and the ids are emptied whether the challenge is accepted or
// refused.
void DataManager::SendChallengeResponse(const std::string& matchId, bool accepted) {
    tournamentId.clear();
    turnId.clear();
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->SendChallengeResponse(matchId, accepted);
}

void DataManager::GetChallengesTurns(std::function<void(bool, const std::string&)> callback,
                                     const std::string& callbackId) {
    // callbackId comes back with the failure too, so a caller with several requests can tell which
    // one was answered.
    if (ServerMatchCalls* calls = _serverManager ? _serverManager->matchCalls() : nullptr)
        calls->GetTurnsChallenge(std::move(callback), callbackId, false, std::string());
    else if (callback)
        callback(false, callbackId);
}

}  // namespace VEDErire
