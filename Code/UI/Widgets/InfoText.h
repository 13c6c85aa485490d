#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// A plain label that shows HTML-like anchors (<a href="address">label</a>) in blue and opens the
// tapped one's address (a tournament's rules). The author's text is kept; the label shows the
// coloured form.
class InfoText : public Engine::Text, public Engine::IPointerClickHandler {
public:
    // A box that grows to hold the points added to it; a new one holds none.
    struct Bounds2D {
        Engine::Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        Engine::Vector2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        void AddPoint(Engine::Vector2 p);
    };

    static constexpr const char* OPEN_MARKER = "<a href=\"";
    static constexpr const char* CLOSE_MARKER = "\">";
    static constexpr const char* END_TAG = "</a>";
    static constexpr const char* LINK_COLOR_OPEN = "<color=#0000FF>";
    static constexpr const char* LINK_COLOR_CLOSE = "</color>";
    // How far outside its box a tap still hits a link, in pixels per unit.
    static constexpr float TAP_MARGIN = 25;

    // Sets the author's text; the label shows it with the anchors coloured.
    void SetText(std::string rules) override;
    const std::string& rulesText() const { return m_rules; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // The addresses of the author's text, in text order, up to the first anchor left open.
    void GetLinks();
    // The world boxes of the link positions, one per start-end pair.
    void GetBounds();
    // The label's canvas scale: the text's units per screen pixel.
    float pixelsPerUnit() const;

    std::vector<std::string> links;
    std::vector<int> linkRanges;
    std::array<Engine::Vector3, 4> m_TempVerts{};
    std::vector<Bounds2D> bounds;

private:
    std::string m_rules;
};

}  // namespace VEDErire
