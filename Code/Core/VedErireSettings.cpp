/*
 * Answers lookups in the loaded settings records and puts a chosen game's physics into force. A
 * lookup scans its list and returns a pointer into the config's own vector, or null when no id
 * matches, so the pointer is good only while that vector is unchanged. The physics in force sit in
 * one process-wide record that SetValuesToPhysics replaces whole.
 */
#include "Code/Core/VedErireSettings.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Engine/Core/Time.h"

namespace VEDErire {

const char* EnvironmentName(ENVIRONMENT environment) {
    switch (environment) {
        case ENVIRONMENT::SAND_BOX:
            return "SAND_BOX";
        case ENVIRONMENT::PRODUCTION:
            return "PRODUCTION";
        case ENVIRONMENT::BETA:
            return "BETA";
        case ENVIRONMENT::DEVELOPMENT:
            return "DEVELOPMENT";
    }
    // Reached only by a value outside the enum, such as an unknown number cast to it.
    return "SAND_BOX";
}

std::string AppleMerchantIdSettings::GetCurrentMerchantId() const {
    ZUVManager* manager = ZUVManager::Instance();
    // A missing manager or missing settings counts as not production, so the sandbox id is
    // returned, as it is for BETA and DEVELOPMENT.
    bool production =
        manager && manager->Settings() && manager->Settings()->Value.Environment == ENVIRONMENT::PRODUCTION;
    return production ? productionMerchant : sandboxMerchant;
}

void SO_VedErireSettings::SetValue(const VedErireSettings& value) {
    // Writers edit the record in place and hand it back: no notice unless the action changed.
    if (value.action == Value.action) return;
    SO::CustomDataAsset<VedErireSettings>::SetValue(value);
}

std::shared_ptr<SO_VedErireSettings> SO_VedErireSettings::LoadFromAssets() {
    auto asset = std::make_shared<SO_VedErireSettings>();
    asset->Value = LoadSettingsRecord<VedErireSettings>("VedErireSettings");
    return asset;
}

const GameConfig* GamesConfig::GetGameConfigById(const std::string& id) const {
    // When two entries share an id, the first one wins.
    auto it = std::find_if(Games.begin(), Games.end(), [&](const GameConfig& g) { return g.GameID == id; });
    return it == Games.end() ? nullptr : &*it;
}

bool GamesConfig::IsBuiltInGame(const std::string& id) {
    return std::any_of(BUILT_IN_GAME_IDS.begin(), BUILT_IN_GAME_IDS.end(),
                       [&](const char* builtIn) { return id == builtIn; });
}

const Physics2DValues* Physics2DConfig::GetValuesByGame(const std::string& id) const {
    auto it =
        std::find_if(Values.begin(), Values.end(), [&](const Physics2DValues& v) { return v.IdGame == id; });
    return it == Values.end() ? nullptr : &*it;
}

namespace {
Physics2DValues& AppliedPhysics() {
    // Built on first use, so Applied() returns the struct's defaults until an entry is applied.
    static Physics2DValues applied;
    return applied;
}
}  // namespace

const Physics2DValues& Physics2DConfig::Applied() {
    return AppliedPhysics();
}

void Physics2DConfig::SetValuesToPhysics(const std::string& id) const {
    const Physics2DValues* values = GetValuesByGame(id);
    if (!values) return;
    // A copy, so these settings outlive the config they came from.
    AppliedPhysics() = *values;
    Engine::Time::SetFixedDeltaTime(values->FixedTimeStep);
    Engine::Time::SetMaximumDeltaTime(values->MaximumAllowedTimestep);
}

}  // namespace VEDErire
