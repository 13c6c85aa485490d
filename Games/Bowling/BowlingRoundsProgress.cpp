/*
 * Keeps the frame list of one bowling game and works out its scores from the recorded balls.
 * OnUserFinishedLaunch writes a ball into the newest entry and appends another once that frame is
 * over. Scoring looks ahead through GetRound and answers -1 while a needed ball is missing, so the
 * two finish methods first pad the list and fill in the balls. Golden pins belong to the frame
 * they were made for and are cleared through the last launched frame.
 */
#include "Games/Bowling/BowlingRoundsProgress.h"

#include "Engine/Core/GameObject.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowlSpawner.h"

namespace Bowling {

bool BowlingRound::HasFinishedLaunching() const {
    if (!HasFirstThrowBeenLaunched()) return false;
    return HasSecondThrowBeenLaunched() || IsStrike() || firstThrow + secondThrow == 10;
}

BowlingRoundsProgress::BowlingRoundsProgress() {
    CreateNewRound();
}

void BowlingRoundsProgress::CreateNewRound() {
    // Each entry has its own allocation, so pointers and references to earlier rounds stay valid
    // when the vector grows.
    m_rounds.push_back(std::make_unique<BowlingRound>());
    m_currentRound = m_rounds.size() - 1;
    m_rounds.back()->numRound = static_cast<int32_t>(m_rounds.size());
}

BowlingRound* BowlingRoundsProgress::GetRound(int32_t roundNumber) {
    // GetCurrentRound is the list length: with 3 entries the valid indexes are 0 to 2.
    if (roundNumber < 0 || roundNumber >= GetCurrentRound()) return nullptr;
    return m_rounds[static_cast<std::size_t>(roundNumber)].get();
}

const BowlingRound* BowlingRoundsProgress::GetRound(int32_t roundNumber) const {
    if (roundNumber < 0 || roundNumber >= GetCurrentRound()) return nullptr;
    return m_rounds[static_cast<std::size_t>(roundNumber)].get();
}

BowlingRound* BowlingRoundsProgress::GetLastLaunchedRound() {
    for (auto it = m_rounds.rbegin(); it != m_rounds.rend(); ++it)
        if ((*it)->HasFirstThrowBeenLaunched()) return it->get();
    return nullptr;
}

void BowlingRoundsProgress::OnUserFinishedLaunch(int32_t fallenBowls) {
    BowlingRound& round = CurrentRound();
    if (!round.HasFirstThrowBeenLaunched()) {
        round.firstThrow = fallenBowls;
        if (fallenBowls == 10) CreateNewRound();
        return;
    }
    round.secondThrow = fallenBowls;
    CreateNewRound();
}

int32_t BowlingRoundsProgress::GetPointsForRound(int32_t roundNumber) const {
    const BowlingRound* round = GetRound(roundNumber);
    if (!round || !round->HasFinishedLaunching()) return -1;
    const BowlingRound* next = GetRound(roundNumber + 1);
    if (round->IsStrike()) {
        // Strike, then 3 and 4, gives 10 + 3 + 4 = 17. A following strike counts as finished after
        // one ball, so the second bonus ball comes from the entry after it: strike, strike, 5
        // gives 20 + 5 = 25.
        if (!next || !next->HasFinishedLaunching()) return -1;
        if (!next->IsStrike()) return 10 + next->firstThrow + next->secondThrow;
        const BowlingRound* afterNext = GetRound(roundNumber + 2);
        if (!afterNext || !afterNext->HasFirstThrowBeenLaunched()) return -1;
        return 20 + afterNext->firstThrow;
    }
    if (round->IsSpare()) {
        if (!next || !next->HasFirstThrowBeenLaunched()) return -1;
        return 10 + next->firstThrow;
    }
    return round->firstThrow + round->secondThrow;
}

int32_t BowlingRoundsProgress::GetAccumulatedPointsForRound(int32_t roundNumber) const {
    int32_t total = 0;
    for (int32_t i = 0; i <= roundNumber; ++i) {
        const int32_t points = GetPointsForRound(i);
        if (points == -1) return -1;
        total += points;
    }
    return total;
}

bool BowlingRoundsProgress::IsGameComplete() const {
    return GetCurrentRound() > sc_totalGameRounds - 1 && GetPointsForRound(sc_totalGameRounds - 1) != -1;
}

void BowlingRoundsProgress::PadRounds() {
    while (GetCurrentRound() < PADDED_ROUNDS) CreateNewRound();
}

int32_t BowlingRoundsProgress::SumOfFrames() const {
    int32_t total = 0;
    // Adds without testing for -1, so callers must fill the entries first; frame 9 can look as far
    // as entry 11, the last one padded.
    for (int32_t i = 0; i < sc_totalGameRounds; ++i) total += GetPointsForRound(i);
    return total;
}

int32_t BowlingRoundsProgress::FinishGameAndCalculatePoints() {
    PadRounds();
    for (int32_t i = 0; i < PADDED_ROUNDS; ++i) {
        BowlingRound& round = *m_rounds[static_cast<std::size_t>(i)];
        // A strike's unset second ball also becomes 0, which leaves the frame a strike.
        if (!round.HasFirstThrowBeenLaunched()) round.firstThrow = 0;
        if (!round.HasSecondThrowBeenLaunched()) round.secondThrow = 0;
    }
    return SumOfFrames();
}

int32_t BowlingRoundsProgress::FinishGameAndSetTutorialPoints() {
    PadRounds();
    for (int32_t i = 0; i < PADDED_ROUNDS; ++i) {
        BowlingRound& round = *m_rounds[static_cast<std::size_t>(i)];
        // With strikes in all 12 entries each of the ten frames scores 20 + 10, so the sum is 300.
        round.firstThrow = 10;
        round.secondThrow = 0;
    }
    return SumOfFrames();
}

void BowlingRoundsProgress::CreateGoldenBowl() {
    RemoveGoldenBowls();
    const GameManager* manager = GameManager::sharedManager();
    if (!manager) return;
    BowlingRound& round = CurrentRound();
    // The tutorial places a pin whenever frame 2 is current, and in other frames only once their
    // first ball is thrown.
    const bool place = manager->IsTutorial ? round.numRound == 2 || round.HasFirstThrowBeenLaunched()
                                           : manager->SetGoldBallInRound(round.numRound);
    if (!place) return;
    // Marked in the tutorial too, so that its pin is taken away before the next ball.
    round.isGolden = true;
    if (!goldenBowlSpawner) return;
    if (Engine::GameObject* pin = goldenBowlSpawner->InstanceGoldenBowl()) round.goldenBowl.emplace_back(pin);
}

void BowlingRoundsProgress::RemoveGoldenBowls() {
    // Once a frame ends the current entry is a new, empty one, so the pins are found through the
    // last thrown frame.
    BowlingRound* round = GetLastLaunchedRound();
    if (!round || !round->isGolden || round->goldenBowl.empty()) return;
    for (const Engine::Ref<Engine::GameObject>& pin : round->goldenBowl)
        if (pin) Engine::Destroy(pin.Get());
    round->goldenBowl.clear();
}

}  // namespace Bowling
