#pragma once

#include <string>

#include "Engine/Net/TransferLimits.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

namespace Tests {

// Transfer caps given by the settings override, as the app reads them, while this lives; the
// shipped caps again after.
class TransferLimitsOverride {
public:
    // `fields` is the inside of the setting's object: "\"recordBytes\": 4096".
    explicit TransferLimitsOverride(const std::string& fields)
        : m_override(m_folder.Path(), "{\"TransferLimits\": {" + fields + "}}") {
        Engine::TransferLimits::Reload();
    }
    ~TransferLimitsOverride() {
        Engine::BuildSettings::SetOverridePathForTests(std::nullopt);
        Engine::TransferLimits::Reload();
    }
    TransferLimitsOverride(const TransferLimitsOverride&) = delete;
    TransferLimitsOverride& operator=(const TransferLimitsOverride&) = delete;

private:
    Engine::Testing::ScratchFolder m_folder;
    SettingsOverride m_override;
};

}  // namespace Tests
