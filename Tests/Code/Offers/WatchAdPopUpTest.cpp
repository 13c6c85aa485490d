#include "Code/Offers/WatchAdPopUp.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/UIEvents.h"
#include "Tests/Code/Offers/VideoRewardsFixture.h"

namespace Tests {
namespace {

using VEDErire::PopupTypes;
using VEDErire::RewardsGGPanel;
using VEDErire::UIEvents;
using VEDErire::WatchAdPopUp;

class WatchAdPopUpTest : public VideoRewardsFixture {
protected:
    WatchAdPopUp* Open(std::vector<std::any> args) {
        pops->OpenPopup(PopupTypes::WATCH_AD, true, true);
        pops->Populate(args);
        return dynamic_cast<WatchAdPopUp*>(pops->GetPopup(PopupTypes::WATCH_AD));
    }
    RewardsGGPanel* Panel() const {
        return views->GetView(VEDErire::ViewTypes::LAYOUT_OFFERS)
            ->GetComponentInChildren<RewardsGGPanel>(true);
    }
};

TEST_F(WatchAdPopUpTest, ItsArgumentsFillTitleDescriptionAndButton) {
    WatchAdPopUp* popup = Open({std::string("#ops"), std::string("Short of funds"), 5, true});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_headerTitleText->text(), "#OPS");
    EXPECT_EQ(popup->_descriptionText->text(), "Short of funds");
    EXPECT_NE(popup->_confirmButtonText->text().find("video"), std::string::npos);
    EXPECT_EQ(popup->_confirmButtonText->text().substr(popup->_confirmButtonText->text().size() - 2), " 5");
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());

    // Three arguments keep the earlier choice of the close button; a non-text description is empty.
    popup->GoBack();
    popup = Open({std::string("Title"), 12, std::string("Go")});
    EXPECT_EQ(popup->_descriptionText->text(), "");
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
    popup->GoBack();
    popup = Open({std::string("Title"), std::string("d"), std::string("Go"), false});
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
}

TEST_F(WatchAdPopUpTest, GoingBackRaisesTheBackEventAndCloses) {
    WatchAdPopUp* popup = Open({std::string("T"), std::string("D"), std::string("B")});
    int backs = 0;
    popup->_backEvent.Add([&] { ++backs; });
    popup->closeButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(OpenPopup(), "");
}

TEST_F(WatchAdPopUpTest, TheWatchButtonOpensTheOffersTabWhosePanelPlaysTheFirstAvailableVideo) {
    backEnd.RouteJson(
        "GET", VIDEOS, 200,
        VideoListJson(VideoJson(4, 10, "GG", "WATCHED") + "," + VideoJson(5, 20, "GG", "AVAILABLE"), "", 60));
    std::vector<int> pages;
    const auto go = UIEvents::OnGoLayout.Add([&](int page) { pages.push_back(page); });
    WatchAdPopUp* popup = Open({std::string("T"), std::string("D"), std::string("B")});
    popup->_confirmButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return OpenPopup().empty(); }));
    UIEvents::OnGoLayout.Remove(go);
    EXPECT_EQ(pages, (std::vector<int>{1}));
    ASSERT_EQ(views->Current()->Type, VEDErire::ViewTypes::LAYOUT_OFFERS);
    ASSERT_TRUE(StepUntil([&] { return adverts.rewardedPlacements.size() == 1; }));
    EXPECT_EQ(adverts.rewardedPlacements.front(), RewardsGGPanel::VIDEO_PLACEMENT);
    EXPECT_FALSE(Panel()->ActiveVideoRewardByCode());
    EXPECT_TRUE(StepUntil([&] { return Watched("5") == 1; }));
}

}  // namespace
}  // namespace Tests
