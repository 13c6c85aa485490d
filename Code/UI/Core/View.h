#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/IView.h"
#include "Code/UI/Core/IViewEvent.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Native/NativeEditBox.h"

namespace Engine {
class InputField;
}

namespace VEDErire {

class DataManager;
struct FullLocalizedError;

// The base of every full-screen view of the lobby: the five pages of the bottom bar and the screens
// opened over them. A view is made once per lobby scene into a hidden pool and shown by name
// (Type); opened as new it runs Init, re-entered from the history it runs FastInit, and the
// opener's arguments arrive through Populate.
class View : public Engine::Behaviour, public IView, public ILocalizable, public ScreenReferences {
public:
    using KeyboardVisibilityHandler = Engine::NativeEditBox::KeyboardVisibilityHandler;
    using ReturnPressedHandler = Engine::NativeEditBox::ReturnPressedHandler;

    // IView
    void ClearListeners() override = 0;
    void Populate(const std::vector<std::any>& args) override = 0;
    // The view's own back button.
    void GoBack() override = 0;
    int NetworkConnectionStatus() const override { return m_networkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) override { m_networkConnectionStatus = status; }
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override {}

    // ILocalizable
    void Localize() override = 0;

    virtual void AnalyzeShow();
    virtual void AnalyzeHide();
    // The first time: listens for the platform UI being left and caches the platform's managers;
    // every time: the language. Subclasses call it first.
    virtual void Init();
    // The background's top and bottom bands, shown in a colour or hidden.
    virtual void SetExtendTopNavigationBar(bool enabled, Engine::Color color);
    virtual void SetExtendBottomNavigationBar(bool enabled, Engine::Color color);
    // Re-entry of a view that is not new.
    virtual void FastInit() = 0;
    // The name of a view the views manager has just hidden (views that need it listen to
    // UIEvents::OnViewHidden).
    virtual void Hidden(const std::string& type) = 0;
    virtual void SubscribeKeyboardGlobalVisibility(KeyboardVisibilityHandler handler);
    virtual void SubscribeTextFieldKeyboardVisibility(Engine::InputField* field,
                                                      KeyboardVisibilityHandler handler);
    virtual void SubscribeKeyboardReturnButton(Engine::InputField* field, ReturnPressedHandler handler);
    virtual void UnSubscribeKeyboardReturnButton(Engine::InputField* field);
    virtual void UnSubscribeKeyboardVisibility(Engine::InputField* field);

    void SetLanguage();
    // The platform UI was left: drops the handlers and the cached references.
    void UnSuscribe();
    // Top band on in the background's default colour, bottom band off.
    void DefaultExtensionsBanners();
    void ResetPopulateInfo() { populateInfo.clear(); }
    void SetOwner(IView* owner) { m_owner = owner; }
    IView* Owner() const { return m_owner.Get(); }
    // The alert with the error's text, or the general error text when it has none.
    void OpenError(const FullLocalizedError& error);
    // The error asks for an update of the app (code "400").
    bool IsUpdateAppRequiredError(const FullLocalizedError& error) const;
    // Gives up on this view after an error.
    void CanvelView();
    // Views opened from a side menu call it when they go back.
    void CheckIfComeFromSideMenu(SideMenuManager::Type sideMenuToReopen);
    // A profile opened from a result view goes back to that view, populated as it was.
    void CheckIfComeFromResultView();
    DataManager* DataManagerProperty();

    void OnDestroy() override;
    ~View() override;

    // The view's name, written by the views manager when it builds the pool.
    std::string Type;
    std::string playerLanguage;
    bool exitWithError = false;
    // The argument list of the last Populate, kept by subclasses.
    std::vector<std::any> populateInfo;
    // Raised with (Type, true) on opening and (Type, false) on closing; may be empty.
    std::shared_ptr<IViewEvent> ViewEvent;

protected:
    OwnerRef m_owner;

private:
    friend class ViewsManager;
    void StopListening();

    DataManager* m_dataManager = nullptr;
    UnSubscribeListener m_unSubscribe;
    int m_networkConnectionStatus = 0;
    bool m_cached = false;
};

}  // namespace VEDErire
