#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Server/ServerBankCallsJson.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

class BonusCashAnimationController;

// The popup "Bonus Code": the player types a code and the server redeems it as a friend's code
// (bonus on the next deposit), a bonus code (credited at once, with flying coins) or a promo code.
class BonusCashPopup : public PopUp {
public:
    using RedeemCodeDataResult = ServerBankCallsJson::RedeemCodeDataResult;

    // The dialog with its field, its error line and a hidden coins animation.
    static Engine::Template PlaceholderTemplate();
    // The error key for the server's refusal code.
    static const char* ErrorKeyFor(const std::string& typeError);

    Engine::Ref<Engine::Text> _inputPlaceholder;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _errorText;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::InputField> _codeInput;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Text> _quantityText;
    std::optional<Engine::Sprite> _textError;
    std::optional<Engine::Sprite> _textNormal;
    Engine::Ref<Engine::Image> _inputBackground;
    Engine::Ref<BonusCashAnimationController> _cashAnimationController;

    // Set by whoever opens the popup.
    std::function<void(const RedeemCodeDataResult&)> OnEnteredCode;
    std::function<void(bool)> OnEnteredCodeError;

    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void GoAccept();
    void SetError(const std::string& text);
    void ChangeViewElementsVisibility(bool status);
    void ClosePopup() { GoBack(); }
    bool IsRedeeming() const { return _redeeming; }

    // The server's answer to a redemption.
    void OnRedeemCodeSent(bool success, const std::optional<RedeemCodeDataResult>& result,
                          const std::string& typeError);

    void OnDisable() override;

private:
    bool _redeeming = false;
    UnSubscribeListener m_unSubscribeListener;
};

}  // namespace VEDErire
