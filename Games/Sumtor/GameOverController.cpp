/*
 * Shows the results of a finished match and submits them. GameManager first calls Show and then
 * ConfigureWithPoints, which fills the labels, updates the stored bests, sends the final score and
 * starts the fade-in. When the fade ends, AppearWithDelay plays the reveal animation, whose named
 * events call back into the panel for the sounds and the stack bar. Update notices the end of the
 * reveal and stops the recording, unless the continue button has done so already.
 * PlaceholderTemplate builds the panel and wires up the references that the other methods use.
 */
#include "Games/Sumtor/GameOverController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/CardTable.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

namespace {
GameManager* Manager() {
    return GameManager::SharedManager();
}

// Null without a manager as well as without a sound manager, so callers need one check to stay
// silent in both cases.
ISoundManager* Sounds() {
    GameManager* manager = Manager();
    return manager ? manager->SoundManager() : nullptr;
}

void SetNumber(const Engine::Ref<Engine::Text>& label, int value) {
    if (Engine::Text* text = label.Get()) text->SetText(std::to_string(value));
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}
}  // namespace

Kits::GameLocalizationManager* GameOverController::Texts() {
    // Looked up again when the cached reference is empty, so OnEnable and Start do not depend on
    // what Awake found.
    if (!_gameLocalizationManager) _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    return _gameLocalizationManager.Get();
}

void GameOverController::Awake() {
    _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    if (Engine::Button* button = _continueButton.Get()) {
        button->onClick.Add(this, &GameOverController::OnContinueButtonTapped);
        // A second listener beside the one that submits: the button is disabled after a tap
        // whether or not that tap submitted anything.
        button->onClick.Add([this] { DisableButtonAfterTapped(_continueButton.Get()); });
    }
    if (Engine::Button* background = _backgroundButton.Get())
        background->onClick.Add(this, &GameOverController::OnBackgroundTapped);
    // Events are found by name, so these four strings must match the ones given to clip->AddEvent
    // in PlaceholderTemplate; a name changed on one side only loses its call.
    Engine::AnimationEvents::Register(this, "PlayPointSound", [this] { PlayPointSound(); });
    Engine::AnimationEvents::Register(this, "PlayTotalPointSound", [this] { PlayTotalPointSound(); });
    Engine::AnimationEvents::Register(this, "PlayUsedCardsSound", [this] { PlayUsedCardsSound(); });
    Engine::AnimationEvents::Register(this, "StartShowingStacks", [this] { StartShowingStacks(); });
}

void GameOverController::OnEnable() {
    Kits::GameLocalizationManager* texts = Texts();
    // Pairs each label with its text key. The pointers lead to the panel's own members and are
    // used only within this call; both "new" marks share one key.
    const std::pair<const Engine::Ref<Engine::Text>*, const char*> captions[] = {
        {&_gamePointsText, "#GAMEFINISHED_SCORE"},
        {&_timeBonusPointsText, "#GAMEFINISHED_TIME_BONUS"},
        {&_finalPointsText, "#GAMEFINISHED_FINAL_SCORE"},
        {&_bestComboText, "#GAMEFINISHED_TOP_STREAK"},
        {&_bestTodayText, "#GAMEFINISHED_BEST_TODAY"},
        {&_newBestTodayText, "#GAMEFINISHED_NEW"},
        {&_newBestAllTimeText, "#GAMEFINISHED_NEW"},
        {&_amountStacksCompletedText, "#GAMEFINISHED_COMPLETED_STACKS"},
        {&_bestAllTimeText, "#GAMEFINISHED_BEST_ALL_TIME"},
        {&_continueButtonText, "#GAMEFINISHED_UPLOAD_SCORE"},
        {&_usedCardsText, "#GAMEFINISHED_USED_CARDS"},
        {&_unusedCardsText, "#GAMEFINISHED_UNUSED_CARDS"},
    };
    // A label that is not set is skipped, so a layout may leave some of them out.
    for (const auto& [label, key] : captions)
        if (Engine::Text* text = label->Get()) text->SetText(texts->GetLocalizedValue(key));
}

void GameOverController::Start() {
    // Invisible from the start, so that the panel does not show at full strength during the delay
    // before the fade.
    SetAlpha(0.0f);
    // Reads _finishedBy, so ConfigureWithPoints has to store it before Start runs. Any end other
    // than running out of moves or time gets the "complete" title.
    const char* key = _finishedBy == FinishedType::BY_OUT_OF_MOVEMENTS ? "#GAMEPLAY_OUT_OF_MOVEMENTS"
                      : _finishedBy == FinishedType::BY_TIMEOUT       ? "#GAMEPLAY_TIME_FINISHED"
                                                                      : "#GAMEPLAY_GAME_COMPLETE";
    if (Engine::Text* title = _titleLabel.Get()) title->SetText(Texts()->GetLocalizedValue(key));
}

void GameOverController::Update() {
    Engine::Animation* anim = _anim.Get();
    // _animTriggered tells "not played yet" from "played to its end", as isPlaying() is false in
    // both. Without an Animation the reveal counts as finished at the first update after the
    // trigger.
    if (!_animTriggered || _animFinished || (anim && anim->isPlaying())) return;
    // _recordStopped is shared with OnContinueButtonTapped, so this panel ends the recording once,
    // whichever of the two comes first.
    if (!_recordStopped) VedErireAdapter::EndRecordVideo();
    _recordStopped = true;
    _animFinished = true;
}

void GameOverController::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void GameOverController::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void GameOverController::ConfigureWithPoints(int gamePoints, int timePoints, int usedCards, int unusedCards,
                                             int bestCombo, int amountStacksCompleted, FinishedType finishedBy,
                                             float remainingTime) {
    // Stored before anything else because the upload, the bests and the continue button all use
    // this sum: 1450 game points and a bonus of 450 make 1900.
    _totalPoints = gamePoints + timePoints;
    _amountStacksCompleted = amountStacksCompleted;
    _finishedBy = finishedBy;
    // Kept for AppearWithDelay, which sends the bonus flying only after the fade, long after this
    // call has returned.
    _timePoints = timePoints;
    VedErireAdapter::UploadPartialPoints(_totalPoints);
    SetNumber(_usedCardsLabel, usedCards);
    SetNumber(_unusedCardsLabel, unusedCards);
    SetNumber(_bestComboLabel, bestCombo);
    SetNumber(_amountStacksCompletedLabel, amountStacksCompleted);
    SetNumber(_gamePointsLabel, gamePoints);
    SetNumber(_timeBonusPointsLabel, timePoints);
    if (Engine::Text* seconds = _timeBonusSecondsLabel.Get()) seconds->SetText(GetTimeRemainingString(remainingTime));
    SetNumber(_totalPointsLabel, _totalPoints);
    StartRoutine(AppearWithDelay(FADE_IN_ANIMATION_DELAY));
    ConfigureBestPoints();
    // Stand-alone there is no manager to take it: the adapter sends only when one exists.
    VedErireAdapter::SendFinalScore(_totalPoints);
}

std::string GameOverController::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, so the day changes at the player's own midnight. localtime_r fills the caller's
    // struct rather than a shared static one.
    localtime_r(&now, &local);
    // The text takes 10 characters and a terminator, as in 03_09_2024, so 16 are enough.
    char text[16];
    std::strftime(text, sizeof text, "%m_%d_%Y", &local);
    return text;
}

void GameOverController::ConfigureBestPoints() {
    const std::string today = Today();
    CalculateOldAverageAndSaveNewResult();
    // Both bests are read before anything is written below, so the new result is compared with the
    // earlier ones and not with itself.
    const int bestDay = VedErireAdapter::GetBestDayScore();
    const int bestAll = VedErireAdapter::GetBestScoreAllTime();
    const std::string nickname = VedErireAdapter::GetPlayerNickname();
    // The label shows the higher of the two: with an earlier best of 1500, a total of 1900 shows
    // 1900 and a total of 1200 still shows 1500.
    SetNumber(_bestTodayLabel, std::max(bestDay, _totalPoints));
    // Strictly greater: equalling the best neither shows the mark nor writes anything.
    const bool newToday = _totalPoints > bestDay;
    SetShown(_bestTodayNewBox, newToday);
    if (newToday) {
        // The date goes in with the score, under its own key, to record which day that best
        // belongs to.
        Engine::Preferences::SetString(PLAYER_PREFS_BEST_TODAY_DATE_STRING + nickname, today);
        Engine::Preferences::SetInt(PLAYER_PREFS_BEST_TODAY_STRING + nickname, _totalPoints);
    }
    SetNumber(_bestAllTimeLabel, std::max(bestAll, _totalPoints));
    const bool newAllTime = _totalPoints > bestAll;
    SetShown(_bestAllTimeNewBox, newAllTime);
    if (newAllTime) Engine::Preferences::SetInt(PLAYER_PREFS_BEST_ALL_TIME_STRING + nickname, _totalPoints);
    // One save at the end also covers the entry written by CalculateOldAverageAndSaveNewResult.
    Engine::Preferences::Save();
}

void GameOverController::CalculateOldAverageAndSaveNewResult() {
    const std::string prefix = PLAYER_PREFS_HISTORIC_POINTS_PREFIX_STRING + VedErireAdapter::GetPlayerNickname();
    // Finds the first free index: with entries 0, 1 and 2 stored, the new result becomes entry 3.
    // The search starts from 0 each time, so it grows with the number of stored results.
    int index = 0;
    while (Engine::Preferences::HasKey(prefix + std::to_string(index))) ++index;
    // The earlier results are only counted; their mean is not shown anywhere.
    Engine::Preferences::SetInt(prefix + std::to_string(index), _totalPoints);
}

std::string GameOverController::GetTimeRemainingString(float timeRemaining) {
    // 75.25 seconds give 1 minute, 15 seconds and 250 milliseconds, written as 1:15.250 in italic
    // tags. Negative times come out as zero in all three parts.
    const int minutes = std::clamp(static_cast<int>(std::floor(timeRemaining / 60.0f)), 0, 999);
    const int seconds = std::max(0, static_cast<int>(std::fmod(timeRemaining, 60.0f)));
    const int milliseconds = std::max(0, static_cast<int>(std::fmod(timeRemaining * 1000.0f, 1000.0f)));
    // With minutes capped at 999 the longest text is 17 characters, well within the buffer.
    char text[40];
    std::snprintf(text, sizeof text, "<i>%d:%02d.%03d</i>", minutes, seconds, milliseconds);
    return text;
}

Engine::Routine GameOverController::AppearWithDelay(float delay) {
    GameManager* manager = Manager();
    // Holds input through the delay and the fade. The matching OnAnimationFinished below must be
    // reached, or the count stays up and input stays off.
    if (manager) manager->OnAnimationStarted();
    co_await Engine::WaitSeconds(delay);
    // The loop ends before t reaches the full duration, so alpha stays below 1 here and
    // SetAlpha(1.0f) further down completes the fade.
    for (float t = 0.01f; t < FADE_IN_ANIMATION_DURATION; t += Engine::Time::deltaTime()) {
        SetAlpha(t / FADE_IN_ANIMATION_DURATION);
        co_await Engine::NextFrame{};
    }
    // Fetched again because frames have passed since the first lookup and the manager may have
    // gone in the meantime.
    manager = Manager();
    GameplayUI* ui = manager ? manager->GetGameplayUI() : nullptr;
    // Without a time bonus there is nothing to fly from the clock to the points.
    if (_timePoints > 0 && ui) ui->AddPointsTextAnimation(_timePoints, ui->GetClockPositionForPoints());
    SetAlpha(1.0f);
    if (manager) manager->OnAnimationFinished();
    if (ISoundManager* sounds = Sounds()) sounds->StopMusicAfterFinishGame();
    if (Engine::Animation* anim = _anim.Get()) anim->Play();
    // Set only once Play has been called; set earlier, Update would take the unplayed animation
    // for a finished one and stop the recording too soon.
    _animTriggered = true;
}

void GameOverController::OnContinueButtonTapped() {
    // The flag, not the disabled button, is what keeps the points from being submitted twice.
    if (_submittedPoints) return;
    if (!_recordStopped) {
        // The recording is closed before the upload, which ends the game. A tap during the reveal
        // gets here before Update has stopped it.
        VedErireAdapter::EndRecordVideo();
        _recordStopped = true;
    }
    VedErireAdapter::UploadPointsAndEndGame(_totalPoints);
    _submittedPoints = true;
}

void GameOverController::OnBackgroundTapped() {
    Engine::Animation* anim = _anim.Get();
    // One speed-up per panel, and only while the reveal is playing.
    if (!anim || !anim->isPlaying() || _doFastAnimations || !anim->clip) return;
    Engine::AnimationState* state = anim->GetState(anim->clip->name);
    // A tap that comes too early leaves _doFastAnimations unset, so a later one can still speed
    // things up.
    if (!state || state->time <= SPEED_UP_AFTER_SECONDS) return;
    _doFastAnimations = true;
    // Changes the clip alone: the following events come sooner, but ShowStacks keeps its own
    // waiting time between steps.
    state->speed = FAST_ANIMATION_SPEED;
}

void GameOverController::DisableButtonAfterTapped(Engine::Button* button) {
    if (button) button->SetEnabled(false);
}

void GameOverController::StartShowingStacks() {
    // The animation event needs a plain function that returns at once, so the filling, which takes
    // several waits, runs as a routine.
    StartRoutine(ShowStacks());
}

Engine::Routine GameOverController::ShowStacks() {
    // One step for each completed column: three columns fill one, two and then three steps. With
    // none the bar stays empty.
    for (int i = 0; i < _amountStacksCompleted; ++i) {
        // The image is looked up on each pass because the routine waits in between and the
        // reference may have emptied by then.
        if (Engine::Image* bar = _coloredStackImages.Get()) bar->SetFillAmount(static_cast<float>(i + 1) * STACK_FILL_STEP);
        co_await Engine::WaitSeconds(STACK_FILL_WAIT);
    }
}

void GameOverController::PlayPointSound() {
    if (ISoundManager* sounds = Sounds()) sounds->PlayPointsSound();
}

void GameOverController::PlayTotalPointSound() {
    if (ISoundManager* sounds = Sounds()) sounds->PlayTotalPointsSound();
}

void GameOverController::PlayUsedCardsSound() {
    if (ISoundManager* sounds = Sounds()) sounds->PlayUsedCardsSound();
}

Engine::Template GameOverController::PlaceholderTemplate() {
    return Engine::Template(
        "GameOverPanel",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Hidden while the match runs: its first showing is the end of the match.
            root.SetActive(false);
            Stretch(&root);
            auto* shade = root.AddComponent<Engine::Image>();
            shade->SetColor({0, 0, 0, 0.6f});
            auto* background = root.AddComponent<Engine::Button>();
            background->SetTargetGraphic(shade);
            // Awake reads the button references, so they have to be set before it runs.
            auto* panel = root.AddComponent<GameOverController>();
            panel->_backgroundButton = background;
            panel->_canvasGroup = root.AddComponent<Engine::CanvasGroup>();

            Engine::GameObject* box = Element("ResultsBox", root.transform(), {1500, 900});
            box->AddComponent<Engine::Image>()->SetColor({0.08f, 0.28f, 0.2f, 1});
            Engine::Transform* t = box->transform();
            const Engine::Color captionColour{0.85f, 0.95f, 0.85f, 1};
            const Engine::Color white = Engine::Color::White();
            panel->_titleLabel = Caption("Title", t, {1300, 100}, {0, 370}, 60, "RESULTS", white, 30);

            // One table row makes a caption and its number. The pointers say which of the panel's
            // members receive them, so a new result line needs a row here and its two members.
            struct Row {
                const char* name;
                const char* words;
                Engine::Ref<Engine::Text>* caption;
                Engine::Ref<Engine::Text>* number;
                float x, y;
            };
            const Row rows[] = {
                {"UsedCards", "USED CARDS", &panel->_usedCardsText, &panel->_usedCardsLabel, -370, 240},
                {"UnusedCards", "UNUSED CARDS", &panel->_unusedCardsText, &panel->_unusedCardsLabel, -370, 150},
                {"TopStreak", "TOP STREAK", &panel->_bestComboText, &panel->_bestComboLabel, -370, 60},
                {"Completed", "COMPLETED COLUMNS", &panel->_amountStacksCompletedText,
                 &panel->_amountStacksCompletedLabel, -370, -30},
                {"Points", "POINTS", &panel->_gamePointsText, &panel->_gamePointsLabel, 370, 240},
                {"TimeBonus", "TIME BONUS", &panel->_timeBonusPointsText, &panel->_timeBonusPointsLabel, 370, 150},
                {"Total", "FINAL SCORE", &panel->_finalPointsText, &panel->_totalPointsLabel, 370, 0},
                {"BestToday", "BEST TODAY", &panel->_bestTodayText, &panel->_bestTodayLabel, 370, -90},
                {"BestAllTime", "BEST OF ALL TIME", &panel->_bestAllTimeText, &panel->_bestAllTimeLabel, 370, -180},
            };
            // x is the middle of a row, with the caption 150 to the left and the number 150 to the
            // right: the left column, at -370, puts them at -520 and -220.
            for (const Row& row : rows) {
                Engine::Text* caption = Caption(std::string(row.name) + "Text", t, {380, 70},
                                                {row.x - 150, row.y}, 34, row.words, captionColour, 18);
                caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
                *row.caption = caption;
                Engine::Text* number =
                    Caption(std::string(row.name) + "Label", t, {180, 70}, {row.x + 150, row.y}, 40, "0", white, 20);
                number->SetAlignment(Engine::TextAnchor::MiddleRight);
                *row.number = number;
            }
            // Its centre at 480 and width of 260 put the right edge at 610, level with the
            // right-hand numbers, which are 180 wide around 520.
            panel->_timeBonusSecondsLabel =
                Caption("TimeBonusSeconds", t, {260, 50}, {370 + 110, 90}, 28, "<i>0:00.000</i>", captionColour, 16);
            panel->_timeBonusSecondsLabel->SetAlignment(Engine::TextAnchor::MiddleRight);

            // The "new" marks right of the bests.
            auto newMark = [&](const char* name, float y, Engine::Ref<Engine::GameObject>* boxRef,
                               Engine::Ref<Engine::Text>* text) {
                // Centred at 670, just past the numbers' edge at 610. The y passed in must be that
                // of the matching row, -90 or -180.
                Engine::GameObject* mark = Element(name, t, {100, 50}, {370 + 300, y});
                mark->AddComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
                *text = Caption("Text", mark->transform(), {90, 44}, {}, 26, "NEW!", Engine::Color::Black(), 14);
                *boxRef = mark;
                // Hidden until ConfigureBestPoints finds a new best.
                mark->SetActive(false);
            };
            newMark("BestTodayNew", -90, &panel->_bestTodayNewBox, &panel->_newBestTodayText);
            newMark("BestAllTimeNew", -180, &panel->_bestAllTimeNewBox, &panel->_newBestAllTimeText);

            // Twenty completed columns fill the bar.
            Engine::Image* track = Picture("StacksTrack", t, {640, 40}, {-370, -110});
            track->SetColor({0.05f, 0.12f, 0.08f, 1});
            Engine::Image* fill = Picture("StacksFill", t, {640, 40}, {-370, -110});
            fill->SetColor({0.3f, 0.85f, 0.4f, 1});
            // ShowStacks works through the fill amount, which needs the Filled type; the bar has
            // the same size and place as its track.
            fill->SetType(Engine::Image::Type::Filled);
            fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
            fill->SetFillAmount(0.0f);
            panel->_coloredStackImages = fill;

            Engine::Text* label = nullptr;
            panel->_continueButton = Kits::GoldSendButton("ContinueButton", t, {460, 110}, {0, -350}, &label);
            panel->_continueButtonText = label;

            // The reveal: the sounds at their moments and the bar filling; a tap after its first
            // second speeds it up.
            auto* anim = root.AddComponent<Engine::Animation>();
            // The clip is longer than its last event at 2.2 seconds, so the final sound comes
            // before Update sees the end of the reveal.
            auto clip = std::make_shared<Engine::AnimationClip>("GameOverReveal", 2.5f);
            clip->AddEvent({0.4f, "PlayUsedCardsSound"});
            clip->AddEvent({0.8f, "StartShowingStacks"});
            clip->AddEvent({1.3f, "PlayPointSound"});
            clip->AddEvent({1.7f, "PlayPointSound"});
            clip->AddEvent({2.2f, "PlayTotalPointSound"});
            // Registered under the clip's own name because OnBackgroundTapped looks its state up
            // by that name.
            anim->AddClip(clip, clip->name);
            anim->clip = clip;
            // AppearWithDelay starts it after the fade; playing by itself, it would run its sounds
            // while the panel is still invisible.
            anim->playAutomatically = false;
            panel->_anim = anim;
        },
        true);
}

}  // namespace Sumtor
