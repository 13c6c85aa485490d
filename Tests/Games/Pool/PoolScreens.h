#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Scene.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameMenu.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/Scenes/PoolScene.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The pool scene's views as a person sees them: "table" in play after the opening shot with the
// pocket values shown and the aim set for the next, "pause" over it, "themes" with the theme picker
// open over it, and "home", the screen a run by itself opens on, "black-ball" while the black ball
// turns the values and "won" with the win banner over the cleared table. Answers what went wrong,
// else nothing; `owner` names the view's class.
inline std::optional<std::string> OpenPoolScreen(FrameRunner& run, const std::string& screen,
                                                 std::string* owner) {
    Pool::PoolScene scene;
    run.LoadScene(Pool::GAME_SCENE,
                  [&](Engine::Scene&) { scene = Pool::BuildPoolScene({screen == "home"}); });
    Pool::PEGamePlay& play = *scene.table.gamePlay;
    auto ready = [&] { return play.ReadyForShot(); };
    if (!run.StepUntil(ready, 600)) return std::string("the first cue ball did not come in");
    *owner = "Pool::PoolSceneView";
    if (screen == "home") {
        *owner = "Pool::HomeManager";
        run.RunFor(0.5);
        return std::nullopt;
    }
    // A gentle opening shot to the side: the values come out and the aim turns back to the rack.
    scene.table.rotate->SetAngle(90);
    play.CueForce(3);
    if (!run.StepUntil(ready, 1200)) return std::string("the opening shot did not come to rest");
    run.RunFor(0.5);
    if (screen == "black-ball" || screen == "won") {
        // The next shot drops the black ball, or every ball.
        scene.table.rotate->SetAngle(90);
        play.CueForce(3);
        for (const auto& ball : scene.table.balls->InstantiateBalls())
            if (ball && (screen == "won" || ball->number() == 8))
                ball->transform()->SetPosition(
                    scene.table.pockets[static_cast<std::size_t>(ball->number()) % scene.table.pockets.size()]
                        ->transform()
                        ->position());
        if (screen == "won") {
            if (!run.StepUntil([&] { return play.gameOver(); }, 1200)) return std::string("the table was not cleared");
            *owner = "Pool::PEGamePlay";
            run.RunFor(0.8);
            return std::nullopt;
        }
        if (!run.StepUntil([&] { return scene.table.labels->isBola8Running(); }, 1200))
            return std::string("the black ball did not turn the values");
        *owner = "Pool::PEPocketLabels";
        run.RunFor(1.5);
        return std::nullopt;
    }
    if (screen == "pause") {
        scene.table.hud->OnMenu();
        *owner = "Pool::PEGameMenu";
        run.RunFor(0.5);
    }
    if (screen == "themes") {
        scene.menu->OnTheme();
        *owner = "Pool::PEThemeContent";
        run.RunFor(0.5);
    }
    return std::nullopt;
}

}  // namespace Tests
