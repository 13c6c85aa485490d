#include "Code/Core/Storage/PreferencesData.h"

#include "Code/Core/Log.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/Storage/StorageUtilities.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire {
namespace {

// The shape of the build asset.
struct PreferencesAsset {
    bool Editor = false;
    std::vector<PreferencesData::PreferenceValue> PreferencesItems;

    ZUV_RECORD(PreferencesAsset, Editor, PreferencesItems)
};

}  // namespace

void PreferencesData::PreferenceValue::PrintPreferenceValue() const {
    Log::Show("I'm an element of the preferences list, my values are: id: " + Id +
              ", value: " + StorageUtilities::LoggableValue(Id, Value));
}

std::shared_ptr<PreferencesData> PreferencesData::LoadFromAssets() {
    std::optional<std::string> text = Engine::BuildSettings::Load("PreferencesData");
    std::optional<PreferencesAsset> asset;
    if (text) asset = Engine::Json::FromJson<PreferencesAsset>(*text);
    if (!asset) {
        Engine::Debug::LogError("Local store: the preference asset \"PreferencesData\" cannot be read");
        return nullptr;
    }
    auto data = std::make_shared<PreferencesData>();
    data->Editor = asset->Editor;
    data->PreferencesItems = std::move(asset->PreferencesItems);
    data->FillPreferencesDictionary();
    return data;
}

void PreferencesData::SetString(const std::string& id, std::string_view value) {
    SetValue(id, std::string(value), STRING_TYPE);
}
void PreferencesData::SetInt(const std::string& id, int32_t value) {
    SetValue(id, InvariantText::FromInt(value), INT_TYPE);
}
void PreferencesData::SetFloat(const std::string& id, float value) {
    SetValue(id, InvariantText::FromFloat(value), FLOAT_TYPE);
}
void PreferencesData::SetBool(const std::string& id, bool value) {
    SetValue(id, InvariantText::FromBool(value), BOOL_TYPE);
}

void PreferencesData::SetValue(const std::string& id, std::string value, int valueType) {
    auto it = PreferencesDictionary.find(id);
    if (it == PreferencesDictionary.end()) {
        PreferencesItems.push_back({id, std::move(value), valueType, Editor});
        PreferencesDictionary.emplace(id, PreferencesItems.size() - 1);
        return;
    }
    // A value of another type is dropped: the stored type is the one every reader expects.
    PreferenceValue& item = PreferencesItems[it->second];
    if (item.ValueType == valueType) item.Value = std::move(value);
}

std::string PreferencesData::GetValue(std::string_view id, std::string_view defaultValue) const {
    const PreferenceValue* item = Find(id);
    return item ? item->Value : std::string(defaultValue);
}

std::string PreferencesData::GetString(std::string_view id) const {
    return GetValue(id, "");
}
std::string PreferencesData::GetString(std::string_view id, std::string_view defaultValue) const {
    return GetValue(id, defaultValue);
}

int32_t PreferencesData::GetInt(std::string_view id) const {
    return GetInt(id, 0);
}
int32_t PreferencesData::GetInt(std::string_view id, int32_t defaultValue) const {
    return InvariantText::ToInt(GetValue(id, InvariantText::FromInt(defaultValue))).value_or(0);
}

float PreferencesData::GetFloat(std::string_view id) const {
    return GetFloat(id, 0.f);
}
float PreferencesData::GetFloat(std::string_view id, float defaultValue) const {
    return InvariantText::ToFloat(GetValue(id, InvariantText::FromFloat(defaultValue))).value_or(0.f);
}

bool PreferencesData::GetBool(std::string_view id) const {
    return GetBool(id, false);
}
bool PreferencesData::GetBool(std::string_view id, bool defaultValue) const {
    return InvariantText::ToBool(GetValue(id, InvariantText::FromBool(defaultValue))).value_or(false);
}

bool PreferencesData::HasKey(std::string_view id) const {
    return PreferencesDictionary.find(id) != PreferencesDictionary.end();
}

PreferencesData::PreferenceValue* PreferencesData::Find(std::string_view id) {
    auto it = PreferencesDictionary.find(id);
    return it == PreferencesDictionary.end() ? nullptr : &PreferencesItems[it->second];
}

const PreferencesData::PreferenceValue* PreferencesData::Find(std::string_view id) const {
    auto it = PreferencesDictionary.find(id);
    return it == PreferencesDictionary.end() ? nullptr : &PreferencesItems[it->second];
}

bool PreferencesData::FillPreferencesDictionary() {
    PreferencesDictionary.clear();
    bool unique = true;
    for (std::size_t i = 0; i < PreferencesItems.size(); ++i) {
        if (!PreferencesDictionary.emplace(PreferencesItems[i].Id, i).second) {
            Engine::Debug::LogError("Local store: the preference \"" + PreferencesItems[i].Id +
                                    "\" is listed twice; the first one is used");
            unique = false;
        }
    }
    return unique;
}

bool PreferencesData::SaveInDefaultPath() const {
    return SaveDataPreferences("");
}

bool PreferencesData::SaveDataPreferences(const std::string& storagePath) const {
    Log::Show("---> Saving PreferencesData in path: " + storagePath);
    bool all = true;
    for (const PreferenceValue& item : PreferencesItems) {
        all = StorageUtilities::SaveCacheFile(item, item.Id, storagePath) && all;
    }
    return all;
}

}  // namespace VEDErire
