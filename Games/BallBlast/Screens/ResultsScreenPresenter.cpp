/*
 * Ends a match on screen: sends the score, waits, then shows the total, counted by an animation,
 * and the best scores. Control starts at ChangedState, where the first GameOver starts the
 * ShowResults routine; that fills the view through PrintTexts, plays the sounds and starts the
 * count. The send button returns through the view's _clickedSend to ClickedSend, which tells the
 * platform or, without one, loads the game again. The view has no game logic, and its setters skip
 * labels that are missing.
 */
#include "Games/BallBlast/Screens/ResultsScreenPresenter.h"

#include <optional>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/PopupFrame.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;

namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void WritePair(const Engine::Ref<Engine::Text>& title, const Engine::Ref<Engine::Text>& amount,
               const TitleAmount& line) {
    Write(title, line.Title);
    Write(amount, line.Amount);
}

// A missing score and a score of 0 are told apart: no value gives NO_BEST_SCORE, 0 gives the text
// 0.
std::string BestScoreText(std::optional<int32_t> score) {
    return score ? std::to_string(*score) : ResultsScreenPresenter::NO_BEST_SCORE;
}

}  // namespace

void ResultsScreenView::OnEnable() {
    if (Engine::Button* button = _sendButton.Get()) button->onClick.Add(this, &ResultsScreenView::PressedSend);
}

void ResultsScreenView::OnDisable() {
    if (Engine::Button* button = _sendButton.Get()) button->onClick.Remove(this, &ResultsScreenView::PressedSend);
}

void ResultsScreenView::PressedSend() {
    // Empty until Initialize sets it; calling an empty std::function would throw.
    if (_clickedSend) _clickedSend();
}

// The second text has no label here and is ignored; PrintTexts passes an empty one.
void ResultsScreenView::SetTexts(const TitleAmount& totalScore, const std::string& /*achieveAnimals*/,
                                 const std::string& send, const std::string& scoreTitle) {
    WritePair(_totalScoreTitleText, _totalScoreText, totalScore);
    Write(_sendButtonText, send);
    Write(_scoreTitle, scoreTitle);
}

void ResultsScreenView::SetSegmentedTexts(const TitleAmount& bonusTime, const TitleAmount& bestToday,
                                          const TitleAmount& bestEver) {
    WritePair(_bonusTimeScoreTitleTxt, _bonusTimeScoreTxt, bonusTime);
    WritePair(_bestTodayTitleTxt, _bestTodayTxt, bestToday);
    WritePair(_bestEverTitleTxt, _bestEverTxt, bestEver);
}

// Configures the counter first and then runs it, so the count uses this match's total. With no
// counter the label keeps the total that PrintTexts wrote.
void ResultsScreenView::AnimTotalScore(float total) {
    Engine::Debug::Log("ANIMATION TOTAL SCORE " + std::to_string(static_cast<int>(total)));
    VEDErire::NumberCountingAnimation* counter = _totalScoreAnimation.Get();
    if (!counter) return;
    counter->ConfigureAnimation(total, 0, "", false, ResultsScreenPresenter::COUNT_TIME);
    counter->ExecuteAnimation(true);
}

Engine::Template ResultsScreenView::PlaceholderTemplate() {
    return Engine::Template(
        "Results",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<ResultsScreenView>();
            Engine::GameObject* panel = Kits::Presenter::PopupFrame<Kit>(root, {900, 1100}, {0.14f, 0.16f, 0.36f, 1});
            Engine::Transform* p = panel->transform();
            view->_scoreTitle = WB::FitLabel("Heading", p, {800, 100}, {0, 440}, 68, "SCORE");
            // One line of the table: its texts, its height and pointers to the two view fields
            // that the loop fills.
            struct Row {
                const char* name;
                const char* title;
                Engine::Ref<Engine::Text>* titleLabel;
                Engine::Ref<Engine::Text>* amountLabel;
                float y;
            };
            const Row rows[] = {
                {"Total", "TOTAL", &view->_totalScoreTitleText, &view->_totalScoreText, 260},
                {"TimeBonus", "TIME BONUS", &view->_bonusTimeScoreTitleTxt, &view->_bonusTimeScoreTxt, 130},
                {"BestToday", "BEST TODAY", &view->_bestTodayTitleTxt, &view->_bestTodayTxt, 20},
                {"BestEver", "BEST EVER", &view->_bestEverTitleTxt, &view->_bestEverTxt, -90},
            };
            for (const Row& row : rows) {
                // Each row is 800 wide. With centred pivots the title spans -390 to 90 and the
                // amount 90 to 390, so the two meet without overlapping.
                Engine::GameObject* line = WB::Element(row.name, p, {800, 100}, {0, row.y});
                *row.titleLabel = WB::FitLabel("Title", line->transform(), {480, 80}, {-150, 0}, 48, row.title);
                (*row.titleLabel)->SetAlignment(Engine::TextAnchor::MiddleLeft);
                *row.amountLabel = WB::FitLabel("Amount", line->transform(), {300, 90}, {240, 0}, 56, "0");
                (*row.amountLabel)->SetAlignment(Engine::TextAnchor::MiddleRight);
            }
            // No time bonus is paid in this game: its row stays out of sight.
            view->_bonusTimeScoreTitleTxt->transform()->parent()->gameObject()->SetActive(false);
            // The counter is put on the total's own label object and kept in the view, so
            // AnimTotalScore finds it.
            auto* counter = view->_totalScoreText->gameObject()->AddComponent<VEDErire::NumberCountingAnimation>();
            counter->_loop = VEDErire::BaseAnimation::LoopType::None;
            view->_totalScoreAnimation = counter;
            // LabelledButton returns the button and hands its label back through the last
            // argument, so SetTexts can change the caption later.
            Engine::Text* send = nullptr;
            view->_sendButton = WB::LabelledButton("SendButton", p, {520, 150}, {0, -380}, {0.3f, 0.8f, 0.35f, 1},
                                                   "SEND", 60, Engine::Color{0.05f, 0.15f, 0.05f, 1}, &send);
            view->_sendButtonText = send;
        },
        true);
}

void ResultsScreenPresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponentInChildren<ResultsScreenView>(true) : nullptr;
    if (_view) _view->SetActions([this] { ClickedSend(); });
}

void ResultsScreenPresenter::ChangedState(State state) {
    // Only the first GameOver counts: _shown is set before the routine starts, so another one
    // during the delay cannot send the score or play the sounds twice.
    if (state != State::GameOver || _shown) return;
    _shown = true;
    StartRoutine(ShowResults());
}

Engine::Routine ResultsScreenPresenter::ShowResults() {
    Engine::Debug::Log("ResultsScreenPresenter: Show");
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    const bool tutorial = gameData && gameData->IsTutorial;
    const int total = gameData ? gameData->TotalScore() : 0;
    // Sent before the delay, so the platform is given the score even if the scene is left while
    // the routine waits. The same total is counted up afterwards.
    Kits::MatchPlatform::SendFinalScore(tutorial, total);
    co_await Engine::WaitSeconds(SHOW_DELAY);
    // The texts are written before the view is shown, so it opens with them in place; the count
    // then starts over the total written here.
    PrintTexts();
    if (_AudioController) {
        _AudioController->StopMusic();
        _AudioController->PlaySoundEffect(GameSoundsType::END_GAME, 0.7f, 0.3f);
        _AudioController->PlaySoundEffect(GameSoundsType::CLAPS, 0.7f, 0.5f);
    }
    if (_viewObject) _viewObject->SetActive(true);
    if (_view) {
        _view->Show();
        _view->AnimTotalScore(static_cast<float>(total));
    }
}

void ResultsScreenPresenter::PrintTexts() {
    if (!_view || !_LocalizationData) return;
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    const bool tutorial = gameData && gameData->IsTutorial;
    const int total = gameData ? gameData->TotalScore() : 0;
    const LocalizationData& texts = *_LocalizationData;
    _view->SetTexts({texts.GetText("#winText5"), std::to_string(total)}, "", texts.GetText("#winSendButton"),
                    texts.GetText("#SCORE"));
    // The time bonus is a fixed 0 for the row that the template hides. The best scores are asked
    // for after the final score was sent.
    _view->SetSegmentedTexts({texts.GetText("#winText2"), "0"},
                             {texts.GetText("#GAMEFINISHED_BEST_TODAY"),
                              BestScoreText(Kits::MatchPlatform::BestScoreToday(tutorial))},
                             {texts.GetText("#GAMEFINISHED_BEST_ALL_TIME"),
                              BestScoreText(Kits::MatchPlatform::BestScoreAllTime(tutorial))});
}

void ResultsScreenPresenter::ClickedSend() {
    // With a platform the scene stays loaded and the event alone is the answer, or nothing when
    // there is no dispatcher. Without one, loading the game scene starts a new match.
    if (Kits::MatchPlatform::IsPresent()) {
        if (_Dispatcher) _Dispatcher->Invoke(EventConstants::SEND_END_SCORE);
        return;
    }
    Engine::SceneManager::LoadScene(GAME_SCENE);
}

Engine::Template ResultsScreenPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<ResultsScreenPresenter>("ResultsScreenPresenter",
                                                                   ResultsScreenView::PlaceholderTemplate());
}

}  // namespace BallBlast
