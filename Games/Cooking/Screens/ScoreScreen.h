#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Cooking {

class ScoreController;

// One row of the breakdown: how many, and what they scored.
struct ScoreRow {
    int32_t amount = 0;
    int32_t score = 0;
};

// What the score screen shows, read from the kitchen's score controller when it opens.
struct ScoreBreakdown {
    // Tips, desserts, drinks, simple dishes, complex dishes, lost clients, wasted food.
    std::array<ScoreRow, 7> rows{};
    int32_t total = 0;

    static ScoreBreakdown Of(const ScoreController& score);
};

// The end of a match: the breakdown row by row, the best scores, the total; the final score goes to
// the platform when it opens, and the match ends on the send button or by itself after the reveal,
// once.
class ScoreScreen : public Engine::Behaviour {
public:
    static constexpr int ROWS = 7;
    static constexpr float FLIP_SPEED = 5;
    static constexpr float ROW_GAP = 0.2f;
    static constexpr float COUNT_SPEED = 1;
    static constexpr float PULSE_SPEED = 7;
    static constexpr float SEND_FILL_TIME = 5;
    static constexpr float AUTO_SEND_DELAY = 3;
    // The keys of the rows, in the order of the reveal.
    static constexpr std::array<const char*, 7> ROW_KEYS = {
        "#TIPS",           "#DESSERTS",     "#DRINKS",     "#SIMPLE_DISHES",
        "#COMPLEX_DISHES", "#LOST_CLIENTS", "#WASTED_FOOD"};

    std::array<Engine::Ref<Engine::Text>, 7> _countTexts;
    std::array<Engine::Ref<Engine::Text>, 7> _scoreTexts;
    // The rows' objects, turned edge-on until the reveal flips them in.
    std::array<Engine::Ref<Engine::Transform>, 7> _rows;
    Engine::Ref<Engine::Text> _bestTodayText;
    Engine::Ref<Engine::Text> _bestTodayScore;
    Engine::Ref<Engine::Text> _bestAllTimesText;
    Engine::Ref<Engine::Text> _bestAllTimesScore;
    Engine::Ref<Engine::Text> _totalScoreText;
    Engine::Ref<Engine::Text> _totalScore;
    Engine::Ref<Engine::Text> _scoreTitleText;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<Engine::Text> _sendScoreTxt;
    Engine::Ref<Engine::Image> _sendButtonImage;

    // Shown: reads the kitchen's score controller and starts.
    void OnEnable() override;
    // The same with a breakdown given (the tutorial and tests).
    void Open(const ScoreBreakdown& breakdown, bool tutorial);
    // The send button and the automatic send: the match ends once.
    void SubmitScore();

    void SetScoreAndTextPanel(Engine::Text* count, Engine::Text* score, const std::string& contentText,
                              int32_t amount, int32_t points);
    void ConfigureBestPoints(int32_t currentPoints, int32_t bestDayPoints, int32_t bestAllPoint);

    bool IsSent() const { return m_sent; }
    int32_t SentTotal() const { return m_breakdown.total; }

private:
    Engine::Routine Reveal();
    Engine::Routine Flip(Engine::Transform* row);
    Engine::Routine AutoSend();
    Engine::Routine UnloadKitchen(std::string kitchen);
    std::string Text(const std::string& key) const;

    ScoreBreakdown m_breakdown;
    bool m_tutorial = false;
    bool m_opened = false;
    bool m_sent = false;
    bool m_buttonBound = false;
    Engine::RoutineHandle m_autoSend;
};

}  // namespace Cooking
