#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

namespace VEDErire {

// The tip bubbles' sizes on a screen: integer parts of the largest sizes scaled by the height
// against 2688 pixels.
struct BubbleSizes {
    static constexpr int heightExtraLarge = 2688;
    static constexpr int maxFontSize = 60;
    static constexpr int maxTopBottomPadding = 35;
    static constexpr int maxLeftRightPadding = 45;

    static int FontSize(int screenHeight) { return screenHeight * maxFontSize / heightExtraLarge; }
    static int LeftRightPadding(int screenHeight) {
        return screenHeight * maxLeftRightPadding / heightExtraLarge;
    }
    static int TopBottomPadding(int screenHeight) {
        return screenHeight * maxTopBottomPadding / heightExtraLarge;
    }
};

// A text-only tip bubble anchored at the top, middle or bottom of the screen, sized from the
// screen's height.
class BubbleTipTutorial : public Engine::Behaviour {
public:
    enum class Position { TOP = 0, MIDDLE = 1, BOTTOM = 2 };
    static constexpr int heightExtraLarge = BubbleSizes::heightExtraLarge;
    static constexpr int maxFontSize = BubbleSizes::maxFontSize;
    static constexpr int maxTopBottomPadding = BubbleSizes::maxTopBottomPadding;
    static constexpr int maxLeftRightPadding = BubbleSizes::maxLeftRightPadding;

    Engine::Ref<Engine::Text> tutorialTipText;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::VerticalLayoutGroup> verticalLayout;
    Engine::Vector2 minAnchorTopVector2 = {0.05f, 0.7f}, maxAnchorTopVector2 = {0.95f, 0.85f};
    Engine::Vector2 minAnchorMiddleVector2 = {0.05f, 0.42f}, maxAnchorMiddleVector2 = {0.95f, 0.58f};
    Engine::Vector2 minAnchorBottomVector2 = {0.05f, 0.15f}, maxAnchorBottomVector2 = {0.95f, 0.3f};

    void Enabled(bool enable);
    void SetTip(const std::string& text);
    void SetPosition(Position position);
    void SetDynamicFontSize();
    void SetDynamicPadding();
};

// A tip bubble with a title, whose texts fade in over m_timeToShow seconds when it is shown.
class BubbleTipButtonTutorial : public Engine::Behaviour {
public:
    enum class PositionBubbleTipButton {
        UP = 0,
        MID = 1,
        DOWN = 2,
        TOP_UP = 3,
        TOP_LEFT = 4,
        TOP_RIGHT = 5,
        TOP_CENTER = 6
    };
    static constexpr int heightExtraLarge = BubbleSizes::heightExtraLarge;
    static constexpr int maxFontSize = BubbleSizes::maxFontSize;
    static constexpr int maxTopBottomPadding = BubbleSizes::maxTopBottomPadding;
    static constexpr int maxLeftRightPadding = BubbleSizes::maxLeftRightPadding;
    // The title's size beside the text's largest.
    static constexpr int maxTitleFontSize = 65;

    Engine::Ref<Engine::Text> tutorialTipText;
    Engine::Ref<Engine::Text> tutorialTipTextTitle;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::VerticalLayoutGroup> verticalLayout;
    Engine::Vector2 minAnchorUpVector2 = {0.05f, 0.3f}, maxAnchorUpVector2 = {0.95f, 0.45f};
    Engine::Vector2 minAnchorMidVector2 = {0.05f, 0.42f}, maxAnchorMidVector2 = {0.95f, 0.58f};
    Engine::Vector2 minAnchorDownVector2 = {0.05f, 0.12f}, maxAnchorDownVector2 = {0.95f, 0.27f};
    Engine::Vector2 minAnchorTopUpVector2 = {0.05f, 0.75f}, maxAnchorTopUpVector2 = {0.95f, 0.9f};
    Engine::Vector2 minAnchorTopLeftVector2 = {0.05f, 0.6f}, maxAnchorTopLeftVector2 = {0.55f, 0.75f};
    Engine::Vector2 minAnchorTopRightVector2 = {0.45f, 0.6f}, maxAnchorTopRightVector2 = {0.95f, 0.75f};
    float m_timeToShow = 1.5f;

    void Enabled(bool enable);
    // The text as given, the title in upper case.
    void SetTip(const std::string& text, const std::string& title);
    // Appends four spaces and the text.
    void AddMessage(const std::string& text);
    void SetPosition(PositionBubbleTipButton position);
    // Scaled with the screen's height, as the text bubble's (60 and 65 at 2688 pixels).
    void SetDynamicFontSize();
    void SetDynamicPadding();

private:
    Engine::Routine ShowTexts();
    Engine::RoutineHandle m_showing;
};

// A holder of a popup tip's widgets.
class BubblePopupTipTutorial : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> titleTipText;
    Engine::Ref<Engine::Text> descTipText;
    Engine::Ref<Engine::Text> nextText;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> nextButton;
};

}  // namespace VEDErire
