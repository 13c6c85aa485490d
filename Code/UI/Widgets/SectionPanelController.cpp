/*
 * Turns a click on either button into a section number, then shows that section's panel and hides
 * the other.
 */
#include "Code/UI/Widgets/SectionPanelController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

void SectionPanelController::Start() {
    if (Engine::Button* left = leftButton.Get())
        left->onClick.Add(this, &SectionPanelController::GoToSecction_0);
    if (Engine::Button* right = rightButton.Get())
        right->onClick.Add(this, &SectionPanelController::GoToSecction_1);
}

void SectionPanelController::GoToSecction_0() {
    Show(0);
}

void SectionPanelController::GoToSecction_1() {
    Show(1);
}

void SectionPanelController::Show(int section) {
    // Each panel is set on its own, so a missing one does not stop the other; the listener is told
    // last, when both are already switched.
    if (Engine::GameObject* left = leftPanel.Get()) left->SetActive(section == 0);
    if (Engine::GameObject* right = rightPanel.Get()) right->SetActive(section == 1);
    if (listener) listener->SectionChanged(section);
}

}  // namespace VEDErire
