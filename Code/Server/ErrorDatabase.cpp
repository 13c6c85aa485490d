#include "Code/Server/ErrorDatabase.h"

#include "Code/Core/VedErireSettings.h"

namespace VEDErire {

std::string ErrorDatabase::GetDescription(const std::string& code) const {
    for (const ErrorDefinition& definition : errorDescriptor)
        if (definition.errorCode == code) return definition.errorDescription;
    return {};
}

ErrorDatabase ErrorDatabase::LoadFromAssets() {
    return LoadSettingsRecord<ErrorDatabase>(ASSET_NAME);
}

}  // namespace VEDErire
