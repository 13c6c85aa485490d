/*
 * Carousel tests derive from this fixture to get a canvas, a frame runner and a scroll view wired
 * to a CarouselScroller. A test calls BuildCarousel first, then hands the scroller its buttons,
 * which Templates makes, and reads or sets the strip's offset through X and SetX. Until
 * BuildCarousel has run, the scroll, content and carousel pointers are null.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Widgets/CarouselScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// A carousel of the screen's full width: a horizontal scroll view whose strip is laid out by a
// horizontal layout with a spacing and sized to its buttons; each button a coloured box with its
// name written on it.
class CarouselFixture : public ::testing::Test {
protected:
    // With the spacing, buttons start 320 units apart, so a set of four takes up 1280.
    static constexpr float ITEM_WIDTH = 300;
    static constexpr float SPACING = 20;

    static Engine::Color ColourOf(int i) {
        static const Engine::Color colours[] = {{0.9f, 0.2f, 0.2f, 1},
                                                {0.2f, 0.7f, 0.2f, 1},
                                                {0.2f, 0.3f, 0.9f, 1},
                                                {0.9f, 0.8f, 0.1f, 1},
                                                {0.6f, 0.2f, 0.8f, 1}};
        // Colours repeat after five, so items 0 and 5 look alike; i must not be negative.
        return colours[i % 5];
    }

    static Engine::Template ItemTemplate(int i) {
        // The lambda takes i by value, so it stays valid however long after this call the template
        // is used.
        return Engine::Template(
            "Item" + std::to_string(i),
            [i](Engine::GameObject& root) {
                UiDriver::Rect(&root)->SetSizeDelta({ITEM_WIDTH, 200});
                root.AddComponent<Engine::Image>()->SetColor(ColourOf(i));
                Engine::GameObject* label = UiDriver::CreateElement("Label", root.transform(), {260, 80});
                auto* text = label->AddComponent<Engine::Text>();
                // Names count from 0 and labels from 1: Item0 reads "GAME 1".
                text->SetText("GAME " + std::to_string(i + 1));
                text->SetFontSize(40);
                text->SetColor(Engine::Color::Black());
                text->SetAlignment(Engine::TextAnchor::MiddleCenter);
            },
            true);
    }

    static std::vector<Engine::Template> Templates(int count) {
        std::vector<Engine::Template> out;
        for (int i = 0; i < count; ++i) out.push_back(ItemTemplate(i));
        return out;
    }

    void BuildCarousel() {
        // The width is read here, so a test that wants another resolution has to set it before
        // this call.
        Engine::GameObject* viewGo = UiDriver::CreateElement(
            "Carousel", canvas->transform(), {static_cast<float>(Engine::Screen::width()), 240});
        scroll = viewGo->AddComponent<Engine::ScrollRect>();
        scroll->SetVertical(false);
        // Unrestricted movement lets the strip go past either end without being pulled back, so
        // the scroll view doesn't fight offsets such as -1280.
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        Engine::GameObject* contentGo = Engine::GameObject::CreateUI("Strip", viewGo->transform());
        content = UiDriver::Rect(contentGo);
        // Anchors and pivot both sit at the left edge, so X() is the distance from the view's left
        // edge to the strip's: 0 when they line up, negative once the strip has moved left.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({0, 200});
        auto* row = contentGo->AddComponent<Engine::HorizontalLayoutGroup>();
        row->SetSpacing(SPACING);
        // With size control and expansion off, the layout only positions the buttons and each
        // keeps the 300 by 200 of its template.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        row->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
        // The strip starts with no width; the fitter gives it the width the row prefers, so it
        // follows the number of buttons.
        contentGo->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        carousel = viewGo->AddComponent<VEDErire::CarouselScroller>();
        carousel->_scrollRect = scroll;
        carousel->_viewPort = UiDriver::Rect(viewGo);
        carousel->_content = content;
        carousel->_playOnStart = false;
    }

    float X() const { return content->anchoredPosition().x; }
    // Keeps the height, so only the horizontal offset changes.
    void SetX(float x) { content->SetAnchoredPosition({x, content->anchoredPosition().y}); }

    // The order matters: ui is built from run, and canvas is made by ui while the fixture is being
    // constructed.
    FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas("Canvas");
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    VEDErire::CarouselScroller* carousel = nullptr;
};

}  // namespace Tests
