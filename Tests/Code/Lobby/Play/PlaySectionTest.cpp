/*
 * Checks how a section of the play list builds its cells from modes, lays them out, collapses them
 * and scrolls the list to itself. The fixture makes a section from its template, gives it a
 * collapse setup and ties it to a small list that stands in for the play tab. A test then adds
 * modes and, where places matter, has the list lay itself out. The sections share the scroll
 * content: its height so far decides where the next section goes, so cells must be added before
 * the layout, and the layout must come before any focusing.
 */
#include "Code/Lobby/Play/PlaySection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Play/PlayCellFixture.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

constexpr float CELL = 300;    // the placeholder cell's height
constexpr float HEADER = 140;  // the placeholder section's height
// The distance from the top of one cell to the top of the next. The gap after the last cell counts
// too, so n shown cells add n * STEP to the content height.
constexpr float STEP = CELL + PlaySection::CELLS_GAP;

// The play tab's list as it lays its blocks out: the content height reset, each section placed
// under the last one (and its cells), then asked to place its cells.
class TestList : public IPlayContentParent {
public:
    // Starts from height 0 and lets the content grow. Each section is centred half its height
    // below the current bottom, its header is added, and its own AdaptContent then adds its cells.
    // With two cells in the first section, the second header's centre lands at -(140 + 2 * STEP) -
    // 70. The section's call comes last in each round because the next section is placed by the
    // height it leaves.
    void AdaptContent() override {
        ++adapts;
        Engine::RectTransform* content = Content();
        content->SetSizeDelta({content->sizeDelta().x, 0});
        for (PlaySection* section : sections) {
            Engine::RectTransform* rect = section->RectTransform();
            const float height = rect->rect().height;
            rect->SetAnchoredPosition({0, -content->sizeDelta().y - height / 2});
            content->SetSizeDelta({content->sizeDelta().x, content->sizeDelta().y + height});
            section->AdaptContent();
        }
    }
    Engine::RectTransform* Content() const override { return scroll->content(); }

    Engine::ScrollRect* scroll = nullptr;
    // Plain pointers that are not dropped when a section is destroyed, so lay the list out only
    // while every section in it is alive.
    std::vector<PlaySection*> sections;
    int adapts = 0;
};

class PlaySectionTest : public Tests::PlayCellFixture {
protected:
    // The setup's one entry carries the section's own type, so the look-up by type finds it; the
    // default positions {0, 2} keep the first and third cells when collapsed. The list gets its
    // scroll view before it is handed to SetParent, because Content() reads through that pointer.
    PlaySection* Section(PlaySectionType type = PlaySectionType::AllCompetitions,
                         std::vector<int32_t> collapsed = {0, 2}) {
        Engine::GameObject* made = Engine::Instantiate(PlaySection::PlaceholderTemplate(), scroll->content());
        auto* section = made->GetComponent<PlaySection>();
        auto setup = std::make_shared<PlaySetup>();
        setup->playSectionSetup = {{type, "#VS_ALL", std::move(collapsed)}};
        section->_layoutPlaySetup = setup;
        section->SetUp(LayoutPlaySectionData{}, type, scroll, "#VS_ALL");
        list.scroll = scroll;
        section->SetParent(scroll, &list);
        list.sections.push_back(section);
        return section;
    }
    // Gives the modes the ids bet-0, bet-1 and so on, and onboarding orders from 10 up, so order
    // 11 means the second mode. Focusing goes by the identity of a record, so a test that focuses
    // has to keep the modes it added.
    static std::vector<std::shared_ptr<PlayBaseMode>> Modes(int count) {
        std::vector<std::shared_ptr<PlayBaseMode>> modes;
        for (int i = 0; i < count; ++i) {
            auto data = MatchData();
            data->id = "bet-" + std::to_string(i);
            data->onBoardingOrder = 10 + i;
            modes.push_back(Match(data));
        }
        return modes;
    }
    static std::vector<bool> Visible(const PlaySection* section) {
        std::vector<bool> visible;
        for (const auto& cell : section->PlayCellList()) visible.push_back(cell->IsVisible());
        return visible;
    }
    // Shows which index a cell was given: indexes 1, 2 and 3 are expected to give 1, 2.5 and 4,
    // that is 1 + 1.5 * (index - 1). The cast result is used unchecked, so pass play cells only.
    static float FirstDelay(const Engine::Ref<PlayItemBase>& cell) {
        return dynamic_cast<PlayCellItem*>(cell.Get())->_reflectionButtonPlay->_firstDelay;
    }
    // The background's lower edge moves down as it covers more cells, so n covered cells read as
    // -n * STEP.
    static float BackgroundBottom(const PlaySection* section) {
        return section->_background->rectTransform()->offsetMin().y;
    }

    TestList list;
};

}  // namespace

TEST_F(PlaySectionTest, AChallengeOnlyModeIsHeldOutOfSightUnderUnusedPlayCells) {
    PlaySection* section = Section();
    auto modes = Modes(3);
    modes[1]->playBaseModeData->showInChallenge = true;
    section->AddCellsItems(modes, "", false);

    ASSERT_EQ(section->PlayCellList().size(), 2u);
    EXPECT_EQ(dynamic_cast<PlayCellItem*>(section->PlayCellList()[0].Get())->PlayMode(), modes[0]);
    EXPECT_EQ(dynamic_cast<PlayCellItem*>(section->PlayCellList()[1].Get())->PlayMode(), modes[2]);
    // Indexes 1 and 2, shown by their reflection delays.
    EXPECT_FLOAT_EQ(FirstDelay(section->PlayCellList()[0]), 1.0f);
    // This cell shows the third mode, yet its delay is that of index 2: a mode held back uses up
    // no index among the shown cells.
    EXPECT_FLOAT_EQ(FirstDelay(section->PlayCellList()[1]), 2.5f);
    for (const auto& cell : section->PlayCellList())
        EXPECT_EQ(cell->transform()->parent(), scroll->content());

    ASSERT_EQ(section->HidePlayCellsList().size(), 1u);
    const auto& held = section->HidePlayCellsList()[0];
    EXPECT_EQ(dynamic_cast<PlayCellItem*>(held.Get())->PlayMode(), modes[1]);
    // The held cell also has the delay of index 1, so it is not numbered after the shown ones.
    EXPECT_FLOAT_EQ(FirstDelay(held), 1.0f);
    EXPECT_FALSE(held->IsVisible());
    Engine::GameObject* holder = section->HidePlayCells();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "UnusedPlayCells");
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(holder->transform()->parent(), scroll->content());
    EXPECT_EQ(held->transform()->parent(), holder->transform());
}

TEST_F(PlaySectionTest, InAChallengeEveryModeGetsAShownCell) {
    PlaySection* section = Section();
    auto modes = Modes(3);
    modes[1]->playBaseModeData->showInChallenge = true;
    // The last argument now says that this is a challenge, so the flag on the second mode no
    // longer holds it back and the indexes run on through all three.
    section->AddCellsItems(modes, "", true);
    ASSERT_EQ(section->PlayCellList().size(), 3u);
    EXPECT_TRUE(section->HidePlayCellsList().empty());
    const float delays[] = {1.0f, 2.5f, 4.0f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(FirstDelay(section->PlayCellList()[i]), delays[i]);
}

TEST_F(PlaySectionTest, BuildingAgainFillsTheCellsAlreadyMadeAndRemovesTheRest) {
    PlaySection* section = Section();
    auto first = Modes(3);
    first[0]->playBaseModeData->showInChallenge = true;
    section->AddCellsItems(first, "", false);
    ASSERT_EQ(section->PlayCellList().size(), 2u);
    ASSERT_EQ(section->HidePlayCellsList().size(), 1u);
    // Refs to the cells of the first build are kept for two reasons: comparing pointers later
    // tells reuse from new cells with equal contents, and a Ref turns false once its object is
    // gone.
    Engine::Ref<PlayItemBase> shown0 = section->PlayCellList()[0];
    Engine::Ref<PlayItemBase> shown1 = section->PlayCellList()[1];
    Engine::Ref<PlayItemBase> held = section->HidePlayCellsList()[0];
    auto second = Modes(2);
    section->AddCellsItems(second, "", false);
    ASSERT_EQ(section->PlayCellList().size(), 2u);
    EXPECT_TRUE(section->HidePlayCellsList().empty());
    EXPECT_EQ(section->HidePlayCells()->transform()->childCount(), 0);
    // The two shown cells now show the new modes; the third cell is gone.
    EXPECT_EQ(section->PlayCellList()[0].Get(), shown0.Get());
    EXPECT_EQ(section->PlayCellList()[1].Get(), shown1.Get());
    // No frame has been stepped since the rebuild, so the surplus cell has to be removed within
    // AddCellsItems itself.
    EXPECT_FALSE(held);
    auto* cell = dynamic_cast<PlayCellItem*>(section->PlayCellList()[0].Get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->PlayMode(), second[0]);
    // More modes than cells: the shortfall is made.
    section->AddCellsItems(Modes(4), "", false);
    EXPECT_EQ(section->PlayCellList().size(), 4u);
    EXPECT_EQ(section->PlayCellList()[0].Get(), shown0.Get());
}

TEST_F(PlaySectionTest, WithoutAScrollViewNothingIsBuilt) {
    Engine::GameObject* made = Engine::Instantiate(PlaySection::PlaceholderTemplate(), canvas->transform());
    auto* section = made->GetComponent<PlaySection>();
    // SetUp has not been called, so the section has no scroll content to put cells under; the call
    // has to return without making one.
    section->AddCellsItems(Modes(2), "", false);
    EXPECT_TRUE(section->PlayCellList().empty());
}

TEST_F(PlaySectionTest, TheCollapsedStateShowsTheConfiguredCellsAndSizesTheBackground) {
    // The covered count follows the configured positions, not the cells that end up visible. With
    // {0, 7} and five cells only the first shows, as 7 is past the end, yet the background still
    // spans 2 * STEP. The same holds for -1 and for a lone cell under {0, 2}. With no positions
    // every cell hides and the background shrinks to 0.
    const struct {
        std::vector<int32_t> positions;
        int cells;
        std::vector<bool> visible;
        float covered;  // cells behind the background
    } cases[] = {
        {{0, 2}, 5, {true, false, true, false, false}, 2},
        {{0, 7}, 5, {true, false, false, false, false}, 2},
        {{}, 5, {false, false, false, false, false}, 0},
        {{-1, 1}, 3, {false, true, false}, 2},
        {{0, 2}, 1, {true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.positions.size() << " positions, " << c.cells << " cells");
        PlaySection* section = Section(PlaySectionType::AllCompetitions, c.positions);
        section->AddCellsItems(Modes(c.cells), "", false);
        EXPECT_FLOAT_EQ(BackgroundBottom(section), -c.cells * STEP);
        section->SetCollapse(true);
        EXPECT_FALSE(section->IsSectionExpanded());
        EXPECT_EQ(Visible(section), c.cells == 1 ? std::vector<bool>{true} : c.visible);
        EXPECT_FLOAT_EQ(BackgroundBottom(section), -c.covered * STEP);
        section->SetCollapse(false);
        EXPECT_EQ(Visible(section), std::vector<bool>(static_cast<std::size_t>(c.cells), true));
        EXPECT_FLOAT_EQ(BackgroundBottom(section), -c.cells * STEP);
        section->Destroy();
    }
}

TEST_F(PlaySectionTest, ASectionWithoutItsOwnEntryTakesTheLastOne) {
    PlaySection* section = Section(PlaySectionType::Events);
    auto setup = std::make_shared<PlaySetup>();
    // Neither entry is for Events, so the last one decides: its position 2 leaves the third cell
    // in view, where the first entry would have left the second.
    setup->playSectionSetup = {{PlaySectionType::Tournaments, "#TOURNAMENTS", {1}},
                               {PlaySectionType::Training, "#VS_ALL", {2}}};
    section->_layoutPlaySetup = setup;
    section->AddCellsItems(Modes(3), "", false);
    section->SetCollapse(true);
    EXPECT_EQ(Visible(section), (std::vector<bool>{false, false, true}));

    // No entries at all: collapsing changes nothing.
    PlaySection* unset = Section(PlaySectionType::Events);
    unset->_layoutPlaySetup = std::make_shared<PlaySetup>();
    unset->AddCellsItems(Modes(3), "", false);
    unset->SetCollapse(true);
    EXPECT_EQ(Visible(unset), (std::vector<bool>{true, true, true}));
}

TEST_F(PlaySectionTest, TheHeaderButtonFlipsTheStateAndTheListLaysItselfOutAgain) {
    PlaySection* section = Section();
    section->AddCellsItems(Modes(5), "", false);
    list.AdaptContent();
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, HEADER + 5 * STEP);
    section->OnCollapseClick();
    EXPECT_FALSE(section->IsSectionExpanded());
    // The test's own layout was the first, so the click brings the count to 2. Positions {0, 2}
    // keep two of the five cells, which makes the content 3 * STEP shorter.
    EXPECT_EQ(list.adapts, 2);
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, HEADER + 2 * STEP);
    section->OnCollapseClick();
    EXPECT_TRUE(section->IsSectionExpanded());
    EXPECT_EQ(list.adapts, 3);
}

TEST_F(PlaySectionTest, CellsArePlacedUnderTheSectionAndSlideThereWhenExpanded) {
    PlaySection* first = Section();
    first->AddCellsItems(Modes(2), "", false);
    PlaySection* second = Section();
    second->AddCellsItems(Modes(3), "", false);
    list.AdaptContent();
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, 2 * HEADER + 5 * STEP);
    // The second section stands under the first and its two cells.
    const float y = -(HEADER + 2 * STEP) - HEADER / 2;
    EXPECT_FLOAT_EQ(second->RectTransform()->anchoredPosition().y, y);
    // The header's lower edge. Each cell starts there at the header's height and heads for its own
    // place: the first cell's centre ends CELL / 2 = 150 below this edge, and each later one a
    // further STEP down.
    const float start = y - HEADER / 2;
    for (std::size_t k = 0; k < 3; ++k) {
        PlayItemBase* cell = second->PlayCellList()[k].Get();
        EXPECT_FLOAT_EQ(cell->InitialPosY(), start);
        EXPECT_FLOAT_EQ(cell->InitialSizeY(), HEADER);
        EXPECT_FLOAT_EQ(cell->TargetSizeY(), CELL);
        EXPECT_FLOAT_EQ(cell->TargetPosY(), start - (k * STEP + CELL / 2));
    }
    EXPECT_TRUE(second->PlayCellList()[2]->IsAnimating());
    // Long enough for the slides to end; after that each cell must stand on its target.
    run.RunFor(5);
    for (const auto& cell : second->PlayCellList()) {
        EXPECT_FALSE(cell->IsAnimating());
        EXPECT_FLOAT_EQ(cell->RectTransform()->anchoredPosition().y, cell->TargetPosY());
    }

    // Collapsed, the shown cells close up under the header.
    second->SetCollapse(true);
    // The second cell is hidden, so the third moves up into the second place, STEP + 150 below the
    // header. It is there at once, with no slide to wait for.
    EXPECT_FLOAT_EQ(second->PlayCellList()[2]->TargetPosY(), start - (STEP + CELL / 2));
    EXPECT_FLOAT_EQ(second->PlayCellList()[2]->RectTransform()->anchoredPosition().y,
                    second->PlayCellList()[2]->TargetPosY());
}

TEST_F(PlaySectionTest, TheFocusPositionFollowsTheSectionsPlaceInTheContent) {
    // The expected value is (H + y + s / 2 - V) / (H - V), kept within 0 and 1. The first row
    // gives 1570 / 2000 = 0.785 and the third exactly 2000 / 2000 = 1. The last would give -830 /
    // 2000 and is held at 0.
    const struct {
        float H, V, y, s, position;
    } cases[] = {
        {3000, 1000, -500, 140, (3000 - 500 + 70 - 1000) / 2000.0f},
        {3000, 1000, -2000, 140, (3000 - 2000 + 70 - 1000) / 2000.0f},
        {3000, 1000, -70, 140, 1},
        {3000, 1000, -2900, 140, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PlaySection::FocusPosition(c.H, c.V, c.y, c.s), c.position);
}

TEST_F(PlaySectionTest, FocusingMovesTheListLinearlyToTheSectionOnTheClock) {
    PlaySection* first = Section();
    first->AddCellsItems(Modes(5), "", false);
    PlaySection* second = Section();
    auto modes = Modes(5);
    second->AddCellsItems(modes, "", false);
    list.AdaptContent();
    // Lets the cells finish sliding before the scroll position is set and measured.
    run.RunFor(5);
    scroll->SetVerticalNormalizedPosition(1);
    run.Step();
    const float H = 2 * HEADER + 10 * STEP, V = 1200;
    const float target =
        PlaySection::FocusPosition(H, V, second->RectTransform()->anchoredPosition().y, HEADER);
    // The target has to lie well away from the start at 1, or the halfway check below could pass
    // without any movement.
    ASSERT_LT(target, 0.9f);

    // The record belongs to the second section, so the first answers false. A caller can thus ask
    // the sections in turn until one accepts.
    EXPECT_FALSE(first->DoFocusTo(*modes[3]->playBaseModeData, true, 1.0f));
    EXPECT_TRUE(second->DoFocusTo(*modes[3]->playBaseModeData, true, 1.0f));
    // Five steps of 0.1 make half of the duration 1.0, where a linear move stands midway between 1
    // and the target. The six steps after it bring the total to 1.1, past the end, so rounding
    // can't leave the move unfinished.
    for (int i = 1; i <= 5; ++i) run.Step(0.1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 + (target - 1) * 0.5f, 1e-3f);
    for (int i = 1; i <= 6; ++i) run.Step(0.1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), target, 1e-3f);
    EXPECT_FALSE(second->IsFocusing());

    // Without movement the list is there at once.
    scroll->SetVerticalNormalizedPosition(1);
    // The first mode leads to the same target as the fourth did, because the list goes to the
    // section's place and not to the cell's.
    EXPECT_TRUE(second->DoFocusTo(*modes[0]->playBaseModeData, false, 1.0f));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), target, 1e-3f);
}

TEST_F(PlaySectionTest, ARecordInNoSectionIsNotFocusedAndTheListStays) {
    PlaySection* first = Section();
    first->AddCellsItems(Modes(5), "", false);
    PlaySection* second = Section();
    second->AddCellsItems(Modes(5), "", false);
    list.AdaptContent();
    run.RunFor(5);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // The same values in another record: only the very record counts.
    const PlayBaseModeData stranger = *first->GetPlayCellBy(0)->PlayMode()->playBaseModeData;
    EXPECT_FALSE(first->DoFocusTo(stranger, false, 0));
    // Asked with movement, so a move started by mistake would show during the run that follows.
    EXPECT_FALSE(second->DoFocusTo(stranger, true, 1));
    run.RunFor(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(PlaySectionTest, AContentNoTallerThanItsViewportScrollsToZero) {
    PlaySection* section = Section();
    auto modes = Modes(2);
    section->AddCellsItems(modes, "", false);
    list.AdaptContent();
    // Makes sure that the content is shorter than the viewport. The divisor H - V of the focus
    // position would then be negative, so the section has to settle on 0 directly and start no
    // movement, even though movement is asked for.
    ASSERT_LT(scroll->content()->sizeDelta().y, 1200);
    EXPECT_TRUE(section->DoFocusTo(*modes[1]->playBaseModeData, true, 1));
    EXPECT_FALSE(section->IsFocusing());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(PlaySectionTest, TheSubtitleShowsOnlyOnTheEventsSection) {
    for (PlaySectionType type :
         {PlaySectionType::Events, PlaySectionType::Tournaments, PlaySectionType::OneVsOne,
          PlaySectionType::Training, PlaySectionType::AllCompetitions}) {
        SCOPED_TRACE(static_cast<int>(type));
        PlaySection* section = Section(type);
        // Section() has already called SetUp with another title, so the label must follow the
        // latest call. The subtitle's text is written for each type; just its visibility depends
        // on the type.
        section->SetUp(LayoutPlaySectionData{}, type, scroll, "#EVENTS");
        EXPECT_EQ(section->PlaySectionType(), type);
        EXPECT_EQ(section->_title->text(), "#EVENTS");
        EXPECT_EQ(section->_subTitle->text(), "#PARTICIPATE_TOURNAMENT");
        EXPECT_EQ(section->_subTitle->gameObject()->activeSelf(), type == PlaySectionType::Events);
    }
}

TEST_F(PlaySectionTest, CellsAreFoundByPositionAndOnboardingOrder) {
    PlaySection* section = Section();
    section->AddCellsItems(Modes(3), "", false);
    // Positions just outside the list, -1 and 3, give null instead of the nearest cell.
    EXPECT_EQ(section->GetPlayCellBy(-1), nullptr);
    EXPECT_EQ(section->GetPlayCellBy(0), section->PlayCellList()[0].Get());
    EXPECT_EQ(section->GetPlayCellBy(2), section->PlayCellList()[2].Get());
    EXPECT_EQ(section->GetPlayCellBy(3), nullptr);
    EXPECT_EQ(section->GetOnboardingItem(11), section->PlayCellList()[1].Get());
    EXPECT_EQ(section->GetOnboardingItem(99), nullptr);
    EXPECT_EQ(section->GetTopBanner(), nullptr);
}

TEST_F(PlaySectionTest, DestroyRemovesTheHeldOutCellsAndEveryCell) {
    PlaySection* section = Section();
    auto modes = Modes(3);
    modes[2]->playBaseModeData->showInChallenge = true;
    section->AddCellsItems(modes, "", false);
    Engine::Ref<PlayItemBase> shown = section->PlayCellList()[0];
    Engine::Ref<PlayItemBase> held = section->HidePlayCellsList()[0];
    Engine::Ref<Engine::GameObject> holder = section->HidePlayCells();
    section->Destroy();
    EXPECT_TRUE(section->PlayCellList().empty());
    EXPECT_TRUE(section->HidePlayCellsList().empty());
    // The lists are empty straight after Destroy, but the objects are checked after a step, which
    // leaves the engine a frame to remove them.
    run.Step();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(held);
    EXPECT_FALSE(holder);
}

TEST_F(PlaySectionTest, ADamagedSetupFileLeavesTheSectionExpanded) {
    Engine::Testing::ScratchFolder folder;
    // The text breaks off inside a key, so it can't be parsed. The load must still return an
    // object, as its list is read without a null check, and that list must be empty rather than
    // hold the entry that had begun.
    folder.Write("Looks/PlaySetup.json", "{\"playSectionSetup\": [ {\"playSection\": 4, \"indexCol");
    Engine::BuildSettings::SetAssetsPathForTests(folder.Path().string());
    std::shared_ptr<PlaySetup> damaged = PlaySetup::LoadFromAsset(PlaySetup::ASSET_PATH);
    // The path is set through a static call and outlives this test's folder, so it is put back
    // right after the load; otherwise later loads would look in the scratch folder.
    Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
    EXPECT_TRUE(damaged->playSectionSetup.empty());

    PlaySection* section = Section();
    section->_layoutPlaySetup = damaged;
    section->AddCellsItems(Modes(3), "", false);
    section->SetCollapse(true);
    EXPECT_EQ(Visible(section), (std::vector<bool>{true, true, true}));
}
