#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/IView.h"
#include "Code/UI/Core/IViewEvent.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Native/NativeEditBox.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace VEDErire {

// The base of every popup: a dialog the popups manager shows over the current view. It is made
// once per lobby scene into a hidden pool and shown by name (Type); each showing runs Init, and
// the opener's arguments arrive through Populate (possibly before Init when the popup waited).
class PopUp : public Engine::Behaviour, public IView, public ILocalizable, public ScreenReferences {
public:
    using KeyboardVisibilityHandler = Engine::NativeEditBox::KeyboardVisibilityHandler;
    using ReturnPressedHandler = Engine::NativeEditBox::ReturnPressedHandler;

    // IView
    void ClearListeners() override = 0;
    void Populate(const std::vector<std::any>& args) override = 0;
    // Raises OnClose, then forgets its listeners. Subclasses normally end with PopsManager::GoBack.
    void GoBack() override;
    int NetworkConnectionStatus() const override { return m_networkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) override { m_networkConnectionStatus = status; }
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override {}

    // ILocalizable
    void Localize() override = 0;

    // The first time: caches the platform's managers and listens for the platform UI being left;
    // every time: the language.
    virtual void Init();
    // Removes this screen's global keyboard handler, then adds this one.
    virtual void SubscribeKeyboardGlobalVisibility(KeyboardVisibilityHandler handler);
    // These act only when the field carries a native edit box.
    virtual void SubscribeTextFieldKeyboardVisibility(Engine::InputField* field,
                                                      KeyboardVisibilityHandler handler);
    virtual void SubscribeKeyboardReturnButton(Engine::InputField* field, ReturnPressedHandler handler);
    virtual void UnSubscribeKeyboardReturnButton(Engine::InputField* field);
    virtual void UnSubscribeKeyboardVisibility(Engine::InputField* field);

    void SetLanguage();
    // The platform UI was left: drops the handlers and the cached references.
    void UnSubscribe();
    void AnalyzeShow();
    void AnalyzeHide();
    void SetOwner(IView* owner) { m_owner = owner; }
    IView* Owner() const { return m_owner.Get(); }

    // The close event: raised by GoBack and by PopsManager::HidePopup when asked. Listeners added
    // while the popup still waits to be shown are kept.
    Engine::Event<>& OnClose() { return m_onClose; }

    void OnDestroy() override;
    // A popup never shown gets no OnDestroy: it lets go of the events here too.
    ~PopUp() override;

    // The popup's name, written by the popups manager when it builds the pool.
    std::string Type;
    Engine::Ref<Engine::Button> closeButton;
    // Raised with (Type, true) on showing and (Type, false) on closing; may be empty.
    std::shared_ptr<IViewEvent> PopupEvent;
    // Set by the alert dialogs for the popup to read when it closes; reset by the first Init.
    bool useForceClose = false;
    std::string playerLanguage;

protected:
    OwnerRef m_owner;

private:
    void StopListening();

    Engine::Event<> m_onClose;
    UnSubscribeListener m_unSubscribe;
    int m_networkConnectionStatus = 0;
    bool m_cached = false;
};

}  // namespace VEDErire
