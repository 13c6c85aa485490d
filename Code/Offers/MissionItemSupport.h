#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Text;
}  // namespace Engine

namespace VEDErire {

class AppTextStyles;
class CoinsBar;
class LocalizationManager;
struct Localization;

// What the mission rows, the achievement rows and the level-up popup share: texts, the balance
// bar and the reload that flies the coins after a claim.
namespace MissionRewards {

std::string Localized(const std::string& key, bool upper);
// A server text in the player's language.
std::string InLanguage(const std::vector<Localization>& texts);
CoinsBar* Bar();
AppTextStyles* TextStyles();
// The reward as the play cells write it: icon, K/M/B form, no decimals.
void WriteReward(Engine::Text* label, float amount, const std::string& currencyId);
// Keeps the bar's balance as the start of the animation.
void SaveBalance();
// Reloads the balances; when they arrive the coins fly for both monies and `landed` runs once
// they have landed; `arrived` runs when the balances arrive.
void ReloadBalanceThenFly(std::function<void()> landed, std::function<void()> arrived = {});
// Engagement event with one property "true", neither cross-app nor to the server.
void SendEvent(const std::string& eventName, const std::string& property);
// The stock alert of text keys.
void Alert(const std::string& title, const std::string& description);

}  // namespace MissionRewards
}  // namespace VEDErire
