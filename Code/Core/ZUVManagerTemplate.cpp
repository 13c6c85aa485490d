/*
 * Describes how the manager's object is put together when its template is instantiated. The
 * builder adds the manager first, then fills its public fields with sibling components, records
 * and tables loaded from assets, and templates to be used later. Sound, listener and input objects
 * become children of the same root, so they belong to the manager's object tree. The manager's
 * settings are not filled in here: whoever instantiates the template has to pass them with
 * SetSettings before calling Init.
 */
#include "Code/Core/ZUVManagerTemplate.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ControlAppFocus.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/SceneContentLoader.h"
#include "Code/Core/Storage/PreferencesData.h"
#include "Code/Core/Storage/StorageData.h"
#include "Code/Core/ZUVCrypto.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/Server/ErrorDatabase.h"
#include "Code/Server/ErrorTranslator.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"

namespace VEDErire {
namespace {

// Shape of a settings asset that holds a single text, used for the version text.
struct StringVariable {
    std::string Value;
    ZUV_RECORD(StringVariable, Value)
};

// The first two fields hold the names of other assets, not the tables themselves, so this record
// has to be loaded before either table.
struct ManagerAssets {
    std::string errorDatabase;
    std::string errorTranslator;
    std::vector<LinkData> AppLinks;
    std::string TermsAndConditionsUrl;
    ZUV_RECORD(ManagerAssets, errorDatabase, errorTranslator, AppLinks, TermsAndConditionsUrl)
};

}  // namespace

Engine::Template MakeZUVManagerTemplate() {
    return Engine::Template("ZUVManager", [](Engine::GameObject& root) {
        auto* manager = root.AddComponent<ZUVManager>();
        // The object owns its components; the manager keeps only a plain pointer, valid as long as
        // the object keeps this component.
        manager->_dispatcher = root.AddComponent<Dispatcher>();
        manager->_sceneContentLoader = root.AddComponent<SceneContentLoader>();
        root.AddComponent<ControlAppFocus>();
        // Only stored at this point; no analytics object exists until this inner template is
        // instantiated.
        manager->analyticsTemplate = Engine::Template(
            "AnalyticsConnector", [](Engine::GameObject& go) { go.AddComponent<AnalyticsConnector>(); });
        manager->ZUV_VERSION = LoadSettingsRecord<StringVariable>("ZuvVersion").Value;
        ManagerAssets assets = LoadSettingsRecord<ManagerAssets>("ZUVManager");
        // The manager's settings name the two error tables' assets.
        manager->errorDatabase = std::make_shared<ErrorDatabase>(LoadSettingsRecord<ErrorDatabase>(
            assets.errorDatabase.empty() ? ErrorDatabase::ASSET_NAME : assets.errorDatabase.c_str()));
        // An empty name in the settings selects the table's own ASSET_NAME. The c_str() pointer
        // refers into assets, which outlives the call.
        manager->errorTranslator = std::make_shared<ErrorTranslator>(LoadSettingsRecord<ErrorTranslator>(
            assets.errorTranslator.empty() ? ErrorTranslator::ASSET_NAME : assets.errorTranslator.c_str()));
        manager->localizationManager = LocalizationManager::LoadFromAssets();
        manager->maintenancePopupTemplate = MakeMaintenancePopupTemplate();
        manager->AppLinks = assets.AppLinks;
        manager->TermsAndConditionsUrl = assets.TermsAndConditionsUrl;
        SeedKeys seedKeys = SeedKeys::LoadFromAssets();
        // The encoded bytes are moved, not decoded, so seedKeys must not be read for them
        // afterwards.
        manager->NoiseColorsImage = std::move(seedKeys.encodedImage);
        manager->QRIcon = std::move(seedKeys.encodedQROld);
        manager->_gamesConfig = std::make_shared<GamesConfig>(LoadSettingsRecord<GamesConfig>("GamesConfig"));
        manager->preferenceData = PreferencesData::LoadFromAssets();
        manager->storageData = StorageData::LoadFromAssets();
        manager->_physics2DConfig =
            std::make_shared<Physics2DConfig>(LoadSettingsRecord<Physics2DConfig>("Physics2DConfig"));
        // The platform's sound player: music, a main effects source and two extra ones.
        Engine::GameObject* sound = Engine::GameObject::Create("AudioManager", root.transform());
        auto* audio = sound->AddComponent<ZuvAudioController>();
        audio->_musicSource = sound->AddComponent<Engine::AudioSource>();
        // Music repeats until stopped; the effects sources are left at their default.
        audio->_musicSource->loop = true;
        audio->_soundEffectsSource = sound->AddComponent<Engine::AudioSource>();
        for (int i = 0; i < 2; ++i)
            audio->_soundsSource.emplace_back(sound->AddComponent<Engine::AudioSource>());
        audio->_soundsDatabase = SoundsData::LoadFromAssets("ZuvSounds");
        manager->audioManager = audio;
        // The lobby's listener and input events; a game scene brings its own while it plays.
        manager->audioListener = Engine::GameObject::Create("AudioListener", root.transform());
        // The manager's handle is to the whole object, so input can be switched off without
        // touching the manager.
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem", root.transform());
        events->AddComponent<Engine::EventSystem>();
        manager->eventSystem = events;
    });
}

}  // namespace VEDErire
