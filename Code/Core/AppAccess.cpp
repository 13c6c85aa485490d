/*
 * Gives screens short, null-tolerant access to the app's managers. Each function starts from the
 * ZUVManager instance and looks the part up again on each call, storing nothing, so a result
 * reflects the moment of the call and has to be checked for null before use.
 */
#include "Code/Core/AppAccess.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire::AppAccess {

ZUVManager* App() {
    return ZUVManager::Instance();
}

DataManager* Data() {
    ZUVManager* app = App();
    return app ? app->GetDataManager() : nullptr;
}

UIManager* Ui() {
    ZUVManager* app = App();
    return app ? app->GetUIManager() : nullptr;
}

AnalyticsConnector* Analytics() {
    ZUVManager* app = App();
    return app ? app->analytics() : nullptr;
}

bool IsNoPaymentsBuild() {
    ZUVManager* app = App();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    // Missing settings give false, so until the settings are there the build counts as one with
    // payments.
    return settings && settings->Value.BuildType == BUILD_TYPE::NoPayments;
}

Dispatcher* AppDispatcher() {
    ZUVManager* app = App();
    return app ? app->GetDispatcher() : nullptr;
}

PopsManager* Popups() {
    ZUVManager* app = App();
    return app ? app->PopsManager() : nullptr;
}

ViewsManager* Views() {
    // Goes through the UI manager, so it is null if either the app or its UI manager is missing.
    UIManager* ui = Ui();
    return ui ? ui->viewManager() : nullptr;
}

LocalizationManager* Texts() {
    ZUVManager* app = App();
    return app ? app->GetLocalizationManager() : nullptr;
}

std::string Localized(const std::string& key, bool upper) {
    LocalizationManager* texts = Texts();
    return texts ? texts->GetLocalizedText(key, upper) : std::string();
}

std::string InLanguage(const std::vector<Localization>& texts) {
    LocalizationManager* localization = Texts();
    // The choice among the texts is left to the localization manager's chooser; an empty result
    // can mean that there is no manager.
    return localization ? localization->OutsideChooser().Get(texts) : std::string();
}

}  // namespace VEDErire::AppAccess
