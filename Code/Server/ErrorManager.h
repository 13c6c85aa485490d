#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Code/Server/ErrorDatabase.h"
#include "Code/Server/ErrorTranslator.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class LocalizationManager;

// A failed call's text turned into a message in the player's language.
struct FullLocalizedError {
    std::string ErrorDescription;  // the localized message
    std::string ExtraInfo;         // the raw text it was made from, or the extra text given with a code

    bool operator==(const FullLocalizedError&) const = default;
};

// Translates failures and announces them on the one app-wide error event.
class ErrorManager {
public:
    static constexpr const char* GENERAL_ERROR_KEY = "#ERROR_GENERAL";
    static constexpr const char* NO_NETWORK_CONNECTION = "no_network_connection";
    // App codes the rest of the system compares with.
    static constexpr const char* NEED_UPDATE_CODE = "400";
    static constexpr const char* MULTIPLE_PLATFORMS_CODE = "411";
    static constexpr const char* RESTRICTED_TERRITORY_CODE = "413";
    static constexpr const char* RESTRICTED_LOCATION_CODE = "419";

    using OnServerCallError = std::function<void(const FullLocalizedError&)>;
    static inline Engine::Event<const FullLocalizedError&> OnServerError;

    // The back end's error JSON.
    struct ServerMessage {
        std::vector<Localization> message;
        std::string code;

        ZUV_RECORD(ServerMessage, message, code)
    };

    // The localization manager is the app manager's; without one (tests, tools) the manager
    // keeps a stand-in of its own.
    ErrorManager(ErrorDatabase db, ErrorTranslator translator, LocalizationManager* localization = nullptr);
    ~ErrorManager();
    ErrorManager(const ErrorManager&) = delete;
    ErrorManager& operator=(const ErrorManager&) = delete;

    FullLocalizedError GetError(const std::string& errorText) const;
    FullLocalizedError GetErrorByCode(const std::string& code, const std::string& extraInfo) const;
    std::string GetErrorCode(const std::string& errorText) const;
    // Announces the error, then releases one request of the loading indicator.
    void ReleaseError(const FullLocalizedError& error) const;
    // Shows the back end's own localized message in the lobby's alert (outside the lobby only a
    // log line), then releases one loading request.
    void ShowLocalizedServerError(const std::string& errorText) const;

    ErrorDatabase database;
    ErrorTranslator errorTranslator;
    LocalizationManager* localization = nullptr;

private:
    std::unique_ptr<LocalizationManager> m_ownLocalization;
};

}  // namespace VEDErire
