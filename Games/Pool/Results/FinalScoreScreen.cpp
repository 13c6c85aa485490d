#include "Games/Pool/Results/FinalScoreScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PoolRules.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {

namespace {

bool InTutorial() {
    return PEGameManager::InTutorial();
}

void Localize(const Engine::Ref<Engine::Text>& label, const char* key) {
    if (Engine::Text* text = label.Get()) text->SetText(Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key));
}

}  // namespace

void FinalScoreScreen::Start() {
    LocalizeTexts();
    if (Engine::Button* button = _sendScoreButton.Get(); button && !_sendAttached) {
        button->onClick.Remove(this, &FinalScoreScreen::SendScore);
        button->onClick.Add(this, &FinalScoreScreen::SendScore);
        _sendAttached = true;
    }
}

void FinalScoreScreen::LocalizeTexts() {
    Localize(_tittleText, "#RESULTS");
    Localize(_scoreText, "#SCORE2");
    Localize(_trickyShotsText, "#TRICKSTEXT");
    Localize(_timeText, "#TIMELEFT");
    Localize(_bestTodayText, "#BESTTEXT");
    Localize(_bestAllTimesText, "#BESTALLTEXT");
    Localize(_totalScoreText, "#TOTALTEXT");
    Localize(_sendScoreText, "#SENDSCORE");
}

void FinalScoreScreen::SetValue(const Engine::Ref<Engine::Text>& value, int64_t number) {
    if (Engine::Text* text = value.Get()) text->SetText(std::to_string(number));
}

void FinalScoreScreen::Init(bool matchWin) {
    Kits::MatchPlatform::EndRecording(InTutorial());
    if (_running) return;
    _running = true;
    HideTexts();
    if (Engine::GameObject* table = _3DTable.Get()) table->SetActive(false);
    if (Engine::GameObject* cue = Engine::GameObject::Find("Cue")) cue->SetActive(false);

    int t = 0;
    if (matchWin) {
        const float left = _gamePlay ? _gamePlay->timer : 0;
        t = std::max(0, static_cast<int>(left));
    } else {
        // A pause may have frozen the game.
        Engine::Time::SetTimeScale(1);
        if (Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME, 0.1f) != 0 && onGameOverMusic)
            onGameOverMusic();
    }
    SetValue(_timeValue, t);
    const PEGameManager* manager = PEGameManager::instance();
    const int k = (manager ? manager->GetTrickyShoots() : 0) * TRICK_SHOT_BONUS;
    const int s = _gameHudData ? static_cast<int32_t>(_gameHudData->score()) : 0;
    SetValue(_scoreValue, s - k);
    SetValue(_trickyShotsValue, k);
    _totalScore = s + t;
    UpdateBestScores();
    SetValue(_totalScoreValue, _totalScore);
    ShowTextAnimation();
    Kits::MatchPlatform::SendFinalScore(InTutorial(), _totalScore);
}

void FinalScoreScreen::UpdateBestScores() {
    // Without the platform there is no best to ask for: this match's total stands for both.
    const PEGameManager* manager = PEGameManager::instance();
    const int allTime = manager ? manager->GetBestScoreAllTime().value_or(0) : 0;
    const int today = manager ? manager->GetBestDayScore().value_or(0) : 0;
    SetValue(_bestAllTimesValue, std::max(_totalScore, allTime));
    SetValue(_bestTodayValue, std::max(_totalScore, today));
}

void FinalScoreScreen::HideTexts() {
    const float alpha = 0;
    for (const auto* value : {&_scoreValue, &_trickyShotsValue, &_timeValue, &_bestTodayValue, &_bestAllTimesValue,
                              &_totalScoreValue}) {
        if (Engine::Text* text = value->Get()) {
            Engine::Color c = _scoreValue ? _scoreValue->color() : text->color();
            c.a = alpha;
            text->SetColor(c);
        }
    }
}

void FinalScoreScreen::ShowTextAnimation() {
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    for (const auto* value : {&_scoreValue, &_trickyShotsValue, &_timeValue, &_bestTodayValue, &_bestAllTimesValue,
                              &_totalScoreValue}) {
        Engine::Text* text = value->Get();
        if (!text) continue;
        sequence.Append(Engine::Tween::Fade(
            text, [text] { return text->color(); }, [text](Engine::Color c) { text->SetColor(c); }, 1, VALUE_FADE));
    }
    sequence.AppendCallback([this] { ShowLoadButtonAnimation(); });
    sequence.SetTarget(this);
}

void FinalScoreScreen::ShowLoadButtonAnimation() {
    if (_scoreSended) return;
    Engine::Image* fill = _buttonFillImage.Get();
    const float from = fill ? fill->fillAmount() : 0;
    _showSendScoreButtonSequence = Engine::Tween::NewSequence();
    _showSendScoreButtonSequence.Append(Engine::Tween::Value(from, 1, FILL_SECONDS, [fill](float v) {
        if (fill) fill->SetFillAmount(v);
    }).SetEase(Engine::Ease::Linear));
    _showSendScoreButtonSequence.AppendCallback([this] { SendScore(); });
    _showSendScoreButtonSequence.SetTarget(this);
}

void FinalScoreScreen::SendScore() {
    if (_scoreSended) return;
    _scoreSended = true;
    _showSendScoreButtonSequence.Kill();
    if (onStopAudio) onStopAudio();
    Kits::MatchPlatform::EndMatch(InTutorial(), _totalScore);
}

// ---- the screen's layout

namespace {

namespace WB = VEDErire::WidgetBuild;

const Engine::Color FELT{0.04f, 0.3f, 0.16f, 0.97f};
const Engine::Color ROW{0.06f, 0.38f, 0.2f, 1};
const Engine::Color GOLD{1, 0.84f, 0.3f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color INK{0.08f, 0.08f, 0.12f, 1};

// A caption on the left, its value on the right.
void Line(const char* name, Engine::Transform* parent, float y, Engine::Ref<Engine::Text>& caption,
          Engine::Ref<Engine::Text>& value, int font, Engine::Color valueColor) {
    Engine::GameObject* row = WB::TintedBox(name, parent, {880, 120}, {0, y}, ROW);
    caption = WB::Caption("Caption", row->transform(), {520, 100}, {-160, 0}, font, "", WHITE, font / 2);
    caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    value = WB::Caption("Value", row->transform(), {300, 100}, {270, 0}, font, "0", valueColor, font / 2);
    value->SetAlignment(Engine::TextAnchor::MiddleRight);
}

}  // namespace

FinalScoreScreen* BuildPoolResults(Engine::Transform* parent, PEGamePlay& gamePlay) {
    if (!parent) parent = Kits::PortraitScreenCanvas("ResultsCanvas", 40)->transform();
    Engine::GameObject* root = Engine::GameObject::CreateUI("FinalScoreScreen", parent);
    root->SetActive(false);
    WB::Stretch(root);
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});
    auto* screen = root->AddComponent<FinalScoreScreen>();
    screen->_gamePlay = &gamePlay;
    screen->_gameHudData = gamePlay.gameHud;

    Engine::Transform* box = WB::TintedBox("Results", root->transform(), {960, 1500}, {0, 0}, FELT)->transform();
    screen->_tittleText = WB::Caption("Title", box, {880, 140}, {0, 640}, 80, "", GOLD, 40);
    Line("Score", box, 460, screen->_scoreText, screen->_scoreValue, 48, WHITE);
    Line("TrickShots", box, 320, screen->_trickyShotsText, screen->_trickyShotsValue, 48, WHITE);
    Line("TimeLeft", box, 180, screen->_timeText, screen->_timeValue, 48, WHITE);
    Line("BestToday", box, 0, screen->_bestTodayText, screen->_bestTodayValue, 44, WHITE);
    Line("BestAllTime", box, -140, screen->_bestAllTimesText, screen->_bestAllTimesValue, 44, WHITE);
    Line("Total", box, -330, screen->_totalScoreText, screen->_totalScoreValue, 60, GOLD);

    Engine::Text* label = nullptr;
    Engine::Button* send = WB::LabelledButton("SendScoreButton", box, {600, 140}, {0, -580}, {0.75f, 0.62f, 0.25f, 1},
                                              "", 52, INK, &label);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(28);
    label->SetResizeTextMaxSize(52);
    // The fill runs under the label as the countdown to the automatic send.
    Engine::Image* fill = WB::Picture("Fill", send->transform(), {600, 140});
    fill->SetColor(GOLD);
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    label->transform()->SetAsLastSibling();
    screen->_sendScoreButton = send;
    screen->_sendScoreText = label;
    screen->_buttonFillImage = fill;

    gamePlay.finalScoreScreen = screen;
    return screen;
}

}  // namespace Pool
