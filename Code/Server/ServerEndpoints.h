#pragma once

#include <string>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The back end's addresses in one environment.
struct ServerEnvironmentAddresses {
    std::string apiHost;    // the API gateway's secure address, "https://host[:port]", without a path
    std::string bucketUrl;  // the storage bucket's secure virtual-hosted address, ending with "/"

    ZUV_RECORD(ServerEnvironmentAddresses, apiHost, bucketUrl)
};

// The setting "ServerEndpoints": hosts per environment and the security-token text that the
// unsigned calls send. The operator's values live in the settings file, never in code.
struct ServerEndpoints {
    static constexpr const char* SETTINGS_NAME = "ServerEndpoints";

    ServerEnvironmentAddresses SAND_BOX;
    ServerEnvironmentAddresses PRODUCTION;
    ServerEnvironmentAddresses BETA;
    ServerEnvironmentAddresses DEVELOPMENT;
    std::string unsignedSecurityToken;

    // Reads Assets/Settings/ServerEndpoints.json with the local override.
    static ServerEndpoints Load() { return LoadSettingsRecord<ServerEndpoints>(SETTINGS_NAME); }

    // Null for a value outside the four environments.
    const ServerEnvironmentAddresses* For(ENVIRONMENT environment) const {
        switch (environment) {
            case ENVIRONMENT::SAND_BOX:
                return &SAND_BOX;
            case ENVIRONMENT::PRODUCTION:
                return &PRODUCTION;
            case ENVIRONMENT::BETA:
                return &BETA;
            case ENVIRONMENT::DEVELOPMENT:
                return &DEVELOPMENT;
        }
        return nullptr;
    }

    ZUV_RECORD(ServerEndpoints, SAND_BOX, PRODUCTION, BETA, DEVELOPMENT, unsignedSecurityToken)
};

}  // namespace VEDErire
