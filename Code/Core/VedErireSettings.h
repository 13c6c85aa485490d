#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Utilities/CustomDataAsset.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire {

enum class LaunchAction {
    None = 0,
    ExitZuv = 1,
    EnterZuv = 2,
    EnterGame = 3,
    ExitGame = 4,
    OpenQT = 5,
    CloseQT = 6,
    EnterInteractiveTutorial = 7,
    ExitInteractiveTutorial = 8
};
enum class ENVIRONMENT { SAND_BOX = 0, PRODUCTION = 1, BETA = 2, DEVELOPMENT = 3 };
inline constexpr int ENVIRONMENT_COUNT = 4;
enum class BUILD_TYPE { Full = 0, NoPayments = 1 };
enum class ORIENTATION { PORTRAIT = 0, LANDSCAPE = 1 };
enum class FPS { _7 = 7, _10 = 10 };
enum class RESOLUTION { _240x428 = 240, _320x568 = 320 };

const char* EnvironmentName(ENVIRONMENT environment);

// Payment merchant ids per environment.
struct AppleMerchantIdSettings {
    std::string sandboxMerchant = "sandbox";
    std::string productionMerchant = "production";
    std::string GetCurrentMerchantId() const;
    ZUV_RECORD(AppleMerchantIdSettings, sandboxMerchant, productionMerchant)
};

// The launch configuration of a build. Images are asset names.
struct VedErireSettings {
    LaunchAction action = LaunchAction::None;
    ENVIRONMENT Environment = ENVIRONMENT::SAND_BOX;
    BUILD_TYPE BuildType = BUILD_TYPE::Full;
    std::string InitialScene;
    std::string GameScene;
    std::string GameRulesScene;
    bool HasVideoTutorial = false;
    bool HasInteractiveTutorial = false;
    std::string InteractiveTutorialScene;
    bool LoadGameScene = true;
    bool IsMultiGames = false;
    bool IsTestBuild = false;
    bool EnterZuvAutomatically = true;
    ORIENTATION GameOrientation = ORIENTATION::PORTRAIT;
    std::string GameID;
    std::string GameIcon;
    std::string LayoutBackground;
    std::string InitialCarouselBackground;
    FPS VideoFrameRate = FPS::_7;
    RESOLUTION Resolution = RESOLUTION::_240x428;
    bool _gameMusicSetting = false;
    AppleMerchantIdSettings merchantSettings;
    bool InGameGGBanner = false;

    bool HasGameRules() const { return !GameRulesScene.empty(); }
    bool GameMusicSetting() const { return _gameMusicSetting; }

    ZUV_RECORD(VedErireSettings, action, Environment, BuildType, InitialScene, GameScene, GameRulesScene,
               HasVideoTutorial, HasInteractiveTutorial, InteractiveTutorialScene, LoadGameScene,
               IsMultiGames, IsTestBuild, EnterZuvAutomatically, GameOrientation, GameID, GameIcon,
               LayoutBackground, InitialCarouselBackground, VideoFrameRate, Resolution, _gameMusicSetting,
               merchantSettings, InGameGGBanner)
};

// The settings asset: a change is announced only when the pending action changes.
class SO_VedErireSettings : public SO::CustomDataAsset<VedErireSettings> {
public:
    void SetValue(const VedErireSettings& value) override;
    // The build's settings from Assets (with the local override); defaults when they cannot be read.
    static std::shared_ptr<SO_VedErireSettings> LoadFromAssets();
};

// One selectable game of a multi-game build. Images and the video are asset names.
struct GameConfig {
    std::string Scene;
    bool includeInBuild = false;
    std::string PostLoadingScene;
    std::string GameID;
    std::string GameVersion;
    std::string GameVersionBundle;
    bool MarkedAsNew = false;
    bool HasInteractiveTutorial = false;
    std::string InteractiveTutorialScene;
    bool LoadGameScene = true;
    bool HasVideoTutorial = false;
    // The game's quick-tutorial (rules) scene; empty when it has none.
    std::string GameRulesScene;
    std::string IconImage;
    std::string defaultVideoImage;
    std::string Video;
    std::string TitleImage;
    std::string LeagueImage;
    ZUV_RECORD(GameConfig, Scene, includeInBuild, PostLoadingScene, GameID, GameVersion, GameVersionBundle,
               MarkedAsNew, HasInteractiveTutorial, InteractiveTutorialScene, LoadGameScene, HasVideoTutorial,
               IconImage, defaultVideoImage, Video, TitleImage, LeagueImage, GameRulesScene)
};

struct GamesConfig {
    static constexpr const char* APP_GENERAL_GAME_ID = "c981990a-23d7-4392-a512-43e02b8e583b";
    static constexpr const char* SOLITAIRE_GAME_ID = "2f42ff5b-ef7b-47d7-832c-23da4734549f";
    // The games the lobby offers while the server has sent no list of active games.
    static constexpr std::array<const char*, 4> BUILT_IN_GAME_IDS = {
        SOLITAIRE_GAME_ID, "eaefa7d5-0c13-4933-8def-2a58a5c35100", "68c839e8-b4f1-457b-99ab-2ae9d0199735",
        "aeda0783-2192-42ac-b490-aef48e62856e"};
    static bool IsBuiltInGame(const std::string& id);

    std::vector<GameConfig> Games;

    const GameConfig* GetGameConfigById(const std::string& id) const;
    const GameConfig* GetGameConfig(const std::string& id) const { return GetGameConfigById(id); }
    ZUV_RECORD(GamesConfig, Games)
};

// A 2D vector as the asset serializer writes it.
struct Vector2Value {
    float x = 0;
    float y = 0;
    ZUV_RECORD(Vector2Value, x, y)
};

struct Physics2DValues {
    std::string IdGame;
    Vector2Value Gravity{0, -9.81f};
    int32_t VelocityIterations = 8;
    int32_t PositionIterations = 3;
    float TimeToSleep = 0.5f;
    float LinearSleepTolerance = 0.01f;
    float AngularSleepTolerance = 2.0f;
    float FixedTimeStep = 0.02f;
    float MaximumAllowedTimestep = 0.3333333f;
    ZUV_RECORD(Physics2DValues, IdGame, Gravity, VelocityIterations, PositionIterations, TimeToSleep,
               LinearSleepTolerance, AngularSleepTolerance, FixedTimeStep, MaximumAllowedTimestep)
};

struct Physics2DConfig {
    std::vector<Physics2DValues> Values;
    bool HasOwnPhysics(const std::string& id) const { return GetValuesByGame(id) != nullptr; }
    const Physics2DValues* GetValuesByGame(const std::string& id) const;
    // Applies the entry of that id: its two time steps to the frame clock, and its gravity,
    // iterations and sleep values become the 2D physics settings in force. An unknown id changes
    // nothing.
    void SetValuesToPhysics(const std::string& id) const;
    // The 2D physics settings in force: the last applied entry, else the defaults. The 2D physics
    // world reads its gravity, iterations and sleep values from here when it steps.
    static const Physics2DValues& Applied();
    ZUV_RECORD(Physics2DConfig, Values)
};

struct VideoAdSettings {
    std::string gameIdAndroid = "3185927";
    std::string gameIdiOS = "3185926";
    std::string myPlacementId = "ggVideos";
    std::string myPlacementIdMediation = "rewardedVideo";
    bool testMode = true;
    ZUV_RECORD(VideoAdSettings, gameIdAndroid, gameIdiOS, myPlacementId, myPlacementIdMediation, testMode)
};

struct DeviceIds {
    std::string idfv;
    std::string gpsadid;
    std::string adid;
    bool DevicesIdsRefreshed = false;
    ZUV_RECORD(DeviceIds, idfv, gpsadid, adid, DevicesIdsRefreshed)
};

// Reads an asset record from Assets/Settings/<name>.json (with the local override); a missing or
// damaged file gives the record's defaults and a log line.
template <class T>
T LoadSettingsRecord(const char* name) {
    T record{};
    std::optional<std::string> text = Engine::BuildSettings::Load(name);
    std::string error;
    if (!text)
        Engine::Debug::LogWarning(std::string("Settings '") + name + "' not found; using defaults");
    else if (!Engine::Json::FromJsonOverwrite(*text, record, &error))
        Engine::Debug::LogError(std::string("Settings '") + name + "' could not be read: " + error);
    return record;
}

}  // namespace VEDErire
