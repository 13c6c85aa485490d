#pragma once

#include <optional>
#include <string>

#include "Code/Core/ZuvRandom.h"
#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/KitchenView.h"
#include "Games/Cooking/Scene/PauseMenu.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Screens/ScoreScreen.h"
#include "Games/Cooking/Screens/StartScreen.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The cooking game's screens as a person sees them: "kitchen" in play with clients seated, a
// station cooking and the cook carrying, "pause" over it, "score" once the score screen has
// counted up, "start" (the kitchen picker of a run by itself), "tutorial" at the tutorial
// kitchen's client step, and "rules-1" to "rules-6", the rules pages a kitchen shows on its first
// start. Answers what went wrong, else nothing; `owner` names the view's class.
inline std::optional<std::string> OpenCookingScreen(FrameRunner& run, const std::string& screen,
                                                    std::string* owner) {
    using namespace Cooking;
    // The same kitchen each time, as a match's seed would deal it.
    VEDErire::ZuvRandom::InitState(4242);
    if (screen == "start") {
        EntrySceneParts entry;
        run.LoadScene(ENTRY_SCENE, [&](Engine::Scene&) {
            entry = BuildEntryScene(true);
            entry.selector->_loadAutomatically = false;
        });
        run.RunFor(0.5);
        if (!entry.start) return std::string("the start screen was not built");
        *owner = "Cooking::StartScreen";
        return std::nullopt;
    }
    if (screen == "tutorial") {
        KitchenSceneParts parts;
        run.LoadScene(TUTORIAL_KITCHEN_SCENE, [&](Engine::Scene&) { parts = BuildTutorialKitchenScene(); });
        run.RunFor(0.5);
        Kits::GameTutorialManager* guide = parts.tutorial.Get();
        if (!guide || guide->CurrentStepIndex() != 0) return std::string("the tutorial did not start");
        guide->Next();
        if (!run.StepUntil([&] { return guide->CurrentStepIndex() == 2; }, 600))
            return std::string("no client sat down in the tutorial kitchen");
        run.RunFor(1.0);
        *owner = "Cooking::StepCookingShowText";
        return std::nullopt;
    }
    // The rules show on a kitchen's first start on the device.
    const bool rules = screen.rfind("rules-", 0) == 0;
    if (rules)
        Engine::Preferences::DeleteKey(std::string(KitchenController::RULES_SHOWN_PREFIX) +
                                       KITCHEN_SCENES[0]);
    KitchenSceneParts parts;
    run.LoadScene(KITCHEN_SCENES[0], [&](Engine::Scene&) {
        parts = BuildKitchenScene({.kitchen = KITCHEN_SCENES[0], .rulesPages = rules});
    });
    run.Steps(2);
    if (rules) {
        auto* pages =
            parts.rulesPages ? parts.rulesPages->GetComponent<Kits::QuickTutorialController>() : nullptr;
        if (!pages || !parts.rulesPages->activeSelf()) return std::string("the rules pages did not show");
        const int page = std::stoi(screen.substr(6));
        for (int i = 1; i < page; ++i) {
            pages->NextPage();
            run.Steps(2);
        }
        run.RunFor(0.3);
        *owner = "Cooking::QuickTutorialPage";
        return std::nullopt;
    }
    if (!parts.world.clients) return std::string("the kitchen's data did not load");
    parts.kitchen->PlayGame();
    // Two clients seated, a drink in the cook's hand, a patty on the grill.
    if (!run.StepUntil([&] { return parts.world.chairs.size() > 1 && parts.world.chairs[1]->activeClient; },
                       3000))
        return std::string("the clients did not come in");
    parts.world.sources[0]->OnFoodStorageClick();
    parts.world.preparators[0]->TryStartPreparation();
    run.RunFor(1.2);
    *owner = "Cooking::KitchenHud";
    if (screen == "kitchen") return std::nullopt;
    if (screen == "pause") {
        parts.kitchen->ShowPauseMenu();
        run.RunFor(0.5);
        *owner = "Cooking::PauseMenu";
        return std::nullopt;
    }
    if (screen == "score") {
        parts.kitchen->ShowScoreScreen();
        run.RunFor(5.0);
        *owner = "Cooking::ScoreScreen";
        return std::nullopt;
    }
    return std::string("no such cooking screen: ") + screen;
}

}  // namespace Tests
