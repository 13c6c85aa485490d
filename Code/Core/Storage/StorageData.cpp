#include "Code/Core/Storage/StorageData.h"

#include <algorithm>

#include "Code/Core/Log.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire {

void StorageData::AddData(const std::string& id, StorageBlock::Type memoryType,
                          const std::string& className) {
    if (Find(id)) {
        Log::Show("A memory block with that id already exists");
        return;
    }
    StorageItems.push_back({id, memoryType, className});
}

void StorageData::RemoveData(const std::string& id) {
    auto it = std::find_if(StorageItems.begin(), StorageItems.end(),
                           [&id](const StorageBlock& block) { return block.ID == id; });
    if (it != StorageItems.end()) StorageItems.erase(it);
}

const StorageData::StorageBlock* StorageData::Find(const std::string& id) const {
    for (const StorageBlock& block : StorageItems) {
        if (block.ID == id) return &block;
    }
    return nullptr;
}

std::shared_ptr<StorageData> StorageData::LoadFromAssets() {
    std::optional<std::string> text = Engine::BuildSettings::Load("StorageData");
    std::optional<StorageData> asset;
    if (text) asset = Engine::Json::FromJson<StorageData>(*text);
    if (!asset) {
        Engine::Debug::LogError("Local store: the stored-item table \"StorageData\" cannot be read");
        return nullptr;
    }
    auto table = std::make_shared<StorageData>();
    for (const StorageBlock& block : asset->StorageItems) {
        if (block.MemoryType != StorageBlock::Type::PERSISTENT &&
            block.MemoryType != StorageBlock::Type::RAM) {
            Engine::Debug::LogError("Local store: the stored item \"" + block.ID + "\" has the memory type " +
                                    std::to_string(static_cast<int>(block.MemoryType)) + "; it is left out");
        } else if (table->Find(block.ID)) {
            Engine::Debug::LogError("Local store: the stored-item table lists \"" + block.ID +
                                    "\" twice; the later entry is left out");
        } else {
            table->StorageItems.push_back(block);
        }
    }
    return table;
}

}  // namespace VEDErire
