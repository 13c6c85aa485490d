/*
 * Runs the single steps of the interactive tutorial. Execute stores the shared elements and the
 * popup and then starts the step's Run coroutine, which changes the match, shows elements and
 * rewrites the popup text over time; FinishedStep clears up what the step left on screen. Steps
 * reach the match only through the helpers at the top, which look up the models, the notice bus,
 * the board and the manager on each use and do nothing when one is absent. A step moves on through
 * its trigger, a button or its own call to the manager.
 */
#include "Games/Bingo/Tutorial/TutorialSteps.h"

#include <cmath>
#include <functional>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/Main.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Bingo {

namespace E = EventConstants;

namespace {

constexpr const char* GAME = "Bingo";

// An unset or destroyed object is skipped, so the steps can switch elements without checking each
// one.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Text>& label, bool shown) {
    if (Engine::Text* t = label.Get()) t->gameObject()->SetActive(shown);
}

// Null when the game, its models or a model of the wanted type is absent, so each caller tests the
// pointer first.
template <class M>
M* Model(ModelsId id) {
    Main* main = Main::Existing();
    DataModels* models = main ? main->Models() : nullptr;
    return models ? models->GetModelAs<M>(id) : nullptr;
}

StateData* States() {
    return Model<StateData>(ModelsId::StateData);
}

TimerData* Timers() {
    return Model<TimerData>(ModelsId::TimerData);
}

// The notice is dropped when there is no game or no bus.
void Raise(const char* notice) {
    Main* main = Main::Existing();
    if (VEDErire::Dispatcher* bus = main ? main->Bus() : nullptr) bus->Invoke(notice);
}

void Raise(const char* notice, float value) {
    Main* main = Main::Existing();
    if (VEDErire::Dispatcher* bus = main ? main->Bus() : nullptr) bus->Invoke<float>(notice, value);
}

// Stops both the clock and the supply of balls, so the match stands still while the player reads.
void HoldTheMatch() {
    if (TimerData* timers = Timers()) timers->Pause();
    Raise(E::STOP_BALL_SHOWER_TUTORIAL);
}

Kits::GameTutorialManager* Manager() {
    return Engine::FindObjectOfType<Kits::GameTutorialManager>();
}

// Moves the tutorial to its next step, for steps that end by themselves.
void GoOn() {
    if (Kits::GameTutorialManager* manager = Manager()) manager->Next();
}

BoardView* Board() {
    auto* board = Engine::FindObjectOfType<BoardPresenter>();
    return board ? board->View() : nullptr;
}

// Animates from whatever the bar shows when the tween gets its turn, so tweens in a row join up.
// The bar must not be null, as both callbacks use it directly.
Engine::Tween FillTo(Engine::Image* bar, float value, float duration) {
    return Engine::Tween::To(
        bar, [bar] { return bar->fillAmount(); }, [bar](float amount) { bar->SetFillAmount(amount); }, value,
        duration);
}

// "{0}" of the text replaced by the number.
std::string WithNumber(std::string text, int number) {
    // Only the first placeholder is replaced, and 3 is its length: "+{0}" with 150 becomes "+150".
    // A text without it is returned as it came.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

// ---- the elements ----

bool BingoTutUIElements::IsEnglish(const std::optional<std::string>& languageCode, bool platform) {
    // Without the platform the answer is English. With it, only the exact code "en" counts, and a
    // missing code gives the Spanish pictures.
    return !platform || (languageCode && *languageCode == "en");
}

void BingoTutUIElements::Start() {
    // The manager reports the end of the last step here, which is how the platform gets to hear of
    // it.
    if (Kits::GameTutorialManager* manager = Manager()) manager->SetOnFinishAction([this] { OnFinish(); });
    _english = IsEnglish(Kits::GameLocalizationManager::Instance()->LanguageCode(),
                         Kits::VedErireAdapter::IsPlatformPresent());
    // Chooses one language inside each popup. The popups themselves stay hidden until their step.
    for (ImagePopup* popup : {&SkillsPopup, &BoostersPopup, &TipsPopUp}) {
        SetShown(popup->English, _english);
        SetShown(popup->Spanish, !_english);
    }
}

void BingoTutUIElements::OnFinish() {
    Engine::Debug::Log("FINISH TUTORIAL LOAD GAME SCENE");
    // Without the platform there is nobody to tell, and finishing only leaves the log line.
    if (Kits::VedErireAdapter::IsPlatformPresent()) Kits::VedErireAdapter::SkipInteractiveTutorial(GAME);
}

// ---- the steps ----

void BingoTutorialStep::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // Elements of another type become null here, which is why the steps check them before use.
    // Both references must be stored before Run starts, since it reads them.
    uiElements = dynamic_cast<BingoTutUIElements*>(elements);
    _popup = popup;
    StartRoutine(Run());
}

std::string BingoTutorialStep::TutorialText(const std::string& key) const {
    Kits::GameTutorialManager* manager = Manager();
    // Without a manager the key stands in for its text.
    return manager ? manager->GetLocalizedText(key) : key;
}

void BingoTutorialStep::SetPopupText(const std::string& text) {
    if (Kits::GameTutorialPopUp* popup = _popup.Get()) popup->SetDescriptionText(text);
}

Engine::Routine StepBingoShowText::Run() {
    BingoTutUIElements* ui = uiElements.Get();
    // Only the opening step touches the match: it enters the countdown and then pauses the timers,
    // so that time does not run on while the player reads. Other steps of this class just show
    // their popup text.
    if (_firstStep) {
        if (StateData* states = States()) states->StartCoundDown();
        if (TimerData* timers = Timers()) timers->Pause();
        if (ui) {
            if (Engine::Text* text = ui->ClickToContinueText.Get()) text->SetText(TutorialText("#CLICK_TO_CONTINUE"));
            SetShown(ui->ClickToContinueText, true);
            SetShown(ui->ClickToContinueHand, true);
        }
    }
    // Nothing is awaited, but a function needs a co_ keyword to be a coroutine at all.
    co_return;
}

void StepBingoShowText::FinishedStep() {
    // Runs for later text steps too, where the two elements are already hidden and nothing
    // changes.
    if (BingoTutUIElements* ui = uiElements.Get()) {
        SetShown(ui->ClickToContinueText, false);
        SetShown(ui->ClickToContinueHand, false);
    }
}

Engine::Routine StepBingoStartAndWait::Run() {
    // Lets the match play for one second, so that there is something on the board to explain, then
    // freezes it and goes on without waiting for the player.
    if (StateData* states = States()) states->StartPlaying();
    co_await Engine::WaitSeconds(1);
    if (TimerData* timers = Timers()) timers->Pause();
    Raise(E::STOP_BALL_SHOWER_TUTORIAL);
    GoOn();
}

Engine::Routine StepBingoShowBallAndCell::Run() {
    // Has nothing to do itself; the step lasts until its CLICK trigger ends it.
    co_await Engine::NextFrame{};
}

Engine::Routine StepBingoExplainGoodGreatPerfect::Run() {
    // One class explains two things with the same ball and bar. Both build a sequence that
    // alternates popup texts with the draining bar, and the coroutine ends once it is playing.
    BingoTutUIElements* ui = uiElements.Get();
    if (_boosterBar) {
        // The bar shows empty first.
        Raise(E::FILL_EXP, -1.0f);
    } else {
        HoldTheMatch();
        if (ui) SetShown(ui->HandImage, false);
    }
    co_await Engine::NextFrame{};
    if (!ui) co_return;
    SetShown(ui->Ball, true);
    Engine::Image* bar = ui->BallPercentage.Get();
    _sequence = Engine::Tween::NewSequence();
    // Tells FinishedStep that there is a sequence to stop, as the step may end before this point.
    _hasSequence = true;
    if (_boosterBar) {
        const std::string speed = TutorialText("#TUT_INT_14");
        // The text is captured by value, because the callbacks run after this coroutine and its
        // locals are gone.
        _sequence.AppendCallback([this, speed] {
            Raise(E::FILL_EXP, 0.75f);
            SetPopupText(speed + " 75%");
        });
        // Without a bar the texts and pauses still follow each other; only the movement is left
        // out. The fill drops from full to 0.25 and then to 0, two seconds each, while the notices
        // step through 0.75, 0.5 and 0.25.
        if (bar) {
            _sequence.Append(FillTo(bar, 1, 0.1f));
            _sequence.Append(FillTo(bar, 0.25f, 2));
        }
        _sequence.AppendInterval(0.5f);
        _sequence.AppendCallback([this, speed] {
            Raise(E::FILL_EXP, 0.5f);
            SetPopupText(speed + " 50%");
        });
        if (bar) _sequence.Append(FillTo(bar, 0, 2));
        _sequence.AppendInterval(0.5f);
        _sequence.AppendCallback([this, speed] {
            Raise(E::FILL_EXP, 0.25f);
            SetPopupText(speed + " 25%");
        });
    } else {
        _sequence.AppendCallback([this] { SetPopupText(TutorialText("#TUT_INT_9")); });
        if (bar) {
            _sequence.Append(FillTo(bar, 1, 0.1f));
            _sequence.Append(FillTo(bar, 0.5f, 2));
        }
        _sequence.AppendInterval(0.5f);
        // The points count down with the bar.
        _sequence.AppendCallback([this] { StartRoutine("CountDown", CountDown()); });
        if (bar) _sequence.Append(FillTo(bar, 0, 2));
        _sequence.AppendInterval(0.5f);
        _sequence.AppendCallback([this] { SetPopupText(TutorialText("#TUT_INT_11")); });
    }
    _sequence.SetTarget(this);
    _sequence.Play();
}

Engine::Routine StepBingoExplainGoodGreatPerfect::CountDown() {
    const std::string text = TutorialText("#TUT_INT_10");
    float elapsed = 0;
    // Lasts the two seconds that the bar takes to empty. The elements are fetched again on each
    // frame, since they may go away between two frames.
    while (elapsed < 2) {
        const BingoTutUIElements* ui = uiElements.Get();
        const Engine::Image* bar = ui ? ui->BallPercentage.Get() : nullptr;
        const float fill = bar ? bar->fillAmount() : 0;
        // The bonus is the fill in whole percent on top of 100: a fill of 0.5 gives 150, 0.25
        // gives 125 and an empty bar 100.
        SetPopupText(WithNumber(text, static_cast<int>(std::trunc(fill * 100)) + 100));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
}

void StepBingoExplainGoodGreatPerfect::FinishedStep() {
    // Stopped before the next step takes the popup; otherwise the remaining callbacks and the
    // count would go on writing over its text.
    if (_hasSequence) _sequence.Kill();
    _hasSequence = false;
    StopRoutine("CountDown");
    if (BingoTutUIElements* ui = uiElements.Get()) {
        SetShown(ui->HandImage, false);
        SetShown(ui->Ball, false);
    }
}

Engine::Routine StepBingoShowBoosters::Run() {
    const std::pair<Engine::Ref<Engine::Text>*, const char*> labels[] = {
        {&_title, "#BOOSTER_TITLE"}, {&_goldBall, "#BOOSTER_1"}, {&_freeMark, "#BOOSTER_2"}, {&_multiplier, "#BOOSTER_3"}};
    // The wording is set while the popup is still hidden, so the labels never appear blank.
    for (const auto& [label, key] : labels)
        if (Engine::Text* text = label->Get()) text->SetText(TutorialText(key));
    SetShown(_boosterImage, true);
    co_return;
}

void StepBingoShowBoosters::FinishedStep() {
    SetShown(_boosterImage, false);
}

Engine::Routine StepBingoAnimationBoard::Run() {
    co_await Engine::NextFrame{};
    // The line patterns play for twelve seconds under two texts of six seconds each, and then the
    // step goes on by itself. The ball is hidden first to keep the view on the cards.
    if (_bingoAnimation) {
        if (BingoTutUIElements* ui = uiElements.Get()) SetShown(ui->Ball, false);
        co_await Engine::WaitSeconds(0.1f);
        if (BoardView* board = Board()) board->ShowLineAnimation();
        SetPopupText(TutorialText("#TUT_INT_4"));
        co_await Engine::WaitSeconds(6);
        SetPopupText(TutorialText("#TUT_INT_5"));
        co_await Engine::WaitSeconds(6);
        GoOn();
    } else if (_snakeAnimation) {
        // The match is held before the snake runs over the board, and four seconds are left for it
        // before going on.
        if (TimerData* timers = Timers()) timers->Pause();
        Raise(E::STOP_BALL_SHOWER_TUTORIAL);
        co_await Engine::WaitSeconds(0.5f);
        if (auto* board = Engine::FindObjectOfType<BoardPresenter>()) board->AnimateSnake();
        co_await Engine::WaitSeconds(4);
        GoOn();
    }
}

Engine::Routine StepBingoShowMultiBingo::Run() {
    co_await Engine::NextFrame{};
    if (BoardView* board = Board()) board->ShowMutiBingo();
}

void StepBingoShowMultiBingo::FinishedStep() {
    // Clears the marks that the multi-bingo display left, so the following steps start from a
    // clean board.
    if (BoardView* board = Board()) board->UnmarkAllCells();
}

Engine::Routine StepBingoShowTipsExplanation::Run() {
    BingoTutUIElements* ui = uiElements.Get();
    if (!ui) co_return;
    if (Engine::GameObject* tips = ui->TipsPopUp.Popup.Get())
        Engine::Tween::Scale(tips->transform(), 0.0f, 0.5f).SetEase(Engine::Ease::OutBounce).SetTarget(tips);
    const std::pair<Engine::Ref<Engine::GameObject>*, const char*> tips[] = {
        {&ui->tips_1, "#TUTORIAL_TIP_1"}, {&ui->tips_2, "#TUTORIAL_TIP_2"}, {&ui->tips_3, "#TUTORIAL_TIP_3"}};
    bool first = true;
    for (const auto& [tip, key] : tips) {
        // The tips come up one by one, about 0.3, 0.6 and 0.9 seconds after the step starts.
        co_await Engine::WaitSeconds(0.3f);
        if (first) SetShown(ui->TipsPopUp.Popup, false);
        first = false;
        if (Engine::GameObject* box = tip->Get()) {
            // The box is still inactive here, so the search has to include inactive children to
            // find its label.
            if (auto* text = box->GetComponentInChildren<Engine::Text>(true)) text->SetText(TutorialText(key));
            box->SetActive(true);
        }
    }
    if (Engine::Text* label = ui->TipsNextButtonText.Get()) label->SetText(TutorialText("#CONTINUE"));
    if (Engine::Button* button = ui->TipsNextButton.Get()) {
        // Old handlers go first, so that running the step again does not make one click skip a
        // step.
        button->onClick.Clear();
        button->onClick.Add(std::function<void()>([] { GoOn(); }));
        button->gameObject()->SetActive(true);
    }
    HoldTheMatch();
}

void StepBingoShowTipsExplanation::FinishedStep() {
    BingoTutUIElements* ui = uiElements.Get();
    if (!ui) return;
    SetShown(ui->TipsPopUp.Popup, false);
    SetShown(ui->tips_1, false);
    SetShown(ui->tips_2, false);
    SetShown(ui->tips_3, false);
    // The button is hidden with the tips it belongs to, so it cannot call for another step later.
    if (Engine::Button* button = ui->TipsNextButton.Get()) button->gameObject()->SetActive(false);
}

}  // namespace Bingo
