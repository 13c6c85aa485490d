#pragma once

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// A row that remembers what it was told to show.
class NumberRow : public VEDErire::ScrollableItem {
public:
    static inline int made = 0;
    int shown = -1;
    int updates = 0;

    void Awake() override { ++made; }
    void UpdateData(const std::any& data) override {
        const int* value = std::any_cast<int>(&data);
        shown = value ? *value : -2;
        ++updates;
    }
};

// The elements first .. first + count - 1, as a list's data.
inline std::vector<std::any> Numbers(int count, int first = 0) {
    std::vector<std::any> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.emplace_back(first + i);
    return out;
}

// A vertical list on a 1080 x 1920 screen over a bare app manager (the host of the list's
// routines): the view, its content hung from the top, and a row template of a given height.
class ListFixture : public ::testing::Test {
protected:
    struct Layout {
        Engine::Vector2 viewSize{600, 1000};
        float rowHeight = 100;  // of the template
        float itemScrollHeight = 100;
        float gap = 0;
        float contentOffset = 0;
        bool topSpace = false;
    };

    void SetUp() override {
        NumberRow::made = 0;
        host = Engine::GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
        canvas = ui.CreateCanvas("Canvas");
    }

    void Build(const Layout& layout) {
        this->layout = layout;
        Engine::GameObject* viewGo = UiDriver::CreateElement("List", canvas->transform(), layout.viewSize);
        view = UiDriver::Rect(viewGo);
        viewGo->AddComponent<Engine::Image>();
        scrollRect = viewGo->AddComponent<Engine::ScrollRect>();
        scrollRect->SetHorizontal(false);
        Engine::GameObject* contentGo = Engine::GameObject::CreateUI("Content", viewGo->transform());
        content = UiDriver::Rect(contentGo);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        scrollRect->SetContent(content);

        list = viewGo->AddComponent<VEDErire::InfiniteScroller>();
        list->m_scrollRect = scrollRect;
        list->m_scrollContent = content;
        const float rowHeight = layout.rowHeight;
        list->m_scrollItem = Engine::Template(
            "Row",
            [rowHeight](Engine::GameObject& root) {
                UiDriver::Rect(&root)->SetSizeDelta({300, rowHeight});
                root.AddComponent<Engine::Image>();
                root.AddComponent<NumberRow>();
            },
            true);
        list->m_itemScrollHeight = layout.itemScrollHeight;
        list->m_verticalSpaceBetweenItems = layout.gap;
        list->m_contentOffset = layout.contentOffset;
        list->_topSpace = layout.topSpace;
        run.Step();
    }

    static NumberRow* Row(VEDErire::ScrollableItem* item) { return dynamic_cast<NumberRow*>(item); }

    // What the rows in use show, in display order.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto* item : list->Pool()) out.push_back(Row(item) ? Row(item)->shown : -3);
        return out;
    }
    static std::vector<int> Range(int first, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(first + i);
        return out;
    }
    int ActiveRows() const {
        int active = 0;
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->activeSelf()) ++active;
        return active;
    }
    float Pitch() const { return list->GetItemHeight() + layout.gap; }
    float RowTop(int index) const {
        return -(Pitch() * static_cast<float>(index)) - (layout.topSpace ? layout.gap : 0.f);
    }

    // Every row in use shows the element of its place and hangs at that element's place; and, when
    // asked, every element any part of which lies in the view is shown by a row in use.
    void ExpectWindowConsistent(const std::string& where, bool coversView = true) const {
        SCOPED_TRACE(where);
        const auto pool = list->Pool();
        const int top = list->TopIndex(), count = list->DataCount();
        ASSERT_EQ(static_cast<int>(pool.size()), std::min(list->ItemsBuffer(), count));
        EXPECT_EQ(list->BottomIndex(), top + static_cast<int>(pool.size()) - 1);
        EXPECT_LE(list->BottomIndex(), count - 1);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const int index = top + static_cast<int>(i);
            ASSERT_NE(Row(pool[i]), nullptr);
            EXPECT_EQ(pool[i]->GetIndex(), index);
            EXPECT_EQ(Row(pool[i])->shown, index);
            auto* rect = UiDriver::Rect(pool[i]->gameObject());
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, RowTop(index)) << "row at " << i;
        }
        if (count == 0 || !coversView) return;
        // The elements that the view shows, from the content's place.
        const auto viewCorners = view->GetWorldCorners();
        const float contentTop = content->GetWorldCorners()[1].y;
        const float h = list->GetItemHeight();
        for (int j = 0; j < count; ++j) {
            const float upper = contentTop + RowTop(j), lower = upper - h;
            if (upper <= viewCorners[0].y || lower >= viewCorners[1].y) continue;
            EXPECT_GE(j, top) << "element " << j << " is in the view";
            EXPECT_LE(j, list->BottomIndex()) << "element " << j << " is in the view";
        }
    }

    // One turn of the wheel over the list that scrolls it a distance (a positive one downwards);
    // the event counts notches.
    void WheelDown(float distance) {
        ui.Scroll(UiDriver::Centre(view->gameObject()),
                  {0, -distance / Engine::ScrollRect::DEFAULT_SCROLL_SENSITIVITY});
    }

    FrameRunner run;
    UiDriver ui{run};
    VEDErire::ZUVManager* host = nullptr;
    Engine::Canvas* canvas = nullptr;
    Layout layout;
    Engine::RectTransform* view = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scrollRect = nullptr;
    VEDErire::InfiniteScroller* list = nullptr;
};

}  // namespace Tests
