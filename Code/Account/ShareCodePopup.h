#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The popup "Share Code": the player's share code with a share and a copy button. Nothing in the
// lobby opens it yet.
class ShareCodePopup : public PopUp {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Button> _shareCode;
    Engine::Ref<Engine::Text> _codeText;
    Engine::Ref<Engine::Text> _shareText;
    Engine::Ref<Engine::Button> _copyCode;
    Engine::Ref<Engine::Text> _copyText;
    std::string _code;

    static Engine::Template PlaceholderTemplate();

    void Populate(const std::vector<std::any>&) override;
    void GoBack() override;
    void ClearListeners() override;
    void Localize() override;
    void OnDestroy() override;

    void Share();
    void Copy();
};

}  // namespace VEDErire
