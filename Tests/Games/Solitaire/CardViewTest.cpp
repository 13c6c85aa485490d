/*
 * Lays chosen cards on a built table, lets them land, and checks what a card shows, how it takes
 * taps and drags, and how its shake and its moves end. The fixture's ClearTable, Lay and Settle
 * come in that order, because a card still in flight has no fixed place to touch or measure. Input
 * reaches a card in two ways: TapFinger and DragFinger inject pointer events a frame at a time,
 * while other tests call the drag handlers directly. Results are read back as positions, flags,
 * pile contents and, in one test, pixels of the rendered window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/UI/EventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Games/Solitaire/DragThresholdUtilGame.h"
#include "Games/Solitaire/GameManager.h"
#include "Tests/Games/Solitaire/DealtTableTest.h"

using Solitaire::Board;
using Solitaire::CardView;
using Solitaire::DragThresholdUtilGame;

namespace {

// Adds hand-made pointer events to the dealt table, so a test can call OnBeginDrag or OnDrag at an
// exact screen point without a press or a travelled threshold coming first.
class CardViewTest : public Tests::SolitaireTableTest {
protected:
    Engine::PointerEventData PointerAt(Engine::Vector2 screen) {
        Engine::PointerEventData data(table.events);
        data.position = screen;
        return data;
    }
};

// The threshold is scaled by dpi / 160 and cut to a whole number: 10 at 480 gives 30, and 10 at
// 250 gives 15.625, so 15. Below 160 it keeps its base value: 10 at 120 would be 7.5 but stays 10,
// and a density of 0 leaves 7 as it is.
TEST(DragThresholdTest, TheThresholdGrowsWithTheDensityAndNeverShrinks) {
    struct Case {
        int threshold;
        float dpi;
        int expected;
    };
    for (const Case c :
         {Case{10, 480, 30}, Case{10, 120, 10}, Case{10, 160, 10}, Case{10, 250, 15}, Case{7, 0, 7}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(DragThresholdUtilGame::ScaledThreshold(c.threshold, c.dpi), c.expected);
    }
    // On the scene's event system when the scene starts.
    Tests::FrameRunner run;
    // The density has to be set before the frame that starts the component, since the threshold is
    // worked out from it then.
    Engine::Screen::SetDpi(480);
    Engine::GameObject* object = Engine::GameObject::Create("EventSystem");
    auto* events = object->AddComponent<Engine::EventSystem>();
    events->SetPixelDragThreshold(10);
    object->AddComponent<DragThresholdUtilGame>();
    // The first frame starts the component, which turns the 10 on the event system of its own
    // object into 10 * 480 / 160 = 30.
    run.Step();
    EXPECT_EQ(events->pixelDragThreshold(), 30);
    // The density is set through a static call and not on an object of this test, so it is changed
    // again before the test ends.
    Engine::Screen::SetDpi(420);
}

// A face shows its rank and suit sign (rank over sign in the corner, a large sign in the middle) in
// its suit's colour; a back shows nothing but its colour.
TEST_F(CardViewTest, ACardShowsItsRankAndSuitSignInItsSuitsColourOrAPlainBack) {
    ClearTable();
    struct Case {
        PokerSuit suit;
        int number;
        const char* rank;
        const char* sign;
        char32_t code;
        bool red;
    };
    const Case cases[] = {{H, 12, "Q", "\u2665", U'\u2665', true},  {S, 1, "A", "\u2660", U'\u2660', false},
                          {D, 10, "10", "\u2666", U'\u2666', true}, {C, 6, "6", "\u2663", U'\u2663', false},
                          {C, 8, "8", "\u2663", U'\u2663', false},  {H, 11, "J", "\u2665", U'\u2665', true},
                          {S, 13, "K", "\u2660", U'\u2660', false}};
    std::shared_ptr<Engine::Font> font = Engine::Font::Load(Engine::Font::defaultPath());
    ASSERT_TRUE(font->valid());
    std::vector<CardView*> views;
    // Case i lies on column i. Seven cases fill the seven columns, so an eighth case would need a
    // column shared with another.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        views.push_back(Lay(static_cast<int>(i), cases[i].suit, cases[i].number));
    // The back lies over the queen of hearts on column 0. The queen's labels must still be active,
    // because being covered does not switch a face off.
    CardView* back = Lay(0, C, 5, false);
    Settle();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CardView* view = views[i];
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(view->gameObject()->name(),
                  Solitaire::PokerCard::CreateCard(c.suit, c.number).GetCardName());
        ASSERT_TRUE(view->_label && view->_suitLabel && view->_centreLabel);
        EXPECT_EQ(view->_label->text(), c.rank);
        EXPECT_EQ(view->_suitLabel->text(), c.sign);
        EXPECT_EQ(view->_centreLabel->text(), c.sign);
        for (const Engine::Text* text :
             {view->_label.Get(), view->_suitLabel.Get(), view->_centreLabel.Get()}) {
            // The red channel tells the two suit colours apart, and the low green limit below
            // holds for both, so a white or yellow text would fail.
            EXPECT_EQ(text->color().r > 0.5f, c.red);
            EXPECT_LT(text->color().g, 0.2f);
            EXPECT_TRUE(text->gameObject()->activeInHierarchy());
        }
        // The default font draws the sign, not a missing-glyph box.
        EXPECT_TRUE(font->HasGlyph(c.code));
    }
    // A back keeps its three labels but switches off their own objects, so activeSelf is asked
    // here, not the state inherited from parents.
    EXPECT_FALSE(back->_label->gameObject()->activeSelf());
    EXPECT_FALSE(back->_suitLabel->gameObject()->activeSelf());
    EXPECT_FALSE(back->_centreLabel->gameObject()->activeSelf());
    // The back is told by its tint: more blue than red.
    EXPECT_GT(back->_image->color().b, back->_image->color().r);
}

// On the drawn table every covered face-up card of a column and every fanned card of the waste
// shows its corner: the rank and the sign reach the pixels, in their colour, at 28 px or more.
TEST_F(CardViewTest, TheCornerOfEveryCoveredCardOfAColumnAndOfTheFannedWasteIsInSight) {
    ClearTable();
    Lay(0, C, 5, false);
    // Black and red take turns down the column, so the colour test below meets both kinds. The
    // nine at the end is covered by nothing and is checked along with the others.
    std::vector<CardView*> shown = {Lay(0, S, 13), Lay(0, H, 12), Lay(0, C, 11), Lay(0, D, 10), Lay(0, S, 9)};
    // OnWaste makes its cards face down, so they must have been turned up on the waste by the time
    // of the picture for their corners to hold any ink.
    for (auto [suit, number] : {std::pair{H, 6}, std::pair{C, 8}, std::pair{D, 10}})
        shown.push_back(OnWaste(suit, number));
    Settle();
    run.RunFor(0.5);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    // With the variable set, the picture is also saved to the path it holds, for a look by eye.
    // Unset, the test runs the same without a file.
    if (const char* path = std::getenv("ZUV_SOLITAIRE_CORNERS")) window.SaveScreenshot(path);
    using Solitaire::TableLayout;
    // Height of one corner line in world units. The sizes here are in world units and go through
    // ScreenOf to become pixels.
    const float line = TableLayout::CornerLine();
    // The rank is drawn at least 28 px high on the 1080-high screen.
    EXPECT_GE(ScreenOf(Engine::Vector3{0, TableLayout::CornerFont(), 0}).y - ScreenOf(Engine::Vector3{}).y,
              28.0f);
    for (CardView* card : shown) {
        SCOPED_TRACE(card->gameObject()->name());
        const bool red = Solitaire::IsRed(card->GetCard().suit);
        const Engine::Vector3 at = card->transform()->position();
        // A card's position is its centre, so the corner is found by going half a card out and
        // then one margin back in.
        const float left = at.x - TableLayout::CARD_WIDTH / 2 + TableLayout::CORNER_MARGIN;
        const float top = at.y + TableLayout::CARD_HEIGHT / 2 - TableLayout::CORNER_MARGIN;
        // Each line of the corner: the rank, then the sign.
        for (int row = 0; row < 2; ++row) {
            // Lower left point of the row's box, with its upper right point in b. Screen y grows
            // upward like world y, so a.y is the smaller one and the pixel loop runs from a to b.
            // Row 0 spans top - line to top, row 1 the line beneath it.
            const Engine::Vector2 a =
                ScreenOf(Engine::Vector3{left, top - line * static_cast<float>(row + 1), 0});
            const Engine::Vector2 b = ScreenOf(
                Engine::Vector3{left + TableLayout::CornerWidth(), top - line * static_cast<float>(row), 0});
            int ink = 0;
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
                    const Engine::Color32 c = shot.GetPixel(x, y);
                    // Counts pixels in the suit's own colour. A light card ground passes neither
                    // test, and a black sign fails the red one, so a wrong colour counts as no
                    // ink.
                    if (red ? (c.r > 150 && c.g < 90) : (c.r < 80 && c.g < 80 && c.b < 80)) ++ink;
                }
            EXPECT_GT(ink, 60) << "row " << row;
        }
    }
}

TEST_F(CardViewTest, AFaceDownCardTakesNoTapAndNoDrag) {
    ClearTable();
    // Leaves no empty column besides the ace's own, so the foundation is the place a tap can send
    // it to.
    FillColumnsExcept({0});
    CardView* ace = Lay(0, H, 1, false);
    Settle();
    TapFinger(ScreenOf(ace));
    run.RunFor(0.3);
    EXPECT_TRUE(table.foundations[0]->IsEmpty());
    EXPECT_TRUE(table.columns[0]->ContainsCard(ace));
    // An empty foundation is where an ace may go, as the tap at the end shows, so the card stays
    // put because it is face down and not because the drop is wrong.
    DragFinger(ScreenOf(ace), ScreenOf(table.foundations[0]->transform()->position()));
    run.RunFor(0.3);
    EXPECT_TRUE(table.columns[0]->ContainsCard(ace));
    EXPECT_FALSE(board->GrabbingCard());

    // Face up, the same tap sends it home.
    ace->SetShowReverse(false);
    TapFinger(ScreenOf(ace));
    run.RunFor(0.3);
    EXPECT_TRUE(table.foundations[0]->ContainsCard(ace));
}

TEST_F(CardViewTest, ADragStartedOverTheStockNeverPicksUpACardLyingThere) {
    ClearTable();
    CardView* card = Lay(0, D, 7);
    Settle();
    // The card lies on the stock's place (a card flying back there, say).
    card->transform()->SetPosition(table.deck->transform()->position());
    // Card and pointer are both over the stock, as they would be for a real touch there.
    Engine::PointerEventData overStock = PointerAt(ScreenOf(table.deck->transform()->position()));
    card->OnBeginDrag(overStock);
    EXPECT_FALSE(card->IsBeingDragged());
    EXPECT_FALSE(board->GrabbingCard());

    // The card is the same and still face up. Moving it and the pointer away from the stock is
    // what lets the drag begin.
    card->transform()->SetPosition(table.columns[0]->transform()->position());
    Engine::PointerEventData elsewhere = PointerAt(ScreenOf(card));
    card->OnBeginDrag(elsewhere);
    EXPECT_TRUE(card->IsBeingDragged());
    EXPECT_TRUE(board->GrabbingCard());
    // A card in hand is drawn 5 percent larger, with its depth scale left at 1.
    EXPECT_EQ(card->transform()->localScale(), (Engine::Vector3{1.05f, 1.05f, 1}));
}

TEST_F(CardViewTest, ADraggedCardSitsAboveTheFingerAndTheShakeMovesAcrossByTheScreensAspect) {
    // A wider screen than the fixture's 1920 x 1080, so a distance that ignored the aspect would
    // miss the expected values: height over width is 0.45 here and 0.5625 there.
    Engine::Screen::SetResolution(2400, 1080);
    ClearTable();
    CardView* card = Lay(0, D, 7);
    Settle();
    const float a = 1080.0f / 2400.0f;
    Engine::PointerEventData data = PointerAt(ScreenOf(card));
    card->OnBeginDrag(data);
    data.position = ScreenOf(Engine::Vector3{1, -1, 0});
    card->OnDrag(data);
    EXPECT_NEAR(card->transform()->position().x, 1.0f, 1e-3f);
    // The lift above the finger is 1.2 / 0.45 = 2.667, so a finger at y = -1 holds the card at
    // about 1.667. Across, the card stays right under the finger.
    EXPECT_NEAR(card->transform()->position().y, -1.0f + 1.2f / a, 1e-3f);
    card->OnEndDrag(data);
    // The released card has to come to rest first, since the place read next is the one the shake
    // must return to.
    run.RunFor(0.3);

    const Engine::Vector3 start = card->transform()->position();
    card->DoErrorAnimation();
    float right = start.x, left = start.x;
    // Keeps the furthest point to each side, expected at 0.36 / 0.45 = 0.8. Frames may fall just
    // beside a peak, hence the tolerance of 0.1. The twenty frames must also cover the whole
    // shake, as the card has to be back at its start afterwards.
    for (int i = 0; i < 20; ++i) {
        run.Step();
        right = std::max(right, card->transform()->position().x);
        left = std::min(left, card->transform()->position().x);
    }
    EXPECT_NEAR(right - start.x, 0.36f / a, 0.1f);
    EXPECT_NEAR(start.x - left, 0.36f / a, 0.1f);
    EXPECT_FALSE(card->IsShaking());
    EXPECT_EQ(card->transform()->position(), start);
}

// A shake cut short by an undo's move used to leave the card marked as shaking for good, so it
// refused every later tap, drag and move.
TEST_F(CardViewTest, AnUndoMoveThatCutsAShakeShortEndsTheShakeWithTheCardAtItsStart) {
    ClearTable();
    FillColumnsExcept({0, 1});
    CardView* king = Lay(1, S, 13);
    CardView* queen = Lay(0, H, 12);
    Settle();
    const Engine::Vector3 start = queen->transform()->position();
    queen->DoErrorAnimation();
    // Three frames leave the shake under way. The two asserts make sure of it and of the card
    // being off its start, without which the rest would prove nothing.
    run.Steps(3);
    ASSERT_TRUE(queen->IsShaking());
    ASSERT_NE(queen->transform()->position().x, start.x);

    table.columns[1]->AddCard(queen);
    EXPECT_FALSE(queen->IsShaking());
    EXPECT_TRUE(queen->IsMoving());
    // The move starts from where the shake began.
    const Engine::Vector3 target = table.columns[1]->CalculateNextPositionForCard(false);
    // Share of the move already covered when it begins. The card must stand that far along the
    // straight way from its unshaken x to the king's x. Had the move begun at the shaken x, the
    // result would be off.
    const float f = CardView::INITIAL_ANIMATION_TIME / Board::MovementCardAnimationTime;
    EXPECT_NEAR(queen->transform()->position().x, start.x + (king->transform()->position().x - start.x) * f,
                1e-3f);
    (void)target;
    run.RunFor(0.2);
    EXPECT_FALSE(queen->IsRunningCardAnimation());
    EXPECT_TRUE(table.columns[1]->ContainsCard(queen));

    // The card takes touches again: a tap that goes nowhere shakes it anew.
    queen->SetInteractable(true);
    board->OnCardHasBeenClicked(queen, table.columns[1]);
    EXPECT_TRUE(queen->IsShaking());
}

TEST_F(CardViewTest, WithTheSkipFlagAMoveTakesAHundredthOfASecond) {
    ClearTable();
    FillColumnsExcept({0, 1});
    Lay(1, S, 13);
    CardView* queen = Lay(0, H, 12);
    Settle();
    board->SetForceFinishSolitaireEndAnimation(true);
    table.columns[1]->AddCard(queen);
    // A single frame has to be enough for the whole move to land.
    run.Step();
    EXPECT_FALSE(queen->IsMoving());
    // One card step below the king: 0.64 / 0.5625 is about 1.138 on the fixture's 1920 x 1080
    // screen.
    const Engine::Vector3 expected = table.columns[1]->GetAllCards()[0]->transform()->position() +
                                     Engine::Vector3{0, -0.64f / (1080.0f / 1920.0f), 0};
    EXPECT_LT(Engine::Vector3::Distance(queen->transform()->position(), expected), 1e-4f);
}

TEST_F(CardViewTest, ADisabledCardShowsItsFaceAndLetsGoOfTheDrag) {
    ClearTable();
    CardView* card = Lay(0, D, 7);
    Settle();
    Engine::PointerEventData data = PointerAt(ScreenOf(card));
    card->OnBeginDrag(data);
    ASSERT_TRUE(board->GrabbingCard());
    // Turned face down first, so that the face found after disabling comes from the disabling
    // itself.
    card->SetShowReverse(true);
    // No OnEndDrag is sent. Switching the object off must by itself free the board's grab, or the
    // board would go on holding a card that is out of play.
    card->gameObject()->SetActive(false);
    EXPECT_FALSE(board->GrabbingCard());
    EXPECT_FALSE(card->IsBeingDragged());
    EXPECT_FALSE(card->IsShowingReverse());
    EXPECT_FALSE(card->IsInteractable());
}

}  // namespace
