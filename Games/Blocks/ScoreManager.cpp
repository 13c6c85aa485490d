/*
 * Keeps the match score and turns gains into a rolling score text. AddScore raises Score at once
 * and queues a list of texts, which Step then shows over the following frames, so the number on
 * screen trails the real one. The new total also goes to the controller and to AppConfig::SCORE in
 * the same call, without waiting for the text.
 */
#include "Games/Blocks/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/VedErireController.h"

namespace QNU {

// AddScore and GetTempScore share this sum, so a score asked for in advance equals the one later
// added while the selected block stays the same.
int ScoreManager::Gained(int linesCleared, int clearedBlocks) {
    return linesCleared * GameData::SCORE_PER_LINE + clearedBlocks * GameData::BlockScore(GameData::SELECTED_BLOCK_ID);
}

std::string ScoreManager::GetTempScore(int linesCleared, int clearedBlocks) {
    return std::to_string(Gained(linesCleared, clearedBlocks));
}

std::string ScoreManager::FormatN0(long long value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 has six left at
        // index 1 and three at index 4, giving 1,234,567.
        if (i > 0 && (length - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return negative ? "-" + out : out;
}

std::vector<std::string> ScoreManager::CountUpTexts(int last, int now) {
    std::vector<std::string> texts;
    // Integer division drops the remainder, so from 0 to 25 the step is 2, the texts run 2 to 18,
    // and the tenth jumps to 25. A gain below 10 repeats the old score nine times first.
    const int step = (now - last) / 10;
    for (int i = 0; i < 9; ++i) {
        last += step;
        texts.push_back(FormatN0(last));
    }
    texts.push_back(FormatN0(now));
    return texts;
}

void ScoreManager::AddScore(int linesCleared, int clearedBlocks) {
    const int gained = Gained(linesCleared, clearedBlocks);
    const int last = Score;
    Score = last + gained;
    CountUp countUp{CountUpTexts(last, Score)};
    // The first text shows in this same frame; the other nine wait for Step.
    Advance(countUp);
    if (countUp.next < countUp.texts.size()) _countUps.push_back(std::move(countUp));
    scoreAnimator.Animate(gained);
    VedErireController::UpdateScore(Score);
    AppConfig::SCORE = Score;
}

void ScoreManager::Advance(CountUp& countUp) {
    txtScore = countUp.texts[countUp.next++];
    countUp.wait = scoreIterationWait;
}

void ScoreManager::Step(float seconds) {
    for (CountUp& countUp : _countUps) {
        countUp.wait -= seconds;
        // The waits are short: a long frame shows one step per frame, as a routine would.
        if (countUp.wait <= 1e-4f) Advance(countUp);
    }
    // Finished entries go after the loop, since erasing inside it would invalidate the iteration.
    // It also keeps next within range for the following Advance.
    std::erase_if(_countUps, [](const CountUp& countUp) { return countUp.next >= countUp.texts.size(); });
}

void ScoreManager::ResetGame() {
    txtScore = "0";
    txtBestScore = "0";
    Score = 0;
    // A count-up left running would write the old match's score over the "0".
    _countUps.clear();
}

void ScoreManager::UpdateDataFromServer(float /*time*/, float points) {
    Score = static_cast<int>(points);
    txtScore = FormatN0(Score);
    // The final score is computed from the store's copy, so a time-out right now must see it.
    AppConfig::SCORE = Score;
}

void ScoreManager::OnGameStarted(const GamePlaySettings& settings, int bestScore) {
    blockScore = settings.blockScore;
    singleLineBreakScore = settings.singleLineBreakScore;
    multiLineScoreMultiplier = settings.multiLineScoreMultiplier;
    // Score is not reset here, so the text shows whatever it already holds.
    txtScore = FormatN0(Score);
    txtBestScore = FormatN0(bestScore);
}

}  // namespace QNU
