/*
 * Builds the Solitaire table out of code: piles, board, HUD, popups and manager, and the title
 * screen of the stand-alone game. RegisterScenes ties scene names to builders, and both table
 * scenes go through BuildTable, which makes the objects, links them by plain references and
 * returns the links in a Table. The order inside it matters: the piles and the manager are created
 * inactive, wired, and only then activated, the manager last. TableLayout supplies the measures,
 * partly taken from the screen, so the camera, the card corners and the waste's fan agree with one
 * another. FindTable gathers the same links again from a scene already built.
 */
#include "Games/Solitaire/SolitaireScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Code/Core/Dispatcher.h"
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
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Kits/CardTable.h"
#include "Games/Solitaire/Board.h"
#include "Games/Kits/BotonesOtrosJuegos.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/DragThresholdUtilGame.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/MessagePopup.h"
#include "Games/Solitaire/SolitaireKit.h"
#include "Games/Solitaire/SoundManager.h"
#include "Games/Solitaire/SoundSettingsPopup.h"
#include "Games/Solitaire/TutorialScene.h"

namespace Solitaire {

using namespace VEDErire::WidgetBuild;

namespace {

const Engine::Color TABLE_GREEN{0.07f, 0.36f, 0.2f, 1};
const Engine::Color PLACE_GREEN{0.05f, 0.28f, 0.15f, 1};
const Engine::Color CARD_EDGE{0.15f, 0.15f, 0.15f, 1};
const Engine::Color PLACE_TEXT{0.75f, 0.9f, 0.78f, 1};
// The width of a card's dark border in world units. It is taken off twice in each direction, so a
// 1.8 x 2.52 card has a 1.7 x 2.42 face.
constexpr float EDGE = 0.05f;

using Kits::TableLabel;

void Place(Engine::GameObject* object, Engine::Vector3 at) {
    object->transform()->SetPosition(at);
}

Engine::Vector2 CardSize() {
    return {TableLayout::CARD_WIDTH, TableLayout::CARD_HEIGHT};
}

// An empty place of the table, with a caption of what may go there.
Engine::Text* PlaceLabel(Engine::GameObject* pile, const std::string& caption, bool pictures) {
    // Null comes back both for a bare table, where the pile gets no image either, and for an empty
    // caption, where it gets the green place but no text. Callers must not count on a label.
    if (!pictures) return nullptr;
    pile->AddComponent<Engine::Image>()->SetColor(PLACE_GREEN);
    if (caption.empty()) return nullptr;
    Engine::Text* label = TableLabel("Caption", pile->transform(), CardSize(), {}, 0.3f);
    label->SetText(caption);
    label->SetColor(PLACE_TEXT);
    return label;
}

}  // namespace

// Column 3 is the middle one and sits at x = 0; the outer ones are three pitches away, so column 0
// is at -6.9 and column 6 at 6.9. The index is not clamped.
float TableLayout::ColumnX(int column) {
    return (static_cast<float>(column) - 3.0f) * COLUMN_PITCH;
}

// HALF_WIDTH is 8.1, and dividing it by the aspect gives the half height at which all seven
// columns just fit. At 1920 x 1080 that is about 4.56, so the minimum of 5 wins; at 1024 x 768 it
// is 6.075, and the camera shows more height instead of cutting columns. A screen without a size
// gets the default, which also keeps the division from a zero height.
float TableLayout::CameraSize(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return CAMERA_SIZE;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return std::max(CAMERA_SIZE, HALF_WIDTH / aspect);
}

float TableLayout::CornerLine() {
    // The strip of a covered face-up card, as the columns step (0.64 / A).
    const float strip = CardContainerGame::CARD_DISPLACEMENT_FOR_STACKS_FACTOR / CardView::ScreenAspect();
    // Two lines and a margin above and below have to fill the strip: a strip of 0.9 gives (0.9 -
    // 0.1) / 2 = 0.4. The clamp takes over below a strip of 0.7, where the text stays readable but
    // no longer fits entirely, and above 1.1, where it stops growing.
    return std::clamp((strip - 2 * CORNER_MARGIN) / 2, 0.3f, 0.5f);
}

// ------------------------------------------------------------------ the card

Engine::Template CardViewTemplate() {
    return Engine::Template(
        "Card",
        [](Engine::GameObject& root) {
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta(CardSize());
            // The root's image is the whole card in the edge colour; the smaller face on top
            // leaves its rim visible as the border.
            root.AddComponent<Engine::Image>()->SetColor(CARD_EDGE);
            root.AddComponent<Engine::CanvasGroup>();
            Engine::Image* face =
                Picture("Face", root.transform(),
                        {TableLayout::CARD_WIDTH - 2 * EDGE, TableLayout::CARD_HEIGHT - 2 * EDGE});
            // The face lets pointer hits through, so that they land on the root, which carries the
            // CardView.
            face->SetRaycastTarget(false);
            // The corner, rank over suit, at the top left, where the cards laid over it and the
            // waste's fan leave it in sight.
            const float line = TableLayout::CornerLine();
            const float width = TableLayout::CornerWidth();
            const float margin = TableLayout::CORNER_MARGIN;
            // Positions count from the card's centre. With a line of 0.4 the font is 0.368 and the
            // corner 0.552 wide, so x = -0.9 + 0.05 + 0.276 = -0.574; top is 1.21, which puts the
            // rank at y = 1.01 and the suit at 0.61.
            const float x = -TableLayout::CARD_WIDTH / 2 + margin + width / 2;
            const float top = TableLayout::CARD_HEIGHT / 2 - margin;
            auto corner = [&](const char* name, float y) {
                Engine::Text* text =
                    TableLabel(name, root.transform(), {width, line}, {x, y}, TableLayout::CornerFont());
                // Overflow keeps a glyph that is larger than its tight box from being wrapped or
                // dropped; left alignment makes it spill to the right, away from the card's edge.
                text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
                text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
                text->SetAlignment(Engine::TextAnchor::MiddleLeft);
                return text;
            };
            Engine::Text* rank = corner("Rank", top - line / 2);
            Engine::Text* suit = corner("Suit", top - 1.5f * line);
            // The large sign spans y from -1.05 to 0.05, below the corner even at its largest line
            // of 0.5, where the suit ends at 0.21.
            Engine::Text* centre =
                TableLabel("Sign", root.transform(), {TableLayout::CARD_WIDTH, 1.1f}, {0, -0.5f}, 0.9f);
            auto* view = root.AddComponent<CardView>();
            view->_image = face;
            view->_label = rank;
            view->_suitLabel = suit;
            view->_centreLabel = centre;
            // Called last, as the image and the three labels it may draw on have to be set first.
            view->UpdateCard();
        },
        true);
}

// ------------------------------------------------------------------ the table

namespace {

// The HUD, the results panel, the pause and sound popups on a screen canvas laid out for 1920 x 1080
// over the table, and the sounds. Without pictures they hang under a bare object: they still run
// the clock and send the scores.
void BuildHudAndPopups(Table& table, bool pictures) {
    // The sounds come first because the pause and sound popups are built from templates that take
    // them.
    table.sounds = Engine::Instantiate(SoundManager::PlaceholderTemplate())->GetComponent<SoundManager>();
    // Laid out for 1920 x 1080 and fitted whole in the screen.
    Engine::GameObject* screen = Kits::LandscapeScreenCanvas("GameCanvas", 10, pictures);
    Engine::Transform* root = screen->transform();
    table.hud = Engine::Instantiate(GameplayUI::PlaceholderTemplate(), root)->GetComponent<GameplayUI>();
    table.results = Engine::Instantiate(GameOverController::PlaceholderTemplate(), root)
                        ->GetComponent<GameOverController>();
    table.pause = Engine::Instantiate(MessagePopup::PlaceholderTemplate(table.sounds), root)
                      ->GetComponent<MessagePopup>();
    table.soundSettings = Engine::Instantiate(SoundSettingsPopup::PlaceholderTemplate(table.sounds), root)
                              ->GetComponent<SoundSettingsPopup>();
    // A tap on the results panel's background ends the board's closing dance at once.
    Engine::Ref<Board> board = table.board;
    // The callback holds a Ref and looks the board up at each tap, so a tap after the board is
    // destroyed does nothing. The board must be in the table before this function runs, or the
    // callback would hold an empty reference for good.
    table.results->_forceFinishSolitaireEndAnimation = [board] {
        if (Board* b = board.Get()) b->SetForceFinishSolitaireEndAnimation(true);
    };
}

}  // namespace

Table BuildTable(const TableOptions& options) {
    Table table;
    const bool pictures = options.pictures;

    // Laid out for the screen the table is built on, so that it is never squeezed into another shape.
    const float cameraSize = TableLayout::CameraSize(Engine::Screen::width(), Engine::Screen::height());
    const float height = 2 * cameraSize;
    // The camera's y moves down by as much as its half height grows, so the top edge stays at 5.9
    // on every screen and the extra room opens below the columns. A size of 5 gives y = 0.9; a
    // size of 6.075 gives y = -0.175.
    const Kits::CardTable made =
        Kits::BuildCardTable({0, TableLayout::CAMERA_Y + TableLayout::CAMERA_SIZE - cameraSize, -10}, cameraSize,
                             TableLayout::HALF_WIDTH, TABLE_GREEN, pictures);
    table.camera = made.camera;
    table.events = made.events;
    table.events->gameObject()->AddComponent<DragThresholdUtilGame>();
    Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    Engine::GameObject* tableObject = made.table;
    auto* tableRect = dynamic_cast<Engine::RectTransform*>(tableObject->transform());
    Engine::Transform* t = tableObject->transform();

    // The piles are made inactive and woken together, once the board holds them.
    Engine::GameObject* deckObject = Element("Deck", t, CardSize());
    // Being inactive puts off the waking of the component added below, so IsTutorial, the labels
    // and _board, which is set only once the board exists, are in place by then.
    deckObject->SetActive(false);
    Place(deckObject, {TableLayout::ColumnX(0), TableLayout::TOP_ROW_Y, 0});
    PlaceLabel(deckObject, "", pictures);
    table.deck = deckObject->AddComponent<DeckController>();
    table.deck->IsTutorial = options.tutorial;
    if (pictures) {
        // Under the stock's back: what the next recycle costs, seen once the stock is empty.
        Engine::Text* number = TableLabel("EmptyDeckNumber", deckObject->transform(),
                                          {TableLayout::CARD_WIDTH, 0.6f}, {0, -0.3f}, 0.45f);
        number->SetColor(PLACE_TEXT);
        table.deck->_emptyDeckNumber = number;
        Engine::Text* caption = TableLabel("EmptyDeckText", deckObject->transform(),
                                           {TableLayout::CARD_WIDTH, 0.5f}, {0, -0.8f}, 0.2f);
        caption->SetColor(PLACE_TEXT);
        table.deck->_emptyDeckText = caption;
        // Made after the two labels and as large as the card, the back covers them for as long as
        // it is shown.
        Engine::GameObject* reverse = Element("CardReverse", deckObject->transform(), CardSize());
        reverse->AddComponent<Engine::Image>()->SetColor(CARD_EDGE);
        Engine::Image* back =
            Picture("Back", reverse->transform(),
                    {TableLayout::CARD_WIDTH - 2 * EDGE, TableLayout::CARD_HEIGHT - 2 * EDGE});
        back->SetColor({0.16f, 0.27f, 0.62f, 1});
        back->SetRaycastTarget(false);
        table.deck->_cardReverse = reverse;
    }

    Engine::GameObject* wasteObject = Element("Waste", t, CardSize());
    wasteObject->SetActive(false);
    Place(wasteObject, {TableLayout::ColumnX(1), TableLayout::TOP_ROW_Y, 0});
    PlaceLabel(wasteObject, "", pictures);
    table.waste = wasteObject->AddComponent<GraveyardController>();
    // Slot 0 lies on the waste pile itself and each further one a fan step to the right, so that a
    // card leaves the corner of the one beneath uncovered. With a corner 0.552 wide the step is
    // 0.652, which puts slot 0 at -4.6 and slot 1 at -3.948.
    for (int slot = 0; slot < GraveyardController::VISIBLE_CARDS; ++slot)
        table.waste->_containers[static_cast<std::size_t>(slot)] = {
            TableLayout::ColumnX(1) + TableLayout::WasteFanStep() * static_cast<float>(slot),
            TableLayout::TOP_ROW_Y, 0};

    for (int i = 0; i < Board::FOUNDATIONS; ++i) {
        Engine::GameObject* pile = Element("Foundation" + std::to_string(i + 1), t, CardSize());
        pile->SetActive(false);
        // The foundations stand over columns 3 to 6, at x = 0, 2.3, 4.6 and 6.9; the place over
        // column 2 stays empty for the waste's fan.
        Place(pile, {TableLayout::ColumnX(3 + i), TableLayout::TOP_ROW_Y, 0});
        PlaceLabel(pile, "A", pictures);
        auto* foundation = pile->AddComponent<CardContainerCompleted>();
        if (pictures) {
            // The highlight starts both transparent and inactive, and ignores the pointer so that
            // it cannot take a hit meant for the pile. On a bare table m_cardBright stays unset.
            Engine::Image* bright = Picture("Bright", pile->transform(), CardSize());
            bright->SetColor({1, 1, 0.7f, 0});
            bright->SetRaycastTarget(false);
            bright->gameObject()->SetActive(false);
            foundation->m_cardBright = bright;
        }
        table.foundations[static_cast<std::size_t>(i)] = foundation;
    }
    for (int i = 0; i < Board::COLUMNS; ++i) {
        Engine::GameObject* pile = Element("Column" + std::to_string(i + 1), t, CardSize());
        pile->SetActive(false);
        Place(pile, {TableLayout::ColumnX(i), TableLayout::COLUMNS_Y, 0});
        PlaceLabel(pile, "K", pictures);
        table.columns[static_cast<std::size_t>(i)] = pile->AddComponent<CardContainerGame>();
    }
    // Cards lie over every pile.
    Engine::GameObject* zone = Element("PlayingCards", t, {tableRect->sizeDelta().x, height});
    Place(zone, {0, 0, 0});

    Engine::GameObject* boardObject = Engine::GameObject::Create("Board");
    table.board = boardObject->AddComponent<Board>();
    Board* board = table.board;
    board->_deck = table.deck;
    board->_cardGraveyard = table.waste;
    board->_playingCardsZone = zone->transform();
    if (pictures) board->_cardViewTemplate = CardViewTemplate();
    for (int i = 0; i < Board::FOUNDATIONS; ++i)
        board->_completedCards[static_cast<std::size_t>(i)] = table.foundations[static_cast<std::size_t>(i)];
    for (int i = 0; i < Board::COLUMNS; ++i)
        board->_cardContainers[static_cast<std::size_t>(i)] = table.columns[static_cast<std::size_t>(i)];
    // The link back from the stock to the board; it has to be set before the stock is activated
    // below.
    table.deck->_board = board;

    BuildHudAndPopups(table, pictures);

    Engine::GameObject* managerObject = Engine::GameObject::Create("GameManager");
    // Inactive until the end, since waking starts the match, which needs the board, the HUD and
    // the popups already linked.
    managerObject->SetActive(false);
    table.manager = managerObject->AddComponent<GameManager>();
    table.manager->_board = board;
    table.manager->_eventSystem = table.events;
    table.manager->_gameplayUI = table.hud;
    table.manager->_gameOverController = table.results;
    table.manager->_messagePopup = table.pause;
    table.manager->_soundSettingsPopup = table.soundSettings;
    table.manager->_soundManager = table.sounds;
    table.manager->_isTutorial = options.tutorial;

    // The piles wake first (their screen ratio, the stock's settings), then the match deals.
    deckObject->SetActive(true);
    wasteObject->SetActive(true);
    for (CardContainerCompleted* foundation : table.foundations) foundation->gameObject()->SetActive(true);
    for (CardContainerGame* column : table.columns) column->gameObject()->SetActive(true);
    managerObject->SetActive(true);
    return table;
}

Table FindTable() {
    Table table;
    table.manager = GameManager::SharedManager();
    table.board = Engine::FindObjectOfType<Board>();
    // Without a board there is nothing further to collect, and every field but the manager stays
    // null.
    if (!table.board) return table;
    table.deck = table.board->_deck.Get();
    table.waste = table.board->_cardGraveyard.Get();
    for (int i = 0; i < Board::FOUNDATIONS; ++i)
        table.foundations[static_cast<std::size_t>(i)] =
            table.board->_completedCards[static_cast<std::size_t>(i)].Get();
    for (int i = 0; i < Board::COLUMNS; ++i)
        table.columns[static_cast<std::size_t>(i)] =
            table.board->_cardContainers[static_cast<std::size_t>(i)].Get();
    table.camera = Engine::Camera::main();
    table.events = table.manager ? table.manager->EventSystem() : nullptr;
    if (table.manager) {
        // The manager keeps these under more general types, so each is cast back to the table's
        // own class; one of another class gives null. Without a manager the HUD, popups and sounds
        // all stay null.
        table.hud = dynamic_cast<GameplayUI*>(table.manager->_gameplayUI);
        table.results = dynamic_cast<GameOverController*>(table.manager->_gameOverController);
        table.pause = dynamic_cast<MessagePopup*>(table.manager->_messagePopup);
        table.soundSettings = dynamic_cast<SoundSettingsPopup*>(table.manager->_soundSettingsPopup);
        table.sounds = table.manager->SoundManager();
    }
    return table;
}

void BuildSolitaireScene(Engine::Scene&) {
    BuildTable();
}

void BuildStandaloneScene(Engine::Scene& scene) {
    // By itself nobody turns the screen for the table, as the platform does before a match.
    if (Engine::Screen::width() < Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    BuildSolitaireScene(scene);
    Engine::GameObject::Create("Launcher")->AddComponent<Launcher>();
    // The title screen over the table; play fades it out.
    Engine::GameObject* home = Engine::GameObject::CreateUI("Home");
    home->AddComponent<Engine::Canvas>()->SetSortingOrder(30);
    home->AddComponent<Engine::GraphicRaycaster>();
    // The title screen is measured in fractions of the screen as it is now, and is not laid out
    // again here if the size changes later.
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    Picture("Background", home->transform(), {w, h})->SetColor({0.04f, 0.2f, 0.12f, 1});
    Engine::Text* title = Label("Title", home->transform(), {w * 0.6f, h * 0.2f}, {0, h * 0.15f});
    title->SetText("SOLITAIRE");
    // The floor keeps the text legible on very low screens: at 1080 pixels the size is 86, and
    // below 200 it stays at 16.
    title->SetFontSize(std::max(16, static_cast<int>(h * 0.08f)));
    title->SetColor({1, 1, 1, 1});
    Engine::Text* playLabel = nullptr;
    Engine::Button* play =
        TextButton("Play", home->transform(), {w * 0.2f, h * 0.1f}, {0, -h * 0.1f}, &playLabel);
    playLabel->SetText("PLAY");
    playLabel->SetFontSize(std::max(14, static_cast<int>(h * 0.04f)));
    // The maker's other games, under the play button.
    Engine::GameObject* otherGames = Engine::Instantiate(
        BotonesOtrosJuegos::PlaceholderTemplate(BotonesOtrosJuegos::LoadLinks(OTHER_GAMES_LINKS)), home->transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(otherGames->transform()))
        rect->SetAnchoredPosition({0, -h * 0.32f});
    // Laid out for a 1080-pixel-high screen.
    otherGames->transform()->SetLocalScale({h / 1080.0f, h / 1080.0f, 1});
    auto* controller = home->AddComponent<HomeController>();
    // The click handler keeps a Ref rather than the bare pointer, so a tap does nothing once the
    // controller is gone.
    Engine::Ref<HomeController> ref = controller;
    play->onClick.Add([ref] {
        if (ref) ref->OnPlayButtonTapped();
    });
}

// Builds nothing itself; it has to run before a scene is loaded by one of these names.
void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, BuildStandaloneScene);
    Engine::SceneManager::Register(PLATFORM_GAME_SCENE, BuildSolitaireScene);
    Engine::SceneManager::Register(TUTORIAL_SCENE, [](Engine::Scene& scene) { BuildTutorialScene(scene); });
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace Solitaire
