#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/Storage/PreferencesData.h"
#include "Code/Core/Storage/StorageData.h"
#include "Code/Core/Storage/StorageUtilities.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/NrbfByteArray.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

namespace VEDErire::Testing {

// Fixed key material for tests that check exact bytes: KEY 00..1f, KEYD 20..2f, IV 30..3f.
inline constexpr const char* FIXED_KEYS = R"({"LocalStore": {
    "KEY": "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
    "KEYD": "ICEiIyQlJicoKSorLC0uLw==",
    "IV": "MDEyMzQ1Njc4OTo7PD0+Pw==",
    "SIMPLE_KEY": "TestKeyA",
    "SIMPLE_IV": "TestIvBb"}})";

// A fresh data folder for each test, no settings override unless the test sets one, the
// console quiet, and every line that reaches it recorded.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEcho(false);
        Engine::BuildSettings::SetOverridePathForTests("");
        StorageUtilities::ReloadKeys();
        log.Clear();
    }
    void TearDown() override {
        Engine::BuildSettings::SetOverridePathForTests(std::nullopt);
        StorageUtilities::ReloadKeys();
        Log::SetConfigSource({});
        Engine::Debug::SetConsoleEcho(true);
    }

    // Overrides build settings for this test, e.g. {"LocalStore": {...}}, and reloads the keys.
    void UseSettings(const std::string& json) {
        overrides.Write("settings.json", json);
        Engine::BuildSettings::SetOverridePathForTests(overrides / "settings.json");
        StorageUtilities::ReloadKeys();
    }

    // Lets the program's logger through to the console, so that tests see what it would say.
    void ShowProgramLog() {
        static const ErrorMonitorConfig debug{true, "debug"};
        Log::SetConfigSource([] { return &debug; });
    }

    static std::shared_ptr<StorageData> BlockTable() {
        auto table = std::make_shared<StorageData>();
        table->AddData("ServerSessionData", StorageData::StorageBlock::Type::PERSISTENT, "StoredCredentials");
        table->AddData("PlayerScore", StorageData::StorageBlock::Type::PERSISTENT, "PlayerMatchScore");
        return table;
    }

    static std::shared_ptr<PreferencesData> Preferences(
        std::initializer_list<PreferencesData::PreferenceValue> items) {
        auto data = std::make_shared<PreferencesData>();
        data->PreferencesItems = items;
        data->FillPreferencesDictionary();
        return data;
    }

    std::vector<uint8_t> FileBytes(std::string_view id) const {
        std::string text = folder.Read(StorageUtilities::GetFileName(id));
        return {text.begin(), text.end()};
    }
    bool FileExists(std::string_view id) const {
        return std::filesystem::exists(folder.Path() / StorageUtilities::GetFileName(id));
    }
    void WriteFile(std::string_view id, std::span<const uint8_t> bytes) const {
        folder.Write(StorageUtilities::GetFileName(id), std::string(bytes.begin(), bytes.end()));
    }

    // Builds a file from its layers with the current keys, so that one layer can be spoiled.
    static std::vector<uint8_t> OuterLayers(std::span<const uint8_t> outerPlain) {
        const StoreKeys& keys = StorageUtilities::Keys();
        auto outer = Engine::Crypto::TripleDesCbcEncrypt(keys.KEYD, std::span(keys.IV).first(8), outerPlain);
        return Engine::Nrbf::WriteByteArray(*outer);
    }
    static std::vector<uint8_t> OuterLayers(std::string_view decimalText) {
        return OuterLayers(
            std::span(reinterpret_cast<const uint8_t*>(decimalText.data()), decimalText.size()));
    }
    static std::vector<uint8_t> AllLayers(std::string_view json) {
        const StoreKeys& keys = StorageUtilities::Keys();
        auto inner = Engine::Crypto::AesCbcEncrypt(
            keys.KEY, keys.IV, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
        return OuterLayers(StorageUtilities::ByteArrayToString(*inner));
    }

    // The lines any logger sent to the console that contain the fragment.
    int LinesWith(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    Engine::Testing::ScratchDataFolder folder;
    Engine::Testing::ScratchFolder overrides;
    Engine::Testing::LogCapture log;
};

}  // namespace VEDErire::Testing
