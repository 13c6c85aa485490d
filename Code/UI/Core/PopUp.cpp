#include "Code/UI/Core/PopUp.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/ScreenLanguage.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"

namespace VEDErire {
namespace {

Engine::NativeEditBox* EditBoxOf(Engine::InputField* field) {
    return field ? field->GetComponent<Engine::NativeEditBox>() : nullptr;
}

}  // namespace

void PopUp::GoBack() {
    m_onClose.Invoke();
    m_onClose.Clear();
}

void PopUp::Init() {
    if (m_cached) {
        SetLanguage();
        return;
    }
    m_cached = true;
    if (!m_subscribed) {
        EventsManager::OnUnSubscribe.Add(this, &PopUp::UnSubscribe);
        m_subscribed = true;
    }
    zUVManager = ZUVManager::Instance();
    if (zUVManager) {
        uiManager = zUVManager->GetUIManager();
        localizationManager = zUVManager->GetLocalizationManager();
        dataManager = zUVManager->GetDataManager();
        errorManger = zUVManager->GetErrorManager();
        dispatcher = zUVManager->GetDispatcher();
    }
    if (uiManager) {
        viewsManager = uiManager->viewManager();
        popupsManager = uiManager->popsManager();
    }
    SetLanguage();
    useForceClose = false;
}

void PopUp::SubscribeKeyboardGlobalVisibility(KeyboardVisibilityHandler handler) {
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(this);
    Engine::NativeEditBox::AddGlobalKeyboardVisibilityChanged(this, std::move(handler));
}

void PopUp::SubscribeTextFieldKeyboardVisibility(Engine::InputField* field,
                                                 KeyboardVisibilityHandler handler) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->SetKeyboardVisibilityChanged(std::move(handler));
}

void PopUp::SubscribeKeyboardReturnButton(Engine::InputField* field, ReturnPressedHandler handler) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) {
        box->RemoveReturnPressed();
        box->SetReturnPressed(std::move(handler));
    }
}

void PopUp::UnSubscribeKeyboardReturnButton(Engine::InputField* field) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->RemoveReturnPressed();
}

void PopUp::UnSubscribeKeyboardVisibility(Engine::InputField* field) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->RemoveKeyboardVisibilityChanged();
}

void PopUp::SetLanguage() {
    playerLanguage = ScreenLanguage(dataManager);
}

void PopUp::UnSubscribe() {
    StopListening();
    playerLanguage.clear();
    zUVManager = nullptr;
    uiManager = nullptr;
    viewsManager = nullptr;
    localizationManager = nullptr;
    dataManager = nullptr;
    errorManger = nullptr;
    popupsManager = nullptr;
    dispatcher = nullptr;
    m_cached = false;
}

void PopUp::AnalyzeShow() {
    if (PopupEvent) PopupEvent->Trigger(Type, true);
}

void PopUp::AnalyzeHide() {
    if (PopupEvent) PopupEvent->Trigger(Type, false);
}

void PopUp::OnDestroy() {
    StopListening();
}

PopUp::~PopUp() {
    StopListening();
}

void PopUp::StopListening() {
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(this);
    if (!m_subscribed) return;
    EventsManager::OnUnSubscribe.Remove(this, &PopUp::UnSubscribe);
    m_subscribed = false;
}

}  // namespace VEDErire
