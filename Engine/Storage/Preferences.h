#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Small values the app keeps between runs: strings, ints and floats by key.
//
// Values live in memory and reach disk only on Save(), as "preferences.json" in the data folder.
// The file is read on first use. A key holds one value of one type: setting another type replaces
// it. Reading a key with the wrong getter gives the default, except that an int may be read as a
// float (the conversion is exact up to 2^24). Keys must be non-empty and strings valid UTF-8.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the values when they changed since the last load or save; false (logged) on failure,
    // in which case the values stay in memory for the next try.
    static bool Save();
    // Drops what is in memory, unsaved changes included, and reads the file of the current data folder.
    static void Reload();
};

}  // namespace Engine
