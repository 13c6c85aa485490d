#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The table of stored items that are not preferences (the build asset "StorageData").
class StorageData {
public:
    struct StorageBlock {
        enum class Type : int { PERSISTENT = 0, RAM = 1 };

        std::string ID;
        // PERSISTENT items are read from and saved to a file; RAM items live in memory only.
        Type MemoryType = Type::PERSISTENT;
        std::string ClassName;

        ZUV_RECORD(StorageBlock, ID, MemoryType, ClassName)
    };

    std::vector<StorageBlock> StorageItems;

    ZUV_RECORD(StorageData, StorageItems)

    // Appends a block; an id already in the table is logged and changes nothing.
    void AddData(const std::string& id, StorageBlock::Type memoryType, const std::string& className);
    // Removes the first block with the id.
    void RemoveData(const std::string& id);
    // The first block with the id, or nullptr.
    const StorageBlock* Find(const std::string& id) const;

    // Assets/Settings/StorageData.json; nullptr (logged) when it cannot be read. A block with an
    // unknown memory type, or a second block with the same id, is left out with an error line.
    static std::shared_ptr<StorageData> LoadFromAssets();
};

}  // namespace VEDErire
