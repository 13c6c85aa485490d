/*
 * Makes the play screen's widgets in code and stores pointers to them in the objects that use
 * them. BuildPlayScreen lays the layers under the canvas and wires the controller, while BuildHud
 * fills a GameplayPanel with its labels, banners, icons and countdown. The helpers before them
 * each make one kind of part. Later siblings draw over earlier ones, so the order of creation is
 * also the order of the layers and has to be kept.
 */
#include "Games/LogicChallenge/Scenes/PlayScreen.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/Hud/HudParts.h"
#include "Games/LogicChallenge/Panels/PausePanel.h"
#include "Games/LogicChallenge/Panels/SafeZone.h"
#include "Games/LogicChallenge/Panels/Tips.h"

namespace Logic {

namespace {

namespace WB = VEDErire::WidgetBuild;

const Engine::Color BAND{0.1f, 0.13f, 0.26f, 0.96f};
const Engine::Color GOLD{1, 0.82f, 0.3f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color INK{0.08f, 0.08f, 0.12f, 1};
const Engine::Color SKY{0.55f, 0.78f, 0.95f, 1};
constexpr float TOP_BAND = 300;
constexpr float BOTTOM_BAND = 200;

// Without a localization manager the key itself is returned, so the pause button would read
// #PAUSE_TITLE instead of failing.
std::string Word(const char* key) {
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    return texts ? texts->GetLocalizedValue(key) : std::string(key);
}

// A band across the screen, pinned to its top (1) or bottom (0) edge.
Engine::GameObject* Band(const char* name, Engine::Transform* parent, float edge, float height) {
    Engine::GameObject* band = Engine::GameObject::CreateUI(name, parent);
    Engine::RectTransform* rect = WB::RectOf(band);
    // Anchors at x 0 and 1 with a width delta of 0 keep the band as wide as its parent. The pivot
    // lies on the anchored edge, so the height grows inwards: edge 1 with 300 fills the top 300
    // units, edge 0 with 200 the bottom 200.
    rect->SetAnchors({0, edge}, {1, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    band->AddComponent<Engine::Image>()->SetColor(BAND);
    return band;
}

Engine::Text* HudLabel(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 position,
                       int font, const std::string& placeholder, Engine::Color color = WHITE) {
    Engine::Text* text = WB::Caption(name, parent, size, position, font, placeholder, color, font / 2);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    return text;
}

// The multiplier pointer is both a choice and an output. When given, the word moves up to y 70, a
// second label goes in at y -80 and its pointer is stored through the argument; with null the word
// stays in the middle and no second label is made. The banner is returned switched off.
ResultBanner* Banner(const char* name, Engine::Transform* parent, Engine::Color color, const std::string& word,
                     Engine::Ref<Engine::Text>* multiplier) {
    Engine::GameObject* box = WB::TintedBox(name, parent, {820, 320}, {0, 120}, color);
    HudLabel("Word", box->transform(), {760, 120}, {0, multiplier ? 70.f : 0.f}, 88, word);
    if (multiplier) *multiplier = HudLabel("Multiplier", box->transform(), {400, 130}, {0, -80}, 110, "x2", GOLD);
    auto* banner = box->AddComponent<ResultBanner>();
    box->SetActive(false);
    return banner;
}

// The sky behind the countdown, with clouds drifting across it.
Engine::GameObject* Clouds(Engine::Transform* parent) {
    Engine::GameObject* sky = Engine::GameObject::CreateUI("Clouds", parent);
    WB::Stretch(sky);
    sky->AddComponent<Engine::Image>()->SetColor(SKY);
    auto* clouds = sky->AddComponent<CloudsAnimation>();
    // One entry per cloud. The five lists filled in the loop run in parallel, so index i must mean
    // the same cloud in each of them; a cloud added here needs a row, a time and a higher loop
    // bound.
    const float rows[] = {620, 250, -380};
    const float seconds[] = {14, 19, 16};
    for (int i = 0; i < 3; ++i) {
        const float y = rows[i];
        // The start markers are staggered at x -720, -480 and -240, so the clouds don't set out in
        // a line. The end and restart markers share x 760 and -760 on every row.
        Engine::GameObject* start = WB::Element("CloudStart", sky->transform(), {1, 1}, {-720 + 240.f * i, y});
        Engine::GameObject* end = WB::Element("CloudEnd", sky->transform(), {1, 1}, {760, y});
        Engine::GameObject* restart = WB::Element("CloudRestart", sky->transform(), {1, 1}, {-760, y});
        Engine::GameObject* cloud = WB::TintedBox("Cloud", sky->transform(), {300 - 40.f * i, 110}, {-720, y}, WHITE);
        clouds->_cloudTransforms.push_back(cloud->transform());
        clouds->_startTransforms.push_back(start->transform());
        clouds->_endTransforms.push_back(end->transform());
        clouds->_startAfterResetTransforms.push_back(restart->transform());
        clouds->_speeds.push_back(seconds[i]);
    }
    return sky;
}

GameplayPanel* BuildHud(Engine::GameObject& screen) {
    Engine::GameObject* hud = Engine::GameObject::CreateUI("Hud", screen.transform());
    WB::Stretch(hud);
    // The HUD stays off while it is put together and goes on in the last step, when the panel's
    // fields are filled. Parts added here belong before that step.
    hud->SetActive(false);
    auto* panel = hud->AddComponent<GameplayPanel>();
    panel->_gameplayHudPanel = hud;
    panel->_gameplayHudCanvasGroup = hud->AddComponent<Engine::CanvasGroup>();

    // Made before the bands and banners so that it dims only what lies behind them. The size of 0
    // by 0 doesn't matter, because Stretch fits it to the HUD.
    Engine::GameObject* fade = WB::TintedBox("Fade", hud->transform(), {0, 0}, {}, {0, 0, 0, 0.45f});
    WB::Stretch(fade);
    fade->SetActive(false);
    panel->_fadePanel = fade;

    // The top band: pause, the sequence clock, the score, the round and what it is worth; below,
    // the in-game tip and the mini-game clock.
    Engine::Transform* top = Band("TopBar", hud->transform(), 1, TOP_BAND)->transform();
    // Filled in by LabelledButton, which hands back the label inside the button so that its text
    // fitting can be set here.
    Engine::Text* pauseLabel = nullptr;
    Engine::Button* pause =
        WB::LabelledButton("PauseButton", top, {190, 100}, {-425, 80}, GOLD, Word("#PAUSE_TITLE"), 40, INK, &pauseLabel);
    // Best fit lets a long translation shrink from 40 down to 24 to stay inside the button.
    pauseLabel->SetResizeTextForBestFit(true);
    pauseLabel->SetResizeTextMinSize(24);
    pauseLabel->SetResizeTextMaxSize(40);
    pause->gameObject()->AddComponent<BounceOnClickAnimation>();
    pause->onClick.Add(panel, &GameplayPanel::Btn_PauseGameplay);
    panel->_timerText = HudLabel("SequenceClock", top, {230, 100}, {-200, 80}, 70, "01:30");
    panel->_pointsText = HudLabel("Score", top, {300, 90}, {95, 95}, 76, "0", GOLD);
    // The score label is stored twice, as the text to write and as a transform to aim at, so
    // moving the label moves the target too.
    panel->_pointsTarget = panel->_pointsText->transform();
    panel->_timeBonusText = HudLabel("TimeBonus", top, {240, 50}, {95, 25}, 36, "0", {0.6f, 0.95f, 0.6f, 1});
    panel->_roundText = HudLabel("Round", top, {270, 55}, {390, 105}, 42, "ROUND 1");
    panel->_roundPointsText = HudLabel("RoundPoints", top, {270, 45}, {390, 55}, 38, "1000", GOLD);
    // The panel gets both the holder and the text inside it. Only the holder is switched off, so
    // showing the holder is enough to show the value.
    Engine::GameObject* multiplier = WB::Element("Multiplier", top, {270, 45}, {390, 8});
    panel->_minigameMultiplierTextParent = multiplier;
    panel->_minigameMultiplierText = HudLabel("Value", multiplier->transform(), {200, 45}, {}, 38, "");
    multiplier->SetActive(false);

    Engine::GameObject* tipRow = WB::Element("TipRow", top, {1040, 100}, {0, -85});
    panel->_roundTipParent = tipRow;
    // The tip and the clock share the row without touching: 780 wide at x -110 ends at 280, and
    // the clock, 220 wide at 405, begins at 295.
    Engine::GameObject* tip = WB::TintedBox("Tip", tipRow->transform(), {780, 90}, {-110, 0}, {1, 1, 1, 0.12f});
    panel->_tipIngame = tip;
    panel->_tipIngameText = HudLabel("Text", tip->transform(), {660, 80}, {50, 0}, 40, "");
    Engine::GameObject* iconParent = WB::Element("Icon", tip->transform(), {70, 70}, {-340, 0});
    // The panel keeps the inner picture, but it is the parent that is switched off below; the
    // picture can't be seen until its parent is switched on.
    panel->_tipIngameIcon = WB::Picture("Image", iconParent->transform(), {60, 60});
    iconParent->SetActive(false);
    panel->_minigameTimerText = HudLabel("MinigameClock", tipRow->transform(), {220, 90}, {405, 0}, 60, "10.00");

    // The bottom band: one icon per bust.
    Engine::Transform* bottom = Band("BottomBar", hud->transform(), 0, BOTTOM_BAND)->transform();
    // Each icon sits in a slot, so that the faint ones still show where they are.
    for (int i = 0; i < 3; ++i) {
        // The slots stand at x -150, 0 and 150, and the icons are stored in that order, left to
        // right. An 84 unit icon in a 110 unit slot leaves a rim of 13 on each side.
        Engine::GameObject* slot = WB::TintedBox("BustSlot", bottom, {110, 110}, {-150.f + 150.f * i, 10}, {1, 1, 1, 0.18f});
        panel->_bustIcons.push_back(WB::Picture("Bust", slot->transform(), {84, 84}));
    }

    // The address of the panel's own field is passed, so Banner fills in the multiplier label
    // directly. The wrong-answer banner passes null and has none.
    panel->_correctBanner = Banner("CorrectBanner", hud->transform(), {0.2f, 0.6f, 0.3f, 1},
                                   Word("#LOGIC_RIGHT_ANSWER"), &panel->_correctBannerMultiplierText);
    panel->_incorrectBanner =
        Banner("WrongBanner", hud->transform(), {0.75f, 0.22f, 0.25f, 1}, Word("#LOGIC_WRONG_ANSWER"), nullptr);

    Engine::GameObject* flying = WB::Element("AddedPoints", hud->transform(), {500, 120}, {0, 300});
    auto* added = flying->AddComponent<AddedPoints>();
    added->_pointsText = HudLabel("Points", flying->transform(), {500, 120}, {}, 96, "");
    panel->_addedPoints = added;
    flying->SetActive(false);

    // The countdown over everything but the panels; the sky hides the first puzzle until it ends.
    Engine::GameObject* countdown = Engine::GameObject::CreateUI("Countdown", screen.transform());
    // The countdown hangs under the screen and not under the HUD, so switching the HUD off doesn't
    // take the countdown with it.
    WB::Stretch(countdown);
    // The sky is made before the number, which therefore draws in front of it.
    panel->_cloudsBackground = Clouds(countdown->transform());
    Engine::GameObject* number = WB::Element("Number", countdown->transform(), {500, 500}, {0, 100});
    number->AddComponent<Engine::CanvasGroup>();
    auto* numberAnimation = number->AddComponent<CountdownAnimation>();
    panel->_countdownText = HudLabel("Text", number->transform(), {500, 500}, {}, 320, "", WHITE);
    panel->_countdownAnimation = numberAnimation;
    panel->_countdown = countdown;
    // Only the parent is off. The sky's own switch stays on, so showing the countdown brings the
    // sky up with it.
    countdown->SetActive(false);
    panel->_cloudsBackground->SetActive(true);

    hud->SetActive(true);
    return panel;
}

}  // namespace

// The layers go from back to front: mini-games, HUD with its countdown, game-over screen, pause
// popup, tips. The game-over screen keeps the address of the controller, so the controller has to
// live as long as the screen uses it.
void BuildPlayScreen(Engine::GameObject& canvas, GameController& controller) {
    Engine::GameObject* screen = Engine::GameObject::CreateUI("PlayScreen", canvas.transform());
    WB::Stretch(screen);
    screen->AddComponent<SafeZone>();

    Engine::GameObject* area = Engine::GameObject::CreateUI("Minigames", screen->transform());
    WB::Stretch(area);
    controller._minigameParent = area->transform();

    controller._gameplayPanel = BuildHud(*screen);

    GameoverPanel* gameOver = BuildGameoverScreen(screen->transform());
    PausePanel* pause = BuildPausePanel(screen->transform());
    BuildTipMenuPanel(screen->transform());
    gameOver->_gameController = &controller;
    // The game-over screen and the controller share the one pause popup made above.
    gameOver->_pausePopup = pause;
    controller._gameOverPanel = gameOver;
    controller._pausePanel = pause;
}

}  // namespace Logic
