/*
 * Turns anchors in a text into coloured labels and opens the address of the one that is tapped.
 * SetText keeps the author's text, collects the addresses and records in linkRanges where each
 * coloured stretch starts and ends. A click turns those positions into world boxes, looks for the
 * first box around the tap and uses its index to pick the address from links. The boxes therefore
 * depend on the ranges of the latest SetText.
 */
#include "Code/UI/Widgets/InfoText.h"

#include <algorithm>
#include <cstddef>

#include "Code/Core/Log.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Utf8.h"

namespace VEDErire {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches everywhere, so the loop would not advance.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void InfoText::Bounds2D::AddPoint(Engine::Vector2 p) {
    // The first point replaces both infinities, so the box starts with zero size at that point.
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void InfoText::GetLinks() {
    links.clear();
    const std::string open = OPEN_MARKER, close = CLOSE_MARKER;
    std::size_t at = 0;
    for (;;) {
        const std::size_t start = m_rules.find(open, at);
        if (start == std::string::npos) return;
        const std::size_t address = start + open.size();
        const std::size_t end = m_rules.find(close, address);
        if (end == std::string::npos) return;
        links.push_back(m_rules.substr(address, end - address));
        at = end + close.size();
    }
}

void InfoText::SetText(std::string rules) {
    m_rules = std::move(rules);
    GetLinks();
    std::string display = m_rules;
    // Each opening tag shrinks to one bracket, which makes positions easy to count. A repeated
    // address is handled by the first pass, and the second finds nothing.
    for (const std::string& link : links) ReplaceAll(display, OPEN_MARKER + link + CLOSE_MARKER, "[");
    ReplaceAll(display, END_TAG, "]");

    // Where each bracket lands once the brackets before it have become colour tags.
    constexpr int openGrowth = 15 - 1, closeGrowth = 8 - 1;
    linkRanges.clear();
    // Decoded so that positions count characters and not UTF-8 bytes. In "See [rules]" the
    // brackets stand at 4 and 10; after the first one grows by 14, the range is 4 to 24.
    const std::u32string shown = Engine::Utf8::Decode(display);
    int growth = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != U'[' && shown[i] != U']') continue;
        const bool opening = linkRanges.size() % 2 == 0;
        linkRanges.push_back(static_cast<int>(i) + growth);
        growth += opening ? openGrowth : closeGrowth;
    }
    ReplaceAll(display, "[", LINK_COLOR_OPEN);
    ReplaceAll(display, "]", LINK_COLOR_CLOSE);
    Text::SetText(std::move(display));
}

float InfoText::pixelsPerUnit() const {
    const Engine::Canvas* canvas = gameObject()->GetComponentInParent<Engine::Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

void InfoText::GetBounds() {
    bounds.clear();
    const Engine::Transform* t = transform();
    const float line = lineHeight();
    // A pair left without its end (an odd bracket count) has no box.
    for (std::size_t i = 0; i + 1 < linkRanges.size(); i += 2) {
        const Engine::Vector2 start = CursorAt(linkRanges[i]);
        const Engine::Vector2 end = CursorAt(linkRanges[i + 1]);
        Bounds2D box;
        box.AddPoint(Engine::Vector2(t->TransformPoint(Engine::Vector3(start.x, start.y))));
        // One line height is taken off the end so that the box covers the text's height. AddPoint
        // sorts the coordinates, so an end left of the start still gives a valid box.
        box.AddPoint(Engine::Vector2(t->TransformPoint(Engine::Vector3(end.x, end.y - line))));
        bounds.push_back(box);
    }
}

void InfoText::OnPointerClick(Engine::PointerEventData& eventData) {
    // Rebuilt for each click because world boxes go stale when the label moves.
    GetBounds();
    // Scaled with the canvas: a factor of 2 makes the margin 50.
    const float margin = TAP_MARGIN * pixelsPerUnit();
    const Engine::Vector2 p = eventData.position;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const Bounds2D& b = bounds[i];
        if (!(p.x > b.min.x - margin && p.x < b.max.x + margin && p.y > b.min.y - margin &&
              p.y < b.max.y + margin))
            continue;
        GetLinks();
        // Brackets the author wrote have boxes but no address.
        if (i >= links.size()) return;
        Log::Show("InfoText: opening " + links[i], Log::LogType::MESSAGE);
        ExternalLinkOpener::Open(links[i]);
        // One tap opens one page, even where the grown boxes of neighbours overlap.
        return;
    }
}

}  // namespace VEDErire
