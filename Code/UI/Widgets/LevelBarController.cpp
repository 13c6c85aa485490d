/*
 * Chooses between a bar's progress form and its top-level form by comparing a level with the
 * number of ranks, and finds the slider component on demand.
 */
#include "Code/UI/Widgets/LevelBarController.h"

#include "Code/UI/Utilities/ExpDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"

namespace VEDErire {

void LevelBarController::Init(int multi) {
    const int ranks = m_expDatabase ? m_expDatabase->NumLevels() : 0;
    // With 5 ranks, multi 5 is the top and 4 is not; without a table even 0 is.
    SetUpLevelBar(multi >= ranks);
}

void LevelBarController::SetUpLevelBar(bool maxLevelReached) {
    if (Engine::GameObject* top = m_maxLevelBar.Get()) top->SetActive(maxLevelReached);
    if (Engine::GameObject* marker = m_nextMulti.Get()) marker->SetActive(!maxLevelReached);
    if (Engine::GameObject* bar = m_slider.Get()) bar->SetActive(!maxLevelReached);
}

Engine::Slider* LevelBarController::Slider() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!m_sliderBar && m_slider) m_sliderBar = m_slider->GetComponent<Engine::Slider>();
    return m_sliderBar.Get();
}

}  // namespace VEDErire
