#include "Games/Sumtor/SumtorScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/BotonesOtrosJuegos.h"
#include "Games/Kits/StandaloneStart.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/CustomizePopup.h"
#include "Games/Sumtor/FPSTarget.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/InitialDeck.h"
#include "Games/Sumtor/MessagePopup.h"
#include "Games/Sumtor/PauseMenu.h"
#include "Games/Sumtor/SoundsManager.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Games/Sumtor/Tutorial/TipsPages.h"
#include "Games/Sumtor/Tutorial/TutorialOverlay.h"

namespace Sumtor {

using namespace VEDErire::WidgetBuild;

namespace {

const Engine::Color TABLE_GREEN{0.06f, 0.33f, 0.22f, 1};
const Engine::Color PLACE_GREEN{0.04f, 0.25f, 0.16f, 1};
const Engine::Color PLACE_TEXT{0.75f, 0.9f, 0.78f, 1};
const Engine::Color CARD_EDGE{0.15f, 0.15f, 0.15f, 1};
const Engine::Color CARD_FACE{0.97f, 0.96f, 0.92f, 1};
const Engine::Color CARD_BACK{0.62f, 0.12f, 0.14f, 1};
const Engine::Color RED_SUIT{0.8f, 0.1f, 0.12f, 1};
const Engine::Color BLACK_SUIT{0.08f, 0.08f, 0.1f, 1};
const Engine::Color PANEL{0.03f, 0.12f, 0.08f, 0.94f};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color MARK_FREE{0.9f, 0.9f, 0.9f, 1};
const Engine::Color MARK_BUST{0.86f, 0.16f, 0.16f, 1};
constexpr float EDGE = 0.05f;
// How long a minute or end notice stays up.
constexpr float NOTICE_SECONDS = 2.0f;

// Font sizes are whole numbers, so a text of the table is laid out 100 times larger and scaled
// down into the world.
constexpr float TEXT_SCALE = 100.0f;

Engine::Text* WorldLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 position, float fontSize) {
    Engine::Text* text = Label(name, parent, {size.x * TEXT_SCALE, size.y * TEXT_SCALE}, position);
    text->transform()->SetLocalScale({1 / TEXT_SCALE, 1 / TEXT_SCALE, 1});
    text->SetFontSize(static_cast<int>(std::lround(fontSize * TEXT_SCALE)));
    return text;
}

Engine::Vector2 CardSize() {
    return {TableLayout::CARD_WIDTH, TableLayout::CARD_HEIGHT};
}

std::string RankText(int number) {
    switch (number) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(number);
    }
}

const char* SuitText(PokerSuit suit) {
    switch (suit) {
        case PokerSuit::HEARTS: return "HEARTS";
        case PokerSuit::DIAMONDS: return "DIAMONDS";
        case PokerSuit::SPADES: return "SPADES";
        case PokerSuit::CLOVER: return "CLUBS";
    }
    return "";
}

void SetPosition(Engine::GameObject* object, float x, float y) {
    object->transform()->SetPosition({x, y, 0});
}

// A caption on the table of what lies there.
Engine::Text* TableCaption(Engine::Transform* parent, const std::string& text, Engine::Vector2 position) {
    Engine::Text* caption = WorldLabel("Caption", parent, {TableLayout::CARD_WIDTH + 0.6f, 0.4f}, position, 0.26f);
    caption->SetText(text);
    caption->SetColor(PLACE_TEXT);
    return caption;
}

// A card drawn in plain shapes: a light face with its rank and suit in red or black, or a plain
// back, as its card view says.
class PlainCardFace : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _face;
    Engine::Ref<Engine::Text> _rank;
    Engine::Ref<Engine::Text> _suit;
    Engine::Ref<Engine::Text> _centre;

    void LateUpdate() override {
        CardView* view = GetComponent<CardView>();
        if (!view) return;
        const bool back = view->IsShowingReverse();
        if (m_drawn && back == m_back && view->GetCard() == m_card) return;
        m_drawn = true;
        m_back = back;
        m_card = view->GetCard();
        const Engine::Color ink = m_card.IsBlack() ? BLACK_SUIT : RED_SUIT;
        if (Engine::Image* face = _face.Get()) face->SetColor(back ? CARD_BACK : CARD_FACE);
        for (Engine::Ref<Engine::Text>* label : {&_rank, &_suit, &_centre})
            if (Engine::Text* text = label->Get()) {
                text->gameObject()->SetActive(!back);
                text->SetColor(ink);
            }
        if (back) return;
        if (Engine::Text* rank = _rank.Get()) rank->SetText(RankText(m_card.Number()));
        if (Engine::Text* suit = _suit.Get()) suit->SetText(SuitText(m_card.Suit()));
        if (Engine::Text* centre = _centre.Get()) centre->SetText(m_card.IsBlackJack() ? "WILD" : RankText(m_card.Number()));
    }

private:
    bool m_drawn = false;
    bool m_back = true;
    PokerCard m_card;
};

Engine::Template PlainCardTemplate() {
    return Engine::Template(
        "Card",
        [](Engine::GameObject& root) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) rect->SetSizeDelta(CardSize());
            Engine::Image* edge = root.AddComponent<Engine::Image>();
            edge->SetColor(CARD_EDGE);
            // A tap goes through the cards to the column under them.
            edge->SetRaycastTarget(false);
            Engine::Image* face =
                Picture("Face", root.transform(), {TableLayout::CARD_WIDTH - 2 * EDGE, TableLayout::CARD_HEIGHT - 2 * EDGE});
            face->SetRaycastTarget(false);
            // Rank and suit along the top edge, the strip a card laid over it leaves in sight.
            const float top = TableLayout::CARD_HEIGHT / 2 - 0.2f;
            Engine::Text* rank = WorldLabel("Rank", root.transform(), {0.5f, 0.36f}, {-0.52f, top}, 0.3f);
            Engine::Text* suit = WorldLabel("Suit", root.transform(), {1.0f, 0.36f}, {0.25f, top}, 0.2f);
            suit->SetAlignment(Engine::TextAnchor::MiddleRight);
            Engine::Text* centre = WorldLabel("Sign", root.transform(), {1.4f, 0.8f}, {0, -0.25f}, 0.5f);
            root.AddComponent<CardView>();
            auto* look = root.AddComponent<PlainCardFace>();
            look->_face = face;
            look->_rank = rank;
            look->_suit = suit;
            look->_centre = centre;
        },
        true);
}

// A full-screen panel of the screen canvas, laid out for 1920 x 1080, hidden until shown.
Engine::GameObject* ScreenPanel(Engine::GameObject& root, const std::string& title, Engine::Text** titleLabel) {
    Stretch(&root);
    root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.55f});
    Engine::Image* panel = Picture("Panel", root.transform(), {900, 640});
    panel->SetColor(PANEL);
    Engine::Text* heading = Label("Title", panel->transform(), {820, 110}, {0, 230});
    heading->SetFontSize(64);
    heading->SetColor(WHITE);
    heading->SetText(title);
    if (titleLabel) *titleLabel = heading;
    return panel->gameObject();
}

Engine::Button* PanelButton(Engine::Transform* parent, const std::string& name, const std::string& caption,
                            Engine::Vector2 position) {
    Engine::Text* label = nullptr;
    Engine::Button* button = TextButton(name, parent, {360, 110}, position, &label);
    label->SetText(caption);
    label->SetFontSize(44);
    label->SetColor({0.05f, 0.2f, 0.12f, 1});
    return button;
}

// The results as the match opens them, in plain words: how it ended, the points, the time bonus
// and the total. The total goes out as the final score when the screen opens, and continuing
// sends the result and leaves the match.
class PlainResults : public Engine::Behaviour, public IGameOverController {
public:
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _pointsLabel;
    Engine::Ref<Engine::Text> _bonusLabel;
    Engine::Ref<Engine::Text> _totalLabel;

    void Show() override { gameObject()->SetActive(true); }

    void ConfigureWithPoints(int points, int timeBonus, int, int, int, int, FinishedType finishedBy, float) override {
        m_total = points + timeBonus;
        const char* title = finishedBy == FinishedType::BY_TIMEOUT            ? "TIME IS UP"
                            : finishedBy == FinishedType::BY_OUT_OF_MOVEMENTS ? "THREE BUSTS"
                                                                              : "MATCH OVER";
        if (Engine::Text* t = _titleLabel.Get()) t->SetText(title);
        if (Engine::Text* t = _pointsLabel.Get()) t->SetText("POINTS  " + std::to_string(points));
        if (Engine::Text* t = _bonusLabel.Get()) t->SetText("TIME BONUS  " + std::to_string(timeBonus));
        if (Engine::Text* t = _totalLabel.Get()) t->SetText("TOTAL  " + std::to_string(m_total));
        if (!m_sentFinal) {
            m_sentFinal = true;
            if (Kits::VedErireAdapter::IsPlatformPresent()) Kits::VedErireAdapter::SendFinalScore(m_total);
        }
    }

    void OnContinueTapped() {
        if (m_continued) return;
        m_continued = true;
        VedErireAdapter::UploadPointsAndEndGame(m_total);
    }

private:
    int m_total = 0;
    bool m_sentFinal = false;
    bool m_continued = false;
};

Engine::Template PlainResultsTemplate() {
    return Engine::Template(
        "Results",
        [](Engine::GameObject& root) {
            Engine::Text* title = nullptr;
            Engine::GameObject* panel = ScreenPanel(root, "MATCH OVER", &title);
            auto line = [&](const char* name, float y, int size) {
                Engine::Text* text = Label(name, panel->transform(), {820, 80}, {0, y});
                text->SetFontSize(size);
                text->SetColor(WHITE);
                return text;
            };
            auto* results = root.AddComponent<PlainResults>();
            results->_titleLabel = title;
            results->_pointsLabel = line("Points", 110, 44);
            results->_bonusLabel = line("TimeBonus", 20, 44);
            results->_totalLabel = line("Total", -80, 56);
            Engine::Ref<PlainResults> ref = results;
            PanelButton(panel->transform(), "Continue", "CONTINUE", {0, -220})->onClick.Add([ref] {
                if (PlainResults* r = ref.Get()) r->OnContinueTapped();
            });
            root.SetActive(false);
        },
        true);
}

// What the display shows beside the clock: the score, the bust marks, the notices for a while.
class TableDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _scoreLabel;
    std::array<Engine::Ref<Engine::Image>, GameplayUI::MAX_ERRORS> _marks;

    void LateUpdate() override {
        GameplayUI* hud = GetComponent<GameplayUI>();
        if (!hud) return;
        const int points = hud->DisplayPoints();
        if (points != m_points)
            if (Engine::Text* score = _scoreLabel.Get()) score->SetText("SCORE  " + std::to_string(points));
        m_points = points;
        for (int i = 0; i < GameplayUI::MAX_ERRORS; ++i)
            if (Engine::Image* mark = _marks[static_cast<std::size_t>(i)].Get())
                mark->SetColor(i < hud->UserFails() ? MARK_BUST : MARK_FREE);
        HideAfterAWhile(hud->_minutesRemainingLabel.Get(), m_minutesShownFor);
        HideAfterAWhile(hud->_endOfGameLabel.Get(), m_endShownFor);
    }

private:
    static void HideAfterAWhile(Engine::Text* notice, float& shownFor) {
        if (!notice || !notice->gameObject()->activeSelf()) {
            shownFor = 0;
            return;
        }
        shownFor += Engine::Time::deltaTime();
        if (shownFor >= NOTICE_SECONDS) notice->gameObject()->SetActive(false);
    }

    int m_points = -1;
    float m_minutesShownFor = 0;
    float m_endShownFor = 0;
};

Engine::GameObject* ScreenCanvas(const std::string& name, int order, bool pictures) {
    Engine::GameObject* screen = Engine::GameObject::CreateUI(name);
    if (!pictures) return screen;
    auto* scaler = screen->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // The 1920 x 1080 layout fits whole in the screen.
    const bool wide = Engine::Screen::width() * 1080 >= Engine::Screen::height() * 1920;
    scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
    auto* canvas = screen->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(order);
    screen->AddComponent<Engine::GraphicRaycaster>();
    canvas->FitToScreen();
    return screen;
}

// The display over the table: score, clock and bust marks along the top, pause at the top right,
// undo at the bottom right, the notices in the middle.
GameplayUI* BuildDisplay(Engine::Transform* canvas, bool pictures) {
    Engine::GameObject* root = Element("GameplayUI", canvas, {1920, 1080});
    if (pictures) Stretch(root);
    root->SetActive(false);
    auto* hud = root->AddComponent<GameplayUI>();
    auto* display = root->AddComponent<TableDisplay>();
    Engine::Transform* t = root->transform();
    Engine::Image* bar = Picture("TopBar", t, {1920, 110}, {0, 485});
    bar->SetColor({0, 0, 0, 0.35f});
    bar->SetRaycastTarget(false);

    Engine::Text* score = Label("Score", t, {520, 90}, {-640, 485});
    score->SetFontSize(48);
    score->SetColor(WHITE);
    score->SetAlignment(Engine::TextAnchor::MiddleLeft);
    score->SetText("SCORE  0");
    display->_scoreLabel = score;

    Engine::Image* clock = Picture("ClockIcon", t, {44, 44}, {-130, 485});
    clock->SetRaycastTarget(false);
    hud->_clock = clock;
    Engine::Text* countdown = Label("Countdown", t, {260, 90}, {40, 485});
    countdown->SetFontSize(56);
    countdown->SetAlignment(Engine::TextAnchor::MiddleLeft);
    hud->_countdownLabel = countdown;

    Engine::Text* busts = Label("BustsCaption", t, {150, 60}, {330, 485});
    busts->SetFontSize(32);
    busts->SetColor(PLACE_TEXT);
    busts->SetText("BUSTS");
    for (int i = 0; i < GameplayUI::MAX_ERRORS; ++i) {
        Engine::Image* mark = Picture("Bust" + std::to_string(i + 1), t, {36, 36}, {440.0f + 54.0f * static_cast<float>(i), 485});
        mark->SetColor(MARK_FREE);
        mark->SetRaycastTarget(false);
        hud->_errorIndicators[static_cast<std::size_t>(i)] = mark;
        display->_marks[static_cast<std::size_t>(i)] = mark;
    }

    Engine::Text* pauseLabel = nullptr;
    Engine::Button* pause = TextButton("PauseButton", t, {200, 80}, {840, 485}, &pauseLabel);
    pauseLabel->SetText("PAUSE");
    pauseLabel->SetFontSize(36);
    pauseLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    hud->_pauseButton = pause;

    Engine::Text* undoLabel = nullptr;
    Engine::Button* undo = TextButton("UndoButton", t, {240, 100}, {820, -470}, &undoLabel);
    undoLabel->SetFontSize(40);
    undoLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    undoLabel->SetText("UNDO");
    hud->_rollBackButtonNew = undo;
    hud->_rollBackButtonNewText = undoLabel;

    auto notice = [&](const char* name, float y) {
        Engine::Text* text = Label(name, t, {1100, 110}, {0, y});
        text->SetFontSize(60);
        text->SetColor({1, 0.95f, 0.7f, 1});
        text->gameObject()->SetActive(false);
        return text;
    };
    hud->_minutesRemainingLabel = notice("MinutesNotice", -420);
    hud->_endOfGameLabel = notice("EndNotice", -420);

    Engine::Ref<GameplayUI> ref = hud;
    pause->onClick.Add([ref] {
        if (GameplayUI* h = ref.Get()) h->OnLeaveGameButtonTapped();
    });
    undo->onClick.Add([ref] {
        if (GameplayUI* h = ref.Get()) h->OnRollBackButtonTapped();
    });
    return hud;
}

// The title screen over the table as the game runs by itself; play fades it out.
Engine::GameObject* BuildTitleScreen() {
    Engine::GameObject* home = Engine::GameObject::CreateUI("Home");
    home->AddComponent<Engine::Canvas>()->SetSortingOrder(30);
    home->AddComponent<Engine::GraphicRaycaster>();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    Picture("Background", home->transform(), {w, h})->SetColor({0.03f, 0.2f, 0.13f, 1});
    Engine::Text* title = Label("Title", home->transform(), {w * 0.7f, h * 0.2f}, {0, h * 0.15f});
    title->SetText("TWENTY-ONE");
    title->SetFontSize(std::max(16, static_cast<int>(h * 0.09f)));
    title->SetColor(WHITE);
    Engine::Text* playLabel = nullptr;
    Engine::Button* play = TextButton("Play", home->transform(), {w * 0.2f, h * 0.1f}, {0, -h * 0.1f}, &playLabel);
    playLabel->SetText("PLAY");
    playLabel->SetFontSize(std::max(14, static_cast<int>(h * 0.045f)));
    auto* controller = home->AddComponent<Kits::HomeController>();
    Engine::Ref<Kits::HomeController> ref = controller;
    play->onClick.Add([ref] {
        if (ref) ref->OnPlayButtonTapped();
    });
    return home;
}

// The pause popup with its settings menu and the customization panel, the game's sounds and
// frame rate, the display's two layouts, and the title screen's play hook and other-games panel.
void AddPauseAndSettings(SceneTable& table, Engine::Transform* canvas) {
    Engine::GameObject::Create("FPSTarget")->AddComponent<FPSTarget>();
    table.sounds = Engine::Instantiate(SoundsManager::PlaceholderTemplate())->GetComponent<SoundsManager>();
    table.manager->_soundManager = table.sounds;
    Engine::GameObject* customize = Engine::Instantiate(CustomizePopup::PlaceholderTemplate(), canvas);
    table.customize = customize->GetComponent<CustomizePopup>();
    auto* popup = Engine::Instantiate(MessagePopup::PlaceholderTemplate(table.sounds, table.customize), canvas)
                      ->GetComponent<MessagePopup>();
    // The customization opens over the popup.
    customize->transform()->SetAsLastSibling();
    table.pause = popup;
    table.manager->_messagePopup = popup;

    GameplayUI* hud = table.hud;
    hud->_customizePopup = table.customize;
    hud->_backgroundImage = table.background;
    // The new layout has the labelled undo at the bottom right; the old one a small one under
    // the current card.
    Engine::GameObject* newLayout = Element("NewLayout", hud->transform(), {1920, 1080});
    Stretch(newLayout);
    if (Engine::Button* undo = hud->_rollBackButtonNew.Get()) undo->transform()->SetParent(newLayout->transform(), false);
    Engine::GameObject* oldLayout = Element("OldLayout", hud->transform(), {1920, 1080});
    Stretch(oldLayout);
    Engine::Text* undoLabel = nullptr;
    Engine::Button* undo = TextButton("UndoButton", oldLayout->transform(), {180, 80}, {-820, -470}, &undoLabel);
    undoLabel->SetFontSize(34);
    undoLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    undoLabel->SetText("UNDO");
    undo->SetInteractable(hud->IsRollBackButtonEnabled());
    hud->_rollBackButton = undo;
    hud->_newLayoutContainer = newLayout;
    hud->_oldLayoutContainer = oldLayout;
    Engine::Ref<GameplayUI> hudRef = hud;
    undo->onClick.Add([hudRef] {
        if (GameplayUI* h = hudRef.Get()) h->OnRollBackButtonTapped();
    });
    hud->ShowNewLayout(PauseMenu::IsNewLayoutEnabled());

    Engine::GameObject* home = table.home;
    if (!home) return;
    auto* enter = home->AddComponent<Kits::EnterZuvScript>();
    Engine::Ref<Kits::EnterZuvScript> enterRef = enter;
    if (Engine::Transform* play = home->transform()->Find("Play"))
        if (auto* button = play->GetComponent<Engine::Button>())
            button->onClick.Add([enterRef] {
                if (Kits::EnterZuvScript* e = enterRef.Get()) e->EnterZuv();
            });
    const float h = static_cast<float>(Engine::Screen::height());
    Engine::GameObject* otherGames = Engine::Instantiate(
        Kits::BotonesOtrosJuegos::PlaceholderTemplate(Kits::BotonesOtrosJuegos::LoadLinks(OTHER_GAMES_LINKS),
                                                      {OTHER_GAMES.begin(), OTHER_GAMES.end()}),
        home->transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(otherGames->transform())) rect->SetAnchoredPosition({0, -h * 0.32f});
    // Laid out for a 1080-pixel-high screen.
    otherGames->transform()->SetLocalScale({h / 1080.0f, h / 1080.0f, 1});
}

}  // namespace

float TableLayout::ColumnX(int column) {
    return FIRST_COLUMN_X + static_cast<float>(column) * COLUMN_PITCH;
}

float TableLayout::CameraSize(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return CAMERA_SIZE;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return std::max(CAMERA_SIZE, HALF_WIDTH / aspect);
}

SceneTemplates SceneTemplates::Shipped() {
    return {PlainCardTemplate(), PlainResultsTemplate()};
}

SceneTable BuildTable(const SceneOptions& options, const SceneTemplates& templates) {
    SceneTable table;
    const bool pictures = options.pictures;
    // The game is played turned: by itself nobody turns the screen, as the platform does.
    if (Engine::Screen::width() < Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    const float cameraSize = TableLayout::CameraSize(Engine::Screen::width(), Engine::Screen::height());
    cameraObject->transform()->SetPosition({0, 0, -10});
    table.camera = cameraObject->AddComponent<Engine::Camera>();
    table.camera->SetOrthographic(true);
    table.camera->SetOrthographicSize(cameraSize);
    table.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    // The table: a world-space canvas seen through the camera, so that its units are the world's.
    Engine::GameObject* tableObject = Engine::GameObject::CreateUI("Table");
    auto* tableRect = dynamic_cast<Engine::RectTransform*>(tableObject->transform());
    const float height = 2 * cameraSize;
    tableRect->SetSizeDelta({std::max(height * 16.0f / 9.0f, 2 * TableLayout::HALF_WIDTH) * 1.2f, height});
    if (pictures) {
        auto* canvas = tableObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(table.camera);
        tableObject->AddComponent<Engine::GraphicRaycaster>();
        table.background = tableObject->AddComponent<Engine::Image>();
        table.background->SetColor(TABLE_GREEN);
    }
    Engine::Transform* t = tableObject->transform();
    // Everything of the table wakes together, once the board holds it.
    Engine::GameObject* piles = Element("Piles", t, tableRect->sizeDelta());
    piles->SetActive(false);
    Engine::Transform* p = piles->transform();

    Engine::GameObject* pileObject = Element("DrawingDeck", p, CardSize());
    SetPosition(pileObject, TableLayout::PILES_X, TableLayout::PILE_Y);
    table.drawingDeck = pileObject->AddComponent<DrawingDeck>();
    table.drawingDeck->_firstCardPosition = {TableLayout::PILES_X - 0.15f, TableLayout::PILE_Y, 0};
    table.drawingDeck->_lastCardPosition = {TableLayout::PILES_X + 0.15f, TableLayout::PILE_Y, 0};
    table.initialDeck = Element("InitialDeck", p, CardSize())->AddComponent<InitialDeck>();
    SetPosition(table.initialDeck->gameObject(), TableLayout::PILES_X, TableLayout::PILE_Y);

    Engine::GameObject* currentObject = Element("CurrentCard", p, CardSize());
    SetPosition(currentObject, TableLayout::PILES_X, TableLayout::CURRENT_Y);
    table.current = currentObject->AddComponent<CurrentPlayableCard>();

    Engine::GameObject* captions = Element("Captions", p, tableRect->sizeDelta());
    Engine::Text* cardsLeft = nullptr;
    Engine::GameObject* wild = nullptr;
    if (pictures) {
        pileObject->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
        currentObject->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
        const float below = -TableLayout::CARD_HEIGHT / 2 - 0.3f;
        cardsLeft = WorldLabel("CardsRemaining", captions->transform(), {1.2f, 0.45f},
                               {TableLayout::PILES_X, TableLayout::PILE_Y + below}, 0.36f);
        cardsLeft->SetColor(WHITE);
        cardsLeft->gameObject()->SetActive(false);
        TableCaption(captions->transform(), "CARDS LEFT", {TableLayout::PILES_X, TableLayout::PILE_Y + below - 0.4f});
        TableCaption(captions->transform(), "YOUR CARD", {TableLayout::PILES_X, TableLayout::CURRENT_Y + below});
        Engine::Text* warning = WorldLabel("WildWarning", captions->transform(), {2.2f, 0.8f},
                                           {TableLayout::PILES_X, TableLayout::CURRENT_Y - TableLayout::CARD_HEIGHT / 2 - 1.05f},
                                           0.24f);
        warning->SetText("WILD: COMPLETES ANY COLUMN");
        warning->SetColor({1, 0.9f, 0.4f, 1});
        wild = warning->gameObject();
        wild->SetActive(false);
    }

    // The four columns: a tap anywhere on one places the current card on it.
    const float columnHeight = 4 * TableLayout::COLUMN_STEP + TableLayout::CARD_HEIGHT + 0.2f;
    const float columnTop = TableLayout::COLUMN_TOP_Y + TableLayout::CARD_HEIGHT / 2 + 0.1f;
    for (int i = 0; i < Board::COLUMNS; ++i) {
        const float x = TableLayout::ColumnX(i);
        Engine::GameObject* columnObject =
            Element("Column" + std::to_string(i + 1), p, {TableLayout::CARD_WIDTH + 0.2f, columnHeight});
        SetPosition(columnObject, x, columnTop - columnHeight / 2);
        if (pictures) columnObject->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
        auto* column = columnObject->AddComponent<CardContainerGame>();
        column->_firstCardPosition = {x, TableLayout::COLUMN_TOP_Y, 0};
        column->_lastCardPosition = {x, TableLayout::COLUMN_TOP_Y - 5 * TableLayout::COLUMN_STEP, 0};
        // The column's sum over it, its last child, so that it stays over the cards.
        Engine::GameObject* sum = Element("Sum", columnObject->transform(), {TableLayout::CARD_WIDTH + 0.6f, 0.6f},
                                          {0, columnHeight / 2 + 0.38f});
        auto* points = sum->AddComponent<JackPointsContainer>();
        if (pictures) {
            Engine::Text* one = WorldLabel("Sum", sum->transform(), {1.2f, 0.55f}, {}, 0.44f);
            one->SetColor(WHITE);
            Engine::Text* low = WorldLabel("LowSum", sum->transform(), {0.7f, 0.55f}, {-0.42f, 0}, 0.4f);
            low->SetColor(WHITE);
            Engine::Text* divisor = WorldLabel("Divisor", sum->transform(), {0.2f, 0.55f}, {0, 0}, 0.4f);
            divisor->SetText("/");
            divisor->SetColor(WHITE);
            Engine::Text* high = WorldLabel("HighSum", sum->transform(), {0.7f, 0.55f}, {0.42f, 0}, 0.4f);
            high->SetColor(WHITE);
            Engine::Text* x2 = WorldLabel("Multiplier", sum->transform(), {0.6f, 0.45f}, {0.95f, 0}, 0.3f);
            x2->SetText("x2");
            x2->SetColor({1, 0.85f, 0.3f, 1});
            low->gameObject()->SetActive(false);
            high->gameObject()->SetActive(false);
            divisor->gameObject()->SetActive(false);
            x2->gameObject()->SetActive(false);
            points->_oneNumberLabel = one;
            points->_twoNumbersLabel1 = low;
            points->_twoNumbersLabel2 = high;
            points->_divisorLine = divisor->gameObject();
            points->_multiX2 = x2->gameObject();
        }
        column->PointsContainer = points;
        table.columns[static_cast<std::size_t>(i)] = column;
    }
    // Discarded cards fall below the table, out of sight.
    Engine::GameObject* discarded = Element("DiscardedCards", p, CardSize());
    SetPosition(discarded, 0, -2 * height);

    Engine::GameObject* boardObject = Element("Board", p, tableRect->sizeDelta());
    table.board = boardObject->AddComponent<Board>();
    Board* board = table.board;
    board->_initialDeck = table.initialDeck;
    board->_drawingDeck = table.drawingDeck;
    board->_currentPlayableCard = table.current;
    board->_deletedCards = discarded;
    board->_cardsRemainingText = cardsLeft;
    board->_wildWarningContainer = wild;
    if (pictures) board->_cardViewTemplate = templates.cardView;
    for (int i = 0; i < Board::COLUMNS; ++i) {
        board->_cardContainers[static_cast<std::size_t>(i)] = table.columns[static_cast<std::size_t>(i)];
        table.columns[static_cast<std::size_t>(i)]->_board = board;
    }

    // The display and the popups over the table.
    Engine::GameObject* screen = ScreenCanvas("GameCanvas", 10, pictures);
    table.hud = BuildDisplay(screen->transform(), pictures);
    if (templates.results) {
        Engine::GameObject* results = Engine::Instantiate(templates.results, screen->transform());
        table.results = results->GetComponent<IGameOverController>();
        if (!table.results) table.results = results->GetComponentInChildren<IGameOverController>(true);
    }
    if (options.titleScreen && pictures) table.home = BuildTitleScreen();

    Engine::GameObject* managerObject = Engine::GameObject::Create("GameManager");
    managerObject->SetActive(false);
    table.manager = managerObject->AddComponent<GameManager>();
    table.manager->_board = board;
    table.manager->_gameplayUI = table.hud;
    table.manager->_gameOverController = table.results;
    table.manager->_messagePopup = table.pause;
    table.manager->m_eventSystem = table.events;
    table.manager->m_homeScreen = table.home;
    // The rules alone need neither sounds nor popups.
    if (pictures) AddPauseAndSettings(table, screen->transform());

    // The piles and the display wake first, then the match seeds and deals.
    piles->SetActive(true);
    table.hud->gameObject()->SetActive(true);
    managerObject->SetActive(true);
    return table;
}

namespace {
// The first-time tutorial, on its own canvas over the display and under the title screen.
void AddTutorial(const SceneTable& table) {
    Engine::GameObject* canvas = ScreenCanvas("TutorialCanvas", 20, true);
    BuildTutorial(table, canvas->transform());
}
}  // namespace

void BuildSumtorScene(Engine::Scene&) {
    // The title screen is the game's own start when it runs without the platform.
    const SceneTable table = BuildTable({.titleScreen = VEDErire::ZUVManager::Instance() == nullptr});
    AddTutorial(table);
}

void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, BuildSumtorScene);
    Engine::SceneManager::Register(PLATFORM_GAME_SCENE, BuildSumtorScene);
    RegisterTipsScenes();
}

}  // namespace Sumtor
