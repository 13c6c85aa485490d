#pragma once

#include <any>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class MissionsContainer;

// "Missions": the missions it is given, shown after a level-up. Nothing is claimed here: the
// rows' buttons and the play-now button close it.
class MissionsPopup : public PopUp {
public:
    Engine::Ref<MissionsContainer> _missions;
    Engine::Ref<Engine::Button> _playNowButton;
    Engine::Ref<Engine::Text> _playNowButtonText;
    Engine::Ref<Engine::Text> _descriptionText;  // left as the template has it
    Engine::Ref<Engine::Text> _headingText;      // the layout's heading

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    // [Missions]; anything else is logged and shows nothing new.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnDisable() override;

    bool IsVisible() const { return m_isVisible; }

    static Engine::Template MakeTemplate();

private:
    bool m_isVisible = false;
};

}  // namespace VEDErire
