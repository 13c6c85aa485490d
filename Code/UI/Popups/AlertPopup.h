#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The stock alert ("Alert"): a title, a text and one button. Populated with [title, text,
// caption (optional)], texts ready to show. Either button raises UIEvents::OnAlertOk and runs the
// close list once; a force-closable alert also forgets the popup history.
class AlertPopup : public PopUp {
public:
    static constexpr const char* ACCEPT = "#ACCEPT";
    static constexpr const char* WARNING = "#WARNING";

    // The caption "#ACCEPT" and the title "#WARNING" until populated; both buttons go back.
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;

    // One more listener on the button, beside going back.
    void SetConfirmButtonEvent(std::function<void()> action);

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _confirmButtonText;
    Engine::Ref<Engine::Button> _confirmButton;

protected:
    std::string Localized(const std::string& key, bool toUpper) const;
    static void SetLabel(Engine::Text* label, const std::string& text);
};

}  // namespace VEDErire
