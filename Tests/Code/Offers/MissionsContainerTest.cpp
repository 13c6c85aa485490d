/*
 * Fills a missions panel, built from a template on a test canvas, with hand-made records and reads
 * back its texts, countdown, items and completed panel. Open has to run before anything else in a
 * test: it loads the screen, sets the player's language to Spanish and stores the panel that the
 * tests and CompletedShown dereference. Config then supplies a record with a chosen number of
 * missions, the first ones claimed.
 */
#include "Code/Offers/MissionsContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

class MissionsContainerTest : public Tests::InGameFixture {
protected:
    MissionsContainer* Open(bool withSubtitle = true) {
        LoadScreen();
        Data()->GetPlayerData().language = "es";
        // With these keys registered, a localized label reads as its own key, which is what the
        // expectations compare with.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#MISSIONS_TIME_LEFT", "#MISSIONS_COMPLETED_TITLE", "#MISSIONS_COMPLETED_DESCRIPTION"});
        panel = Engine::Instantiate(MakeMissionsContainerTemplate(withSubtitle), canvas->transform())
                    ->GetComponent<MissionsContainer>();
        panel->gameObject()->SetActive(true);
        run.Step();
        return panel;
    }
    static Missions Config(int count, int claimed) {
        Missions config;
        config.title = {{"en", "Missions"}, {"es", "Misiones"}};
        config.subtitle = {{"en", "Play and win"}};
        config.expirationDate = "2030-01-02T03:04:05.0000000Z";
        for (int i = 0; i < count; ++i) {
            MissionData mission;
            mission.type = i % 2 ? MissionData::BALANCE : MissionData::OFFER;
            mission.order = i;
            // Claims are handed out from the front: Config(4, 3) leaves only the mission with
            // order 3 unclaimed.
            mission.claimed = i < claimed;
            config.missionsData.push_back(mission);
        }
        return config;
    }
    bool CompletedShown() const { return panel->_completedPanel->activeSelf(); }

    MissionsContainer* panel = nullptr;
};

}  // namespace

TEST_F(MissionsContainerTest, TheTextsAndTheCountdownComeFromTheRecord) {
    Open();
    panel->SetUpMissionsPanel(Config(4, 0), true);
    EXPECT_EQ(panel->_titleText->text(), "Misiones");
    EXPECT_EQ(panel->_subtitleText->text(), "Play and win");  // no Spanish entry: English
    EXPECT_EQ(panel->_timerTitleText->text(), "#MISSIONS_TIME_LEFT");
    ASSERT_TRUE(panel->_chrono->EndDateTime());
    // The record holds a UTC time with seven fractional digits, while the countdown holds the same
    // instant in local time, so the expected value is converted too.
    EXPECT_EQ(*panel->_chrono->EndDateTime(),
              Engine::DateTime::ParseRoundTrip("2030-01-02T03:04:05Z")->ToLocalTime());
    EXPECT_TRUE(panel->_chrono->ShowDays());
    EXPECT_FALSE(panel->_chrono->UseCompactFormat());
    EXPECT_FALSE(panel->_chrono->UseUltraCompactFormat());
    for (int i = 0; i < MissionsContainer::MISSION_COUNT; ++i) {
        ASSERT_TRUE(panel->_missionItems[i]->missionData());
        EXPECT_EQ(panel->_missionItems[i]->missionData()->order, i);
        EXPECT_TRUE(panel->_missionItems[i]->isInPopUp());
    }
}

TEST_F(MissionsContainerTest, OnlyFourClaimedMissionsShowTheCompletedPanel) {
    // Claimed missions are measured against four, not against the size of the record: three
    // claimed out of three is not complete, four claimed out of five is.
    struct Case {
        const char* name;
        int count;
        int claimed;
        bool completed;
    } cases[] = {{"three of four", 4, 3, false},
                 {"four of four", 4, 4, true},
                 {"all of three", 3, 3, false},
                 {"four of five", 5, 4, true}};
    Open(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel and the player data are reused, so the true left by "four of four" could
        // otherwise carry over into "all of three".
        Data()->ShowSharePanel = false;
        panel->SetUpMissionsPanel(Config(c.count, c.claimed), false);
        EXPECT_EQ(CompletedShown(), c.completed);
        EXPECT_EQ(Data()->ShowSharePanel, c.completed);
        if (c.completed) {
            EXPECT_EQ(panel->_completedTitleText->text(), "#MISSIONS_COMPLETED_TITLE");
            EXPECT_EQ(panel->_completedDescriptionText->text(), "#MISSIONS_COMPLETED_DESCRIPTION");
        }
    }
}

TEST_F(MissionsContainerTest, ItemsWithoutAMissionAreHiddenAndABadDateKeepsTheCountdown) {
    Open();
    panel->SetUpMissionsPanel(Config(4, 0), false);
    const auto end = panel->_chrono->EndDateTime();
    Missions two = Config(2, 0);
    // This text does not parse as a date, so the end time captured from the first record has to
    // survive, while the items still follow the new record: indexes 0 and 1 have missions, 2 and 3
    // do not.
    two.expirationDate = "soon";
    panel->SetUpMissionsPanel(two, false);
    EXPECT_TRUE(panel->_missionItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_missionItems[2]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_missionItems[3]->gameObject()->activeSelf());
    EXPECT_EQ(panel->_chrono->EndDateTime(), end);
}
