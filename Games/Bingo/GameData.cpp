/*
 * Holds the rules and the score of a bingo match. Awake seeds the random stream and deals cards,
 * calling order and boosters from it; GetNextNumber then hands out the balls, ClickedCell marks
 * cells, and CheckBingo looks for patterns and claims them. The lists of marked numbers and
 * claimed patterns run parallel to _cards, one entry per card, and InitializeLists must size them
 * after the cards exist. Points go through IncreaseScore, which announces the new total, except
 * the time bonus that GetFinalScore adds at the end. Since the draws share one stream, their order
 * and number are part of what a seed produces.
 */
#include "Games/Bingo/GameData.h"

#include <algorithm>
#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/MatchFrame.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/MatchPlatform.h"

namespace Bingo {

using VEDErire::ZuvRandom;

namespace {

bool Contains(const std::vector<int>& list, int number) {
    return std::find(list.begin(), list.end(), number) != list.end();
}

}  // namespace

// Without data models only the dispatcher is replaced; the models and the gameplay info stay as
// they were.
void GameData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    if (!dataModels) return;
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
    _timerData = dataModels->GetModelAs<TimerData>(ModelsId::TimerData);
    _gameplayInfo = GameplayInfo{};
}

void GameData::Awake() {
    // A match seeds from the server's token, so this restarts the stream even when the scene
    // entry seeded it already; free play and a scene run alone take a new one-card deal.
    if (const std::optional<int32_t> seed = Kits::MatchPlatform::MatchSeed()) {
        _seed = *seed;
        ZuvRandom::InitState(_seed);
        SetNumberOfBoards();
    } else {
        _seed = Engine::Random::Range(0, 100);
        ZuvRandom::InitState(_seed);
        _numberOfBingoCards = 1;
    }
#ifdef ZUV_DEVELOPER_TOOLS
    Engine::Debug::Log("SEED : " + std::to_string(_seed));
#endif
    // The order is fixed by need and by the seed: ChangeOrder reads both the cards and the number
    // list, and swapping any two steps that draw would give another deal for the same seed.
    CreateCards();
    CreateNumberList();
    ChangeOrder();
    if (_isTutorial) {
        // The tutorial number is taken out before it goes to the front, so it is still called only
        // once. This comes after ChangeOrder, whose insertions could push it back from first
        // place.
        _numbersToSay.erase(std::remove(_numbersToSay.begin(), _numbersToSay.end(), TUTORIAL_NUMBER),
                            _numbersToSay.end());
        _numbersToSay.insert(_numbersToSay.begin(), TUTORIAL_NUMBER);
    }
    InitializeLists();
}

void GameData::SetNumberOfBoards() {
    _numberOfBingoCards = Kits::MatchPlatform::TopicId() == "2" ? 2 : 1;
}

void GameData::CreateCards() {
    for (int i = 0; i < _numberOfBingoCards; ++i) {
        BingoCard card;
        card.GenerateStandardBingoColumns();
        // The first index is the column and the second the row, so this is the last cell of the
        // last column.
        if (_isTutorial) card._bingoCardNumbers[4][4] = std::to_string(TUTORIAL_NUMBER);
        card.index = boardGenerated++;
        std::string lines;
        for (int row = 0; row < BingoCard::STANDARD_ROW_COUNT; ++row) {
            if (row > 0) lines += '\n';
            for (int column = 0; column < BingoCard::STANDARD_COL_COUNT; ++column)
                lines += card._bingoCardNumbers[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] + "   ";
        }
        Engine::Debug::Log(lines);
        _cards.push_back(card);
    }
}

// Draws until every number from 1 to TOTAL_NUMBERS is in the list once, throwing repeats away. The
// repeats use up draws too, so a shuffle in its place would change all that follows for a given
// seed.
void GameData::CreateNumberList() {
    _numbersToSay.clear();
    while (static_cast<int>(_numbersToSay.size()) < TOTAL_NUMBERS) {
        const int number = ZuvRandom::Range(1, TOTAL_NUMBERS + 1);
        if (!Contains(_numbersToSay, number)) _numbersToSay.push_back(number);
    }
}

void GameData::ChangeOrder() {
    // Every cell draws, the centre too; the picks move only after all the draws.
    std::vector<int> picked;
    for (const BingoCard& card : _cards)
        for (int number : card.GetListNumbersInCard()) {
            const int draw = ZuvRandom::Range(0, 101);
            if (IsPulledForward(draw, number) && !Contains(picked, number)) picked.push_back(number);
        }
    for (int number : picked) {
        _numbersToSay.erase(std::remove(_numbersToSay.begin(), _numbersToSay.end(), number), _numbersToSay.end());
        // The upper bound is not included, so a picked number lands at one of the places 0 to 23,
        // among the first 24 balls. A later pick inserted ahead of it can still move it back by
        // one.
        const int position = ZuvRandom::Range(0, 24);
        _numbersToSay.insert(_numbersToSay.begin() + position, number);
    }
}

void GameData::InitializeLists() {
    _numbersCalled.clear();
    _goldNumbersCalled.clear();
    _ggNumbersMarked.clear();
    _boosterList = GenerateBoosterList();
    // Every card starts with 0 as marked, so a pattern cell whose number is 0 counts as complete
    // without a tap.
    _numbersMarked.assign(_cards.size(), std::vector<int>{0});
    _solutionsSetted.assign(_cards.size(), {});
}

// Turns a draw from 1 to 100 into a booster and uses up the limited kinds through the two
// counters. With one card, 51 and up is a gold ball, 16 to 50 a free mark, and 1 to 15 a double
// score while any is left. With two cards, a draw of 40 gives a double score the first two times
// and a double free mark after that, and 1 to 25 gives the single bonus time, then nothing.
BoosterType GameData::BoosterForDraw(int a, bool twoCards, int& doubleScoreLeft, int& bonusTimeLeft) {
    auto takeDoubleScore = [&](BoosterType otherwise) {
        if (doubleScoreLeft <= 0) return otherwise;
        --doubleScoreLeft;
        return BoosterType::DoubleScore;
    };
    auto takeBonusTime = [&] {
        if (bonusTimeLeft <= 0) return BoosterType::None;
        --bonusTimeLeft;
        return BoosterType::BonusTime;
    };
    if (a >= 76) return BoosterType::GoldBall;
    if (a >= 51) return twoCards ? BoosterType::FreeMark : BoosterType::GoldBall;
    if (a >= 36) return twoCards ? takeDoubleScore(BoosterType::DoubleFreeMark) : BoosterType::FreeMark;
    if (a >= 26) return twoCards ? BoosterType::DoubleFreeMark : BoosterType::FreeMark;
    if (a >= 16) return twoCards ? takeBonusTime() : BoosterType::FreeMark;
    return twoCards ? takeBonusTime() : takeDoubleScore(BoosterType::None);
}

std::vector<BoosterType> GameData::GenerateBoosterList() {
    std::vector<BoosterType> list;
    int doubleScoreLeft = 2;
    int bonusTimeLeft = 1;
    // A draw that deals nothing is followed by the next one.
    while (static_cast<int>(list.size()) < BOOSTER_COUNT) {
        const BoosterType booster =
            BoosterForDraw(ZuvRandom::Range(1, 101), _numberOfBingoCards == 2, doubleScoreLeft, bonusTimeLeft);
        if (booster != BoosterType::None) list.push_back(booster);
    }
    return list;
}

BingoCard* GameData::GetBingoCard() {
    if (_bingoCardIndex >= static_cast<int>(_cards.size())) return nullptr;
    // The pointer leads into _cards and holds only until the vector grows, so cards added through
    // SetCard should come before any card is handed out.
    return &_cards[static_cast<std::size_t>(_bingoCardIndex++)];
}

void GameData::SetCard(const BingoCard& card) {
    _cards.push_back(card);
}

// Gives the ball for the next turn but does not record it; IsNumberCalled knows it only after
// AddNumber. Returns 0, which is no ball, once every turn is used.
int GameData::GetNextNumber() {
    if (_actualNumber >= static_cast<int>(_numbersToSay.size())) {
        Engine::Debug::LogError("Bingo: every number has been called");
        return 0;
    }
    int number = _numbersToSay[static_cast<std::size_t>(_actualNumber)];
    // A gold ball may have called this one ahead of its turn.
    while (IsNumberCalled(number)) number = GetNumberFromTheBack();
    ++_actualNumber;
    return number;
}

// _actualNumberFromTheLast counts downwards: 0 stands for the last number in the list, -1 for the
// one before it. It is never reset here, so each call reaches further towards the front.
int GameData::GetNumberFromTheBack() {
    const int position = static_cast<int>(_numbersToSay.size()) - 1 + _actualNumberFromTheLast;
    --_actualNumberFromTheLast;
    return _numbersToSay[static_cast<std::size_t>(position)];
}

BoosterType GameData::GetNextBooster() {
    // A used-up list goes on giving gold balls, so the caller always gets a booster.
    if (_boosterIndex >= static_cast<int>(_boosterList.size())) return BoosterType::GoldBall;
    return _boosterList[static_cast<std::size_t>(_boosterIndex++)];
}

Engine::Color GameData::Getbackground() {
    // The picture is drawn once and then kept. The draw comes from the match's stream, so the
    // moment of the first call decides what later draws give.
    if (!_backgroundDrawn && !_data.Backgrounds.empty()) {
        _backgroundDrawn = true;
        const int index = ZuvRandom::Range(0, static_cast<int>(_data.Backgrounds.size()));
        _backgroundImage = _data.Backgrounds[static_cast<std::size_t>(index)];
    }
    return _backgroundImage;
}

void GameData::AddNumber(int number) {
    _numbersCalled.push_back(number);
}

void GameData::AddGoldNumber(int number) {
    _numbersCalled.push_back(number);
    // Keeps the latest gold number only; IsCheckingGoldBallNumber compares the tapped number with
    // this one.
    _goldNumbersCalled.assign(1, number);
}

bool GameData::IsNumberCalled(int number) const {
    return Contains(_numbersCalled, number);
}

// Returns whether the tap was a valid mark. The number and the place are stored before the test
// because AddScore reads them afterwards, also when it takes points for a wrong tap. The mark must
// be stored before CheckBingo, or the pattern it completes would be missed.
bool GameData::ClickedCell(int number, int boardIndex, Engine::Vector3 cellPosition) {
    _numberToCheck = number;
    _positionToCheck = cellPosition;
    // A free mark marks any number.
    if (!IsNumberCalled(number) && !_isFreeMarkActive) return false;
    SetNumberAsMarked(number, boardIndex);
    CheckBingo(false);
    return true;
}

void GameData::SetNumberAsMarked(int number, int boardIndex) {
    if (boardIndex < 0 || boardIndex >= static_cast<int>(_numbersMarked.size())) return;
    // The same number may be stored twice; the readers only ask whether it is present.
    _numbersMarked[static_cast<std::size_t>(boardIndex)].push_back(number);
}

void GameData::AddGGNumber(int number) {
    _ggNumbersMarked.push_back(number);
}

void GameData::FakeNumbersForTutorial() {
    for (int number = 1; number <= TOTAL_NUMBERS; ++number) {
        _numbersCalled.push_back(number);
        if (!_numbersMarked.empty()) _numbersMarked[0].push_back(number);
    }
    CheckBingo(false);
}

float GameData::PerfectThreshold() const {
    return _numberOfBingoCards == 2 ? _data.PerfectScoreValuesPercentageTwoBoards : _data.PerfectScoreValuesPercentage;
}

// Limits a penalty, given as a negative number, to what the player has. With 30 points a penalty
// of -50 becomes -30, with 80 it stays -50, and with none it is 0. The callers record the limited
// value, so the penalty points match what the total really lost.
int GameData::ClampedPenalty(int penalty) const {
    if (_totalScore > -penalty) return penalty;
    return _totalScore > 0 ? -_totalScore : 0;
}

// Scores the last tapped cell. A negative value means a wrong tap and 0 or more a correct one,
// with more for a quicker mark. The gold ball and the free mark are tested first and pay fixed
// points whatever the value.
void GameData::AddScore(float value) {
    Score& s = _scoreData;
    int points = 0;
    if (_isGoldBallActive && IsCheckingGoldBallNumber()) {
        points = _data.PerfectScore;
        ++s.correctMark;
        s.correctMarkPoints += _data.PerfectScore;
        Invoke<float>(EventConstants::FILL_EXP, 0.75f);
    } else if (_isFreeMarkActive) {
        points = _data.FreeMarkScore;
        ++s.correctMark;
        s.correctMarkPoints += points;
    } else if (value >= 0) {
        AddExperience(value);
        const float t = PerfectThreshold();
        if (value > t) {
            points = _data.PerfectScore;
            ++s.correctMark;
            ++s.speedBonifications;
            s.correctMarkPoints += _data.SimpleScore;
            s.speedBonificationsPoints += _data.PerfectScore - _data.SimpleScore;
        } else if (value > 0) {
            // Grows evenly from SimpleScore to PerfectScore. With scores of 50 and 100, a
            // threshold of 0.8 and a value of 0.4, it gives 50 * 0.4 / 0.8 + 50 = 75, entered as
            // 50 for the mark and 25 for speed. At the threshold it reaches 100, so there is no
            // jump to the branch above.
            points = static_cast<int>(static_cast<float>(_data.PerfectScore - _data.SimpleScore) * value / t +
                                      static_cast<float>(_data.SimpleScore));
            ++s.speedBonifications;
            s.speedBonificationsPoints += points - _data.SimpleScore;
            ++s.correctMark;
            s.correctMarkPoints += _data.SimpleScore;
        } else {
            points = _data.SimpleScore;
            ++s.correctMark;
            s.correctMarkPoints += points;
        }
    } else {
        ++s.penalties;
        points = ClampedPenalty(_data.FailScore);
        s.penaltyPoints += points;
        Invoke<float>(EventConstants::FILL_EXP, -1.0f);
    }
    // The extra half goes into doublePoints before the doubling, so the separate entries still add
    // up to the points given. Penalties are not doubled.
    if (_isX2Active && points > 0) {
        s.doublePoints += points;
        ++s.doubleBonifications;
        points *= 2;
    }
    ShowScore(&_positionToCheck, points);
    IncreaseScore(points);
}

// A null position is passed for points that belong to no single cell, such as a claim.
void GameData::ShowScore(const Engine::Vector3* position, int points) const {
    const Main* main = Main::Existing();
    ScoreView::Pop(main ? main->GetPool(PoolsId::Scores) : nullptr, position, points);
}

// With one card the step is 0.25 for a value of 0, 0.5 above it and 0.75 above
// PerfectBoosterPercentage. With two cards there are just 0.25 and, above the two-board threshold,
// a full 1.
void GameData::AddExperience(float value) {
    float step = 0.25f;
    if (_numberOfBingoCards == 2) {
        if (value > _data.PerfectScoreValuesPercentageTwoBoards) step = 1.0f;
    } else if (value > _data.PerfectBoosterPercentage) {
        step = 0.75f;
    } else if (value > 0) {
        step = 0.5f;
    }
    Invoke<float>(EventConstants::FILL_EXP, step);
}

void GameData::IncreaseScore(int value) {
    _totalScore = std::max(0, _totalScore + value);
    if (_increaseScore) _increaseScore(_totalScore);
    Invoke<int>(EventConstants::INCREASE_SCORE, _totalScore);
}

// A pattern is new when all its cells are marked on this card and it is not among the card's
// claimed ones. The card must have entries in both parallel lists; CheckBingo tests that before
// calling.
std::vector<WinCondition> GameData::NewPatterns(std::size_t card) const {
    const BingoCard& bingoCard = _cards[card];
    const std::vector<int>& marked = _numbersMarked[card];
    const std::vector<WinCondition>& claimed = _solutionsSetted[card];
    std::vector<WinCondition> patterns;
    for (WinCondition& pattern : BingoPatterns().WinConditions) {
        const bool complete = std::all_of(pattern.Cells.begin(), pattern.Cells.end(), [&](const PatternCell& cell) {
            return Contains(marked, bingoCard.NumberAt(cell.RowIndex, cell.ColIndex));
        });
        if (complete && std::find(claimed.begin(), claimed.end(), pattern) == claimed.end())
            patterns.push_back(std::move(pattern));
    }
    return patterns;
}

// After a mark it only reports whether a claim would pay; from the button it claims every waiting
// pattern on all cards, or takes the penalty when there is none.
void GameData::CheckBingo(bool fromButton) {
    int found = 0;
    for (std::size_t card = 0; card < _cards.size(); ++card) {
        if (card >= _numbersMarked.size() || card >= _solutionsSetted.size()) break;
        std::vector<WinCondition> patterns = NewPatterns(card);
        if (patterns.empty()) continue;
        found += static_cast<int>(patterns.size());
        if (!fromButton) continue;
        Invoke<WinConditionsCard>(EventConstants::CALL_BINGO, WinConditionsCard{patterns, _cards[card].index});
        std::vector<WinCondition>& claimed = _solutionsSetted[card];
        // The patterns must be stored as claimed before AddLinesToScore, which counts overlaps
        // over the claimed lists.
        claimed.insert(claimed.end(), patterns.begin(), patterns.end());
        AddLinesToScore(patterns);
        Invoke<bool>(EventConstants::THERE_IS_BINGO, false);
        // The claimed list grows with each claim, so it can equal MAX_BINGOS only once and a card
        // is counted as finished once. The game ends when as many cards are finished as are in
        // play.
        if (static_cast<int>(claimed.size()) == MAX_BINGOS && !_isTutorial) {
            _finishedWithBingo = true;
            ++_totalFinishedBingos;
        }
    }
    if (_totalFinishedBingos == _numberOfBingoCards && _stateData) _stateData->GameOver();
    if (found == 0) {
        Invoke<bool>(EventConstants::THERE_IS_BINGO, false);
        if (!fromButton) return;
        ++_scoreData.penalties;
        const int points = ClampedPenalty(_data.FailBingo);
        _scoreData.penaltyPoints += points;
        IncreaseScore(points);
    } else if (!fromButton) {
        Invoke<bool>(EventConstants::THERE_IS_BINGO, true);
    }
}

// Pays for newly claimed patterns and for the cells they share with others on the same card.
// GetMultiBingos counts over all claims so far, so only the rise since the last claim is paid. Two
// first lines crossing in one cell give 2 * BingoScore + 1 * MultiBingoScore.
void GameData::AddLinesToScore(const std::vector<WinCondition>& patterns) {
    Score& s = _scoreData;
    const int n = static_cast<int>(patterns.size());
    s.totalBingos += n;
    s.bingoPoints += n * _data.BingoScore;
    const int previousMulti = s.multi;
    s.multi = GetMultiBingos();
    s.multiPoints = s.multi * _data.MultiBingoScore;
    const int newOverlaps = (s.multi - previousMulti) * _data.MultiBingoScore;
    int points = n * _data.BingoScore + newOverlaps;
    // The doubled part is split: the bingos are entered a second time in bingoPoints and the
    // overlaps in doublePoints. Together the entries still equal the doubled points.
    if (_isX2Active) {
        ++s.doubleBonifications;
        s.doublePoints += newOverlaps;
        s.bingoPoints += n * _data.BingoScore;
        points *= 2;
    }
    ShowScore(nullptr, points);
    IncreaseScore(points);
}

// Every use of a cell after its first counts as one overlap, so a cell in three claimed patterns
// gives 2. The list of seen cells starts afresh for each card.
int GameData::GetMultiBingos() const {
    int overlaps = 0;
    for (const std::vector<WinCondition>& claimed : _solutionsSetted) {
        std::vector<PatternCell> seen;
        for (const WinCondition& pattern : claimed)
            for (const PatternCell& cell : pattern.Cells) {
                if (std::find(seen.begin(), seen.end(), cell) != seen.end())
                    ++overlaps;
                else
                    seen.push_back(cell);
            }
    }
    return overlaps;
}

bool GameData::IsCheckingGoldBallNumber() const {
    return !_goldNumbersCalled.empty() && _goldNumbersCalled.back() == _numberToCheck;
}

// Returns a count: how many cards hold the gold number without having it marked. Zero means that
// none is left to mark, or that the tapped number is not the gold one.
int GameData::AreAllGoldBallMarked() const {
    if (!IsCheckingGoldBallNumber()) return 0;
    int unmarked = 0;
    for (std::size_t card = 0; card < _cards.size() && card < _numbersMarked.size(); ++card) {
        if (Contains(_cards[card].GetListNumbersInCard(), _numberToCheck) && !Contains(_numbersMarked[card], _numberToCheck))
            ++unmarked;
    }
    return unmarked;
}

// Lists the numbers a gold ball can usefully call: on a card, not called yet and not already
// marked wherever they appear. The last test matters because a free mark can mark a number before
// it is called.
std::vector<int> GameData::GetGoldBallNumbers() const {
    std::vector<int> numbersInCards;
    for (const BingoCard& card : _cards) {
        const std::vector<int> numbers = card.GetListNumbersInCard();
        numbersInCards.insert(numbersInCards.end(), numbers.begin(), numbers.end());
    }
    std::vector<int> candidates;
    for (int number = 1; number <= TOTAL_NUMBERS; ++number)
        if (!IsNumberCalled(number) && Contains(numbersInCards, number) && !IsMarked(number, numbersInCards))
            candidates.push_back(number);
    return candidates;
}

// A number on both cards but marked on one gives 2 against 1 and is still open. A number on no
// card would give 0 against 0 and pass as marked, so callers check first that it is on a card.
bool GameData::IsMarked(int number, const std::vector<int>& numbersInCards) const {
    const auto onCards = std::count(numbersInCards.begin(), numbersInCards.end(), number);
    const auto marked = std::count_if(_numbersMarked.begin(), _numbersMarked.end(),
                                      [number](const std::vector<int>& list) { return Contains(list, number); });
    return onCards == marked;
}

// With one card the factor is the seconds plus one, held between 2 and 5: 3 seconds pay four times
// the bonus, 0 seconds twice and 10 seconds five times. With two cards there is no such bonus.
int GameData::GetGoldBallScore(int goldBallExtraSeconds) const {
    if (_numberOfBingoCards == 2) return 0;
    int times = 2;
    if (goldBallExtraSeconds >= 4)
        times = 5;
    else if (goldBallExtraSeconds == 3)
        times = 4;
    else if (goldBallExtraSeconds == 2)
        times = 3;
    return _data.GoldBallBonusPerTime * times;
}

void GameData::AddGoldBallScore(int goldBallExtraSeconds) {
    int bonus = GetGoldBallScore(goldBallExtraSeconds);
    ++_scoreData.speedBonifications;
    _scoreData.speedBonificationsPoints += bonus;
    if (_isX2Active && bonus > 0) {
        _scoreData.doublePoints += bonus;
        ++_scoreData.doubleBonifications;
        bonus *= 2;
    }
    ShowScore(nullptr, bonus);
    IncreaseScore(bonus);
}

void GameData::AddBonusTimeToScore() {
    // Time left pays only after a card has had all its bingos claimed; running out of time earns
    // nothing here.
    if (!_finishedWithBingo) return;
    const float secondsLeft = _timerData ? _timerData->GameTimeRemainingMiliseconds() : 0.0f;
    const int perSecond = _numberOfBingoCards == 2 ? _data.BonusTimeDoubleBoards : _data.BonusTime;
    _scoreData.bonusTimePoints = static_cast<int>(secondsLeft * static_cast<float>(perSecond));
    // Added directly: the final score goes out with the final screen, not as a running score.
    _totalScore += _scoreData.bonusTimePoints;
}

// More than a getter: it adds the time bonus to _totalScore first, so it belongs at the end of the
// match and is to be called once.
const Score& GameData::GetFinalScore() {
    AddBonusTimeToScore();
    return _scoreData;
}

float GameData::GetGameTime() const {
    return static_cast<float>(_numberOfBingoCards == 2 ? _data.GameTimeTwoBoards : _data.GameTime);
}

float GameData::GetBallAnimationTime() const {
    return _numberOfBingoCards == 2 ? _data.TimeBallReal2Boards : _data.TimeBallReal;
}

float GameData::GetNumberOfBallsToCall() const {
    if (_numberOfBingoCards != 2) return static_cast<float>(_data.BallsToCallOneBoard);
    return static_cast<float>(_data.BallsToCallTwoBoard + (_addedExtraTime ? _extraBalls : 0));
}

void GameData::AddTime(float /*time*/) {
    // Ten seconds of balls whatever the bonus: the extra balls do not follow the booster's time.
    _addedExtraTime = true;
    // The fraction is cut off: at 3 seconds a ball this gives 3 extra balls. The value is set and
    // not added up, so a second call changes nothing, and GetNumberOfBallsToCall uses it with two
    // cards only.
    _extraBalls = static_cast<int>(10.0f / _data.TimeBallReal2Boards);
}

void GameData::Invoke(const char* notice) {
    if (_dispatcher) _dispatcher->Invoke(notice);
}

// The template's body is in this source file, so it can be used with the payload types needed
// here; a call from another source file with a new type would not link.
template <class T>
void GameData::Invoke(const char* notice, const T& value) {
    if (_dispatcher) _dispatcher->Invoke<T>(notice, value);
}

}  // namespace Bingo
