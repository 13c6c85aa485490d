#pragma once

#include <any>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Scenes {

// The lobby scene "zUvUI": the UI manager on the root with its canvas, the visible and the hidden
// pool areas, the loading blocker, the popups' dimmer and the four screen databases. A screen not
// built yet is a plain box that tells the player it is coming, and logs its name and arguments.
void BuildLobbyScene(Engine::Scene& scene);

// One line per argument of a screen's list ("1: true", "2: \"tourn-4\"", "3: (MatchEndData)").
std::string DescribeArguments(const std::vector<std::any>& args);

}  // namespace Scenes
