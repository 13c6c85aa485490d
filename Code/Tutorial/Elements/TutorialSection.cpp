/*
 * Drives the character bubble and the pulse of one bottom-bar icon on behalf of the tutorial
 * sections. Bubble calls go to a controller that is looked up on first use and then kept in a
 * reference. The pulse is a looping tween, and its target is remembered beside it so that the
 * scale can be put back later. One pulse is tracked at a time: starting another first ends the one
 * before, and destroying the section ends whatever still runs.
 */
#include "Code/Tutorial/Elements/TutorialSection.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

CharacterStepController* TutorialSection::Characters() {
    // The lookup is repeated as long as the reference is empty, and the result can still be null,
    // so callers check it.
    if (!_characterStepController)
        if (TutorialElements* elements = TutorialElements::Get())
            _characterStepController = elements->characterSteps;
    return _characterStepController.Get();
}

void TutorialSection::ShowCharacterStep(const std::string& characterStepID, Engine::RectTransform* maskTarget,
                                        Action nextActionCallback, Action buttonAction1, Action buttonAction2,
                                        bool showTargetAboveAll, bool useSizeDeltaMask) {
    if (CharacterStepController* characters = Characters())
        characters->ShowCharacterStep(characterStepID, maskTarget, std::move(nextActionCallback),
                                      std::move(buttonAction1), std::move(buttonAction2), showTargetAboveAll,
                                      useSizeDeltaMask);
}

void TutorialSection::HideCharacterStep() {
    // Reads the reference directly instead of calling Characters(), so hiding does not look up the
    // tutorial elements just to close a bubble.
    if (CharacterStepController* characters = _characterStepController.Get()) characters->HideCharacterStep();
}

NavigationBarItem* TutorialSection::NavigationItem(const std::string& layoutType) {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    LayoutManager* layouts = ui ? ui->layoutManager() : nullptr;
    LayoutNavigator* bar = layouts ? layouts->GetNavigator() : nullptr;
    return bar ? bar->GetNavigationItem(layoutType) : nullptr;
}

void TutorialSection::StartNavigationIconAnimation(const std::string& layoutType) {
    // Puts the icon back at scale 1 first, so a restart in mid-pulse does not take a half-grown
    // size as its starting point.
    StopNavigationIconAnimation(layoutType);
    NavigationBarItem* item = NavigationItem(layoutType);
    Engine::RectTransform* icon = item ? (item->icon ? item->icon.Get() : item->IconPanel()) : nullptr;
    if (!icon) return;
    m_pulsedIcon = icon;
    _bottomBarIconAnimation =
        Engine::Tween::Scale(icon, ICON_PULSE_SCALE, ICON_PULSE_TIME).SetLoops(-1, Engine::LoopType::Yoyo);
}

void TutorialSection::StopNavigationIconAnimation(const std::string& layoutType) {
    // The tween has to be dead before the scale is written, or its next update would overwrite the
    // reset.
    if (_bottomBarIconAnimation.IsActive()) _bottomBarIconAnimation.Kill();
    _bottomBarIconAnimation = {};
    if (Engine::RectTransform* icon = m_pulsedIcon.Get()) icon->SetLocalScale(Engine::Vector3::One());
    m_pulsedIcon = nullptr;
    // The named page's icon is reset too, even when another one was pulsing. An empty name skips
    // this lookup, which is what OnDestroy relies on.
    if (NavigationBarItem* item = layoutType.empty() ? nullptr : NavigationItem(layoutType))
        if (Engine::RectTransform* icon = item->icon ? item->icon.Get() : item->IconPanel())
            icon->SetLocalScale(Engine::Vector3::One());
}

void TutorialSection::OnDestroy() {
    StopNavigationIconAnimation("");
}

}  // namespace VEDErire
