#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Settings/BuildSettings.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace Tests {

// A settings override (what ZUV_SETTINGS names) written to a file and in force while this lives.
class SettingsOverride {
public:
    SettingsOverride(const std::filesystem::path& folder, const std::string& json) {
        m_path = folder / "settings-override.json";
        Write(json);
    }
    ~SettingsOverride() { Engine::BuildSettings::SetOverridePathForTests(std::nullopt); }
    SettingsOverride(const SettingsOverride&) = delete;
    SettingsOverride& operator=(const SettingsOverride&) = delete;

    // Replaces the override; read again by whatever loads a setting next.
    void Write(const std::string& json) const {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out << json;
        if (!out.flush()) throw std::runtime_error("cannot write " + m_path.string());
        // A rewrite within the file clock's granularity may keep its stamp: drop what was loaded.
        Engine::BuildSettings::SetOverridePathForTests(m_path.string());
    }

    // The app's API hosts of every environment on the back end, and its content network there
    // under "cdn/" unless another base address is given.
    static std::string PointAt(const LoopbackBackEnd& backEnd,
                               const std::optional<std::string>& contentBase = std::nullopt) {
        std::string base = backEnd.BaseUrl();
        std::string host = "{\"apiHost\":\"" + base.substr(0, base.size() - 1) + "\"}";
        return "{\"ServerEndpoints\":{\"SAND_BOX\":" + host + ",\"PRODUCTION\":" + host +
               ",\"BETA\":" + host + ",\"DEVELOPMENT\":" + host + "},\"ContentNetwork\":{\"baseUrl\":\"" +
               contentBase.value_or(base + "cdn/") + "\"}}";
    }

private:
    std::filesystem::path m_path;
};

}  // namespace Tests
