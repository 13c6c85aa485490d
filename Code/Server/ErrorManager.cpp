#include "Code/Server/ErrorManager.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

ErrorManager::ErrorManager(ErrorDatabase db, ErrorTranslator translator,
                           LocalizationManager* localizationManager)
    : database(std::move(db)), errorTranslator(std::move(translator)), localization(localizationManager) {
    if (!localization) {
        m_ownLocalization = std::make_unique<LocalizationManager>();
        localization = m_ownLocalization.get();
    }
}

ErrorManager::~ErrorManager() = default;

FullLocalizedError ErrorManager::GetError(const std::string& errorText) const {
    std::string code = GetErrorCode(errorText);
    Engine::Debug::Log("ERROR CODE:" + code);
    return GetErrorByCode(code, errorText);
}

FullLocalizedError ErrorManager::GetErrorByCode(const std::string& code, const std::string& extraInfo) const {
    std::string key = database.GetDescription(code);
    if (key.empty()) key = GENERAL_ERROR_KEY;
    return FullLocalizedError{localization->GetLocalizedText(key, false), extraInfo};
}

std::string ErrorManager::GetErrorCode(const std::string& errorText) const {
    return errorTranslator.GetErrorCode(errorText);
}

void ErrorManager::ReleaseError(const FullLocalizedError& error) const {
    if (!OnServerError.Empty()) OnServerError.Invoke(error);
    UIEvents::Trigger_HideLoading(false);
}

void ErrorManager::ShowLocalizedServerError(const std::string& errorText) const {
    ServerMessage serverMessage;
    if (!Engine::Json::FromJsonOverwrite(errorText, serverMessage))
        Engine::Debug::LogWarning("ErrorManager: the server's error is not its error JSON; showing no text");
    std::string text = localization->OutsideChooser().Get(serverMessage.message);
    ZUVManager* app = ZUVManager::Instance();
    if (PopsManager* pops = app ? app->PopsManager() : nullptr)
        pops->ShowAlertPopupLocalized(localization->GetLocalizedText("#WARNING", true), text, "#ACCEPT",
                                      true);
    else
        Log::Show("ErrorManager: no lobby UI; the server's message is not shown", Log::LogType::WARNING);
    UIEvents::Trigger_HideLoading(false);
}

}  // namespace VEDErire
