/*
 * Creates the widgets of the bowling interface and the title screen in code and wires them to the
 * classes that run them. BuildBowlingUI makes an inactive root with a UIManager, lets the helpers
 * add one layer each, and stores their references in the manager before switching the root on.
 * BuildBowlingHome does the same for HomeScreen. The helpers set positions, colours, captions and
 * click handlers; what happens later is up to the components. References must be in place before
 * activation, since the components use them when they start.
 */
#include <string>

#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingScreens.h"
#include "Games/Bowling/PointsBar.h"
#include "Games/Bowling/ReplayScreen.h"
#include "Games/Bowling/ResultsScreens.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/GameLocalizationManager.h"

// The game's screens as plain shapes on the 1080 x 1920 reference canvas, until the art exists.
namespace Bowling {

namespace {

using namespace VEDErire::WidgetBuild;

const Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
const Engine::Color LIGHT{0.95f, 0.96f, 1, 1};
// The alpha of 0.92 lets a little of the lane show through the panels.
const Engine::Color PANEL{0.13f, 0.16f, 0.3f, 0.92f};
const Engine::Color ACCENT{0.95f, 0.75f, 0.2f, 1};

// Looks a caption up once, while the widget is being built. In this namespace plain Text means
// this function, which is why the widget type is written Engine::Text.
std::string Text(const char* key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

Engine::GameObject* Layer(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* layer = Element(name, parent, {});
    // The element is created without a size, and stretching makes it fill its parent.
    Stretch(layer);
    return layer;
}

// Anchored to the top edge of its parent, `y` below it.
void PinTop(Engine::GameObject* element, float x, float y) {
    if (Engine::RectTransform* rect = RectOf(element)) {
        // Both anchors sit at the middle of the top edge. The y axis points up, so a distance
        // below the edge becomes negative: y = 490 gives -490.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({x, -y});
    }
}

// The ten pins as seen from the bowler: 7 to 10 at the back, the head pin in front.
void BuildPinsStatus(UIManager& ui, Engine::Transform* hud) {
    // TextButton also creates a caption and hands it back through its last argument; it is not
    // wanted here and is removed below.
    Engine::Text* unused = nullptr;
    Engine::Button* view = TextButton("PinsStatusButton", hud, {300, 290}, {}, &unused);
    PinTop(view->gameObject(), 360, 490);
    view->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0.35f});
    // The pins' numbers are its caption.
    Engine::DestroyImmediate(unused->gameObject());
    view->onClick.Add(&ui, &UIManager::OnPinsStatusButtonTapped);
    // Zeros only fill up the shorter rows. The inner loop reads the first 4 - row entries, so it
    // never reaches one, and pin - 1 below stays within 0 to 9.
    static constexpr int ROWS[4][4] = {{7, 8, 9, 10}, {4, 5, 6, 0}, {2, 3, 0, 0}, {1, 0, 0, 0}};
    for (int row = 0; row < 4; ++row) {
        const int count = 4 - row;
        for (int k = 0; k < count; ++k) {
            const int pin = ROWS[row][k];
            // Centres each row with icons 68 apart: four pins stand at -102, -34, 34 and 102,
            // three at -68, 0 and 68. The float divisor matters, since whole-number division would
            // turn 1.5 into 1 and shift the even rows.
            const float x = (k - (count - 1) / 2.0f) * 68;
            // The rows lie at 105, 37, -31 and -99, so the 60-high icons stay inside the 290-high
            // button.
            const float y = 105 - row * 68;
            Engine::GameObject* icon =
                Element("PinIcon" + std::to_string(pin), view->transform(), {60, 60}, {x, y});
            Engine::Image* socket = Picture("Socket", icon->transform(), {60, 60});
            socket->SetColor({1, 1, 1, 0.25f});
            // The pin pictures ignore touches, so a tap on them still belongs to the button
            // behind.
            socket->SetRaycastTarget(false);
            // Smaller than the socket by 8, which leaves a rim of 4 visible around a standing pin.
            Engine::Image* standing = Picture("Standing", icon->transform(), {52, 52});
            standing->SetColor(LIGHT);
            standing->SetRaycastTarget(false);
            Engine::Text* number = Label("PinNumber", icon->transform(), {56, 56});
            number->SetFontSize(38);
            number->SetColor(INK);
            number->SetText(std::to_string(pin));
            // Stored by pin number, not by drawing order: pin 7 is drawn first but goes to index
            // 6.
            ui.m_pinsStatus[static_cast<std::size_t>(pin - 1)] = icon;
        }
    }
    Engine::Text* closeLabel = nullptr;
    Engine::Button* hide = TextButton("HidePinsStatusButton", hud, {90, 90}, {}, &closeLabel);
    // Placed just under the pin view with their right edges in line: 360 + 150 and 465 + 45 are
    // both 510.
    PinTop(hide->gameObject(), 465, 690);
    hide->GetComponent<Engine::Image>()->SetColor({0.85f, 0.3f, 0.25f, 1});
    closeLabel->SetText("X");
    closeLabel->SetFontSize(48);
    closeLabel->SetColor(Engine::Color::White());
    hide->onClick.Add(&ui, &UIManager::OnHidePinsStatusTapped);
    // Starts hidden; the manager receives the reference below so that it can switch the button.
    hide->gameObject()->SetActive(false);
    ui.m_hidePinsStatusButton = hide->gameObject();
}

void BuildHud(UIManager& ui, Engine::Transform* root) {
    Engine::GameObject* hud = Layer("GameplayUI", root);
    // One group on the whole layer lets the manager fade or block the complete HUD together.
    ui.gameplayUI = hud->AddComponent<Engine::CanvasGroup>();
    Engine::Transform* t = hud->transform();
    Engine::GameObject* top = Element("TopBar", t, {1080, 250});
    // 125 is half the bar's height of 250, so a centred bar touches the top of the screen.
    PinTop(top, 0, 125);
    Engine::Image* band = Picture("TopBand", top->transform(), {1080, 250});
    band->SetColor({0.08f, 0.1f, 0.2f, 0.75f});
    band->SetRaycastTarget(false);
    PointsBar* bar = BuildPointsBar("ScoreBar", top->transform(), 1040, true);
    RectOf(bar->gameObject())->SetAnchoredPosition({0, 10});
    ui.m_topPointsBar = bar;

    Engine::Text* hideLabel = nullptr;
    Engine::Button* hideBar = TextButton("HideScoreButton", t, {260, 70}, {}, &hideLabel);
    PinTop(hideBar->gameObject(), 390, 290);
    hideBar->GetComponent<Engine::Image>()->SetColor(PANEL);
    hideLabel->SetFontSize(42);
    hideLabel->SetColor(LIGHT);
    hideLabel->SetText(Text("#HIDE_SCORE"));
    hideBar->onClick.Add(&ui, &UIManager::hidePointsBar);
    ui.hidePointsBarButton = hideBar->gameObject();
    ui.m_hideLabel = hideLabel;
    Engine::Text* showLabel = nullptr;
    Engine::Button* showBar = TextButton("ShowScoreButton", t, {260, 70}, {}, &showLabel);
    // The show button sits at 60, inside the area the bar covers, while the hide button at 290
    // lies below it. The bar is visible at first, so only the hide button starts active.
    PinTop(showBar->gameObject(), 390, 60);
    showBar->GetComponent<Engine::Image>()->SetColor(PANEL);
    showLabel->SetFontSize(42);
    showLabel->SetColor(LIGHT);
    showLabel->SetText(Text("#SHOW_SCORE"));
    showBar->onClick.Add(&ui, &UIManager::showPointsBar);
    showBar->gameObject()->SetActive(false);
    ui.showPointsBarButton = showBar->gameObject();

    Engine::Text* pauseLabel = nullptr;
    Engine::Button* pause = TextButton("PauseButton", t, {110, 110}, {}, &pauseLabel);
    PinTop(pause->gameObject(), -470, 320);
    pause->GetComponent<Engine::Image>()->SetColor(PANEL);
    pauseLabel->SetText("II");
    pauseLabel->SetFontSize(52);
    pauseLabel->SetColor(LIGHT);
    pause->onClick.Add(&ui, &UIManager::OnPauseButtonPressed);
    ui.m_pauseButton = pause->gameObject();

    // The oil and clock labels are only created here; their references go to the manager.
    Engine::Text* oil = FitLabel("OilLabel", t, {420, 70}, {}, 44, "", LIGHT);
    PinTop(oil->gameObject(), -170, 300);
    ui.m_oildLabel = oil;
    Engine::Image* clockBox = Picture("ClockBox", t, {200, 90});
    PinTop(clockBox->gameObject(), 150, 300);
    clockBox->SetColor(PANEL);
    clockBox->SetRaycastTarget(false);
    ui.clockLabel = FitLabel("ClockLabel", clockBox->transform(), {180, 80}, {}, 56, "", LIGHT);
    BuildPinsStatus(ui, t);
}

// The lane's oil, on a panel over the lane.
Engine::GameObject* BuildPresentation(Engine::Transform* root) {
    Engine::GameObject* screen = Layer("PresentationScreen", root);
    auto* presentation = screen->AddComponent<PresentationScreen>();
    Engine::Image* box = Picture("PresentationBox", screen->transform(), {860, 260}, {0, 300});
    box->SetColor(PANEL);
    // PresentationScreen writes the oil text in its Start, so the label has to be assigned before
    // the interface is switched on.
    presentation->oilLabel = FitLabel("Oil", box->transform(), {800, 200}, {}, 80, "", ACCENT);
    return screen;
}

// The replay's overlay: the result of the ball and a golden-pin bonus, filled by the replay.
Engine::GameObject* BuildReplayOverlay(Engine::Transform* root) {
    Engine::GameObject* overlay = Layer("ReplayScreen", root);
    auto* screen = overlay->AddComponent<ReplayScreen>();
    Engine::Transform* t = overlay->transform();
    screen->strikeText = FitLabel("StrikeText", t, {1000, 200}, {0, 420}, 120, "", ACCENT);
    // The strike caption is fixed and set once here, unlike the other three labels.
    screen->strikeText->SetText(Text("#GAMEPLAY_STRIKE"));
    screen->strikeSubtitleText = FitLabel("StrikeSubtitleText", t, {1000, 110}, {0, 280}, 64, "", LIGHT);
    screen->normalActionText = FitLabel("NormalActionText", t, {1000, 160}, {0, 420}, 96, "", LIGHT);
    screen->bonusText = FitLabel("BonusText", t, {800, 220}, {0, 0}, 80, "", ACCENT);
    // Records the label's resting place after FitLabel has positioned it; taken earlier there
    // would be no position to read.
    screen->bonusTextPosition = screen->bonusText->transform()->localPosition();
    // The labels are switched off one by one as well as the overlay, so turning the overlay on
    // shows none of them until the replay picks one.
    for (Engine::Text* label : {screen->strikeText.Get(), screen->strikeSubtitleText.Get(),
                                screen->normalActionText.Get(), screen->bonusText.Get()})
        label->gameObject()->SetActive(false);
    overlay->SetActive(false);
    return overlay;
}

ConfirmationMessagePopup* BuildExitConfirmation(Engine::Transform* root) {
    Engine::GameObject* layer = Layer("ExitConfirmation", root);
    // Switched off before the popup is added, because its OnEnable starts a fade-in that belongs
    // to the moment the question is shown.
    layer->SetActive(false);
    auto* popup = layer->AddComponent<ConfirmationMessagePopup>();
    popup->group = layer->AddComponent<Engine::CanvasGroup>();
    // Dims everything behind the question and, as a full-size image that still takes touches,
    // keeps taps from reaching it.
    layer->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::Image* box = Picture("ConfirmBox", layer->transform(), {900, 620});
    box->SetColor(PANEL);
    Engine::Transform* t = box->transform();
    Engine::Text* title = FitLabel("ConfirmTitle", t, {820, 110}, {0, 200}, 64, "", LIGHT);
    title->SetText(Text("#PAUSE_END_MATCH"));
    Engine::Text* body = FitLabel("ConfirmDescription", t, {820, 200}, {0, 30}, 44, "", LIGHT);
    body->SetText(Text("#PAUSE_END_DESCRIPTION"));
    // Resume only closes this question, while the send-score button leads to OnConfirm, which ends
    // the match. At 360 wide and 200 to either side, the buttons leave a gap of 40.
    popup->cancelButton =
        LabelledButton("CancelButton", t, {360, 120}, {-200, -200}, {0.55f, 0.58f, 0.65f, 1},
                       Text("#PAUSE_RESUME"), 40, Engine::Color::White());
    popup->confirmButton =
        LabelledButton("ConfirmButton", t, {360, 120}, {200, -200}, {0.85f, 0.3f, 0.25f, 1},
                       Text("#PAUSE_SEND_SCORE"), 40, Engine::Color::White());
    popup->cancelButton->onClick.Add(popup, &ConfirmationMessagePopup::OnCancel);
    popup->confirmButton->onClick.Add(popup, &ConfirmationMessagePopup::OnConfirm);
    return popup;
}

}  // namespace

Engine::GameObject* BuildBowlingUI(Engine::Transform* parent) {
    Engine::GameObject* ui = Engine::GameObject::CreateUI("Bowling UI", parent);
    Stretch(ui);
    // Kept off until the last reference is set, so that UIManager and the screens do not start
    // with missing parts.
    ui->SetActive(false);
    auto* manager = ui->AddComponent<UIManager>();
    BuildHud(*manager, ui->transform());

    Engine::GameObject* start = Layer("StartText", ui->transform());
    manager->startTextForFirstLaunch = start->AddComponent<Engine::CanvasGroup>();
    FitLabel("StartCaption", start->transform(), {900, 160}, {0, 0}, 96, "", LIGHT)
        ->SetText(Text("#GAMEPLAY_START"));
    // Hidden at first; the manager holds its group for the first launch.
    start->SetActive(false);

    manager->replayScreen = BuildReplayOverlay(ui->transform());
    manager->presentationScreen = BuildPresentation(ui->transform());
    manager->resultsMenu = BuildResultsPopup(ui->transform())->gameObject();
    manager->exitConfirmation = BuildExitConfirmation(ui->transform());

    // The pause popup is a copy of a shared platform template, so its component has to be fetched
    // from the new object.
    Engine::GameObject* pause =
        Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(true), ui->transform());
    manager->pauseMenu = pause->GetComponent<VEDErire::GamePausePopUp>();

    Engine::Image* transition = Picture("TransitionScreen", ui->transform(), {});
    Stretch(transition->gameObject());
    // Opaque black from the start and stretched over the whole interface. It takes no touches, so
    // it does not block the buttons even when it covers them.
    transition->SetColor(Engine::Color::Black());
    transition->SetRaycastTarget(false);
    manager->transitionScreen = transition;
    ui->SetActive(true);
    return ui;
}

Engine::GameObject* BuildBowlingHome(Engine::Transform* parent) {
    Engine::GameObject* home = Engine::GameObject::CreateUI("Home", parent);
    Stretch(home);
    home->SetActive(false);
    // The whole screen takes the tap.
    home->AddComponent<Engine::Image>()->SetColor({0.1f, 0.14f, 0.3f, 1});
    // Sits on the same object as the full-size image above, so the taps that image receives arrive
    // at its OnPointerClick. No logoAnimation is set here, and without one the caption starts
    // blinking at the first fixed step.
    auto* screen = home->AddComponent<HomeScreen>();
    Engine::Image* logo = Picture("Logo", home->transform(), {820, 420}, {0, 360});
    logo->SetColor({0.2f, 0.26f, 0.5f, 1});
    logo->SetRaycastTarget(false);
    FitLabel("Title", logo->transform(), {760, 200}, {0, 40}, 140, "", ACCENT)
        ->SetText(Text("#BOWLING_TITLE"));
    Engine::GameObject* tap = Element("TapToStart", home->transform(), {900, 140}, {0, -520});
    // The group is on the caption's parent, and Blink fades the text through its alpha.
    screen->tapToStartText = tap->AddComponent<Engine::CanvasGroup>();
    FitLabel("TapCaption", tap->transform(), {900, 140}, {}, 72, "", LIGHT)->SetText(Text("#TAP_TO_START"));
    Engine::Image* transition = Picture("HomeTransition", home->transform(), {});
    Stretch(transition->gameObject());
    transition->SetColor(Engine::Color::Black());
    transition->SetRaycastTarget(false);
    // HomeScreen switches this picture off in Start and brings it back for the fade after the
    // first tap.
    screen->transitionScreen = transition;
    home->SetActive(true);
    return home;
}

}  // namespace Bowling
