/*
 * Maps a class name to a factory that makes a blank record of that class, so a stored item can be
 * rebuilt from its name alone. Registering, testing and creating all go through one map, which
 * already holds the built-in classes when first reached.
 */
#include "Code/Core/Storage/StoredRecord.h"

#include <map>

#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/Storage/StoredCredentials.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

// Filled on first use, so that the built-in classes never depend on static initialisation order.
std::map<std::string, StorageRegistry::Factory, std::less<>>& Factories() {
    // The transparent std::less<> lets find take a string_view without building a std::string
    // first.
    static std::map<std::string, StorageRegistry::Factory, std::less<>> factories = [] {
        std::map<std::string, StorageRegistry::Factory, std::less<>> builtIn;
        builtIn["StoredCredentials"] = [] {
            return std::make_unique<StoredRecordOf<StoredCredentials>>("StoredCredentials");
        };
        builtIn["PlayerMatchScore"] = [] {
            return std::make_unique<StoredRecordOf<PlayerMatchScore>>("PlayerMatchScore");
        };
        return builtIn;
    }();
    return factories;
}

}  // namespace

// A name already present gets the new factory, built-in names included; records made earlier keep
// their type.
void StorageRegistry::Add(const std::string& className, Factory factory) {
    Factories()[className] = std::move(factory);
}

bool StorageRegistry::IsRegistered(std::string_view className) {
    return Factories().find(className) != Factories().end();
}

// Names match exactly, letter case included.
std::unique_ptr<StoredRecord> StorageRegistry::Create(std::string_view className) {
    auto it = Factories().find(className);
    if (it == Factories().end()) {
        Engine::Debug::LogError("Local store: no record class \"" + std::string(className) +
                                "\" is registered; its stored item stays empty");
        return nullptr;
    }
    return it->second();
}

}  // namespace VEDErire
