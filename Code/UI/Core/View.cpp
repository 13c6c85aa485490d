/*
 * Shared behaviour of the lobby's views, built around one cycle: the first Init starts listening
 * and caches the managers, UnSuscribe drops them, and the next Init then takes them afresh.
 * Between the two, helpers pass requests on to the keyboard, the background, the popups and the
 * views manager. Returning to a previous screen relies on flags in the shared DataManager, which
 * are cleared as they are used.
 */
#include "Code/UI/Core/View.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ErrorTranslator.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenKeyboard.h"
#include "Code/UI/Core/ScreenLanguage.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutBackground.h"

namespace VEDErire {
namespace {

// Null without a UI manager, and also before UIManager::Init has made the layout manager, so
// callers must check.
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
        // The handler captures this, so it must be stopped before the view dies; see
        // StopListening.
        m_unSubscribe.Listen([this] { UnSuscribe(); });
        TakeReferences();
    }
    // Runs on every Init, after TakeReferences, because it reads the cached dataManager.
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
    // Registered under this view, which is how StopListening can remove it. Handlers registered
    // under a field are not removed there and need their own unsubscribe call.
    ScreenKeyboard::SubscribeGlobalVisibility(this, std::move(handler));
}

void View::SubscribeTextFieldKeyboardVisibility(Engine::InputField* field,
                                                KeyboardVisibilityHandler handler) {
    ScreenKeyboard::SubscribeFieldVisibility(field, std::move(handler));
}

// A view sets the new return handler over the old one.
void View::SubscribeKeyboardReturnButton(Engine::InputField* field, ReturnPressedHandler handler) {
    ScreenKeyboard::SubscribeReturnButton(field, std::move(handler), false);
}

void View::UnSubscribeKeyboardReturnButton(Engine::InputField* field) {
    ScreenKeyboard::UnSubscribeReturnButton(field);
}

void View::UnSubscribeKeyboardVisibility(Engine::InputField* field) {
    ScreenKeyboard::UnSubscribeFieldVisibility(field);
}

void View::SetLanguage() {
    playerLanguage = ScreenLanguage(dataManager);
}

void View::UnSuscribe() {
    StopListening();
    // A view has always kept its validator and dispatcher past the platform UI being left.
    Validator* keptValidator = validator;
    // Both pointers must be copied before ClearReferences and put back after it.
    Dispatcher* keptDispatcher = dispatcher;
    ClearReferences();
    validator = keptValidator;
    dispatcher = keptDispatcher;
    playerLanguage.clear();
    // Makes the next Init listen and take the references again.
    m_cached = false;
}

void View::DefaultExtensionsBanners() {
    LayoutBackground* background = BackgroundOf(uiManager);
    // The default colours are read from the background, so there is nothing to set without one.
    if (!background) return;
    SetExtendTopNavigationBar(true, background->defaultTopColor);
    SetExtendBottomNavigationBar(false, background->defaultBottomColor);
}

void View::OpenError(const FullLocalizedError& error) {
    if (!popupsManager) return;
    auto text = [this](const char* key, bool upper) {
        // Without a localization manager the key itself is shown, so an error with no description
        // reads "#ERROR" over "#ERROR_GENERAL".
        return localizationManager ? localizationManager->GetLocalizedText(key, upper) : std::string(key);
    };
    const std::string description =
        error.ErrorDescription.empty() ? text("#ERROR_GENERAL", false) : error.ErrorDescription;
    popupsManager->ShowAlertPopupLocalized(text("#ERROR", true), description, PopsManager::ACCEPT, false);
}

// The code is looked up from ExtraInfo, not from the description, and compared as text. False when
// there is no app manager or translator.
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
    // Cleared before the menu opens, so one visit reopens it at most once; it is used up even if
    // there is no side menu manager.
    data->ComeFromSideMenu = false;
    if (SideMenuManager* menus = uiManager ? uiManager->sideMenuManager() : nullptr)
        menus->OpenSideMenu(sideMenuToReopen, true);
}

// Handles one flag per call, the match result first. With both set, the first call opens
// MATCH_RESULT and leaves the tournament flag for a second call, which opens TOURNAMENT_RESULT.
// Without a views manager both flags stay set.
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
        // A copy, because Populate may rewrite populateInfo while it is still reading its
        // arguments.
        const std::vector<std::any> kept = opened->populateInfo;
        opened->Populate(kept);
    }
}

// Separate from the cached dataManager, so it works before Init. A failed lookup is tried again on
// the next call; a found manager is kept, even through UnSuscribe.
DataManager* View::DataManagerProperty() {
    if (!m_dataManager)
        if (ZUVManager* app = ZUVManager::Instance()) m_dataManager = app->GetDataManager();
    return m_dataManager;
}

void View::OnDestroy() {
    StopListening();
}

// Repeats the cleanup for a view destroyed without OnDestroy, since the handlers would otherwise
// point to a dead view.
View::~View() {
    StopListening();
}

// Reached from UnSuscribe, OnDestroy and the destructor, so it has to tolerate running more than
// once.
void View::StopListening() {
    ScreenKeyboard::UnSubscribeGlobalVisibility(this);
    m_unSubscribe.Stop();
}

}  // namespace VEDErire
