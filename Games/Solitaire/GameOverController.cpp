/*
 * Shows the results when a match ends and reports the total to the platform adapter.
 * ConfigureWithPoints stores the total and the time-out flag while the panel may still be hidden;
 * Show then activates the object, and Awake, OnEnable and Start send the score, fetch the captions
 * and choose the title. The numbers must therefore be set before the first Show, or a total of 0
 * goes out. The entry clip reaches the sound methods through named events, and the send button
 * reports the same total as the end of the game.
 */
#include "Games/Solitaire/GameOverController.h"

#include <algorithm>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/CardTable.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/SoundManager.h"

namespace Solitaire {

namespace {

void SetNumber(const Engine::Ref<Engine::Text>& label, int value) {
    if (Engine::Text* text = label.Get()) text->SetText(std::to_string(value));
}

// The clock text the HUD shows; any other HUD's time in the same form.
std::string ClockText(const IGameplayUI* hud) {
    // The HUD's own text goes into the record, so it matches the clock on the screen. With no HUD
    // the cast gives null and the line below formats 0, which reads "0:00:00".
    if (const auto* gameplayUI = dynamic_cast<const GameplayUI*>(hud))
        return gameplayUI->GetTimeRemainingFormatted();
    return GameplayUI::FormatTime(hud ? hud->GetRemainingTime() : 0.0f);
}

// Looked up at each call and null when there is no match or it has no sound manager, so callers
// test it before use.
SoundManager* Sounds() {
    GameManager* manager = GameManager::SharedManager();
    return manager ? manager->SoundManager() : nullptr;
}

}  // namespace

void GameOverController::Awake() {
    _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    if (Engine::Button* button = _sendScoreButton.Get()) {
        // Listeners already on the button are dropped, so that they do not run beside the two
        // added here.
        button->onClick.Clear();
        button->onClick.Add(this, &GameOverController::OnContinueButtonTapped);
        // One tap sends: the button is switched off after it.
        button->onClick.Add([this] { DisableButtonAfterTapped(_sendScoreButton.Get()); });
    }
    if (Engine::Button* background = _backgroundButton.Get())
        background->onClick.Add(this, &GameOverController::OnBackgroundTapped);
    // These names must equal the event names in the entry clip; an event under another name would
    // not reach the methods.
    Engine::AnimationEvents::Register(this, "PlayPointsSound", [this] { PlayPointsSound(); });
    Engine::AnimationEvents::Register(this, "PlayTotalPointsSound", [this] { PlayTotalPointsSound(); });
    // The final score goes out now, before the player taps anything.
    Kits::VedErireAdapter::SendFinalScore(_totalPoints);
}

void GameOverController::OnEnable() {
    Localize();
}

void GameOverController::Start() {
    if (SoundManager* sounds = Sounds()) sounds->StopMusic();
    if (Engine::Text* title = _titleLabel.Get()) {
        Kits::GameLocalizationManager* texts = _gameLocalizationManager.Get();
        if (!texts) texts = Kits::GameLocalizationManager::Instance();
        title->SetText(
            texts->GetLocalizedValue(_isTimeOut ? "#GAMEPLAY_TIME_FINISHED" : "#GAMEFINISHED_TITLE"));
    }
}

// Overwrites the captions the panel was built with. The title is left to Start, since its text
// depends on how the match ended. _uploadScoreButton is the text on the send button, not the
// button itself.
void GameOverController::Localize() {
    Kits::GameLocalizationManager* texts = _gameLocalizationManager.Get();
    if (!texts) texts = Kits::GameLocalizationManager::Instance();
    const std::pair<const Engine::Ref<Engine::Text>*, const char*> captions[] = {
        {&_gamePointsText, "#GAMEFINISHED_SCORE"},
        {&_timeBonusPointsText, "#GAMEFINISHED_TIME_BONUS"},
        {&_totalPointsText, "#GAMEFINISHED_FINAL_SCORE"},
        {&_bestTodayText, "#GAMEFINISHED_BEST_TODAY"},
        {&_bestAllTimeText, "#GAMEFINISHED_BEST_ALL_TIME"},
        {&_uploadScoreButton, "#GAMEFINISHED_UPLOAD_SCORE"},
    };
    for (const auto& [label, key] : captions)
        if (Engine::Text* text = label->Get()) text->SetText(texts->GetLocalizedValue(key));
}

// Works on a hidden panel, as it needs nothing that Awake prepares. Without a match the record is
// skipped and the numbers are still filled in. With 450 game points and 120 for time the total is
// 570.
void GameOverController::ConfigureWithPoints(int gamePoints, int timePoints, int bestDayPoints,
                                             int bestAllPoint, bool isTimeOut, int savedAces) {
    if (GameManager* manager = GameManager::SharedManager()) {
        Solitaire::GameplayInfo& record = manager->GameplayInfo();
        record.SetSaveAces(savedAces);
        record.SetTime(ClockText(manager->GameplayUI()));
        record.SetTimeBonus(timePoints);
    }
    _totalPoints = gamePoints + timePoints;
    _isTimeOut = isTimeOut;
    SetNumber(_gamePointsLabel, gamePoints);
    SetNumber(_timeBonusPointsLabel, timePoints);
    SetNumber(_totalPointsLabel, _totalPoints);
    ConfigureBestPoints(bestDayPoints, bestAllPoint);
}

// Needs _totalPoints set first, since the total itself may be the new best: with a total of 570, a
// day's best of 500 is shown as 570 and an all-time best of 900 stays 900.
void GameOverController::ConfigureBestPoints(int bestDayPoints, int bestAllPoint) {
    SetNumber(_bestTodayLabel, std::max(_totalPoints, bestDayPoints));
    SetNumber(_bestAllTimeLabel, std::max(_totalPoints, bestAllPoint));
}

void GameOverController::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void GameOverController::OnContinueButtonTapped() {
    Kits::VedErireAdapter::GameFinished(_totalPoints);
}

void GameOverController::DisableButtonAfterTapped(Engine::Button* button) {
    if (button) button->SetInteractable(false);
}

void GameOverController::PlayPointsSound() {
    if (SoundManager* sounds = Sounds()) sounds->PlayPointsSound();
}

void GameOverController::PlayTotalPointsSound() {
    if (SoundManager* sounds = Sounds()) sounds->PlayTotalPointsSound();
}

// Speeds up the rest of the entry, at most once. A tap that comes too early, or with no clip
// playing, leaves the flag unset, so a later one still counts. At 1.5 s into a 3 s clip, the
// remaining 1.5 s play in 0.15 s at speed 10.
void GameOverController::OnBackgroundTapped() {
    if (_finishBeforeTextAnimations) return;
    Engine::Animation* animation = _entryAnimation.Get();
    if (!animation || !animation->isPlaying() || !animation->clip) return;
    Engine::AnimationState* state = animation->GetState(animation->clip->name);
    if (!state || !state->playing || state->time <= SPEED_UP_AFTER_SECONDS) return;
    state->speed = SPED_UP_CLIP_SPEED;
    // The scene may leave this hook empty, and calling an empty std::function would throw.
    if (_forceFinishSolitaireEndAnimation) _forceFinishSolitaireEndAnimation();
    _finishBeforeTextAnimations = true;
}

Engine::Template GameOverController::PlaceholderTemplate() {
    return Engine::Template(
        "GameOverPanel",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Hidden while the match runs: its first showing is the end of the match.
            root.SetActive(false);
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetSizeDelta({0, 0});
            }
            // One image both darkens the table and serves as the graphic of the background button.
            auto* shade = root.AddComponent<Engine::Image>();
            shade->SetColor({0, 0, 0, 0.6f});
            auto* background = root.AddComponent<Engine::Button>();
            background->SetTargetGraphic(shade);
            // Added while the root is inactive, so Awake waits until the references set below are
            // in place.
            auto* panel = root.AddComponent<GameOverController>();
            panel->_backgroundButton = background;

            Engine::GameObject* box = Element("ResultsBox", root.transform(), {900, 760}, {0, -60});
            box->AddComponent<Engine::Image>()->SetColor({0.1f, 0.3f, 0.18f, 1});
            Engine::Transform* t = box->transform();
            panel->_titleLabel = Label("Title", t, {800, 90}, {0, 310});
            panel->_titleLabel->SetText("RESULTS");
            panel->_titleLabel->SetFontSize(50);
            panel->_titleLabel->SetColor(Engine::Color::White());

            struct Row {
                const char* name;
                const char* caption;
                Engine::Ref<Engine::Text>* text;
                Engine::Ref<Engine::Text>* number;
            };
            // Each row points at the panel's own references, which the loop fills with the labels
            // it makes. The captions here last until Localize replaces them.
            const Row rows[] = {
                {"Points", "POINTS", &panel->_gamePointsText, &panel->_gamePointsLabel},
                {"TimeBonus", "TIME BONUS", &panel->_timeBonusPointsText, &panel->_timeBonusPointsLabel},
                {"Total", "TOTAL", &panel->_totalPointsText, &panel->_totalPointsLabel},
                {"BestToday", "BEST TODAY", &panel->_bestTodayText, &panel->_bestTodayLabel},
                {"BestAllTime", "BEST OF ALL TIME", &panel->_bestAllTimeText, &panel->_bestAllTimeLabel},
            };
            // Going down by 85 puts the five rows at 200, 115, 30, -55 and -140, above the send
            // button at -290.
            float y = 200;
            for (const Row& row : rows) {
                Engine::Text* caption = Label(std::string(row.name) + "Text", t, {460, 70}, {-180, y});
                caption->SetText(row.caption);
                caption->SetFontSize(34);
                caption->SetColor({0.85f, 0.95f, 0.85f, 1});
                caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
                *row.text = caption;
                Engine::Text* number = Label(std::string(row.name) + "Label", t, {260, 70}, {250, y});
                number->SetText("0");
                number->SetFontSize(40);
                number->SetColor(Engine::Color::White());
                number->SetAlignment(Engine::TextAnchor::MiddleRight);
                *row.number = number;
                y -= 85;
            }

            Engine::Text* send = nullptr;
            panel->_sendScoreButton = Kits::GoldSendButton("SendScoreButton", t, {420, 110}, {0, -290}, &send);
            panel->_uploadScoreButton = send;

            // The entry: the numbers' sounds at their moments; a tap after its first second speeds it up.
            auto* entry = root.AddComponent<Engine::Animation>();
            auto clip = std::make_shared<Engine::AnimationClip>("GameOverEntry", 3.0f);
            // A speed-up is possible only after 1 s, so the first sound keeps its normal moment,
            // while those at 1.4 s and 2.2 s can be drawn together by a tap.
            clip->AddEvent({0.8f, "PlayPointsSound"});
            clip->AddEvent({1.4f, "PlayPointsSound"});
            clip->AddEvent({2.2f, "PlayTotalPointsSound"});
            entry->AddClip(clip, clip->name);
            entry->clip = clip;
            entry->playAutomatically = true;
            panel->_entryAnimation = entry;
        },
        true);
}

}  // namespace Solitaire
