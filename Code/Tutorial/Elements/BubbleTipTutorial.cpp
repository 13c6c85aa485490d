/*
 * Fills, places and sizes the tip bubbles. Positions are pairs of anchors, while font sizes and
 * padding are computed from the current screen height. The plain bubble refreshes its sizes with
 * each new text; the titled one leaves that to its caller, who uses SetDynamicFontSize and
 * SetDynamicPadding. Showing the titled bubble also starts a routine that fades both its texts in.
 * Widgets that are not set are skipped.
 */
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"

#include <cctype>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

void Anchor(Engine::RectTransform* rect, Engine::Vector2 min, Engine::Vector2 max) {
    if (rect) rect->SetAnchors(min, max);
}

void Pad(Engine::VerticalLayoutGroup* layout) {
    if (!layout) return;
    // Integer division drops the fraction: a height of 1344 gives 1344 * 45 / 2688 = 22 at the
    // sides and 17 at the top and bottom.
    const int h = Engine::Screen::height();
    const int side = BubbleSizes::LeftRightPadding(h), edge = BubbleSizes::TopBottomPadding(h);
    layout->SetPadding({side, side, edge, edge});
}

void SetAlpha(Engine::Text* text, Engine::Color c, float alpha) {
    if (text) text->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace

// --- the text bubble

void BubbleTipTutorial::Enabled(bool enable) {
    gameObject()->SetActive(enable);
}

void BubbleTipTutorial::SetTip(const std::string& text) {
    if (Engine::Text* tip = tutorialTipText.Get()) tip->SetText(text);
    SetDynamicFontSize();
    SetDynamicPadding();
}

void BubbleTipTutorial::SetPosition(Position position) {
    switch (position) {
        case Position::TOP:
            Anchor(rect.Get(), minAnchorTopVector2, maxAnchorTopVector2);
            break;
        case Position::MIDDLE:
            Anchor(rect.Get(), minAnchorMiddleVector2, maxAnchorMiddleVector2);
            break;
        case Position::BOTTOM:
            Anchor(rect.Get(), minAnchorBottomVector2, maxAnchorBottomVector2);
            break;
    }
}

void BubbleTipTutorial::SetDynamicFontSize() {
    if (Engine::Text* tip = tutorialTipText.Get())
        tip->SetFontSize(BubbleSizes::FontSize(Engine::Screen::height()));
}

void BubbleTipTutorial::SetDynamicPadding() {
    Pad(verticalLayout.Get());
}

// --- the bubble with a title

void BubbleTipButtonTutorial::Enabled(bool enable) {
    // A fade still running is stopped first, or two routines would write different alphas to the
    // same texts.
    StopRoutine(m_showing);
    gameObject()->SetActive(enable);
    if (enable) m_showing = StartRoutine(ShowTexts());
}

void BubbleTipButtonTutorial::SetTip(const std::string& text, const std::string& title) {
    if (Engine::Text* tip = tutorialTipText.Get()) tip->SetText(text);
    std::string upper = title;
    // The cast matters because toupper is undefined for negative char values. Letters are
    // converted byte by byte, so multi-byte characters are not handled as one letter.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (Engine::Text* head = tutorialTipTextTitle.Get()) head->SetText(upper);
}

void BubbleTipButtonTutorial::AddMessage(const std::string& text) {
    // Builds on the text now displayed, so repeated calls accumulate until SetTip replaces it.
    if (Engine::Text* tip = tutorialTipText.Get()) tip->SetText(tip->text() + "    " + text);
}

void BubbleTipButtonTutorial::SetPosition(PositionBubbleTipButton position) {
    Engine::RectTransform* r = rect.Get();
    switch (position) {
        case PositionBubbleTipButton::UP:
            Anchor(r, minAnchorUpVector2, maxAnchorUpVector2);
            break;
        case PositionBubbleTipButton::MID:
            Anchor(r, minAnchorMidVector2, maxAnchorMidVector2);
            break;
        case PositionBubbleTipButton::DOWN:
            Anchor(r, minAnchorDownVector2, maxAnchorDownVector2);
            break;
        case PositionBubbleTipButton::TOP_UP:
            Anchor(r, minAnchorTopUpVector2, maxAnchorTopUpVector2);
            break;
        case PositionBubbleTipButton::TOP_LEFT:
            Anchor(r, minAnchorTopLeftVector2, maxAnchorTopLeftVector2);
            break;
        case PositionBubbleTipButton::TOP_RIGHT:
            Anchor(r, minAnchorTopRightVector2, maxAnchorTopRightVector2);
            break;
        case PositionBubbleTipButton::TOP_CENTER:
            // Spans both top corners by joining the left one's minimum to the right one's maximum:
            // {0.05, 0.6} to {0.95, 0.75} by default.
            Anchor(r, minAnchorTopLeftVector2, maxAnchorTopRightVector2);
            break;
    }
}

void BubbleTipButtonTutorial::SetDynamicFontSize() {
    const int h = Engine::Screen::height();
    if (Engine::Text* tip = tutorialTipText.Get()) tip->SetFontSize(BubbleSizes::FontSize(h));
    if (Engine::Text* head = tutorialTipTextTitle.Get())
        head->SetFontSize(h * maxTitleFontSize / heightExtraLarge);
}

void BubbleTipButtonTutorial::SetDynamicPadding() {
    Pad(verticalLayout.Get());
}

// The title takes the tip text's colour too, and both end at full alpha whatever they had before.
// m_timeToShow must be above 0, since only the loop raises the alpha.
Engine::Routine BubbleTipButtonTutorial::ShowTexts() {
    Engine::Text* tip = tutorialTipText.Get();
    const Engine::Color c = tip ? tip->color() : Engine::Color::White();
    SetAlpha(tip, c, 0);
    SetAlpha(tutorialTipTextTitle.Get(), c, 0);
    float elapsed = 0;
    while (elapsed < m_timeToShow) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        // With 1.5 seconds to show, 0.75 elapsed gives 0.5; the last frame is held at exactly 1.
        const float alpha = elapsed < m_timeToShow ? elapsed / m_timeToShow : 1.f;
        // The references are read again after each wait, as a text may be destroyed between
        // frames.
        SetAlpha(tutorialTipText.Get(), c, alpha);
        SetAlpha(tutorialTipTextTitle.Get(), c, alpha);
    }
}

}  // namespace VEDErire
