/*
 * Wraps screen templates so that a screen is built together with its explanation sections. With
 * returns a template whose builder runs the screen's own builder and then adds the sections to the
 * same root object. The screen's hook members receive callbacks that start the sections, so the
 * screen decides when an explanation begins. The callbacks hold references, not bare pointers, and
 * skip a section that is gone or about to be destroyed.
 */
#include "Code/Tutorial/Screens/ScreenTutorials.h"

#include "Code/Account/RegisterView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Tutorial/Screens/TutorialSections.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire::ScreenTutorials {
namespace {

template <typename Section>
Section* AddSection(Engine::GameObject& screen) {
    return screen.AddComponent<Section>();
}

// Run one section's Initialize while it is still on its screen.
template <typename Section>
auto Starter(Section* section) {
    // A section may already be marked for destruction while the reference still finds it, so both
    // are tested before the start.
    return [ref = Engine::Ref<Section>(section)] {
        if (Section* live = ref.Get(); live && !live->IsDestroyRequested()) live->Initialize();
    };
}

// Only one league explanation runs: the money league's in a build with payments, else the practice
// league's. The other finishes at once after it, so both flags end set.
void StartLeagueTutorials(Engine::Ref<TutorialLeagueFake> fake, Engine::Ref<TutorialLeagueReal> real) {
    DataManager* data = AppAccess::Data();
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    // Without local data the seen flags cannot be read, so neither explanation starts.
    if (!local) return;
    const bool fakeFirst = AppAccess::IsNoPaymentsBuild();
    auto seen = [local](bool isFake) {
        return isFake ? local->GetLeagueFakeTutorialHasBeenSeen() : local->GetLeagueRealTutorialHasBeenSeen();
    };
    auto initialize = [&](bool isFake) {
        // The cast gives both branches a common base type; the conditional operator cannot find
        // one for two sibling classes.
        ScreenTutorialSection* section = isFake ? static_cast<ScreenTutorialSection*>(fake.Get()) : real.Get();
        if (section && !section->IsDestroyRequested()) section->Initialize();
    };
    initialize(fakeFirst);
    // Read after the first Initialize, so a flag set during that call counts. In a build with
    // payments the money league goes first, and the practice league's section is started only if
    // the money flag is set.
    if (!seen(fakeFirst)) return;
    initialize(!fakeFirst);
}

void AddTutorials(const std::string& viewType, Engine::GameObject& root) {
    if (viewType == ViewTypes::LAYOUT_GAMES) {
        // The hooks live on the screen's component, so without it no section is added. The same
        // holds for the other branches.
        auto* games = root.GetComponent<LayoutGames>();
        if (!games) return;
        games->_historyTutorial = Starter(AddSection<TutorialHistory>(root));
        games->_replayTutorial = Starter(AddSection<TutorialReplay>(root));
    } else if (viewType == ViewTypes::LAYOUT_PLAY) {
        auto* play = root.GetComponent<LayoutPlay>();
        if (!play) return;
        play->_tutorialPlay = Starter(AddSection<TutorialPlay>(root));
        play->_tutorialRegisterReward = Starter(AddSection<TutorialRegisterReward>(root));
    } else if (viewType == ViewTypes::LAYOUT_LEAGUE) {
        auto* league = root.GetComponent<LayoutLeague>();
        if (!league) return;
        Engine::Ref<TutorialLeagueFake> fake = AddSection<TutorialLeagueFake>(root);
        Engine::Ref<TutorialLeagueReal> real = AddSection<TutorialLeagueReal>(root);
        // Captured by value, as the hook runs long after this function has returned.
        league->_leagueTutorial = [fake, real] { StartLeagueTutorials(fake, real); };
    } else if (viewType == ViewTypes::REGISTER) {
        auto* view = root.GetComponent<RegisterView>();
        if (!view) return;
        view->_registerTutorial = Starter(AddSection<TutorialRegister>(root));
    }
}

}  // namespace

Engine::Template With(const std::string& viewType, Engine::Template screen) {
    if (viewType != ViewTypes::LAYOUT_GAMES && viewType != ViewTypes::LAYOUT_PLAY &&
        viewType != ViewTypes::LAYOUT_LEAGUE && viewType != ViewTypes::REGISTER)
        return screen;
    return Engine::Template(
        screen.name(),
        [viewType, build = screen.builder()](Engine::GameObject& root) {
            // The screen's own builder goes first: AddTutorials looks for the component it puts on
            // the root and would otherwise find none.
            if (build) build(root);
            AddTutorials(viewType, root);
        },
        screen.rect());
}

}  // namespace VEDErire::ScreenTutorials
