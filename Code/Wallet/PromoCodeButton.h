#pragma once

#include "Code/Server/ServerBankCallsJson.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// The entry to the code popup "Bonus Code", in the deposit section and, in the build without
// payments, in its own section. A friend's code entered shows a tick and its own caption.
class PromoCodeButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _codePromoText;
    Engine::Ref<Engine::Button> _promoCodeButton;
    Engine::Ref<Engine::GameObject> _tic_icon;

    void SetUp();
    // A guest is asked to register; anyone else gets "Bonus Code".
    void GoToPromoCode();
    void ChangeCodeButtonText(const ServerBankCallsJson::RedeemCodeDataResult& result);
    void ChangeCodeButtonTextError(bool error);
};

}  // namespace VEDErire
