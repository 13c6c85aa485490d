#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsValue.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/NetworkStatus.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class AdController;
class AnalyticsConnector;
class DataManager;
class Dispatcher;
struct ErrorDatabase;
class ErrorManager;
struct ErrorTranslator;
class FiniteStateMachine;
class GeolocationGPS;
class IMatchFlow;
class SceneContentLoader;
class UIManager;
class Validator;
class ZuvApiGames;
class ZUVCrypto;
class ZuvBaseState;
class ZuvFinishingInteractiveTutorial;
class ZuvGameFinishingState;
class ZuvStateless;
class LobbyPromptListeners;
class LocalizationManager;
class LoyaltyVisualization;
class MaintenancePopup;
class OffersVisualization;
class PopsManager;
class PreferencesData;
class StorageData;
class VersionUpdater;
class WebsocketsWrapper;
class ZuvAudioController;
struct FullLocalizedError;
struct RankingEndData;

struct LinkData {
    std::string id;
    std::string link;
    ZUV_RECORD(LinkData, id, link)
};

// The one long-lived component of the app: the composition root that builds and owns the
// platform services in a fixed order, and the bridge the mini-games call.
class ZUVManager : public Engine::Behaviour, public INotifyNetworkConnectionStatus {
public:
    static constexpr const char* TUTORIAL_SHOWN = "tutorialShown";
    static constexpr bool CLEAR_AUTO_LOGIN = false;
    static constexpr const char* VIDEO_TUTORIAL_VIEW = "Video tutorial";

    ZUVManager();
    ~ZUVManager() override;

    static ZUVManager* Instance();
    // The platform version found in the version text, or nothing when it holds none.
    static std::optional<std::string> ZuvVersionServer;

    // The one-shot notice that initialisation finished; a listener added later runs at once.
    // Returns the subscription to remove, or 0 when the action ran at once.
    static Engine::Event<>::Id AddOnZUVManagerInitializedOneShootListener(std::function<void()> action);
    static void RemoveOnZUVManagerInitializedListener(Engine::Event<>::Id id);
    static void NotifyAddOnZUVManagerInitialized();
    static bool IsInitialized() { return m_initialized; }

    // Configuration of the manager's template.
    std::string ZUV_VERSION;
    std::shared_ptr<ErrorDatabase> errorDatabase;
    std::shared_ptr<ErrorTranslator> errorTranslator;
    // The app's text service; Init makes a stand-in when the template gives none.
    std::shared_ptr<LocalizationManager> localizationManager;
    std::shared_ptr<PreferencesData> preferenceData;
    std::shared_ptr<StorageData> storageData;
    Engine::Template analyticsTemplate;
    std::shared_ptr<Physics2DConfig> _physics2DConfig;
    std::shared_ptr<GamesConfig> _gamesConfig;
    std::vector<LinkData> AppLinks;
    std::string TermsAndConditionsUrl;
    Dispatcher* _dispatcher = nullptr;
    // The platform's sound player (button clicks, lobby music); empty until the template sets one.
    Engine::Ref<ZuvAudioController> audioManager;
    // Encoded bytes of the match seed's two key images, shipped as they are so that every client
    // derives the same seed.
    std::vector<uint8_t> NoiseColorsImage;
    std::vector<uint8_t> QRIcon;

    void SetSettings(std::shared_ptr<SO_VedErireSettings> settings) { m_settings = std::move(settings); }
    SO_VedErireSettings* Settings() const { return m_settings.get(); }

    void Init();
    void FinishInitialization();
    void ShowError(const FullLocalizedError& error);
    void InitWebSocket();
    void LoadRankingEnd();
    // The season-end award: opens "End Season" with the real result, else the practice one,
    // when either has prizes and the lobby allows it.
    void RankingEndResult(const RankingEndData* data);
    void LoadPaymentsMethods();
    std::string GetLink(const std::string& id) const;
    // Opens the terms-and-conditions page in the system browser.
    void GoToc();
    // The store the build targets: read once from "Store.json" on Android, "Apple" elsewhere.
    std::string GetTargetStore();
    // This device's description (DeviceInfo) as JSON.
    std::string GetDeviceData() const;
    // The stored player id; empty without a data manager or a stored id.
    std::string GetLocalPlayerId() const;
    // The player's language code and the device's, as the localization manager decides them;
    // empty without a localization manager.
    std::string Language() const;
    std::string GetSystemLanguageCode() const;
    // Attaches to the localization manager's language-changed event; 0 (nothing attached) without
    // a localization manager.
    Engine::Event<>::Id AddOnPlayerLanguageChanged(std::function<void()> action);
    void RemoveOnPlayerLanguageChanged(Engine::Event<>::Id id);
    // True keeps the lobby from refreshing balance and notifications on return to the foreground.
    void SetUpdateOnApplicationFocus(bool block) { BlockUpdate = block; }
    bool UpdateOnApplicationFocusBlocked() const { return BlockUpdate; }
    // Runs the action once, from a routine on the manager, in the first frame in which the
    // condition holds (waitWhile false) or no longer holds (waitWhile true). It never runs when
    // the manager goes first.
    void WaitAndExecute(std::function<bool()> condition, std::function<void()> action, bool waitWhile);

    // The customer-engagement service's start: a listener added before it runs when the service
    // says it is initialised, one added after runs at once. Each listener runs once.
    Engine::Event<>::Id AddOnInitializedListenerEngagement(std::function<void()> action);
    void RemoveInitializedListenerEngagement(Engine::Event<>::Id id);
    // Called by the engagement module once; later calls change nothing.
    void SetInitializedEngagement();
    bool m_hasEngagement = false;
    Engine::Event<> OnEngagementInitialized;

    // Analytics sinks: the analytics modules fill them in; any part may call one that is set.
    // An event's typed properties, in the order they were given.
    using Properties = AnalyticsProperties;
    bool hasAttribution = false;
    std::function<void()> registerForNotificationAttribution;
    std::function<void(const std::string& name)> attributionEvent;
    std::function<void(const std::string& name, float amount, const std::string& currency)>
        attributionEventRevenue;
    std::function<std::string()> getAttributionAdid;
    std::function<void(std::function<void(const std::string& advertisingId)>)> getAttributionGpsAdid;
    std::function<void()> registerForNotificationEngagement;
    std::function<void(bool)> OnRegisterForNotificationEngagement;
    std::function<void(const std::string& name)> engagementEvent;
    std::function<void(const std::string& name, float amount, const std::string& currency)>
        engagementEventRevenue;
    std::function<void(const std::string& name, const Properties& properties)> EngagementEventWithProperties;
    std::function<void(const Properties& detail, const std::vector<Properties>& items)>
        EngagementEventDetailWithItems;
    std::function<void(const std::string& source, const std::string& medium, const std::string& campaign)>
        LinkAttributionToEngagement;
    std::function<void()> OnEngagementUserLog;
    std::function<void(const std::string& key, const std::string& value)> PushPropertyToEngagement;
    // Makes the maintenance popup from its template beside the manager (under the manager's
    // parent) with the data manager's maintenance text in the player's language; with goExit its
    // OK signs the player out and leaves the platform UI.
    void ShowMaintenancePopup(bool goExit);
    // The maintenance popup made last, until it is acknowledged.
    MaintenancePopup* CurrentMaintenancePopup() const;
    // The maintenance popup's template; the stock one when the manager's template sets none.
    Engine::Template maintenancePopupTemplate;

    // Build settings and game selection.
    bool IsMultiGames() const;
    void SetGameIdToSingleGame();
    // The settings' game id; a change reopens the push channel, which names the game.
    void SetGameID(const std::string& gameId);
    bool IsGameIncludedInBuildByScene(const std::string& scene) const;
    void SetPhysics2D(const std::string& gameId);
    void SetLaunchAction(LaunchAction action);
    void ShowZuv();
    // Loads the current game's rules scene over the game.
    void ShowQuickTutorial(bool force = false);
    // Leaves the lobby for the given action.
    void HideZuv(LaunchAction action);
    bool IsZuvOpen() const { return zuvIsOpen; }
    // Network return and loss, told by the network checker.
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    int GetNetworkConnectionStatus() const override { return m_networkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) override { m_networkConnectionStatus = status; }

    // The per-game tutorial-shown preference.
    void InitializeGameTutorialShown();
    void SetGameTutorialShown();
    bool IsGameTutorialShown() const;

    // Makes the catalogue game of that id current, in a multi-game build with a stored active game.
    void SetGameConfig(const std::string& id);
    void SetGameConfigToSettings(const GameConfig& config);

    // Scene switching: the lobby's UI references and the manager's scene routines.
    void SetUI();
    void LaunchUI();
    void InstantiateUI();
    void Clean();
    UIManager* GetUIManager() const;
    // The popups manager of the current lobby UI; none outside the lobby.
    VEDErire::PopsManager* PopsManager() const;
    Validator* GetValidator() const { return validator.get(); }
    void StartToLoadAsyncScene(const std::string& name, Engine::LoadSceneMode mode,
                               std::function<void()> finished);
    void StartToUnloadAsyncScene(const std::string& name, std::function<void()> finished);
    Engine::Routine LoadAsyncScene(std::string name, Engine::LoadSceneMode mode,
                                   std::function<void()> finished);
    // Ends at once, without running finished, when no scene of that name is loaded.
    Engine::Routine UnloadAsyncScene(std::string name, std::function<void()> finished);
    // The loader of downloadable game scenes, set by the manager's template.
    Engine::Ref<SceneContentLoader> _sceneContentLoader;
    SceneContentLoader* sceneContentLoader() const;
    ZuvApiGames* ZuvApi();

    // App states.
    ZuvBaseState* GetCurrentState() const;
    void SetCurrentState(const std::string& id);
    void SetCurrentState(ZuvBaseState* state);
    void GoToStateLess();
    void NotifyReloginSuccess();
    void NotifyReloginError();
    void UpdateState();
    // The game scene is gone: the current state rebuilds the lobby.
    void ZuvLoaded();
    // The data manager's match side, which the states wait on; null until it is wired.
    void SetMatchFlow(IMatchFlow* flow) { m_matchFlow = flow; }
    IMatchFlow* GetMatchFlow() const { return m_matchFlow; }

    // The game contract's side of the app states.
    void GameSaveScore(float score);
    void GameEnds(float score);
    void GamePushPartialScoreToServer(float score);
    void FinishedInteractiveTutorial();
    bool ShowGameTutorial() const;

    // The rest of the game contract.
    // Derives the match seed from the play's token and token date and keeps both forms in
    // CurrentSeed and OldSeed; a derivation that fails keeps the seeds as they were (logged).
    // force has no effect; the games pass it.
    int32_t GetASeed(bool force = false);
    // The final score of the match or tournament turn goes to the server.
    void SendFinalScore(float score);
    // Closes the rules scene opened over the game.
    void HideQuickTutorial();
    bool HasGamesRulesAvailable() const;
    // The lobby's entry to the current game's tutorial: a video, the rules scene or the
    // interactive tutorial.
    void ShowOnlyTutorial();
    // The panel at the end of a game's tutorial, with its play and repeat buttons.
    void ShowFinishTutorial(std::function<void()> playGame, std::function<void()> repeatTutorial);
    // The manager's audio listener and event system give way to the game scene's while it plays.
    void SetEnableApiComponents(bool enable);
    // Set by the manager's template; empty handles are skipped.
    Engine::Ref<Engine::GameObject> audioListener;
    Engine::Ref<Engine::GameObject> eventSystem;
    // The finish-tutorial screen; the stock one when no template is given.
    Engine::Template finishTutorialTemplate;

    // Owned services.
    DataManager* GetDataManager() const { return dataManager.get(); }
    ErrorManager* GetErrorManager() const { return errorManager.get(); }
    // The error manager's translator; null before Init.
    const ErrorTranslator* GetErrorTranslator() const;
    LocalizationManager* GetLocalizationManager() const { return localizationManager.get(); }
    NetworkStatus* GetNetworkStatus() const { return network.get(); }
    // The network status as the status holder answers it now; NONE before Init.
    NetworkStatus::Status networStatus() const;
    WebsocketsWrapper* GetWebsocketsWrapper() const { return websocketsWrapper.get(); }
    // The lobby's pushed-message listeners; none before the first entry into the lobby.
    LobbyPromptListeners* GetPromptListeners() const { return m_promptListeners.get(); }
    NetworkController* GetNetworkController() const { return m_networkController; }
    LoyaltyVisualization* GetLoyalty() const { return loyaltyVisualization.get(); }
    OffersVisualization* GetOffersVisualization() const { return _offersVisualization.get(); }
    GeolocationGPS* geoLocalization() const { return m_geoLocalization; }
    AnalyticsConnector* analytics() const { return m_analytics; }
    VEDErire::AdController* adController() const { return _adController.get(); }
    VEDErire::AdController* AdController() const { return _adController.get(); }
    VersionUpdater* GetVersionUpdater() const { return m_versionUpdater.get(); }
    FiniteStateMachine* StateMachine() const { return m_stateMachine.get(); }
    VEDErire::Dispatcher* GetDispatcher() const { return _dispatcher; }

    // True while a platform match or tournament turn is being played.
    bool isZuvGame = false;
    // The current match's seed and its old-format form, reported with every score.
    bool zuvIsOpen = false;
    // The play clock: the engine time it last started at, and whether its two-hour warning is out.
    float playedTime = 0;
    bool timeWarningShown = false;
    bool HasBeenNotNetwork = false;
    bool BlockUpdate = false;
    std::string TargetStore = "Default";
    // The two forms of the current match seed.
    int32_t CurrentSeed = 0;
    int32_t OldSeed = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline ZUVManager* s_instance = nullptr;
    static inline Engine::Event<> m_onZUVManagerInitialized;
    static inline bool m_initialized = false;

    void GameStarted();
    void ZuvClosed();
    void LoadStateMachine();
    // The first-run tutorial has not finished: network changes are the tutorial's alone.
    bool IsFirstTutorialRunning() const;
    void Unsubscribe();
    void OnWebSocketConnected();
    void OnWebSocketDisconnected() {}
    Engine::Routine WaitAndExecuteRoutine(std::function<bool()> condition, std::function<void()> action,
                                          bool waitWhile);

    bool m_destroying = false;
    int m_networkConnectionStatus = 0;
    std::shared_ptr<SO_VedErireSettings> m_settings;
    std::unique_ptr<ErrorManager> errorManager;
    std::unique_ptr<NetworkStatus> network;
    std::unique_ptr<WebsocketsWrapper> websocketsWrapper;
    std::unique_ptr<DataManager> dataManager;
    std::unique_ptr<LoyaltyVisualization> loyaltyVisualization;
    std::unique_ptr<OffersVisualization> _offersVisualization;
    std::unique_ptr<VersionUpdater> m_versionUpdater;
    std::unique_ptr<FiniteStateMachine> m_stateMachine;
    NetworkController* m_networkController = nullptr;
    GeolocationGPS* m_geoLocalization = nullptr;
    AnalyticsConnector* m_analytics = nullptr;
    std::unique_ptr<VEDErire::AdController> _adController;
    Engine::Ref<UIManager> uIManager;
    Engine::Ref<MaintenancePopup> m_maintenancePopup;
    std::unique_ptr<Validator> validator;
    std::unique_ptr<ZuvApiGames> _zuvApi;
    std::shared_ptr<ZuvStateless> m_zuvStateless;
    std::shared_ptr<ZuvGameFinishingState> m_zuvGameFinishingState;
    std::shared_ptr<ZuvFinishingInteractiveTutorial> _finishingInteractiveTutorialState;
    IMatchFlow* m_matchFlow = nullptr;
    // The last derivation of the match seed.
    std::unique_ptr<ZUVCrypto> zuvCrypto;
    // The lobby's rating and season-end push listeners.
    std::unique_ptr<LobbyPromptListeners> m_promptListeners;
};

}  // namespace VEDErire
