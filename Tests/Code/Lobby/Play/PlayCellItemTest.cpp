/*
 * Checks what a play cell shows for matches, events and tournaments, and where its buttons lead. A
 * typical test builds mode data, has Cell() lay it out, moves time if a countdown is involved and
 * then reads the cell's widgets directly. Taps are made by invoking onClick, and their outcome is
 * read from the mode's play counter and from the popup that is current. Several tests change the
 * data behind a mode and call SetUpCell again, because a card has to survive repeated lay-outs
 * without piling up listeners or objects.
 */
#include "Code/Lobby/Play/PlayCellItem.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/Lobby/Play/UnlockItem.h"
#include "Code/Offers/AchievementItem.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Play/PlayCellFixture.h"

using namespace VEDErire;

namespace {

// A part match keeps the tests free of the markup and numbers around the words they look for. An
// empty part would match any text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A missing image and an image without a sprite both read as an empty name, so a comparison fails
// instead of crashing. The static string is there because a reference is returned and must outlive
// the call.
const std::string& SpriteName(const Engine::Ref<Engine::Image>& image) {
    static const std::string none;
    return image && image->sprite() ? image->sprite()->name : none;
}

class PlayCellItemTest : public Tests::PlayCellFixture {
protected:
    // The images of the city background and the watch-video icon.
    static std::vector<Engine::Image*> LockedImages(PlayCellItem* cell) {
        // The argument true takes in inactive children too, so an image that the lay-out has
        // hidden is still checked.
        std::vector<Engine::Image*> images =
            cell->_defaultBackground->GetComponentsInChildren<Engine::Image>(true);
        images.push_back(cell->_watchAdIcon.Get());
        return images;
    }
    // An empty unblockDate means a lock without a date. With the currency it decides what the
    // tests expect: "VID" with a date gives a countdown, while "EUR" with a date or "VID" without
    // one gives the unlock item.
    static std::shared_ptr<MatchModeData> Locked(const char* currency, const std::string& unblockDate) {
        auto data = MatchData(1, currency);
        data->unblockConditions.blocked = true;
        data->unblockConditions.unblockDate = unblockDate;
        data->unblockConditions.progressSummary = {{"en", "Play 3 more"}};
        data->unblockConditions.unblockExplanation = {{"en", "Watch videos to open it"}};
        return data;
    }
    // The -1 stands for a missing controller or status and differs from the 0 and 3 that the tests
    // compare with, so a missing one cannot pass for a real status.
    int ConnectionStatus() const {
        NetworkController* network = manager->GetNetworkController();
        return network && network->ConnectionStatus() ? network->ConnectionStatus()->GetStatusType() : -1;
    }
    int ForceShowNotices() const { return forceShow; }
    // Notices count from this call on, so the tests call it before they make the cell; one sent
    // during the first lay-out would be missed otherwise.
    void CountForceShow() {
        manager->GetDispatcher()->AddListener(PlayCellItem::FORCE_SHOW_GAMES_MATCHES,
                                              [this] { ++forceShow; });
    }

    int forceShow = 0;
};

}  // namespace

// The expected delays repeat every three cells and grow by 1.5 within a group: 1 + 1.5 * ((index -
// 1) % 3). Index 4 gives 3 % 3 = 0 and so 1.0 again; index 6 gives 5 % 3 = 2 and so 4.0.
TEST_F(PlayCellItemTest, ReflectionDelaysFollowThePositionInTheSection) {
    PlayCellItem* cell = Cell(Match());
    const struct {
        int index;
        float delay;
    } cases[] = {{1, 1.0f}, {2, 2.5f}, {3, 4.0f}, {4, 1.0f}, {6, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        cell->SetIndex(c.index);
        EXPECT_FLOAT_EQ(cell->_reflectionButtonPlay->_firstDelay, c.delay);
        EXPECT_FLOAT_EQ(cell->_reflectionInfo->_firstDelay, c.delay);
    }
}

TEST_F(PlayCellItemTest, AMatchCardShowsTitlePrizePlayersFeeAndItsCity) {
    PlayCellItem* cell = Cell(Match());
    // The card puts the title in capitals; the data holds "Quick duel", which the prizes popup
    // shows unchanged in a later test.
    EXPECT_EQ(cell->_matchTitleText->text(), "QUICK DUEL");
    EXPECT_EQ(cell->_winText->text(), "#REWARD");
    EXPECT_EQ(cell->_playText->text(), "#PLAY");
    EXPECT_TRUE(Contains(cell->_numberPlayersText->text(), "players"));
    EXPECT_TRUE(Contains(cell->_numberPlayersText->text(), "2"));
    EXPECT_TRUE(Contains(cell->PrizesText()->text(), "9"));
    EXPECT_EQ(cell->_entryText->text(), "#PLAY_ITEM_ENTRY");
    EXPECT_TRUE(Contains(cell->_entryFeeText->text(), "5"));
    EXPECT_TRUE(cell->_commonMatchSetup->activeSelf());
    EXPECT_FALSE(cell->_eventOrTournamentSetup->activeSelf());
    EXPECT_FALSE(cell->_blockedCellSetup->activeSelf());
    ASSERT_NE(cell->CityBackground(), nullptr);
    EXPECT_EQ(cell->CityBackground()->transform()->parent(), cell->_defaultBackground->transform());
    EXPECT_EQ(cell->_defaultBackground->transform()->GetChild(0), cell->CityBackground()->transform());
    // The colour at the end of both sprite names comes from the data's boxColor, "green" in
    // MatchData.
    EXPECT_EQ(SpriteName(cell->_playButton), "play_button_green");
    EXPECT_EQ(SpriteName(cell->_prizesInfoButtonImage), "info_button_green");
    EXPECT_TRUE(cell->Interactable());
    EXPECT_FALSE(cell->_inactiveFade->activeSelf());
}

TEST_F(PlayCellItemTest, ALockedVideoMatchFadesItsImagesAndCountsToItsUnlockDate) {
    PlayCellItem* cell = Cell(Match(Locked("VID", At(3600))));
    EXPECT_TRUE(cell->_blockedCellSetup->activeSelf());
    for (Engine::Image* image : LockedImages(cell)) {
        // A video lock fades by alpha and leaves the colours alone; the lock in another currency
        // does it by greyscale instead. Checking both properties keeps the two looks apart.
        EXPECT_FLOAT_EQ(image->color().a, PlayCellItem::VIDEO_LOCKED_ALPHA) << image->gameObject()->name();
        EXPECT_FALSE(image->greyscale()) << image->gameObject()->name();
    }
    EXPECT_TRUE(cell->_blockedTimer->activeSelf());
    EXPECT_FALSE(cell->_unlockItem->gameObject()->activeSelf());
    EXPECT_TRUE(cell->ChronoStarted());
    // At(3600) gives the same text as when the data was built, because the clock has not moved
    // since.
    EXPECT_EQ(cell->LastBlockedTime(), Engine::DateTime::ParseRoundTrip(At(3600))->ToUniversalTime());
    EXPECT_FALSE(cell->_reflectionButtonPlay->gameObject()->activeSelf());
    EXPECT_FALSE(cell->_reflectionInfo->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(cell->_playButton), "play_button_grey");
    // The blocked countdown runs to the date and then lets go of its flag.
    Advance(1);
    // One second on, 3599 seconds are left, which is 59 minutes and 59 seconds.
    EXPECT_TRUE(Contains(cell->_chronoBlockedCell->GetComponent<Engine::Text>()->text(), "59"));
    // The clock now stands at 3601 seconds, one past the unlock date.
    Advance(3600);
    EXPECT_FALSE(cell->ChronoStarted());

    // Without a date: the unlock item with its progress instead of the countdown.
    PlayCellItem* undated = Cell(Match(Locked("VID", "")));
    EXPECT_FALSE(undated->_blockedTimer->activeSelf());
    EXPECT_TRUE(undated->_unlockItem->gameObject()->activeSelf());
    EXPECT_EQ(undated->_unlockItem->_unlockInfoText->text(), "Play 3 more");
    EXPECT_FALSE(undated->ChronoStarted());
}

// The lock has a date here as well, yet the countdown stays off because the currency is not "VID".
// Being locked does not clear the interactable flag either.
TEST_F(PlayCellItemTest, ALockedMatchInAnotherCurrencyIsGreyedWithoutCountdownAndKeepsItsInteractableFlag) {
    PlayCellItem* cell = Cell(Match(Locked("EUR", At(3600))));
    for (Engine::Image* image : LockedImages(cell))
        EXPECT_TRUE(image->greyscale()) << image->gameObject()->name();
    EXPECT_FALSE(cell->_blockedTimer->activeSelf());
    EXPECT_FALSE(cell->ChronoStarted());
    EXPECT_TRUE(cell->_unlockItem->gameObject()->activeSelf());
    EXPECT_TRUE(cell->Interactable());

    // The flag is set from outside and then the card is laid out again: the lay-out has to keep it
    // and show the fade that goes with it, not reset it to true.
    cell->SetInteractable(false);
    cell->SetUpCell();
    EXPECT_FALSE(cell->Interactable());
    EXPECT_TRUE(cell->_inactiveFade->activeSelf());

    // Unlocked again: colour, alpha and the sweeps come back.
    cell->PlayMode()->playBaseModeData->unblockConditions.blocked = false;
    // The unlock was written into the data object the mode already holds, so laying out again is
    // enough and no new mode is needed.
    cell->SetUpCell();
    for (Engine::Image* image : LockedImages(cell)) {
        EXPECT_FALSE(image->greyscale());
        EXPECT_FLOAT_EQ(image->color().a, 1);
    }
    EXPECT_FALSE(cell->_blockedCellSetup->activeSelf());
    EXPECT_TRUE(cell->_reflectionButtonPlay->gameObject()->activeSelf());
}

TEST_F(PlayCellItemTest, TheLockButtonShowsTheTooltipWithTheUnblockExplanation) {
    PlayCellItem* cell = Cell(Match(Locked("EUR", "")));
    run.Step();
    // The tooltip has to start hidden, or the check after the click would prove nothing.
    ASSERT_FALSE(cell->_tooltip->IsShown());
    cell->_blockButton->onClick.Invoke();
    EXPECT_TRUE(cell->_tooltip->IsShown());
    EXPECT_EQ(cell->_tooltip->_message->text(), "Watch videos to open it");
    // Laid out again, the lock button still has one listener.
    cell->SetUpCell();
    // A second listener would make one click act twice.
    EXPECT_EQ(cell->_blockButton->onClick.Count(), 1u);
}

TEST_F(PlayCellItemTest, AFreeEventShowsFreeAndTheInfinitePlayersSign) {
    for (const char* type : {"event", "tournament"}) {
        SCOPED_TRACE(type);
        // The event began a minute ago and has an hour to go, so its entry is open in both types.
        PlayCellItem* cell = Cell(Event(-60, 3600, type));
        EXPECT_EQ(cell->_entryFeeText->text(), "#FREE");
        // The quotes belong to the searched text, so the bare word elsewhere in the label would
        // not satisfy the check.
        EXPECT_TRUE(Contains(cell->_numberPlayersText->text(), "\"infinite\""));
        EXPECT_TRUE(Contains(cell->_numberPlayersText->text(), "\"players\""));
        EXPECT_EQ(cell->_eventTitleText->text(), "SUMMER CUP");
        EXPECT_TRUE(cell->_eventOrTournamentSetup->activeSelf());
        EXPECT_TRUE(cell->_backgroundEventObj->activeSelf());
        EXPECT_FALSE(cell->_defaultBackground->activeSelf());
        // This is the colour right after the lay-out, before a frame has run. The countdown test
        // reads light blue on a running event, but only after its clock has moved.
        EXPECT_EQ(SpriteName(cell->_playButton), "play_button_pink");
    }
}

TEST_F(PlayCellItemTest, AnEventCountsToItsStartGreyThenTurnsLightBlueAndCountsToItsEnd) {
    PlayCellItem* cell = Cell(Event(10, 100));
    Engine::Text* timer = cell->_timerEvent->GetComponent<Engine::Text>();
    // A plain step runs a frame without moving the wall clock, so the start is still 10 seconds
    // away.
    run.Step();
    EXPECT_FALSE(cell->Interactable());
    EXPECT_EQ(SpriteName(cell->_playButton), "play_button_grey");
    EXPECT_TRUE(cell->_backgroundEvents->greyscale());
    EXPECT_TRUE(Contains(timer->text(), "#TOURNAMENT_STARTS_ON:<size=130%> ")) << timer->text();

    // This reaches second 11, one past the start at 10, and the 90 that follow reach 101, one past
    // the end at 100. The same cell has to pass through all three states without another lay-out
    // call from the test.
    Advance(11);
    EXPECT_TRUE(cell->Interactable());
    EXPECT_EQ(SpriteName(cell->_playButton), "play_button_light_blue");
    EXPECT_FALSE(cell->_backgroundEvents->greyscale());
    EXPECT_TRUE(Contains(timer->text(), "#TOURNAMENT_ENDS_ON:<size=130%> ")) << timer->text();

    Advance(90);
    EXPECT_FALSE(cell->Interactable());
    EXPECT_EQ(timer->text(), "#TOURNAMENT_FINISHED");
}

// Type decides the closing text: a finished event reads "#TOURNAMENT_FINISHED", a finished
// tournament its own subtitle, "Weekly" in EventData.
TEST_F(PlayCellItemTest, AFinishedTournamentShowsItsSubtitleAndIsNotInteractable) {
    PlayCellItem* cell = Cell(Event(-100, -10, "tournament"));
    run.Step();
    EXPECT_FALSE(cell->Interactable());
    EXPECT_EQ(cell->_timerEvent->GetComponent<Engine::Text>()->text(), "Weekly");
}

TEST_F(PlayCellItemTest, AnEndedAvailabilityWindowBlocksTheCellAndAsksForTheListsOnce) {
    CountForceShow();
    auto data = MatchData();
    data->availableTime.startDate = At(-200);
    data->availableTime.endDate = At(-100);
    data->availableTime.timerColor = "#FF8000FF";
    PlayCellItem* cell = Cell(Match(data));
    // Two seconds are eight frames, all of them after the window's end. A count of 1 shows that
    // the notice is not repeated at each frame.
    Advance(2);
    EXPECT_FALSE(cell->Interactable());
    EXPECT_EQ(ForceShowNotices(), 1);
    EXPECT_TRUE(cell->_availableTimerObject->activeSelf());
    // The red part of the timer colour is FF, 255 / 255 = 1, and goes to the background unchanged.
    // The outline is expected darker, with red at 0.4.
    EXPECT_FLOAT_EQ(cell->_availableTimerBackground->color().r, 1);
    EXPECT_NEAR(cell->_availableTimerText->outlineColor().r, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(cell->_availableTimerText->outlineWidth(), 0.25f);
}

TEST_F(PlayCellItemTest, AWindowAheadCountsToItsStartThenToItsEndAndThenAsksForTheLists) {
    CountForceShow();
    auto data = MatchData();
    data->availableTime.startDate = At(5);
    data->availableTime.endDate = At(20);
    data->availableTime.timerText = {{"en", "Opens"}};
    PlayCellItem* cell = Cell(Match(data));
    Engine::Text* timer = cell->_availableTimerText.Get();
    run.Step();
    EXPECT_FALSE(cell->Interactable());
    EXPECT_TRUE(Contains(timer->text(), "Opens<size=120%> ")) << timer->text();
    // Second 6 lies inside the window from 5 to 20. Opening it makes the cell interactable but
    // must not ask for the lists; that comes after second 22, when the window is over.
    Advance(6);
    EXPECT_TRUE(cell->Interactable());
    EXPECT_EQ(ForceShowNotices(), 0);
    Advance(16);
    EXPECT_FALSE(cell->Interactable());
    EXPECT_EQ(ForceShowNotices(), 1);
}

TEST_F(PlayCellItemTest, ATapWhileTheCellSlidesDoesNothing) {
    auto mode = Match();
    PlayCellItem* cell = Cell(mode);
    run.Step();
    // Both ends of the slide are set before it starts. No frame runs between Animate and the tap,
    // so the cell is still on its way when it is tapped.
    cell->SetInitialPosY(0);
    cell->SetTargetPosY(-600);
    cell->Animate(true);
    ASSERT_TRUE(cell->IsAnimating());
    cell->PlayGameButton()->onClick.Invoke();
    EXPECT_EQ(mode->plays, 0);
    EXPECT_TRUE(pops->Current() == nullptr);
}

TEST_F(PlayCellItemTest, AWaitingCellShowsItsAlertWithoutANetworkCheck) {
    run.RunFor(1.0, 0.5);  // past the reuse of the last connection check
    // The connection is cut so that a check, if one were made, would leave its mark in the
    // controller's status.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    auto data = MatchData();
    data->waiting = true;
    auto mode = Match(data);
    PlayCellItem* cell = Cell(mode);
    cell->PlayGameButton()->onClick.Invoke();
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(pops->Current(), alert);
    EXPECT_EQ(alert->Text(0), "#WAITING_MATCHES_TITLE");
    EXPECT_EQ(alert->Text(1), "#WAITING_COMPLETED_MATCHES");
    EXPECT_EQ(mode->plays, 0);
    // No check was made: the controller still holds the connection it had.
    EXPECT_EQ(ConnectionStatus(), 3);
    // The counter-check: an ordinary match does ask for the connection and the status drops to 0.
    // Without it, the 3 above could also mean that the forced state had no effect.
    Cell(Match())->PlayGame();
    EXPECT_EQ(ConnectionStatus(), 0);
}

TEST_F(PlayCellItemTest, WithoutAConnectionTheModeIsNotPlayed) {
    run.RunFor(1.0, 0.5);
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    auto mode = Match();
    PlayCellItem* cell = Cell(mode);
    cell->PlayGameButton()->onClick.Invoke();
    // A few frames pass before the count is read, so a play that came late would be seen as well.
    run.Steps(3);
    EXPECT_EQ(mode->plays, 0);
    EXPECT_EQ(ConnectionStatus(), 0);

    // The failed check must be too old to be reused here; otherwise the second tap could be
    // answered with the earlier result although the connection is back.
    run.RunFor(1.0, 0.5);
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    cell->PlayGameButton()->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(mode->plays, 1);
}

// On an event the info button takes the play road and leaves no popup behind, unlike on a match.
TEST_F(PlayCellItemTest, TheInfoButtonOfAnEventPlaysIt) {
    auto event = Event(-10, 100);
    PlayCellItem* cell = Cell(event);
    cell->PrizesInfoButton()->onClick.Invoke();
    EXPECT_EQ(event->plays, 1);
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(PlayCellItemTest, TheInfoButtonOfAMatchOpensMatchPrizesWhosePlayActionStartsTheSameRoad) {
    auto mode = Match();
    PlayCellItem* cell = Cell(mode);
    cell->PrizesInfoButton()->onClick.Invoke();
    auto* popup = dynamic_cast<MatchPrizesPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type, PopupTypes::MATCH_PRIZES);
    // The popup has to refer to the very mode of the cell, not to a copy, since its play action
    // acts on that mode.
    EXPECT_EQ(popup->Mode(), mode.get());
    EXPECT_EQ(popup->_matchTitleText->text(), "Quick duel");
    ASSERT_TRUE(popup->HasPlayAction());
    // Opening the popup alone must not play the match; the count rises only with the popup's own
    // button.
    EXPECT_EQ(mode->plays, 0);
    popup->_playButton->onClick.Invoke();
    EXPECT_EQ(mode->plays, 1);
    run.Steps(2);
    EXPECT_EQ(pops->Current(), nullptr);

    // The road is the cell's: a waiting match shows its alert from the popup too.
    mode->playBaseModeData->waiting = true;
    cell->PrizesInfoButton()->onClick.Invoke();
    run.Steps(2);
    popup = dynamic_cast<MatchPrizesPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    popup->_playButton->onClick.Invoke();
    run.Steps(2);
    // The count is still the 1 from the first round: the waiting state was changed in the shared
    // data, and the popup's action met it at the moment of the tap.
    EXPECT_EQ(mode->plays, 1);
    EXPECT_EQ(pops->Current(), Tests::PopupNamed(ui, PopupTypes::ALERT));
}

TEST_F(PlayCellItemTest, AnEventsPrizesPopupHasNoPlayActionEvenAfterAMatchsOne) {
    // The match's popup is opened first on purpose: a play action left over from it would show up
    // in the event's popup.
    Cell(Match())->ShowPrizesInfoPopup();
    ASSERT_NE(dynamic_cast<MatchPrizesPopup*>(pops->Current()), nullptr);
    pops->Current()->GoBack();
    run.Steps(2);
    PlayCellItem* cell = Cell(Event(-10, 100));
    cell->ShowPrizesInfoPopup();
    auto* popup = dynamic_cast<MatchPrizesPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->HasPlayAction());
    // The button stays; it only closes the popup.
    popup->_playButton->onClick.Invoke();
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(PlayCellItemTest, ACellLaidOutTwiceHasEachListenerOnce) {
    auto mode = Match();
    PlayCellItem* cell = Cell(mode);
    // Cell() has already laid the card out once through SetPlayMode, so this is the second time.
    cell->SetUpCell();
    EXPECT_EQ(cell->PlayGameButton()->onClick.Count(), 1u);
    EXPECT_EQ(cell->PrizesInfoButton()->onClick.Count(), 1u);
    cell->PlayGameButton()->onClick.Invoke();
    EXPECT_EQ(mode->plays, 1);
    // One city background, however often the card is laid out.
    EXPECT_EQ(cell->_defaultBackground->transform()->childCount(), 1);

    // A match card becoming an event card: the info button plays instead of opening the prizes.
    auto event = Event(-10, 100);
    // The mode changes on the same cell, so the listener that opened the prizes has to be
    // replaced. If it stayed beside the new one, the tap would play the event and open a popup
    // too.
    cell->SetPlayMode(event);
    EXPECT_EQ(cell->PrizesInfoButton()->onClick.Count(), 1u);
    cell->PrizesInfoButton()->onClick.Invoke();
    EXPECT_EQ(event->plays, 1);
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(PlayCellItemTest, ThePulseShrinksThePlayButtonByUpToFivePercent) {
    PlayCellItem* cell = Cell(Match());
    cell->Anim(true);
    float smallest = 1;
    // Forty steps of 0.05 are 2 seconds of pulse. The bounds hold at each step, with a small
    // margin for float rounding.
    for (int i = 0; i < 40; ++i) {
        run.Step(0.05);
        const float scale = cell->PlayGameButton()->transform()->localScale().x;
        EXPECT_GE(scale, 0.95f - 1e-4f);
        EXPECT_LE(scale, 1.0f + 1e-4f);
        smallest = std::min(smallest, scale);
    }
    // A button that did not move at all would stay within the bounds, so the smallest scale has to
    // come close to 0.95.
    EXPECT_LT(smallest, 0.96f);
    cell->Anim(false);
    // The full size is back at once, without another frame.
    EXPECT_FLOAT_EQ(cell->PlayGameButton()->transform()->localScale().x, 1);
}

TEST_F(PlayCellItemTest, TheUnlockBarFillsOverTheLockedTimeAndThenLaysTheCardOut) {
    auto data = Locked("EUR", "");
    data->blockedCellTime.Start = Engine::DateTime::Now().AddSeconds(-30);
    data->blockedCellTime.End = Engine::DateTime::Now().AddSeconds(10);
    auto mode = Match(data);
    PlayCellItem* cell = Cell(mode);
    // Refs, not addresses: a new background may take the freed one's memory.
    Engine::Ref<Engine::GameObject> city = cell->CityBackground();
    // A text the lay-out writes: "stale" shows whether the card was laid out since.
    cell->_matchTitleText->SetText("stale");
    // The lock began 30 seconds ago and ends in 10, so the total is 40 and 30 have gone by. The
    // bar itself still reads 0, because it is filled by the frames and none has run.
    cell->SetSlider(*mode);
    EXPECT_NEAR(cell->TotalSecondsBlockedCell(), 40, 1e-6);
    EXPECT_NEAR(cell->ElapsedSecondsBlockedCell(), 30, 1e-6);
    EXPECT_FLOAT_EQ(cell->_slider->value(), 0);
    Advance(2);
    // After 2 more seconds 32 of 40 have passed, so the bar stands at 0.8. The tolerance of 0.02
    // is 0.8 seconds of the 40, about three frames of 0.25.
    EXPECT_NEAR(cell->_slider->value(), 32.0f / 40, 0.02f);
    EXPECT_EQ(cell->_matchTitleText->text(), "stale");
    // This ends 12 seconds after the start of the count, 2 past the end of the lock, so the bar is
    // full and has to stay at 1.
    Advance(10);
    EXPECT_FLOAT_EQ(cell->_slider->value(), 1);
    EXPECT_NE(cell->_matchTitleText->text(), "stale") << "the card was laid out again";
    // Its city is the same: the one background is kept, not piled up or made again.
    ASSERT_TRUE(city);
    EXPECT_EQ(cell->CityBackground(), city.Get());
    EXPECT_EQ(cell->_defaultBackground->transform()->GetChild(0), city->transform());
    // Laid out once, not at every frame after the count ended.
    cell->_matchTitleText->SetText("stale");
    Advance(2);
    EXPECT_EQ(cell->_matchTitleText->text(), "stale");
}

TEST_F(PlayCellItemTest, ShowingOnlyTheMainPrizeHidesEverythingElse) {
    auto data = MatchData();
    // The reward is what makes the strip appear; without it there would be nothing to hide and the
    // last check would have no object to read.
    data->achievement.reward = AmountType(1, "GG");
    PlayCellItem* cell = Cell(Match(data));
    ASSERT_TRUE(cell->_achievementItem) << "a bet with an achievement shows its strip";
    cell->ShowOnlyMainPrize();
    EXPECT_TRUE(cell->PrizesText()->gameObject()->activeSelf());
    EXPECT_FALSE(cell->PlayGameButton()->gameObject()->activeSelf());
    EXPECT_FALSE(cell->PrizesInfoButton()->gameObject()->activeSelf());
    EXPECT_FALSE(cell->_winText->gameObject()->activeSelf());
    EXPECT_FALSE(cell->_numberPlayersText->gameObject()->activeSelf());
    EXPECT_FALSE(cell->_entryPanel->activeSelf());
    EXPECT_FALSE(cell->_leftBackgroundReflection->activeSelf());
    EXPECT_FALSE(cell->_achievementItem->gameObject()->activeSelf());
}

// The strip is made with the first bet that has an achievement, kept for the card's next bets
// and hidden for those without one.
TEST_F(PlayCellItemTest, TheAchievementStripComesWithTheFirstBetThatHasOne) {
    PlayCellItem* cell = Cell(Match());
    EXPECT_FALSE(cell->_achievementItem) << "no strip for a bet without an achievement";

    auto data = MatchData();
    data->achievement.reward = AmountType(2, "GG");
    data->achievement.timesToClaimReward = 3;
    data->achievement.timesToClaimRewardPlayed = 1;
    // The same cell gets the new bet, since the strip belongs to the card and not to the bet.
    cell->SetPlayMode(Match(data));
    AchievementItem* strip = cell->_achievementItem.Get();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->gameObject()->activeInHierarchy());
    EXPECT_EQ(strip->BetId(), "bet-5");
    // One play of the three needed is done, hence "1/3".
    EXPECT_EQ(strip->_amountText1->text(), "1/3");
    // In the prize panel, under the info button.
    EXPECT_EQ(strip->transform()->parent(), cell->_leftBackground->transform());
    // Siblings are drawn in order, so the lower index puts the strip beneath the button.
    EXPECT_LT(strip->transform()->GetSiblingIndex(),
              cell->PrizesInfoButton()->transform()->GetSiblingIndex());

    cell->SetPlayMode(Match());
    EXPECT_EQ(cell->_achievementItem.Get(), strip) << "the strip is kept, not made again";
    EXPECT_FALSE(strip->gameObject()->activeSelf());
}

TEST_F(PlayCellItemTest, ACellWithoutAModeLaysNothingOutAndIgnoresTaps) {
    // Cell() would set a mode, so the template is instantiated by hand here.
    Engine::GameObject* made = Engine::Instantiate(PlayCellItem::PlaceholderTemplate(), canvas->transform());
    auto* cell = made->GetComponent<PlayCellItem>();
    cell->SetUpCell();
    // PlayGame is called directly, so the missing mode is met in the method itself and does not
    // depend on a listener being attached.
    cell->PlayGame();
    EXPECT_EQ(cell->_matchTitleText->text(), "");
    EXPECT_EQ(pops->Current(), nullptr);
}
