#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Code/Core/Storage/PreferencesData.h"
#include "Code/Core/Storage/StorageData.h"
#include "Code/Core/Storage/StoredRecord.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

// The in-memory owner of the stored preferences and items. Init reads every file once; after
// that only the save operations touch the disk. Main thread only.
class StorageManager {
public:
    // Takes the preference asset and the stored-item table from ZUVManager::Instance().
    void Init();
    // The same with the assets given directly; a null asset leaves that part empty.
    void Init(std::shared_ptr<PreferencesData> preferences, std::shared_ptr<StorageData> storageData);

    // Each listed preference takes its stored value when the file holds the same id and type.
    void ReadPreferences();
    // One blank instance per block; a PERSISTENT block's file replaces it when it reads.
    void ReadStorageBlocks();

    // The live instance, or nullptr when the id is unknown, its instance is empty, or it holds
    // another class (an error line: the caller asked for the wrong type).
    template <class T>
    T* GetStorageItemByID(const std::string& id) {
        auto it = m_StorageInstances.find(id);
        if (it == m_StorageInstances.end() || !it->second) return nullptr;
        T* typed = it->second->template As<T>();
        if (!typed) {
            Engine::Debug::LogError("Local store: the item \"" + id + "\" holds a " +
                                    it->second->ClassName() + ", not the class asked for");
        }
        return typed;
    }

    // True when the item's file was written; a RAM block is never written.
    bool SaveStorageItemByID(const std::string& id);
    // True when the preference's file was written.
    bool SavePreferencesItemByID(const std::string& id);
    // Every PERSISTENT block, or every preference, in list order; false when one was not written.
    bool SaveStorage();
    bool SavePreferences();

    // A sub-folder of the data folder for the files (unused by the app). Absolute paths and ".."
    // are refused with an error line.
    void SetStoragePath(std::string storagePath);
    const std::string& StoragePath() const { return m_storagePath; }

    PreferencesData& AppPreferences() const { return *m_appPreferences; }
    const StorageData& Storage() const { return *m_storageData; }

private:
    std::shared_ptr<PreferencesData> m_appPreferences = std::make_shared<PreferencesData>();
    std::string m_storagePath;
    std::shared_ptr<StorageData> m_storageData = std::make_shared<StorageData>();
    std::map<std::string, std::unique_ptr<StoredRecord>> m_StorageInstances;
};

}  // namespace VEDErire
