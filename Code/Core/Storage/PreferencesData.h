#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The app's typed preferences (the build asset "PreferencesData"); each one is saved to its own
// file of the local store. Values are kept as text in one invariant form (see InvariantText).
class PreferencesData {
public:
    static constexpr int STRING_TYPE = 0;
    static constexpr int INT_TYPE = 1;
    static constexpr int FLOAT_TYPE = 2;
    static constexpr int BOOL_TYPE = 3;

    // One preference; as JSON, the content of a preference file.
    struct PreferenceValue {
        std::string Id;
        std::string Value;
        int ValueType = STRING_TYPE;
        bool Editor = false;

        ZUV_RECORD(PreferenceValue, Id, Value, ValueType, Editor)

        // Logs the id and the value; the values of secret ids are masked.
        void PrintPreferenceValue() const;
    };

    std::vector<PreferenceValue> PreferencesItems;
    // Id -> position in PreferencesItems; rebuilt by FillPreferencesDictionary.
    std::map<std::string, std::size_t, std::less<>> PreferencesDictionary;
    // Copied into preferences added at run time.
    bool Editor = false;

    // Assets/Settings/PreferencesData.json, the first-start content; nullptr (logged) when it
    // cannot be read.
    static std::shared_ptr<PreferencesData> LoadFromAssets();

    void SetString(const std::string& id, std::string_view value);
    void SetInt(const std::string& id, int32_t value);
    void SetFloat(const std::string& id, float value);
    void SetBool(const std::string& id, bool value);
    // A new id is appended; a known id takes the value only when the type is the stored one.
    void SetValue(const std::string& id, std::string value, int valueType);

    std::string GetValue(std::string_view id, std::string_view defaultValue) const;
    std::string GetString(std::string_view id) const;
    std::string GetString(std::string_view id, std::string_view defaultValue) const;
    // Text that does not parse gives 0 or false, also when a default is passed (the default
    // only stands in for an absent id).
    int32_t GetInt(std::string_view id) const;
    int32_t GetInt(std::string_view id, int32_t defaultValue) const;
    float GetFloat(std::string_view id) const;
    float GetFloat(std::string_view id, float defaultValue) const;
    bool GetBool(std::string_view id) const;
    bool GetBool(std::string_view id, bool defaultValue) const;

    bool HasKey(std::string_view id) const;
    // The first item with the id, or nullptr.
    PreferenceValue* Find(std::string_view id);
    const PreferenceValue* Find(std::string_view id) const;

    // A repeated id is an error line; the first item with it stays the one found.
    bool FillPreferencesDictionary();

    // Saves every preference file directly in the data folder; false when one was not written.
    bool SaveInDefaultPath() const;
    bool SaveDataPreferences(const std::string& storagePath) const;
};

}  // namespace VEDErire
