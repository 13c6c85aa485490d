#include "Code/UI/Widgets/CarouselScroller.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Engine/UI/EventData.h"
#include "Tests/Code/UI/Widgets/CarouselFixture.h"

using Tests::CarouselFixture;

namespace {

class CarouselScrollerTest : public CarouselFixture {
protected:
    void SetUp() override {
        BuildCarousel();
        run.Step();
    }

    // Fills the carousel with n buttons and lets it place the middle set.
    void Fill(int n) {
        carousel->SetItems(Templates(n),
                           [this](Engine::GameObject* copy, int index) { copies.emplace_back(copy, index); });
        run.Step();
    }

    std::vector<std::pair<Engine::GameObject*, int>> copies;
};

TEST_F(CarouselScrollerTest, FourItemsAreCopiedToBothSidesAndTheMiddleSetShows) {
    Fill(4);
    ASSERT_TRUE(carousel->IsInitialized());
    EXPECT_FLOAT_EQ(carousel->TotalWidthItem(), 320);
    ASSERT_EQ(content->childCount(), 12);
    // The copies were made right set first, in item order, then the left set from the last item.
    std::vector<int> madeFor;
    for (const auto& [copy, index] : copies) madeFor.push_back(index);
    EXPECT_EQ(madeFor, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0}));
    // Strip order: left copies, items, right copies, each in item order.
    for (int i = 0; i < 12; ++i) {
        Engine::GameObject* child = content->GetChild(i)->gameObject();
        EXPECT_EQ(child->name().rfind("Item" + std::to_string(i % 4), 0), 0u) << i;
        const bool isCopy =
            std::any_of(copies.begin(), copies.end(), [child](auto& c) { return c.first == child; });
        EXPECT_EQ(isCopy, i < 4 || i >= 8) << i;
    }
    // Placed at the end of the frame of the fill, after that frame's drift step.
    EXPECT_FLOAT_EQ(X(), -1280);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 12 * 300 + 11 * 20);
}

TEST_F(CarouselScrollerTest, TheStripDriftsLeftByAFixedStepPerFrameWhateverTheFrameTime) {
    Fill(4);
    const float before = X();
    run.Step(0.1);
    run.Step(0.001);
    EXPECT_FLOAT_EQ(X(), before - 6);
    carousel->_automaticMovement = false;
    run.Steps(3);
    EXPECT_FLOAT_EQ(X(), before - 6);
}

TEST_F(CarouselScrollerTest, TheStripJumpsByOneSetPastEitherEnd) {
    Fill(4);
    carousel->_automaticMovement = false;
    struct Case {
        const char* name;
        float at;
        float after;
    };
    for (const Case& c :
         {Case{"past the left end", -3821, -3821 + 1280}, Case{"at the left end", -3820, -3820},
          Case{"past the right end", 2, 2 - 1280}, Case{"at the right end", 0, 0}}) {
        SCOPED_TRACE(c.name);
        SetX(c.at);
        run.Step();
        EXPECT_FLOAT_EQ(X(), c.after);
    }
    // Drifting, it wraps on its own and keeps going.
    carousel->_automaticMovement = true;
    SetX(-3818);
    run.Step();
    EXPECT_FLOAT_EQ(X(), -3821 + 1280);
}

TEST_F(CarouselScrollerTest, AFlingKeepsItsVelocityThroughAWrap) {
    Fill(4);
    carousel->_automaticMovement = false;
    run.Step();  // the strip's layout settles in the frame after the fill
    SetX(5);
    scroll->SetVelocity({-800, 0});
    run.Step();
    // Jumped by one set, and the fling went on from there.
    EXPECT_LT(X(), 5 - 1280);
    // The velocity saved before the jump is handed back in the next frame.
    run.Step();
    EXPECT_LT(scroll->velocity().x, 0);
}

TEST_F(CarouselScrollerTest, TheDriftResumesThreeSecondsAfterTheLastDrag) {
    Fill(4);
    Engine::PointerEventData data(nullptr);
    carousel->OnBeginDrag(data);
    EXPECT_TRUE(carousel->IsDragging());
    const float held = X();
    run.RunFor(1);
    EXPECT_FLOAT_EQ(X(), held);
    carousel->OnEndDrag(data);
    run.RunFor(2);
    // A second drag within the 3 seconds restarts the wait from its end.
    carousel->OnBeginDrag(data);
    carousel->OnEndDrag(data);
    run.RunFor(2.9);
    EXPECT_TRUE(carousel->IsDragging());
    EXPECT_FLOAT_EQ(X(), held);
    run.RunFor(0.2);
    EXPECT_FALSE(carousel->IsDragging());
    EXPECT_LT(X(), held);
}

TEST_F(CarouselScrollerTest, CleaningEmptiesTheStripForARefill) {
    Fill(4);
    carousel->CleanItems();
    EXPECT_FALSE(carousel->IsInitialized());
    run.Step();
    EXPECT_EQ(content->childCount(), 0);
    copies.clear();
    Fill(2);
    EXPECT_EQ(content->childCount(), 6);
    EXPECT_EQ(copies.size(), 4u);
    EXPECT_FLOAT_EQ(X(), -640);
}

TEST_F(CarouselScrollerTest, AnEmptyCarouselNeitherDriftsNorWraps) {
    Fill(0);
    EXPECT_TRUE(carousel->IsInitialized());
    EXPECT_EQ(content->childCount(), 0);
    const float at = X();
    run.Steps(10);
    EXPECT_FLOAT_EQ(X(), at);
}

TEST_F(CarouselScrollerTest, ItemsWithoutTheTemplatesOfTheirCopiesAreRefused) {
    Engine::GameObject* loose = Tests::UiDriver::CreateElement("Loose", content, {300, 200});
    carousel->_items.emplace_back(Tests::UiDriver::Rect(loose));
    carousel->Init();
    EXPECT_FALSE(carousel->IsInitialized());
    EXPECT_EQ(content->childCount(), 1);
}

TEST_F(CarouselScrollerTest, ItemsSetInTheLayoutStartWithTheComponent) {
    // The layout's own buttons, with the templates their copies are made from.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* item = Engine::Instantiate(ItemTemplate(i), content);
        carousel->_items.emplace_back(Tests::UiDriver::Rect(item));
        carousel->_itemTemplates.push_back(ItemTemplate(i));
        item->SetActive(false);
    }
    carousel->_playOnStart = true;
    // A fresh component starts on the next frame.
    auto* second = carousel->gameObject()->AddComponent<VEDErire::CarouselScroller>();
    second->_scrollRect = scroll;
    second->_content = content;
    second->_items = carousel->_items;
    second->_itemTemplates = carousel->_itemTemplates;
    carousel->SetEnabled(false);
    run.Step();
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_EQ(content->childCount(), 9);
    for (const auto& item : second->_items) EXPECT_TRUE(item->gameObject()->activeSelf());
}

}  // namespace
