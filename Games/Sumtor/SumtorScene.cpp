/*
 * Builds the game's scene in code and links its parts. BuildTable makes the table, the display,
 * the results and, where wanted, the title screen and popups, collecting them in a SceneTable that
 * the tutorial is then built from. The piles, the display and the manager are made inactive,
 * linked to each other and only then woken, in that order, because waking the manager starts the
 * match. Without pictures, the images, table labels, popups and sounds are left out and the links
 * to them stay empty. The table is laid out in world units, the display in a 1920 by 1080 frame
 * centred on 0.
 */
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
#include "Games/Kits/CardTable.h"
#include "Games/Kits/StandaloneStart.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/CustomizePopup.h"
#include "Games/Sumtor/FPSTarget.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameOverController.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/InitialDeck.h"
#include "Games/Sumtor/MessagePopup.h"
#include "Games/Sumtor/PauseMenu.h"
#include "Games/Sumtor/PointsImageAnimationController.h"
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
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color MARK_FREE{0.9f, 0.9f, 0.9f, 1};
const Engine::Color MARK_BUST{0.86f, 0.16f, 0.16f, 1};
// How long a minute or end notice stays up.
constexpr float NOTICE_SECONDS = 2.0f;

using Kits::TableLabel;

Engine::Vector2 CardSize() {
    return {CardView::CARD_WIDTH, CardView::CARD_HEIGHT};
}

void SetPosition(Engine::GameObject* object, float x, float y) {
    object->transform()->SetPosition({x, y, 0});
}

// A caption on the table of what lies there.
Engine::Text* TableCaption(Engine::Transform* parent, const std::string& text, Engine::Vector2 position) {
    Engine::Text* caption = TableLabel("Caption", parent, {CardView::CARD_WIDTH + 0.6f, 0.4f}, position, 0.26f);
    caption->SetText(text);
    caption->SetColor(PLACE_TEXT);
    return caption;
}

// A score badge of the table: the badge is laid out in pixels and scaled down into table units.
Engine::Template TableBadgeTemplate() {
    // Wraps the shipped template instead of changing it: name and rectangle stay, and the closure
    // keeps its own copy of the builder.
    const Engine::Template shipped = PointsImageAnimationController::PlaceholderTemplate();
    return Engine::Template(
        shipped.name(),
        [build = shipped.builder()](Engine::GameObject& root) {
            // The scale is set after the shipped builder has run, so that it replaces whatever
            // root scale that builder left.
            build(root);
            root.transform()->SetLocalScale({1 / Kits::TABLE_TEXT_SCALE, 1 / Kits::TABLE_TEXT_SCALE, 1});
        },
        shipped.rect());
}

// The first of the object's components, or of its children's, of the kind.
template <class T>
T* MadeComponent(Engine::GameObject* object) {
    // Accepts null and returns null for it. The object itself is asked before its children, so a
    // component on the root wins.
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return object->GetComponentInChildren<T>(true);
}

// What the display shows beside the clock: the score, the bust marks, the notices for a while.
class TableDisplay : public Engine::Behaviour {
public:
    // The same images as the display's _errorIndicators, in the same order.
    std::array<Engine::Ref<Engine::Image>, GameplayUI::MAX_ERRORS> _marks;

    // Reads the bust count anew each frame instead of being told of changes, so the marks also
    // turn back when the count falls. With 2 busts, marks 0 and 1 are red and those after them
    // stay light.
    void LateUpdate() override {
        GameplayUI* hud = GetComponent<GameplayUI>();
        if (!hud) return;
        for (int i = 0; i < GameplayUI::MAX_ERRORS; ++i)
            if (Engine::Image* mark = _marks[static_cast<std::size_t>(i)].Get())
                mark->SetColor(i < hud->UserFails() ? MARK_BUST : MARK_FREE);
        HideAfterAWhile(hud->_minutesRemainingLabel.Get(), m_minutesShownFor);
        HideAfterAWhile(hud->_endOfGameLabel.Get(), m_endShownFor);
    }

private:
    // Whoever shows a notice only has to activate it. The time starts from 0 because each frame in
    // which the notice is hidden resets it; changing the text of a notice already up does not give
    // it more time.
    static void HideAfterAWhile(Engine::Text* notice, float& shownFor) {
        if (!notice || !notice->gameObject()->activeSelf()) {
            shownFor = 0;
            return;
        }
        // At 60 frames a second each frame adds about 0.017, so a notice goes after some 120
        // frames.
        shownFor += Engine::Time::deltaTime();
        if (shownFor >= NOTICE_SECONDS) notice->gameObject()->SetActive(false);
    }

    float m_minutesShownFor = 0;
    float m_endShownFor = 0;
};

// The display over the table: score, clock and bust marks along the top, pause at the top right,
// undo at the bottom right, the notices in the middle.
GameplayUI* BuildDisplay(Engine::Transform* canvas, bool pictures) {
    Engine::GameObject* root = Element("GameplayUI", canvas, {1920, 1080});
    if (pictures) Stretch(root);
    // Inactive until BuildTable wakes it, so that the display does not wake before its labels and
    // buttons are linked.
    root->SetActive(false);
    auto* hud = root->AddComponent<GameplayUI>();
    auto* display = root->AddComponent<TableDisplay>();
    Engine::Transform* t = root->transform();
    // The frame's top edge is at 540, so a bar 110 high centred at 485 covers 430 to 540. What
    // belongs to the top row is centred on the same 485.
    Engine::Image* bar = Picture("TopBar", t, {1920, 110}, {0, 485});
    bar->SetColor({0, 0, 0, 0.35f});
    // The bar is decoration and must not catch taps meant for what lies under it.
    bar->SetRaycastTarget(false);

    // The word spans -890 to -710 and the counter, 300 wide around -560, begins at -710, so the
    // two left-aligned texts follow each other without overlapping.
    Engine::Text* scoreCaption = Label("ScoreWord", t, {180, 60}, {-800, 485});
    scoreCaption->SetFontSize(32);
    scoreCaption->SetColor(PLACE_TEXT);
    scoreCaption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    scoreCaption->SetText("SCORE");
    Engine::Text* score = Label("ScoreCounter", t, {300, 90}, {-560, 485});
    score->SetFontSize(48);
    score->SetColor(WHITE);
    score->SetAlignment(Engine::TextAnchor::MiddleLeft);
    hud->_pointsLabel = score;
    // The points a placement earned fly from the column to the score.
    Engine::Text* difference = Label("PointsDifference", t, {300, 80}, {-560, 380});
    difference->SetFontSize(48);
    hud->_pointsDifferenceLabel = difference;
    hud->_pointsImageTemplate = TableBadgeTemplate();

    Engine::Image* clock = Picture("ClockIcon", t, {44, 44}, {-130, 485});
    clock->SetRaycastTarget(false);
    hud->_clock = clock;
    Engine::Text* countdown = Label("Countdown", t, {260, 90}, {40, 485});
    countdown->SetFontSize(56);
    countdown->SetAlignment(Engine::TextAnchor::MiddleLeft);
    countdown->SetColor(hud->_creamColorForClock);
    clock->SetColor(hud->_creamColorForClock);
    hud->_countdownLabel = countdown;

    Engine::Text* busts = Label("BustsCaption", t, {150, 60}, {330, 485});
    busts->SetFontSize(32);
    busts->SetColor(PLACE_TEXT);
    busts->SetText("BUSTS");
    for (int i = 0; i < GameplayUI::MAX_ERRORS; ++i) {
        // Marks are 36 wide and 54 apart, at 440, 494 and so on, which leaves gaps of 18.
        Engine::Image* mark = Picture("Bust" + std::to_string(i + 1), t, {36, 36}, {440.0f + 54.0f * static_cast<float>(i), 485});
        mark->SetColor(MARK_FREE);
        mark->SetRaycastTarget(false);
        hud->_errorIndicators[static_cast<std::size_t>(i)] = mark;
        // Both components hold the mark: the display behaviour colours it, the GameplayUI has it
        // among its indicators.
        display->_marks[static_cast<std::size_t>(i)] = mark;
    }

    Engine::Text* pauseLabel = nullptr;
    Engine::Button* pause = TextButton("PauseButton", t, {200, 80}, {840, 485}, &pauseLabel);
    pauseLabel->SetText("PAUSE");
    pauseLabel->SetFontSize(36);
    pauseLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    hud->_pauseButton = pause;

    Engine::Text* undoLabel = nullptr;
    // The button reaches to 820 + 120 = 940 and down to -520, so it keeps 20 from the right and
    // bottom edges; the pause button ends at the same 940.
    Engine::Button* undo = TextButton("UndoButton", t, {240, 100}, {820, -470}, &undoLabel);
    undoLabel->SetFontSize(40);
    undoLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    undoLabel->SetText("UNDO");
    hud->_rollBackButtonNew = undo;
    hud->_rollBackButtonNewText = undoLabel;

    // Notices start hidden, which also holds their timers at 0 until something shows them.
    auto notice = [&](const char* name, float y) {
        Engine::Text* text = Label(name, t, {1100, 110}, {0, y});
        text->SetFontSize(60);
        text->SetColor({1, 0.95f, 0.7f, 1});
        text->gameObject()->SetActive(false);
        return text;
    };
    hud->_minutesRemainingLabel = notice("MinutesNotice", -420);
    hud->_endOfGameLabel = notice("EndNotice", -420);

    // The callbacks hold a Ref and test it on each tap instead of keeping the raw pointer, so a
    // tap does nothing once the display can no longer be reached.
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
    // Canvas order decides what covers what: the display has 10, the tutorial 20 and the title
    // screen 30.
    home->AddComponent<Engine::Canvas>()->SetSortingOrder(30);
    home->AddComponent<Engine::GraphicRaycaster>();
    // The title screen is sized in real pixels, read once as it is built; later changes of the
    // screen's size do not reach it.
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    Picture("Background", home->transform(), {w, h})->SetColor({0.03f, 0.2f, 0.13f, 1});
    Engine::Text* title = Label("Title", home->transform(), {w * 0.7f, h * 0.2f}, {0, h * 0.15f});
    title->SetText("TWENTY-ONE");
    // At a height of 1080 the title's size is 97 and the play label's 48. The floors of 16 and 14
    // keep the text from shrinking further on very small screens.
    title->SetFontSize(std::max(16, static_cast<int>(h * 0.09f)));
    title->SetColor(WHITE);
    Engine::Text* playLabel = nullptr;
    // AddPauseAndSettings finds this button by the name "Play". Renamed here alone, it would still
    // fade the screen but no longer call EnterZuv.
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
    // Made before the popups, because the message popup's template takes the sounds. The manager
    // is still inactive here, so it has its sounds by the time it wakes.
    table.sounds = Engine::Instantiate(SoundsManager::PlaceholderTemplate())->GetComponent<SoundsManager>();
    table.manager->_soundManager = table.sounds;
    // The customization panel has to exist before the message popup, whose template takes it. That
    // puts it underneath at first, hence the move to last sibling below.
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
    // Moves the undo that BuildDisplay made into the new container. The false keeps its local
    // placement, which fits because the container is stretched over the same frame as its old
    // parent.
    if (Engine::Button* undo = hud->_rollBackButtonNew.Get()) undo->transform()->SetParent(newLayout->transform(), false);
    Engine::GameObject* oldLayout = Element("OldLayout", hud->transform(), {1920, 1080});
    Stretch(oldLayout);
    Engine::Text* undoLabel = nullptr;
    Engine::Button* undo = TextButton("UndoButton", oldLayout->transform(), {180, 80}, {-820, -470}, &undoLabel);
    undoLabel->SetFontSize(34);
    undoLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    undoLabel->SetText("UNDO");
    // This button is made later than the other undo, so it takes over the display's present undo
    // state here.
    undo->SetInteractable(hud->IsRollBackButtonEnabled());
    hud->_rollBackButton = undo;
    hud->_newLayoutContainer = newLayout;
    hud->_oldLayoutContainer = oldLayout;
    Engine::Ref<GameplayUI> hudRef = hud;
    undo->onClick.Add([hudRef] {
        if (GameplayUI* h = hudRef.Get()) h->OnRollBackButtonTapped();
    });
    // Comes after both containers are linked, since it chooses between them by the player's
    // setting.
    hud->ShowNewLayout(PauseMenu::IsNewLayoutEnabled());

    Engine::GameObject* home = table.home;
    // Without a title screen there is no play button to hook and nowhere to put the panel, so the
    // rest is skipped.
    if (!home) return;
    auto* enter = home->AddComponent<Kits::EnterZuvScript>();
    Engine::Ref<Kits::EnterZuvScript> enterRef = enter;
    // This is a second listener on the button, beside the one from BuildTitleScreen that starts
    // the fade.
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
    // On a screen 720 high the panel sits at -230.4 and is scaled by 0.667; at 1080 it sits at
    // -345.6 in full size.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(otherGames->transform())) rect->SetAnchoredPosition({0, -h * 0.32f});
    // Laid out for a 1080-pixel-high screen.
    otherGames->transform()->SetLocalScale({h / 1080.0f, h / 1080.0f, 1});
}

}  // namespace

// Columns count from 0, so column 3 lies three pitches to the right of the first.
float TableLayout::ColumnX(int column) {
    return FIRST_COLUMN_X + static_cast<float>(column) * COLUMN_PITCH;
}

// The camera size is half the visible height, and half the visible width is that size times the
// aspect. To show HALF_WIDTH on each side the size must therefore be at least HALF_WIDTH / aspect:
// at an aspect of 2, half of HALF_WIDTH. Wide screens keep CAMERA_SIZE, narrower ones see more
// above and below.
float TableLayout::CameraSize(int screenWidth, int screenHeight) {
    // A screen without a size yet has no usable aspect, and a height of 0 would divide by zero.
    if (screenWidth <= 0 || screenHeight <= 0) return CAMERA_SIZE;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return std::max(CAMERA_SIZE, HALF_WIDTH / aspect);
}

SceneTemplates SceneTemplates::Shipped() {
    return {CardView::PlaceholderTemplate(), GameOverController::PlaceholderTemplate()};
}

// The order of the steps matters: parts are made first, then linked, then woken. A new part that
// needs the board, the display or the manager as it wakes has to be linked before the three
// SetActive(true) calls at the end.
SceneTable BuildTable(const SceneOptions& options, const SceneTemplates& templates) {
    SceneTable table;
    const bool pictures = options.pictures;
    // The game is played turned: by itself nobody turns the screen, as the platform does.
    if (Engine::Screen::width() < Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);

    const float cameraSize = TableLayout::CameraSize(Engine::Screen::width(), Engine::Screen::height());
    const float height = 2 * cameraSize;
    const Kits::CardTable made = Kits::BuildCardTable({0, 0, -10}, cameraSize, TableLayout::HALF_WIDTH, TABLE_GREEN, pictures);
    table.camera = made.camera;
    table.events = made.events;
    Engine::GameObject* tableObject = made.table;
    auto* tableRect = dynamic_cast<Engine::RectTransform*>(tableObject->transform());
    if (pictures) table.background = tableObject->GetComponent<Engine::Image>();
    Engine::Transform* t = tableObject->transform();
    // Everything of the table wakes together, once the board holds it.
    Engine::GameObject* piles = Element("Piles", t, tableRect->sizeDelta());
    piles->SetActive(false);
    Engine::Transform* p = piles->transform();

    Engine::GameObject* pileObject = Element("DrawingDeck", p, CardSize());
    SetPosition(pileObject, TableLayout::PILES_X, TableLayout::PILE_Y);
    table.drawingDeck = pileObject->AddComponent<DrawingDeck>();
    // The pile's cards spread over 0.3 units, 0.15 to either side of its centre.
    table.drawingDeck->_firstCardPosition = {TableLayout::PILES_X - 0.15f, TableLayout::PILE_Y, 0};
    table.drawingDeck->_lastCardPosition = {TableLayout::PILES_X + 0.15f, TableLayout::PILE_Y, 0};
    // The initial deck lies on the same spot as the drawing pile.
    table.initialDeck = Element("InitialDeck", p, CardSize())->AddComponent<InitialDeck>();
    SetPosition(table.initialDeck->gameObject(), TableLayout::PILES_X, TableLayout::PILE_Y);

    Engine::GameObject* currentObject = Element("CurrentCard", p, CardSize());
    SetPosition(currentObject, TableLayout::PILES_X, TableLayout::CURRENT_Y);
    table.current = currentObject->AddComponent<CurrentPlayableCard>();

    Engine::GameObject* captions = Element("Captions", p, tableRect->sizeDelta());
    // Both stay null without pictures, and the board is given them as they are.
    Engine::Text* cardsLeft = nullptr;
    Engine::GameObject* wild = nullptr;
    if (pictures) {
        pileObject->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
        currentObject->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
        // The middle of a text just under a card: half a card down from the card's centre, then
        // 0.3 more.
        const float below = -CardView::CARD_HEIGHT / 2 - 0.3f;
        cardsLeft = TableLabel("CardsRemaining", captions->transform(), {1.2f, 0.45f},
                               {TableLayout::PILES_X, TableLayout::PILE_Y + below}, 0.36f);
        cardsLeft->SetColor(WHITE);
        cardsLeft->gameObject()->SetActive(false);
        TableCaption(captions->transform(), "CARDS LEFT", {TableLayout::PILES_X, TableLayout::PILE_Y + below - 0.4f});
        TableCaption(captions->transform(), "YOUR CARD", {TableLayout::PILES_X, TableLayout::CURRENT_Y + below});
        // The caption above ends 0.5 under the card's edge. The warning is 0.8 high around 1.05,
        // so it begins at 0.65 and clears the caption by 0.15.
        Engine::Text* warning = TableLabel("WildWarning", captions->transform(), {2.2f, 0.8f},
                                           {TableLayout::PILES_X, TableLayout::CURRENT_Y - CardView::CARD_HEIGHT / 2 - 1.05f},
                                           0.24f);
        warning->SetText("WILD: COMPLETES ANY COLUMN");
        warning->SetColor({1, 0.9f, 0.4f, 1});
        wild = warning->gameObject();
        wild->SetActive(false);
    }

    // The four columns: a tap anywhere on one places the current card on it.
    const float columnHeight = 4 * TableLayout::COLUMN_STEP + CardView::CARD_HEIGHT + 0.2f;
    const float columnTop = TableLayout::COLUMN_TOP_Y + CardView::CARD_HEIGHT / 2 + 0.1f;
    for (int i = 0; i < Board::COLUMNS; ++i) {
        const float x = TableLayout::ColumnX(i);
        Engine::GameObject* columnObject =
            Element("Column" + std::to_string(i + 1), p, {CardView::CARD_WIDTH + 0.2f, columnHeight});
        // Elements are placed by their centre, hence half the height down from the top edge. The
        // first card's centre then falls on COLUMN_TOP_Y, and the fifth card ends 0.1 above the
        // bottom edge.
        SetPosition(columnObject, x, columnTop - columnHeight / 2);
        // The image covers the full place, not just the cards lying on it.
        if (pictures) columnObject->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
        auto* column = columnObject->AddComponent<CardContainerGame>();
        column->_firstCardPosition = {x, TableLayout::COLUMN_TOP_Y, 0};
        column->_lastCardPosition = {x, TableLayout::COLUMN_TOP_Y - 5 * TableLayout::COLUMN_STEP, 0};
        // The column's sum over it, its last child, so that it stays over the cards.
        Engine::GameObject* sum = Element("Sum", columnObject->transform(), {CardView::CARD_WIDTH + 0.6f, 0.6f},
                                          {0, columnHeight / 2 + 0.38f});
        // Made with or without pictures, as the column is linked to it either way; only its labels
        // are left out.
        auto* points = sum->AddComponent<JackPointsContainer>();
        if (pictures) {
            Engine::Text* one = TableLabel("Sum", sum->transform(), {1.2f, 0.55f}, {}, 0.44f);
            one->SetColor(WHITE);
            Engine::Text* low = TableLabel("LowSum", sum->transform(), {0.7f, 0.55f}, {-0.42f, 0}, 0.4f);
            low->SetColor(WHITE);
            Engine::Text* divisor = TableLabel("Divisor", sum->transform(), {0.2f, 0.55f}, {0, 0}, 0.4f);
            divisor->SetText("/");
            divisor->SetColor(WHITE);
            Engine::Text* high = TableLabel("HighSum", sum->transform(), {0.7f, 0.55f}, {0.42f, 0}, 0.4f);
            high->SetColor(WHITE);
            Engine::Text* x2 = TableLabel("Multiplier", sum->transform(), {0.6f, 0.45f}, {0.95f, 0}, 0.3f);
            x2->SetText("x2");
            x2->SetColor({1, 0.85f, 0.3f, 1});
            // The sum starts in its one-number form. The low number, the stroke and the high
            // number lie at -0.42, 0 and 0.42, across the same middle as the single number, so the
            // two forms must not be shown together.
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
    // The view reaches half its height below 0, so this is one and a half heights under its lower
    // edge. With a camera size of 5, for example, the view ends at -5 and the discards lie at -20.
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
    // Without pictures the board gets no card template.
    if (pictures) board->_cardViewTemplate = templates.cardView;
    for (int i = 0; i < Board::COLUMNS; ++i) {
        board->_cardContainers[static_cast<std::size_t>(i)] = table.columns[static_cast<std::size_t>(i)];
        // The link goes both ways, board to column and column to board, and is complete before the
        // piles wake.
        table.columns[static_cast<std::size_t>(i)]->_board = board;
    }

    // The display and the popups over the table.
    Engine::GameObject* screen = Kits::LandscapeScreenCanvas("GameCanvas", 10, pictures);
    table.hud = BuildDisplay(screen->transform(), pictures);
    // An empty results template leaves the table without a results screen. Otherwise the component
    // is looked for through its interface, so a template may bring another implementation, on its
    // root or on a child.
    if (templates.results)
        table.results = MadeComponent<IGameOverController>(Engine::Instantiate(templates.results, screen->transform()));
    if (options.titleScreen && pictures) table.home = BuildTitleScreen();

    Engine::GameObject* managerObject = Engine::GameObject::Create("GameManager");
    // Inactive, so that adding the GameManager does not wake it before the links below are set.
    managerObject->SetActive(false);
    table.manager = managerObject->AddComponent<GameManager>();
    table.manager->_board = board;
    table.manager->_gameplayUI = table.hud;
    table.manager->_gameOverController = table.results;
    // The popup is first made in AddPauseAndSettings, which then sets this link again; without
    // pictures it stays empty.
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
    Engine::GameObject* canvas = Kits::LandscapeScreenCanvas("TutorialCanvas", 20, true);
    BuildTutorial(table, canvas->transform());
}
}  // namespace

// The two ways of starting differ only in the title screen; table and tutorial are built for both.
// The tutorial comes second because it is built from the finished table, whose manager is already
// awake by then.
void BuildSumtorScene(Engine::Scene&) {
    // The title screen is the game's own start when it runs without the platform.
    const SceneTable table = BuildTable({.titleScreen = VEDErire::ZUVManager::Instance() == nullptr});
    AddTutorial(table);
}

// Both names lead to the same builder. Whether the game runs by itself is decided by the platform
// manager's presence as the scene is built, not by the name it was loaded under.
void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, BuildSumtorScene);
    Engine::SceneManager::Register(PLATFORM_GAME_SCENE, BuildSumtorScene);
    RegisterTipsScenes();
}

}  // namespace Sumtor
