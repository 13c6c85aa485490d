#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace Tests {

// A list of a test mini-game at Id 0 and, at Id 1, the entry of `kind` with `extra` fields and
// one level per item of `levels` (each a JSON object's inner fields).
inline std::string OneMinigameList(const std::string& kind, const std::string& templ, const std::string& extra,
                                   const std::vector<std::string>& levels) {
    std::string text = R"({"List":[{"Id":0,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]},)";
    text += R"({"Id":1,"Kind":")" + kind + R"(","TipText":"#TIP","InGameTipText":"#TIP_INGAME")";
    if (!extra.empty()) text += "," + extra;
    text += R"(,"DifficultyDataList":[)";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i) text += ",";
        text += R"({"Template":")" + templ + R"(")" + (levels[i].empty() ? "" : "," + levels[i]) + "}";
    }
    return text + "]}]}";
}

inline const char* SCALES_EXTRA =
    R"("Colors":["#E53935","#1E88E5","#43A047","#FDD835","#8E24AA","#FB8C00"],)"
    R"("LowestTip":"#LOW","HighestTip":"#HIGH","SecondsBeforeDisplayCorrect":0.5)";

inline std::shared_ptr<Logic::MinigameDataList> ParsedList(const std::string& text) {
    return std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr));
}

// The scales and sums at Id 1, each played first.
class ScalesTest : public LogicTest {
protected:
    static constexpr int ID = 1;

    // A match seed whose first fraction asks for the lightest ball (below 0.5) or the heaviest.
    static int SeedAsking(bool lightest) {
        for (int seed = 1;; ++seed) {
            VEDErire::ZuvRandom::InitState(seed);
            if ((VEDErire::ZuvRandom::Range(0.0f, 1.0f) < 0.5f) == lightest) return seed;
        }
    }

    // The match's first round is the mini-game at Id 1, its draws answered from `answers`; false
    // when it did not start. The draws kept are the mini-game's own.
    bool PlayFirst(const std::string& list, std::vector<int> answers) {
        StartGame(ParsedList(list));
        answers.insert(answers.begin(), ID);
        ScriptDraws(std::move(answers));
        if (!UntilPlaying() || Sequence().LastUsedMinigame() != ID) return false;
        if (draws.empty() || draws.front() != std::pair<int, int>{0, 2}) return false;
        draws.erase(draws.begin());
        return true;
    }

    // The tutorial scene with its bus, the mini-game at Id 1 started; the step notices are counted.
    bool StartTutorial(const std::string& list) {
        StartGame(ParsedList(list), true);
        Engine::GameObject::Create("Bus")->AddComponent<VEDErire::Dispatcher>();
        runner->Step();
        if (!game->Dispatcher()) return false;
        game->Dispatcher()->AddListener<std::string>("TUTORIAL", [this](const std::string& step) {
            if (step == "NextStep") ++nextSteps;
        });
        Sequence().PrepareFirstMinigame(ID);
        Sequence().StartCurrentMinigame();
        return Current() != nullptr;
    }

    // A portrait canvas whose full-stretch area the mini-games are placed in, as on the play screen.
    void PlaceOnCanvas() {
        Engine::GameObject* canvas = Kits::PortraitScreenCanvas("Canvas", 0);
        Engine::GameObject* area = Engine::GameObject::CreateUI("Minigames", canvas->transform());
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(area->transform())) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
        }
        Sequence().SetSceneReferences(game, area->transform(), 10.0f, 3, 1.0f, 90.0f);
    }

    int nextSteps = 0;
};

}  // namespace Tests
