#include "Code/Core/Storage/StorageManager.h"

#include <filesystem>

#include "Code/Core/Log.h"
#include "Code/Core/Storage/StorageUtilities.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire {

void StorageManager::Init() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("Local store: no app manager is running; the store starts empty");
        Init(nullptr, nullptr);
        return;
    }
    Init(manager->preferenceData, manager->storageData);
}

void StorageManager::Init(std::shared_ptr<PreferencesData> preferences,
                          std::shared_ptr<StorageData> storageData) {
    m_appPreferences = preferences ? std::move(preferences) : std::make_shared<PreferencesData>();
    m_storageData = storageData ? std::move(storageData) : std::make_shared<StorageData>();
    ReadPreferences();
    ReadStorageBlocks();
}

void StorageManager::ReadPreferences() {
    PreferencesData& preferences = *m_appPreferences;
    const std::vector<PreferencesData::PreferenceValue> listed = preferences.PreferencesItems;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        PreferencesData::PreferenceValue stored;
        if (StorageUtilities::LoadCacheFile(stored, listed[i].Id, m_storagePath) != LoadResult::Loaded)
            continue;
        // A file of another id (two ids sharing a hash) or of another type leaves the default.
        if (stored.Id.empty() || stored.Id != listed[i].Id) continue;
        if (stored.ValueType != listed[i].ValueType) {
            Log::Show("--->Stored preference " + listed[i].Id + " has another value type; default kept");
            continue;
        }
        preferences.PreferencesItems[i].Value = std::move(stored.Value);
    }
    preferences.FillPreferencesDictionary();
}

void StorageManager::ReadStorageBlocks() {
    std::map<std::string, std::unique_ptr<StoredRecord>> instances;
    for (const StorageData::StorageBlock& block : m_storageData->StorageItems) {
        if (instances.contains(block.ID)) continue;  // the first block with an id is the one used
        std::unique_ptr<StoredRecord> instance = StorageRegistry::Create(block.ClassName);
        if (instance && block.MemoryType == StorageData::StorageBlock::Type::PERSISTENT) {
            if (auto read = StorageUtilities::LoadCacheFile(block.ClassName, block.ID, m_storagePath)) {
                instance = std::move(read);
            }
        }
        instances.emplace(block.ID, std::move(instance));
    }
    m_StorageInstances = std::move(instances);
}

bool StorageManager::SaveStorageItemByID(const std::string& id) {
    auto it = m_StorageInstances.find(id);
    if (it == m_StorageInstances.end() || !it->second) return false;
    const StorageData::StorageBlock* block = m_storageData->Find(id);
    if (!block || block->MemoryType != StorageData::StorageBlock::Type::PERSISTENT) return false;
    return StorageUtilities::SaveCacheText(it->second->ToJson(), id, m_storagePath);
}

bool StorageManager::SavePreferencesItemByID(const std::string& id) {
    const PreferencesData::PreferenceValue* item = m_appPreferences->Find(id);
    if (!item) return false;
    return StorageUtilities::SaveCacheFile(*item, id, m_storagePath);
}

bool StorageManager::SaveStorage() {
    bool all = true;
    for (const StorageData::StorageBlock& block : m_storageData->StorageItems) {
        if (block.MemoryType == StorageData::StorageBlock::Type::PERSISTENT) {
            all = SaveStorageItemByID(block.ID) && all;
        }
    }
    return all;
}

bool StorageManager::SavePreferences() {
    return m_appPreferences->SaveDataPreferences(m_storagePath);
}

void StorageManager::SetStoragePath(std::string storagePath) {
    const std::filesystem::path path(storagePath);
    bool climbs = false;
    for (const auto& part : path) climbs = climbs || part == "..";
    if (path.is_absolute() || climbs) {
        Engine::Debug::LogError("Local store: the storage sub-folder must stay inside the data folder; \"" +
                                storagePath + "\" is refused");
        return;
    }
    while (!storagePath.empty() && storagePath.back() == '/') storagePath.pop_back();
    m_storagePath = std::move(storagePath);
}

}  // namespace VEDErire
