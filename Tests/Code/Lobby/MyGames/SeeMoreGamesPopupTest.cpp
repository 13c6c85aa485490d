/*
 * Checks three behaviours of the popup that lists further games: the list's height for a given
 * number of entries, the counts kept by its paginator and scroller, and its visibility through
 * opening, closing and FastInit. The fixture instantiates the popup's template under a host of
 * known height and makes one row as the size sample. Populate receives that row together with the
 * records, so the expected heights follow from the constants for panel, header and row.
 */
#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Lobby/MyGames/MyGamesTemplates.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/Lobby/MyGames/MyGamesFixture.h"

using namespace VEDErire;
using Tests::Records;

namespace {

constexpr float PANEL_HEIGHT = 1000;  // 80 %: 800
constexpr float HEADER = 140;         // the template's header
constexpr float ROW = 200;

// The records are alike except for their ids, which run m-0, m-1 and so on, so that no two entries
// in one list share an id.
SeeMoreGamesPopup::Records Entries(int count) {
    SeeMoreGamesPopup::Records records;
    for (int i = 0; i < count; ++i) {
        auto match = Records::Finished("W", 2, {{1, "EUR"}});
        match->id = "m-" + std::to_string(i);
        records.push_back(match);
    }
    return records;
}

class SeeMoreGamesPopupTest : public Tests::MyGamesLobbyTest {
protected:
    void SetUp() override {
        MyGamesLobbyTest::SetUp();
        Engine::GameObject* host =
            Tests::UiDriver::CreateElement("Host", canvas->transform(), {1080, PANEL_HEIGHT});
        Engine::GameObject* made =
            Engine::Instantiate(MyGamesTemplates::SeeMorePopupTemplate(), host->transform());
        popup = made->GetComponent<SeeMoreGamesPopup>();
        Engine::GameObject* rowGo = Tests::UiDriver::CreateElement("Row", canvas->transform(), {1000, ROW});
        row = Tests::UiDriver::Rect(rowGo);
        // One frame passes before a test uses the new objects.
        run.Step();
    }
    float ListHeight() const { return popup->_content->sizeDelta().y; }

    SeeMoreGamesPopup* popup = nullptr;
    Engine::RectTransform* row = nullptr;
};

}  // namespace

TEST_F(SeeMoreGamesPopupTest, TheListGrowsByWholeRowsUpToEightyPercentOfThePanel) {
    struct Case {
        int entries;
        float height;
    };
    // header + 25 = 165; rows of 200 fit while the sum stays within 800: three rows.
    for (const Case& c :
         {Case{0, HEADER + 25}, Case{2, HEADER + 25 + 2 * ROW}, Case{3, HEADER + 25 + 3 * ROW},
          Case{4, HEADER + 25 + 3 * ROW}, Case{9, HEADER + 25 + 3 * ROW}}) {
        SCOPED_TRACE(c.entries);
        // Three rows give 165 + 600 = 765; a fourth would give 965, past the limit of 800, so 4
        // and 9 entries keep the height of 3.
        popup->Populate("FINISHED", Entries(c.entries), row);
        EXPECT_FLOAT_EQ(ListHeight(), c.height);
        // Refreshing with the same count must leave the height as it was, not add to it.
        popup->Refresh(Entries(c.entries));
        EXPECT_FLOAT_EQ(ListHeight(), c.height);
    }
}

TEST_F(SeeMoreGamesPopupTest, ItListsEveryEntryItWasGivenAndAsksForNoMore) {
    popup->Populate("FINISHED", Entries(6), row);
    EXPECT_EQ(popup->_title->text(), "FINISHED");
    EXPECT_EQ(popup->_paginationController->TotalElements(), 6);
    EXPECT_EQ(popup->_infiniteScroller->DataCount(), 6);
    popup->AskForNewElements(1);
    EXPECT_EQ(popup->_paginationController->PageCount(), 1);
    // Asking left the page count at 1; only handing over elements adds a page.
    popup->CallbackAddElements(Entries(2));
    EXPECT_EQ(popup->_paginationController->PageCount(), 2);
}

TEST_F(SeeMoreGamesPopupTest, CloseHidesThePanelWhenTheExitHasPlayedAndFastInitRestoresIt) {
    popup->Populate("FINISHED", Entries(3), row);
    popup->SetActive(false);
    popup->Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // The page hides the popups before opening a result; coming back restores the open one.
    popup->SetActive(false);
    // Hiding the object left the popup open in its own state, and that state is what FastInit goes
    // by.
    popup->FastInit();
    EXPECT_TRUE(popup->gameObject()->activeSelf());

    popup->_close->onClick.Invoke();
    EXPECT_TRUE(popup->gameObject()->activeSelf());  // the exit plays first
    run.RunFor(1.0);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->IsOpen());
    popup->FastInit();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}
