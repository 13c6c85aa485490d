#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/LogicChallenge/Minigames/OddBadge/Minigame2.h"
#include "Games/LogicChallenge/Minigames/OrderBadges/Minigame1.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// A list of the given badge entry at Id 0 and a test mini-game at Id 1.
inline std::shared_ptr<Logic::MinigameDataList> BadgeList(const std::string& entry) {
    const std::string text = R"({"List":[)" + entry +
                             R"(,{"Id":1,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]}]})";
    std::optional<Logic::MinigameDataList> list = Logic::MinigameDataList::Parse(text, nullptr);
    return list ? std::make_shared<Logic::MinigameDataList>(std::move(*list)) : nullptr;
}

// An order badges entry with one level of `level` (its own fields) and the given entry fields.
inline std::string OrderBadgesEntry(const std::string& level, const std::string& fields = "") {
    return R"({"Id":0,"Kind":"OrderBadges","LowToHighTip":"#TIP_ORDER_BADGES_LOW_TO_HIGH",)"
           R"("HighToLowTip":"#TIP_ORDER_BADGES_HIGH_TO_LOW","SpawnBadgeWait":0.2,"SecondsBeforeDisplayCorrect":0.3,)" +
           (fields.empty() ? std::string(R"("BadgeColors":["#FF0000","#00FF00","#0000FF","#FFFF00","#FF00FF"])") : fields) +
           R"(,"DifficultyDataList":[{"Template":"OrderBadgesMinigame",)" + level + "}]}";
}

// An odd badge entry with one level whose first stretch is `part`.
inline std::string OddBadgeEntry(const std::string& part, const std::string& fields = "") {
    return R"({"Id":0,"Kind":"OddBadge","TipText":"#TIP_ODD_BADGE","InGameTipText":"#TIP_ODD_BADGE_INGAME",)"
           R"("SecondsBeforeDisplayCorrect":0.3,)" +
           (fields.empty()
                ? std::string(R"("Colors":["#FF0000","#00FF00","#0000FF"],"BadgeTypes":[)"
                              R"({"Name":"Circle","SpriteBackground":"badge_tile","SpritePlain":"badge_circle_plain","SpriteHalf":"badge_circle_half","SpriteBorder":"badge_circle_border"},)"
                              R"({"Name":"Square","SpriteBackground":"badge_tile","SpritePlain":"badge_square_plain","SpriteHalf":"badge_square_half","SpriteBorder":"badge_square_border"}])")
                : fields) +
           R"(,"DifficultyDataList":[{"Template":"OddBadgeMinigame","First30Seconds":{)" + part + "}}]}";
}

// The game over a portrait canvas with an event system, the mini-games placed in a full-screen
// area of it, and the scene's notice bus. The draws answer from `answers` (the first picks the
// mini-game), or come from the match's seeded source when there are none.
class BadgesTest : public LogicTest {
protected:
    void StartBadges(std::shared_ptr<Logic::MinigameDataList> list, std::vector<int> answers, bool tutorial = false) {
        if (!answers.empty()) ScriptDraws(std::move(answers));
        StartGame(std::move(list), tutorial);
        Engine::Screen::SetResolution(1080, 1920);
        driver = std::make_unique<UiDriver>(*runner);
        driver->EnsureEventSystem();
        Engine::GameObject* canvas = Kits::PortraitScreenCanvas("Canvas", 0);
        Engine::GameObject* area = Engine::GameObject::CreateUI("Minigames", canvas->transform());
        VEDErire::WidgetBuild::Stretch(area);
        Sequence().SetSceneReferences(game, area->transform(), 10.0f, 3, 1.0f, 90.0f);
        bus = Engine::GameObject::Create("Bus")->AddComponent<VEDErire::Dispatcher>();
        bus->AddListener<std::string>("TUTORIAL", [this](const std::string& text) { notices.push_back(text); });
        if (tutorial) {
            runner->Step();
            Sequence().LoadMiniGame(0);
            Sequence().StartCurrentMinigame();
        } else {
            ASSERT_TRUE(UntilPlaying());
        }
    }

    Logic::Minigame1* Order() const { return dynamic_cast<Logic::Minigame1*>(Current()); }
    Logic::Minigame2* Odd() const { return dynamic_cast<Logic::Minigame2*>(Current()); }

    // The draws from the given one on, as (lo, hi).
    std::vector<std::pair<int, int>> DrawsFrom(std::size_t first) const {
        return {draws.begin() + static_cast<std::ptrdiff_t>(std::min(first, draws.size())), draws.end()};
    }

    std::unique_ptr<UiDriver> driver;
    VEDErire::Dispatcher* bus = nullptr;
    std::vector<std::string> notices;
};

}  // namespace Tests
