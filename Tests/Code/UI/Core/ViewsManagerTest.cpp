/*
 * Drives the lobby's view manager through direct calls and UI events, then checks the open view,
 * the history of view names and the visible layout parts. The fixture enters a lobby with a chosen
 * set of screens, which leaves the play page open and as the one history entry. Tests then open
 * views or go back, and read what the test views were asked to do from Journal(). The journal
 * accumulates, so a test that compares whole lines clears it after its preparation. Init in those
 * lines means a view opened as new, FastInit one re-entered by going back.
 */
#include "Code/UI/Core/ViewsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

constexpr const char* PROFILE = ViewTypes::PROFILE;
constexpr const char* PLAY = ViewTypes::LAYOUT_PLAY;

class ViewsManagerTest : public Tests::LobbyTestBase {
protected:
    // The pointers are read from the UI after Enter(), because that call deploys the screens
    // listed here. A view that a test wants to open by name has to be in this list or be one of
    // the layout's pages.
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.views = {PROFILE,
                         ViewTypes::MATCHING,
                         ViewTypes::MATCH_RESULT,
                         ViewTypes::LOGIN,
                         ViewTypes::REGISTER,
                         ViewTypes::CHALLENGE,
                         ViewTypes::SELECT_GAME};
        screens.sideMenus = {SideMenuManager::Type::MAIN};
        screens.popups = {PopupTypes::ALERT};
        Enter(screens);
        views = ui->viewManager();
        layout = ui->layoutManager();
    }

    // Gives null when the named view is not a TestView, because dynamic_cast on a pointer fails
    // that way. Callers use the result unchecked, so the name must be one that SetUp requested.
    Tests::TestView* ViewOf(const std::string& name) const {
        return dynamic_cast<Tests::TestView*>(Tests::ViewNamed(ui, name));
    }
    // Reads the band's own active flag, so a hidden parent does not change the answer. True asks
    // for the top band, false for the bottom one.
    bool BandShown(bool top) const {
        LayoutBackground* background = layout->GetLayoutBackground();
        Engine::RectTransform* band = top ? background->topBanner.Get() : background->bottomBanner.Get();
        return band->gameObject()->activeSelf();
    }

    ViewsManager* views = nullptr;
    LayoutManager* layout = nullptr;
};

TEST_F(ViewsManagerTest, DeployPutsTheViewsBelowTheLayoutAndOpensThePlayPageLast) {
    ASSERT_NE(views->Current(), nullptr);
    EXPECT_EQ(views->CurrentType(), PLAY);
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY}));
    EXPECT_EQ(layout->GetNavigator()->GetItemShown(), LayoutManager::LAYOUT_PLAY);
    // The page was opened once the four managers were up: it is the last thing of the deployment.
    ASSERT_FALSE(lobby.report().journal.empty());
    EXPECT_EQ(lobby.report().journal.back(), "Init Layout play");
    Engine::Transform* root = views->Current()->transform()->parent();
    EXPECT_EQ(root->gameObject()->name(), "Views");
    EXPECT_EQ(root->parent(), ui->deployArea.Get());
    // Index 0 makes the views' root the first child of the deploy area, which is what places it
    // below the layout.
    EXPECT_EQ(root->GetSiblingIndex(), 0);
    // Twelve is the seven views requested in SetUp plus five layout pages. The pages come first,
    // at 0 to 4, so Profile, the first requested view, is at index 5.
    ASSERT_EQ(views->ViewsInPool().size(), 12u);
    EXPECT_EQ(views->ViewsInPool()[0]->Type, "Layout games");
    EXPECT_EQ(views->ViewsInPool()[5]->Type, "Profile");
    EXPECT_EQ(views->ViewsInPool()[5]->gameObject()->name(), "Profile");
    // Names are matched with their exact case: a small g finds nothing, while the real name does.
    EXPECT_EQ(views->GetView("Select game"), nullptr);
    EXPECT_NE(views->GetView("Select Game"), nullptr);
}

TEST_F(ViewsManagerTest, GoingToTheOpenPageDoesNothing) {
    // Three requests must be ignored: the page that is already open, an index past the pages and a
    // negative one. The wallet request that follows proves the event does reach the manager, and
    // its Init is the only line in the journal.
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_GoLayout(7);
    UIEvents::Trigger_GoLayout(-1);
    EXPECT_TRUE(Journal().Lines().empty());
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY}));
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_WALLET);
    EXPECT_EQ(views->CurrentType(), "Layout wallet");
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Init Layout wallet"}));
}

TEST_F(ViewsManagerTest, BackFromTheOnlyEntryReopensTheMarkedPageAsNew) {
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_GAMES);
    // Marks games as the shown page, so that the fallback below can be told apart from the play
    // page that the lobby starts on.
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_GAMES);
    views->ClearHistory();
    // After the clearing, Profile is the only name in the history. Going back finds nothing before
    // it, so the manager opens the marked page with a full Init and the history restarts with that
    // page alone.
    views->OpenView(PROFILE, true, true);
    Journal().Clear();
    ViewOf(PROFILE)->GoBack();
    EXPECT_EQ(views->CurrentType(), "Layout games");
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"GoBack Profile", "Init Layout games"}));
    EXPECT_EQ(views->History(), (std::vector<std::string>{"Layout games"}));
}

TEST_F(ViewsManagerTest, TwoBacksFromAProfileReEnterThePageThenOpenItAsNew) {
    views->OpenView(PROFILE, true, true);
    Journal().Clear();
    // The history is play, Profile at this point. Going back re-enters play with FastInit and
    // writes its name over Profile's entry, which leaves play twice.
    views->GoBack();
    EXPECT_EQ(views->CurrentType(), PLAY);
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"FastInit Layout play"}));
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY, PLAY}));
    Journal().Clear();
    // Both entries now name the same view, so there is no different one to return to. The page is
    // opened as new with Init, and the history shrinks to one entry.
    views->GoBack();
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Init Layout play"}));
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY}));
}

TEST_F(ViewsManagerTest, ARunOfTheSameViewCollapsesToItsFirstEntry) {
    views->OpenView(PROFILE, true, true);
    views->OpenView(PROFILE, true, true);
    views->OpenView(PROFILE, true, true);
    ASSERT_EQ(views->History(), (std::vector<std::string>{PLAY, PROFILE, PROFILE, PROFILE}));
    // The argument is the index where the run ends and the result is the index of its first entry:
    // Profile fills 1 to 3, so 3 gives 1. Emptied entries become empty strings and the history
    // keeps its length of four.
    EXPECT_EQ(views->RemoveHistoryDoubles(3), 1);
    // Only the run above its first entry and the top are emptied.
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY, PROFILE, "", ""}));

    // The same run is now collapsed through GoBack(). Three Profile entries count as one, so a
    // single step back reaches play at index 0 and gives the same history as after a single
    // Profile.
    views->ClearHistory();
    views->OpenView(PLAY, true, true);
    views->OpenView(PROFILE, true, true);
    views->OpenView(PROFILE, true, true);
    views->OpenView(PROFILE, true, true);
    Journal().Clear();
    views->GoBack();
    EXPECT_EQ(views->CurrentType(), PLAY);
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"FastInit Layout play"}));
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY, PLAY}));
}

TEST_F(ViewsManagerTest, ARetryRunsTheLastViewsInitAgainAndLeavesTheHistory) {
    views->OpenView(ViewTypes::MATCHING, true, true);
    const std::vector<std::string> before = views->History();
    // The test attaches the retry handler to the confirmation itself, so no error has to be raised
    // first.
    UIEvents::OnConfirmSent.Add(views, &ViewsManager::CatchError);
    Journal().Clear();
    // The retry calls Init on the open view again without opening it anew, so no name is added to
    // the history.
    UIEvents::Trigger_ConfirmSent();
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Init Matching"}));
    EXPECT_EQ(views->History(), before);
    EXPECT_EQ(views->CurrentType(), "Matching");
    // It took itself off the confirmation.
    Journal().Clear();
    UIEvents::Trigger_ConfirmSent();
    EXPECT_TRUE(Journal().Lines().empty());
}

TEST_F(ViewsManagerTest, GivingUpAfterAnErrorGoesBackToThePlayPageWithAClearHistory) {
    views->OpenView(ViewTypes::MATCHING, true, true);
    views->OpenView(PROFILE, true, true);
    // Hides the layout beforehand, so that the Visible state checked below can only come from
    // giving up on the view.
    layout->HideAll();
    UIEvents::OnConfirmSent.Add(views, &ViewsManager::CatchError);
    // Gives up on the open view. The names of Matching and Profile are dropped as well, so a later
    // back cannot lead into the views that were left, and the pending retry is detached.
    ViewOf(PROFILE)->CanvelView();
    EXPECT_EQ(views->CurrentType(), PLAY);
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY}));
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::Visible);
    EXPECT_EQ(layout->GetNavigator()->GetItemShown(), LayoutManager::LAYOUT_PLAY);
    Journal().Clear();
    UIEvents::Trigger_ConfirmSent();  // no retry is left behind
    EXPECT_TRUE(Journal().Lines().empty());
}

TEST_F(ViewsManagerTest, ANameNotInThePoolHidesTheOpenViewAndShowsNothing) {
    std::vector<std::string> hidden;
    // The lambda holds a reference to the local vector, while the event is static and outlives the
    // test. It must therefore be removed by its id before the test ends.
    auto id = UIEvents::OnViewHidden.Add([&](const std::string& type) { hidden.push_back(type); });
    // The pooled view is spelled "Match result", so the capital R makes this name unknown. The
    // open page is hidden and announced all the same, but the unknown name enters neither the
    // history nor LastTypeOpen().
    views->OpenView("Match Result", true, true);
    UIEvents::OnViewHidden.Remove(id);
    EXPECT_EQ(views->Current(), nullptr);
    EXPECT_EQ(views->CurrentType(), "");
    EXPECT_EQ(views->History(), (std::vector<std::string>{PLAY}));
    EXPECT_EQ(hidden, (std::vector<std::string>{PLAY}));
    EXPECT_EQ(views->LastTypeOpen(), PLAY);
    EXPECT_FALSE(BandShown(false));
}

// The history holds 500 names: a 501st drops the oldest instead of writing past the end.
TEST_F(ViewsManagerTest, AFullHistoryDropsItsOldestName) {
    views->ClearHistory();
    // Even steps open Login and odd ones Profile, so no two neighbours are equal and no run can
    // collapse. Steps 0 to 500 make 501 names. Dropping step 0 puts step 1, Profile, at the front
    // and step 500, Login, at index 499.
    for (int i = 0; i < 501; ++i) views->OpenView(i % 2 ? PROFILE : ViewTypes::LOGIN, true, true);
    EXPECT_EQ(views->HistoryIndex(), 499);
    const std::vector<std::string> history = views->History();
    EXPECT_EQ(history.front(), PROFILE);  // the first, "Login", is gone
    EXPECT_EQ(history.back(), ViewTypes::LOGIN);
    views->GoBack();
    EXPECT_EQ(views->CurrentType(), PROFILE);
}

TEST_F(ViewsManagerTest, TheMatchingOpenersForgetOrKeepTheChallengedFriend) {
    auto title = std::vector<Localization>{{"en", "Duel"}};
    Data()->StartNewChallengeProcess("friend-1", "");
    // This opener keeps the challenge started above, while OpenMatching() at the end of the test,
    // given nearly the same arguments, ends it.
    views->OpenNewMatching("bet-1", 2.5f, 4.0f, "R", true, title, nullptr);
    EXPECT_TRUE(Data()->IsChallengingFriend());
    Tests::TestView* matching = ViewOf(ViewTypes::MATCHING);
    // The size is asserted first because the indexed reads below would run past the end of a
    // shorter vector. The arguments arrive in call order, and any_cast throws unless the stored
    // type matches exactly.
    ASSERT_EQ(matching->populateInfo.size(), 7u);
    EXPECT_EQ(std::any_cast<std::string>(matching->populateInfo[0]), "bet-1");
    EXPECT_FLOAT_EQ(std::any_cast<float>(matching->populateInfo[1]), 2.5f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(matching->populateInfo[2]), 4.0f);
    EXPECT_EQ(std::any_cast<std::string>(matching->populateInfo[3]), "R");
    EXPECT_TRUE(std::any_cast<bool>(matching->populateInfo[4]));
    EXPECT_EQ(std::any_cast<std::vector<Localization>>(matching->populateInfo[5]), title);
    views->OpenMatching("bet-1", 2.5f, 4.0f, "R", false, title, nullptr);
    EXPECT_FALSE(Data()->IsChallengingFriend());
}

TEST_F(ViewsManagerTest, TheProfileLoginChallengeAndRegisterOpenersPassTheirArguments) {
    Data()->GetPlayerData().playerId = "me";
    views->OpenUserProfile("me", true, nullptr, true);
    Tests::TestView* profile = ViewOf(PROFILE);
    ASSERT_EQ(profile->populateInfo.size(), 4u);
    EXPECT_EQ(std::any_cast<std::string>(profile->populateInfo[0]), "me");
    EXPECT_TRUE(std::any_cast<bool>(profile->populateInfo[1]));
    // The third argument was null, yet the view receives a friend record that carries the
    // requested id, here the player's own.
    EXPECT_EQ(std::any_cast<FriendsData>(profile->populateInfo[2]).friendId, "me");
    EXPECT_TRUE(std::any_cast<bool>(profile->populateInfo[3]));
    EXPECT_TRUE(Data()->ComeFromSideMenu);

    views->OpenLogin(true, false, profile);
    Tests::TestView* login = ViewOf(ViewTypes::LOGIN);
    // The view passed last becomes the owner and is not part of the populate data, which holds
    // just the two flags.
    EXPECT_EQ(login->Owner(), profile);
    ASSERT_EQ(login->populateInfo.size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>(login->populateInfo[0]));
    EXPECT_FALSE(std::any_cast<bool>(login->populateInfo[1]));

    views->OpenChallenge("rival", login);
    EXPECT_TRUE(Data()->IsChallengingFriend());
    EXPECT_EQ(ViewOf(ViewTypes::CHALLENGE)->Owner(), login);
    // Opening the registration ends the challenge that OpenChallenge() started for the rival.
    views->OpenRegister(nullptr);
    EXPECT_EQ(views->CurrentType(), "Register");
    EXPECT_FALSE(Data()->IsChallengingFriend());
}

TEST_F(ViewsManagerTest, PagesShowTheLayoutAndOtherViewsHideTheSafeAreaBands) {
    views->OpenView(PROFILE, true, true);
    // The bands depend on the kind of view: Profile keeps the top one, the match result loses that
    // too, and a layout page shows both.
    EXPECT_TRUE(BandShown(true));
    EXPECT_FALSE(BandShown(false));
    views->OpenView(ViewTypes::MATCH_RESULT, true, true);
    EXPECT_FALSE(BandShown(true));
    // With the whole layout hidden first, opening a page has to bring back its state, the top bar
    // and both bands.
    layout->HideAll();
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_WALLET);
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::Visible);
    EXPECT_TRUE(layout->GetTopBar()->gameObject()->activeSelf());
    EXPECT_TRUE(BandShown(true));
    EXPECT_TRUE(BandShown(false));
}

TEST_F(ViewsManagerTest, HidingAndShowingTheWholeUIClosesTheViewAndReopensTheMarkedPage) {
    views->OpenView(PROFILE, true, true);
    ui->HideAllUI();
    EXPECT_EQ(views->Current(), nullptr);
    // An index of -1 means an empty history, so showing the UI again has no name to return to and
    // opens the marked page as new.
    EXPECT_EQ(views->HistoryIndex(), -1);
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::Hidden);
    Journal().Clear();
    ui->ShowAllUI();
    EXPECT_EQ(views->CurrentType(), PLAY);
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Init Layout play"}));
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::Visible);
}

TEST_F(ViewsManagerTest, HiddenViewsAreAnnouncedAndNetworkChangesReachTheOpenView) {
    View* result = ViewOf(ViewTypes::MATCH_RESULT);
    // Subscribes a view that is not open, to show that the announcement reaches any listener,
    // unlike the network change below, which goes to the open view.
    UIEvents::OnViewHidden.Add(result, &View::Hidden);
    views->OpenView(PROFILE, true, true);
    ui->OnNetworkConnectionTurnedOff();
    views->OpenView(ViewTypes::LOGIN, true, true);
    UIEvents::OnViewHidden.Remove(result, &View::Hidden);
    // Two views get hidden: play when Profile opens and Profile when Login opens. Of() picks out
    // lines by their first word, so the Init lines in between do not matter.
    EXPECT_EQ(Journal().Of("Hidden"), (std::vector<std::string>{"Hidden Match result saw Layout play",
                                                                "Hidden Match result saw Profile"}));
    EXPECT_EQ(Journal().Of("NetworkOff"), (std::vector<std::string>{"NetworkOff Profile"}));
}

TEST_F(ViewsManagerTest, AViewOpenedFromASideMenuOrAResultGoesBackThere) {
    Tests::TestView* profile = ViewOf(PROFILE);
    views->OpenView(ViewTypes::MATCH_RESULT, true, true);
    // The text is wrapped in std::string because a bare literal would be stored as a char pointer,
    // and the any_cast to std::string below would then throw.
    ViewOf(ViewTypes::MATCH_RESULT)->Populate({std::string("match-7")});
    views->OpenView(PROFILE, true, true);
    Data()->ComeMatchResultView = true;
    Journal().Clear();
    // The flag is used up by the check. The result view is opened with Init and then populated
    // again with the data it had before, so match-7 is still there.
    profile->CheckIfComeFromResultView();
    EXPECT_FALSE(Data()->ComeMatchResultView);
    EXPECT_EQ(views->CurrentType(), "Match result");
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Init Match result", "Populate Match result"}));
    EXPECT_EQ(std::any_cast<std::string>(ViewOf(ViewTypes::MATCH_RESULT)->populateInfo.at(0)), "match-7");

    // Without the flag the check does nothing. Once the flag is set, the same call opens the menu
    // and clears the flag, so one return uses it up.
    profile->CheckIfComeFromSideMenu(SideMenuManager::Type::MAIN);
    EXPECT_FALSE(ui->sideMenuManager()->IsOpen());
    Data()->ComeFromSideMenu = true;
    profile->CheckIfComeFromSideMenu(SideMenuManager::Type::MAIN);
    EXPECT_FALSE(Data()->ComeFromSideMenu);
    EXPECT_TRUE(ui->sideMenuManager()->IsOpen());
    EXPECT_EQ(ui->sideMenuManager()->Current()->type, SideMenuManager::Type::MAIN);
}

TEST_F(ViewsManagerTest, ErrorsOpenTheAlertAndTheUpdateCodeIsRecognised) {
    // Makes each listed key resolve to itself, so the alert's texts can be compared without real
    // translations.
    Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#ERROR", "#ERROR_GENERAL", "#ACCEPT"});
    views->OpenView(PROFILE, true, true);
    Tests::TestView* profile = ViewOf(PROFILE);
    // An empty first field makes the alert show the general error text, and the second field,
    // "broken", is not shown. When the first field has a text, as in the next call, that text is
    // shown as it is.
    profile->OpenError(FullLocalizedError{"", "broken"});
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    EXPECT_EQ(alert->Text(0), "#ERROR");
    EXPECT_EQ(alert->Text(1), "#ERROR_GENERAL");
    profile->OpenError(FullLocalizedError{"The server said no", "broken"});
    EXPECT_EQ(alert->Text(1), "The server said no");
    // The decision rests on the code inside the JSON of the second field, not on the message, and
    // the displayed text is empty in both cases.
    EXPECT_TRUE(profile->IsUpdateAppRequiredError({"", R"({"message":"Update","code":"need_update"})"}));
    EXPECT_FALSE(profile->IsUpdateAppRequiredError({"", R"({"message":"No","code":"abc"})"}));
}

TEST_F(ViewsManagerTest, AViewSetsTheBackgroundBands) {
    views->OpenView(PROFILE, true, true);
    Tests::TestView* profile = ViewOf(PROFILE);
    LayoutBackground* background = layout->GetLayoutBackground();
    // Profile starts with the bottom band hidden, so seeing it active proves that this call
    // switched it on. DefaultExtensionsBanners() later hides it again and restores the default top
    // colour.
    profile->SetExtendBottomNavigationBar(true, Engine::Color{1, 0, 0, 1});
    EXPECT_TRUE(BandShown(false));
    EXPECT_EQ(background->bottomImage->color(), (Engine::Color{1, 0, 0, 1}));
    profile->DefaultExtensionsBanners();
    EXPECT_TRUE(BandShown(true));
    EXPECT_FALSE(BandShown(false));
    EXPECT_EQ(background->topImage->color(), background->defaultTopColor);
}

}  // namespace
