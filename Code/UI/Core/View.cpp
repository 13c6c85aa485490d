#include "Code/UI/Core/View.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ErrorTranslator.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenLanguage.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"

namespace VEDErire {
namespace {

Engine::NativeEditBox* EditBoxOf(Engine::InputField* field) {
    return field ? field->GetComponent<Engine::NativeEditBox>() : nullptr;
}

LayoutBackground* BackgroundOf(UIManager* ui) {
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetLayoutBackground() : nullptr;
}

}  // namespace

void View::AnalyzeShow() {
    if (ViewEvent) ViewEvent->Trigger(Type, true);
}

void View::AnalyzeHide() {
    if (ViewEvent) ViewEvent->Trigger(Type, false);
}

void View::Init() {
    if (!m_cached) {
        m_cached = true;
        if (!m_subscribed) {
            EventsManager::OnUnSubscribe.Add(this, &View::UnSuscribe);
            m_subscribed = true;
        }
        zUVManager = ZUVManager::Instance();
        if (zUVManager) {
            uiManager = zUVManager->GetUIManager();
            localizationManager = zUVManager->GetLocalizationManager();
            errorManger = zUVManager->GetErrorManager();
            validator = zUVManager->GetValidator();
            dispatcher = zUVManager->GetDispatcher();
            dataManager = zUVManager->GetDataManager();
        }
        if (uiManager) {
            viewsManager = uiManager->viewManager();
            popupsManager = uiManager->popsManager();
        }
    }
    SetLanguage();
}

void View::SetExtendTopNavigationBar(bool enabled, Engine::Color color) {
    if (LayoutBackground* background = BackgroundOf(uiManager))
        background->ActivateExtendTopNavigationBar(enabled, color);
}

void View::SetExtendBottomNavigationBar(bool enabled, Engine::Color color) {
    if (LayoutBackground* background = BackgroundOf(uiManager))
        background->ActivateExtendBottomNavigationBar(enabled, color);
}

void View::SubscribeKeyboardGlobalVisibility(KeyboardVisibilityHandler handler) {
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(this);
    Engine::NativeEditBox::AddGlobalKeyboardVisibilityChanged(this, std::move(handler));
}

void View::SubscribeTextFieldKeyboardVisibility(Engine::InputField* field,
                                                KeyboardVisibilityHandler handler) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->SetKeyboardVisibilityChanged(std::move(handler));
}

void View::SubscribeKeyboardReturnButton(Engine::InputField* field, ReturnPressedHandler handler) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->SetReturnPressed(std::move(handler));
}

void View::UnSubscribeKeyboardReturnButton(Engine::InputField* field) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->RemoveReturnPressed();
}

void View::UnSubscribeKeyboardVisibility(Engine::InputField* field) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->RemoveKeyboardVisibilityChanged();
}

void View::SetLanguage() {
    playerLanguage = ScreenLanguage(dataManager);
}

void View::UnSuscribe() {
    StopListening();
    dataManager = nullptr;
    playerLanguage.clear();
    zUVManager = nullptr;
    uiManager = nullptr;
    viewsManager = nullptr;
    localizationManager = nullptr;
    errorManger = nullptr;
    popupsManager = nullptr;
    m_cached = false;
}

void View::DefaultExtensionsBanners() {
    LayoutBackground* background = BackgroundOf(uiManager);
    if (!background) return;
    SetExtendTopNavigationBar(true, background->defaultTopColor);
    SetExtendBottomNavigationBar(false, background->defaultBottomColor);
}

void View::OpenError(const FullLocalizedError& error) {
    if (!popupsManager) return;
    auto text = [this](const char* key, bool upper) {
        return localizationManager ? localizationManager->GetLocalizedText(key, upper) : std::string(key);
    };
    const std::string description =
        error.ErrorDescription.empty() ? text("#ERROR_GENERAL", false) : error.ErrorDescription;
    popupsManager->ShowAlertPopupLocalized(text("#ERROR", true), description, PopsManager::ACCEPT, false);
}

bool View::IsUpdateAppRequiredError(const FullLocalizedError& error) const {
    ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
    const ErrorTranslator* translator = app ? app->GetErrorTranslator() : nullptr;
    return translator && translator->GetErrorCode(error.ExtraInfo) == "400";
}

void View::CanvelView() {
    populateInfo.clear();
    if (viewsManager) viewsManager->AcceptError();
}

void View::CheckIfComeFromSideMenu(SideMenuManager::Type sideMenuToReopen) {
    DataManager* data = DataManagerProperty();
    if (!data || !data->ComeFromSideMenu) return;
    data->ComeFromSideMenu = false;
    if (SideMenuManager* menus = uiManager ? uiManager->sideMenuManager() : nullptr)
        menus->OpenSideMenu(sideMenuToReopen, true);
}

void View::CheckIfComeFromResultView() {
    DataManager* data = DataManagerProperty();
    if (!data || !viewsManager) return;
    const char* back = nullptr;
    if (data->ComeMatchResultView) {
        data->ComeMatchResultView = false;
        back = ViewTypes::MATCH_RESULT;
    } else if (data->ComeTournamentResultView) {
        data->ComeTournamentResultView = false;
        back = ViewTypes::TOURNAMENT_RESULT;
    }
    if (!back) return;
    viewsManager->OpenView(back, true, true);
    if (View* opened = viewsManager->Current()) {
        const std::vector<std::any> kept = opened->populateInfo;
        opened->Populate(kept);
    }
}

DataManager* View::DataManagerProperty() {
    if (!m_dataManager)
        if (ZUVManager* app = ZUVManager::Instance()) m_dataManager = app->GetDataManager();
    return m_dataManager;
}

void View::OnDestroy() {
    StopListening();
}

View::~View() {
    StopListening();
}

void View::StopListening() {
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(this);
    if (!m_subscribed) return;
    EventsManager::OnUnSubscribe.Remove(this, &View::UnSuscribe);
    m_subscribed = false;
}

}  // namespace VEDErire
