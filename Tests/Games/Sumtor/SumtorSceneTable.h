/*
 * Builds the game's full scene for a test, waits until the first card is in the current slot, and
 * offers helpers to tap columns, find objects and read which clips were asked for. The constructor
 * replaces the shared platform and random source before the table is built, because the deal
 * already draws from them, and the destructor resets both. Since that state is shared, one table
 * must be gone before the next is made.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/Sumtor/SumtorTable.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The scene's table with its display and popups, dealt in the given play order (the unshuffled
// deck's without one), on a recording platform and a 1920 x 1080 screen. Stored preferences set
// before it is made are the player's.
class SumtorSceneTable {
public:
    explicit SumtorSceneTable(std::vector<PokerCard> playOrder = {}, Sumtor::SceneOptions options = {}) {
        Engine::Screen::SetResolution(1920, 1080);
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        if (!playOrder.empty()) draws = DrawsForPlayOrder(playOrder);
        // The shuffle's step i asks with min equal to i, so min selects the scripted draw;
        // answering min itself swaps a card with itself and leaves it in place. Requests are
        // logged before they are answered.
        Kits::VedErireAdapter::SetRandomSourceForTests([this](int32_t min, int32_t max) {
            bounds.emplace_back(min, max);
            return draws.empty() || min >= static_cast<int32_t>(draws.size()) ? min : draws[static_cast<std::size_t>(min)];
        });
        table = Sumtor::BuildTable(options);
        run.StepUntil([this] { return table.current->GetCard() != nullptr; }, 2000);
        Settle();
    }
    ~SumtorSceneTable() {
        // The random source captured this object, so it is reset here, while draws and bounds
        // still exist; members are destroyed only after this body.
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
    }

    void Settle() {
        run.StepUntil([this] { return !table.manager->IsAnyAnimationPlaying() && !table.board->AnyCardInMovement; }, 2000);
        run.Steps(2);
    }
    void Place(int column) {
        // The column is an index from 0 and is not checked here.
        table.columns[static_cast<std::size_t>(column)]->Tap();
        Settle();
    }
    // An object of the scene by name, hidden ones too.
    Engine::GameObject* Named(const std::string& name) const {
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (Engine::Transform* found = Find(root->transform(), name)) return found->gameObject();
        return nullptr;
    }
    // The clips a source was asked to play, in order.
    static std::vector<std::string> Played(const Engine::AudioSource* source) {
        // A null source gives an empty list, and calls other than the two kinds of play are
        // skipped.
        std::vector<std::string> clips;
        if (source)
            for (const Engine::AudioSource::Call& call : source->calls())
                if (call.what == "Play" || call.what == "PlayDelayed") clips.push_back(call.clip);
        return clips;
    }

    FrameRunner run;
    // Built on run, so run has to stay declared before it.
    UiDriver ui{run};
    std::shared_ptr<RecordingPlatform> platform;
    std::vector<int32_t> draws;
    std::vector<std::pair<int32_t, int32_t>> bounds;
    Sumtor::SceneTable table;

private:
    static Engine::Transform* Find(Engine::Transform* at, const std::string& name) {
        // The object itself is tested before its children, so of two objects with one name in a
        // branch the outer one is found.
        if (at->gameObject()->name() == name) return at;
        for (int i = 0; i < at->childCount(); ++i)
            if (Engine::Transform* found = Find(at->GetChild(i), name)) return found;
        return nullptr;
    }
};

}  // namespace Tests
