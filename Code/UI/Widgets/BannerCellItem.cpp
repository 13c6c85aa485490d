/*
 * Lays out a row of repeated labels and separators under the banner, then moves it left a fixed
 * step per frame while a second routine pulses the background's brightness. SetUp fills
 * descriptionRect, the list that Tick walks, and raises SetUpCompleted last, so the ticker idles
 * until the row is in place. Both routines start on enable and stop on disable, so SetUp may come
 * before or after that. The pulse scales initialColor, which SetUp takes from the colour string
 * or, failing that, from the image.
 */
#include "Code/UI/Widgets/BannerCellItem.h"

#include <algorithm>
#include <cmath>

#include "Code/Core/Log.h"
#include "Code/UI/Widgets/BannerText.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// Integer division places the dash: 10 characters give five blanks, the dash and four blanks, and
// 1 gives the dash alone. Zero or less returns early, before the cast to an unsigned size could
// turn a negative into a huge length.
std::string BannerCellItem::Separator(int numberOfSpaces) {
    if (numberOfSpaces <= 0) return {};
    std::string out(static_cast<std::size_t>(numberOfSpaces), ' ');
    out[static_cast<std::size_t>(numberOfSpaces / 2)] = '-';
    return out;
}

void BannerCellItem::CreateItems() {
    descriptionText.clear();
    descriptionRect.clear();
    Engine::RectTransform* banner = bannerRect.Get();
    if (!banner || !NewText) {
        Log::Show("BannerCellItem: no banner or label template", Log::LogType::WARNING);
        return;
    }
    // Texts and separators alternate in descriptionRect, so three texts give six moving labels.
    // descriptionText takes the texts alone, which keeps SetUp from overwriting the dashes.
    for (int i = 0; i < numberOfTexts; ++i) {
        Engine::GameObject* text = Engine::Instantiate(NewText, banner);
        Engine::GameObject* separator = Engine::Instantiate(NewText, banner);
        descriptionText.emplace_back(text->GetComponent<Engine::Text>());
        descriptionRect.emplace_back(dynamic_cast<Engine::RectTransform*>(text->transform()));
        if (auto* label = separator->GetComponent<Engine::Text>()) label->SetText(Separator(numberOfSpaces));
        descriptionRect.emplace_back(dynamic_cast<Engine::RectTransform*>(separator->transform()));
    }
}

void BannerCellItem::SetUp(const std::string& text, const std::string& color) {
    CreateItems();
    const std::string upper = BannerText::Upper(text);
    for (const auto& label : descriptionText)
        if (Engine::Text* t = label.Get()) t->SetText(upper);
    // Each label is centred half its width past LastPosX, which then moves on to the label's right
    // edge: widths of 200 and 60 give centres at 100 and 230 and leave LastPosX at 260.
    LastPosX = 0;
    for (const auto& item : descriptionRect) {
        Engine::RectTransform* rect = item.Get();
        if (!rect) continue;
        const float width = Engine::LayoutUtility::GetPreferredWidth(rect);
        Engine::Vector2 at = rect->anchoredPosition();
        at.x = LastPosX + width / 2;
        rect->SetAnchoredPosition(at);
        LastPosX += width;
    }
    Engine::Color parsed;
    if (Engine::ColorUtility::TryParseHtmlString(color, &parsed)) {
        initialColor = parsed;
        if (Engine::Image* image = background.Get()) image->SetColor(parsed);
    } else {
        Log::Show("BannerCellItem: \"" + color + "\" is not a colour", Log::LogType::WARNING);
        // The pulse needs a base colour even when the string does not parse, so the image's
        // present one is taken.
        if (Engine::Image* image = background.Get()) initialColor = image->color();
    }
    SetUpCompleted = true;
}

// Expanding and collapsing make the same jump to m_targetPosY, so no pending animation is left to
// play.
void BannerCellItem::Animate(bool expand) {
    SetPosY(m_targetPosY);
    m_expanded = expand;
    m_pendingAnimateExpand = m_pendingAnimateCollapse = false;
}

void BannerCellItem::OnEnable() {
    RunPendingAnimation();
    m_ticker = StartRoutine(Ticker());
    m_pulse = StartRoutine(Pulse());
}

void BannerCellItem::OnDisable() {
    StopRoutine(m_ticker);
    StopRoutine(m_pulse);
    PlayItemBase::OnDisable();
}

Engine::Routine BannerCellItem::Ticker() {
    for (;;) {
        if (SetUpCompleted) Tick();
        co_await Engine::NextFrame{};
    }
}

void BannerCellItem::Tick() {
    Engine::RectTransform* banner = bannerRect.Get();
    if (!banner) return;
    const float bannerWidth = banner->rect().width;
    for (const auto& item : descriptionRect) {
        Engine::RectTransform* rect = item.Get();
        if (!rect) continue;
        const float width = rect->rect().width;
        // The x at which the label's right edge meets the banner's left edge, measured from the
        // banner's centre: a label of 60 in a banner of 600 is out at -330.
        const float leftEdge = -(width / 2 + bannerWidth / 2);
        Engine::Vector2 at = rect->anchoredPosition();
        at.x -= TICKER_STEP;
        if (at.x <= leftEdge) {
            // A wrapped label becomes the last sibling, so the last child marks the tail of the
            // row. The label goes right behind it, but no nearer than just outside the right edge:
            // a tail of width 200 at 350 puts a label of 60 at 350 + 100 + 30 = 480, not at 330.
            Engine::Transform* last = banner->GetChild(banner->childCount() - 1);
            auto* lastRect = dynamic_cast<Engine::RectTransform*>(last);
            float behind = -leftEdge;
            if (lastRect && lastRect != rect)
                behind = std::max(behind, lastRect->anchoredPosition().x +
                                              Engine::LayoutUtility::GetPreferredWidth(lastRect) / 2 +
                                              Engine::LayoutUtility::GetPreferredWidth(rect) / 2);
            at.x = behind;
            rect->SetAsLastSibling();
        }
        rect->SetAnchoredPosition(at);
    }
}

Engine::Routine BannerCellItem::Pulse() {
    Engine::Image* image = background.Get();
    // Alpha is read once as the routine starts and written back unchanged; the pulse scales just
    // the colour channels.
    const float alpha = image ? image->color().a : 1;
    for (;;) {
        if (Engine::Image* bg = background.Get()) {
            // A triangle wave of period 2 seconds between 0 and 1.
            const float t = std::fmod(Engine::Time::time(), 2.0f);
            const float p = t <= 1 ? t : 2 - t;
            // The factor runs from 1 to 1.2: at time 3.5, t is 1.5, p is 0.5 and f is 1.1. The
            // clamp holds bright channels at 1, as 0.9 * 1.2 would overshoot.
            const float f = 1 + PULSE * p;
            bg->SetColor({std::clamp(initialColor.r * f, 0.0f, 1.0f),
                          std::clamp(initialColor.g * f, 0.0f, 1.0f),
                          std::clamp(initialColor.b * f, 0.0f, 1.0f), alpha});
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace VEDErire
