/*
 * Shows a player's match results as a row of points joined by a line, and switches between results
 * against everyone and results against the viewer. SetData stores both lists, draws and wires the
 * button; each press goes through ChangeData, which flips the choice and draws again. Draw lights
 * one picture per point through MatchGraph and passes the lit pictures' transforms to the line
 * connector. PlaceholderTemplate builds the same widget in code, with the objects and links Draw
 * expects.
 */
#include "Code/Lobby/Profile/HistoricalGraph.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"

namespace VEDErire {

namespace {

// Zero alpha hides a picture while its object stays active and keeps its place.
constexpr Engine::Color CLEAR{1, 1, 1, 0};

std::string Localized(const std::string& key) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    return localization ? localization->GetLocalizedText(key, false) : key;
}

}  // namespace

void MatchGraph::Reset() {
    for (auto* image : {_win.Get(), _draw.Get(), _loose.Get()})
        if (image) image->SetColor(CLEAR);
}

// Clearing first leaves at most one picture lit. An unknown result, or a picture that is not set,
// gives null and an empty point.
Engine::Image* MatchGraph::GetPoint(const std::string& result) {
    Reset();
    Engine::Image* shown = nullptr;
    if (result == "W") shown = _win.Get();
    if (result == "D") shown = _draw.Get();
    if (result == "L") shown = _loose.Get();
    if (shown) shown->SetColor(Engine::Color::White());
    return shown;
}

// The chosen list is not reset here, so new data appears in the view last picked with the button.
void HistoricalGraph::SetData(std::vector<std::string> resultsVsAll, std::vector<std::string> resultsVsYou,
                              bool isActualPlayer, const std::string& nickname) {
    _vsAll = std::move(resultsVsAll);
    _vsYou = std::move(resultsVsYou);
    _isActualPlayer = isActualPlayer;
    _nickname = nickname;
    Draw();
    if (Engine::Button* b = _vsButton.Get()) {
        // SetData may run more than once. Without the clearing, a second handler would flip the
        // choice twice per press and the graph would seem not to react.
        b->onClick.Clear();
        b->onClick.Add([this] { ChangeData(); });
    }
}

void HistoricalGraph::ChangeData() {
    _isVsYouActive = !_isVsYouActive;
    Draw();
}

void HistoricalGraph::Draw() {
    // The player's own graph shows all results whatever the toggle says; its button is hidden
    // further down to match.
    const bool showAll = _isActualPlayer || !_isVsYouActive;
    std::vector<std::string>& shown = showAll ? _vsAll : _vsYou;

    _values.clear();
    // Every point is cleared, not just those about to be used, or a shorter list would leave old
    // results on the rest.
    for (const auto& point : _matches)
        if (MatchGraph* p = point.Get()) p->Reset();
    // The newest result is last in the list and goes on the first point.
    std::reverse(shown.begin(), shown.end());
    // The list "L", "D", "W" puts W on point 0, D on point 1 and L on point 2. With seven results
    // and five points, the two oldest are dropped.
    for (std::size_t i = 0; i < shown.size() && i < _matches.size(); ++i) {
        MatchGraph* point = _matches[i].Get();
        if (!point) continue;
        // A result that lights nothing adds no transform, so the line runs straight between its
        // neighbours.
        if (Engine::Image* image = point->GetPoint(shown[i])) _values.emplace_back(image->rectTransform());
    }
    // The stored list was reversed in place, so its order is put back. Otherwise each redraw of
    // that list would flip the graph.
    std::reverse(shown.begin(), shown.end());

    if (Engine::UILineRenderer* line = _line.Get())
        if (auto* connector = line->gameObject()->GetComponent<Engine::UILineConnector>()) {
            connector->ClearTransforms();
            connector->SetTransforms(_values);
        }

    const std::string vsAll = Localized("#VS_ALL");
    const std::string vsYou = Localized("#VS_YOU");
    if (Engine::Text* title = _title.Get()) title->SetText(_nickname + " " + (showAll ? vsAll : vsYou));
    // The button names the list a press would switch to, the opposite of the title.
    if (Engine::Text* text = _vsButtonText.Get()) text->SetText(showAll ? vsYou : vsAll);
    if (Engine::Button* b = _vsButton.Get()) b->gameObject()->SetActive(!_isActualPlayer);
}

Engine::Template HistoricalGraph::PlaceholderTemplate(int points) {
    return Engine::Template(
        "HistoricalGraph",
        [points](Engine::GameObject& root) {
            using namespace WidgetBuild;
            const float width = 560, height = 200;
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({width, height});
            auto* graph = root.AddComponent<HistoricalGraph>();
            Engine::Transform* t = root.transform();
            graph->_title = Label("Title", t, {400, 36}, {-60, height / 2 - 18});
            graph->_vsButton = TextButton("VsButton", t, {120, 36}, {width / 2 - 60, height / 2 - 18});
            // TextButton has to provide a child named "Label" with a Text on it, as this chain has
            // no null checks.
            graph->_vsButtonText =
                graph->_vsButton->gameObject()->transform()->Find("Label")->GetComponent<Engine::Text>();
            // The line lies below the points: it is made first.
            Engine::GameObject* lineObject = Element("Line", t, {width, height});
            graph->_line = lineObject->AddComponent<Engine::UILineRenderer>();
            // The connector must sit on the same object as the line, because Draw looks for it
            // there.
            lineObject->AddComponent<Engine::UILineConnector>();
            // Points are spread with 40 units free at each side. Five points give a step of 480 /
            // 4 = 120 and x from -240 to 240; a single point gets step 0, which avoids dividing by
            // zero, and sits at -240.
            const float step = points > 1 ? (width - 80) / static_cast<float>(points - 1) : 0;
            for (int i = 0; i < points; ++i) {
                const float x = -width / 2 + 40 + step * static_cast<float>(i);
                Engine::GameObject* pointObject = Element("Point" + std::to_string(i), t, {24, 24}, {x, 0});
                auto* point = pointObject->AddComponent<MatchGraph>();
                // Wins stand high, draws in the middle, losses low.
                point->_win = Picture("Win", pointObject->transform(), {24, 24}, {0, 50});
                point->_draw = Picture("Draw", pointObject->transform(), {24, 24}, {0, 0});
                point->_loose = Picture("Loose", pointObject->transform(), {24, 24}, {0, -50});
                // Without art each point is a labelled box.
                point->_win->SetSprite(Engine::Sprite::Create("W", {8, 8}));
                point->_draw->SetSprite(Engine::Sprite::Create("D", {8, 8}));
                point->_loose->SetSprite(Engine::Sprite::Create("L", {8, 8}));
                // New pictures would otherwise all show at once until the first Draw.
                point->Reset();
                // Added from left to right, so index 0, which takes the newest result, is the
                // leftmost point.
                graph->_matches.emplace_back(point);
            }
        },
        true);
}

}  // namespace VEDErire
