/*
 * Runs the app's one long-lived manager object, which owns the network, error, push-channel, data,
 * tutorial and app-state helpers and passes events between them. Awake claims the shared instance,
 * then Init builds the helpers in dependency order, subscribes the handlers and starts the state
 * machine; listeners waiting for start-up are answered once the data manager reports ready.
 * Control then swings between lobby and game: LaunchUI opens the lobby, HideZuv closes it and
 * loads the launcher scene with a launch action, and GameStarted and GameEnds bracket a match. The
 * settings record is shared state throughout, as the game id, scene names and launch action are
 * written there before the step that needs them. Many methods can run before Init or without a
 * lobby UI, so they test their pointers and fall back to nothing, an empty string or a log line.
 */
#include "Code/Core/ZUVManager.h"

#include <algorithm>
#include <regex>

#include "Code/Analytics/AdController.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/FiniteStateMachine.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchFlow.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneContentLoader.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VersionUpdater.h"
#include "Code/Core/ZUVCrypto.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvStates.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Server/DeviceInfo.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/NetworkStatus.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/Tutorial/FinishTutorialController.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/MaintenancePopup.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Popups/PromptListeners.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Browser.h"
#include "Engine/Storage/Preferences.h"

namespace VEDErire {
namespace {
// Goes through the engine log, so the steps that follow the switch-off in Init leave no trace in
// production and test builds.
void Step(const std::string& what) {
    Engine::Debug::Log("ZUVManager: " + what);
}
}  // namespace

// Filled by Awake; it holds no value when the API version text contains no dotted number.
std::optional<std::string> ZUVManager::ZuvVersionServer;

ZUVManager::ZUVManager() = default;
ZUVManager::~ZUVManager() = default;

// Null until the first manager's Awake has run, and null again after that manager's OnDestroy.
ZUVManager* ZUVManager::Instance() {
    return s_instance;
}

void ZUVManager::Awake() {
    // Needs at least two number groups joined by dots, and the search takes the first such run
    // anywhere in the text: "v1.12.3-beta" gives "1.12.3", while "v2" gives no match and ends in
    // the error branch.
    static const std::regex version(R"(\d+(\.\d+)+)");
    std::smatch match;
    if (std::regex_search(ZUV_VERSION, match, version)) {
        ZuvVersionServer = match.str();
    } else {
        Engine::Debug::LogError("The API version(" + ZUV_VERSION +
                                ") not have the correct format to extract the server version.");
        ZuvVersionServer.reset();
    }
    // The first manager to wake up survives scene changes and becomes the instance. A later one
    // marks itself and asks for its own destruction, leaving the first untouched; Init checks that
    // mark, so a duplicate builds no helpers and subscribes no handlers.
    if (!s_instance) {
        Engine::DontDestroyOnLoad(gameObject());
        s_instance = this;
        _adController = std::make_unique<VEDErire::AdController>(this);
    } else if (s_instance != this) {
        m_destroying = true;
        Engine::Destroy(gameObject());
    }
}

void ZUVManager::OnDestroy() {
    // A duplicate leaves here, otherwise its end would clear the instance pointer that belongs to
    // the surviving manager.
    if (s_instance != this) return;
    Unsubscribe();
    s_instance = nullptr;
    // The notice belongs to this manager's run; a new manager starts a new one.
    m_initialized = false;
    m_onZUVManagerInitialized.Clear();
}

// A login or player-data event that arrives while the app is quitting must not open a new socket
// or start a payments request, so these two handlers go first. OnDestroy takes them off again with
// the rest, and removing an absent handler is an ordinary case in this class.
void ZUVManager::OnApplicationQuit() {
    EventsManager::OnUserLogged.Remove(this, &ZUVManager::InitWebSocket);
    EventsManager::OnPlayerDataLoaded.Remove(this, &ZUVManager::LoadPaymentsMethods);
    if (m_versionUpdater) m_versionUpdater->OnQuit();
}

// Mirrors the handlers added in Init one for one. A handler added there needs its removal here, or
// the static events would keep calling a destroyed manager.
void ZUVManager::Unsubscribe() {
    ErrorManager::OnServerError.Remove(this, &ZUVManager::ShowError);
    ZuvEvents::OnZuvExit.Remove(this, &ZUVManager::ZuvClosed);
    ZuvEvents::OnStartGame.Remove(this, &ZUVManager::GameStarted);
    EventsManager::OnUserLogged.Remove(this, &ZUVManager::InitWebSocket);
    EventsManager::OnUserLogged.Remove(this, &ZUVManager::LoadRankingEnd);
    EventsManager::OnPlayerDataLoaded.Remove(this, &ZUVManager::LoadPaymentsMethods);
}

// ---------------------------------------------------------------- start-up

void ZUVManager::Init() {
    // A duplicate manager stops before it builds helpers or subscribes to the static events.
    if (m_destroying) return;
    if (!m_settings) m_settings = std::make_shared<SO_VedErireSettings>();
    const VedErireSettings& settings = m_settings->Value;

    // The step line is written first because the next call turns off the log it uses.
    if (settings.Environment == ENVIRONMENT::PRODUCTION || settings.IsTestBuild) {
        Step("engine log off");
        Engine::Debug::SetEnabled(false);
    }

    Step("network checker");
    // Created under the manager's own transform, so the checker stays alive with the manager when
    // scenes change.
    Engine::GameObject* checker = Engine::GameObject::Create("NetworkController", transform());
    checker->transform()->SetLocalPosition({0, 0, 0});
    m_networkController = checker->AddComponent<NetworkController>();
    m_networkController->Initialize();
    m_networkController->InjectDependencies(this);

    Step("error manager, network status, push channel");
    // Localization has to exist before the error manager, which is built with a raw pointer to it.
    // One that was already set is kept, and a missing error database or translator is replaced by
    // an empty default.
    if (!localizationManager) localizationManager = LocalizationManager::LoadFromAssets();
    errorManager = std::make_unique<ErrorManager>(errorDatabase ? *errorDatabase : ErrorDatabase{},
                                                  errorTranslator ? *errorTranslator : ErrorTranslator{},
                                                  localizationManager.get());
    network = std::make_unique<NetworkStatus>();
    websocketsWrapper = std::make_unique<WebsocketsWrapper>();

    Step("data manager");
    // Built before the visualisations, which take its raw pointer, and before the single-game id
    // is stored, which goes through its local data.
    dataManager = std::make_unique<DataManager>(this);
    // The app states wait on the data manager's match side.
    SetMatchFlow(dataManager.get());
    dataManager->Init();

    Step("loyalty and offers visualisations, geolocation");
    loyaltyVisualization = std::make_unique<LoyaltyVisualization>(dataManager.get(), this);
    _offersVisualization = std::make_unique<OffersVisualization>(dataManager.get(), this);
    m_geoLocalization = gameObject()->AddComponent<GeolocationGPS>();
    isZuvGame = false;

    Step("server errors, version updater");
    ErrorManager::OnServerError.Add(this, &ZUVManager::ShowError);
    m_versionUpdater = std::make_unique<VersionUpdater>();

    Step("game and login handlers");
    ZuvEvents::OnZuvExit.Add(this, &ZUVManager::ZuvClosed);
    ZuvEvents::OnStartGame.Add(this, &ZUVManager::GameStarted);
    // One login drives two handlers: the push channel is opened with the new credentials, and the
    // end-of-season ranking is requested.
    EventsManager::OnUserLogged.Add(this, &ZUVManager::InitWebSocket);
    EventsManager::OnUserLogged.Add(this, &ZUVManager::LoadRankingEnd);
    EventsManager::OnPlayerDataLoaded.Add(this, &ZUVManager::LoadPaymentsMethods);

    Step("active game, tutorial preference, analytics");
    // Needs both the settings and the data manager from the steps above; without either it returns
    // without storing an id.
    SetGameIdToSingleGame();
    InitializeGameTutorialShown();
    if (analyticsTemplate) {
        if (Engine::GameObject* made = Engine::Instantiate(analyticsTemplate, transform()))
            m_analytics = made->GetComponent<AnalyticsConnector>();
    }

    Step("waiting for the data manager");
    // This is what ends start-up: the callback leads to NotifyAddOnZUVManagerInitialized, which
    // answers the listeners waiting on this manager.
    dataManager->AddOnDataManagerInitialized([this] { FinishInitialization(); });

    Step("app state machine");
    LoadStateMachine();

    if (!settings.GameMusicSetting()) {
        Step("games music off");
        dataManager->SetLocalGamesMusic(false);
    }
}

void ZUVManager::FinishInitialization() {
    NotifyAddOnZUVManagerInitialized();
}

// A caller that arrives after start-up gets its action run at once and receives 0, meaning nothing
// was registered. An earlier caller gets an id that it can pass to the matching remove method.
Engine::Event<>::Id ZUVManager::AddOnZUVManagerInitializedOneShootListener(std::function<void()> action) {
    if (m_initialized) {
        action();
        return 0;
    }
    return m_onZUVManagerInitialized.Add(std::move(action));
}

void ZUVManager::RemoveOnZUVManagerInitializedListener(Engine::Event<>::Id id) {
    m_onZUVManagerInitialized.Remove(id);
}

void ZUVManager::NotifyAddOnZUVManagerInitialized() {
    // The notice goes out once per manager run; OnDestroy resets the flag and drops the listeners.
    if (m_initialized) return;
    Step("initialized");
    m_onZUVManagerInitialized.Invoke();
    m_initialized = true;
}

// The states are held both here and in the machine. The manager keeps its own pointers so that it
// can call methods of one particular state, as FinishedInteractiveTutorial does with LoadZuv. The
// machine starts in the stateless state.
void ZUVManager::LoadStateMachine() {
    m_zuvStateless = std::make_shared<ZuvStateless>(this);
    m_zuvGameFinishingState = std::make_shared<ZuvGameFinishingState>(this);
    _finishingInteractiveTutorialState = std::make_shared<ZuvFinishingInteractiveTutorial>(this);
    m_stateMachine = std::make_unique<FiniteStateMachine>(FiniteStateMachine::States{
        m_zuvStateless, m_zuvGameFinishingState, _finishingInteractiveTutorialState});
    m_stateMachine->SetState(ZuvStateless::ID);
}

// Points into the error manager, so it is null before Init has built that and must not be kept
// beyond the manager's life.
const ErrorTranslator* ZUVManager::GetErrorTranslator() const {
    return errorManager ? &errorManager->errorTranslator : nullptr;
}

void ZUVManager::ShowError(const FullLocalizedError& error) {
    // The raw text is the server's reply: only its app code and size are written.
    std::string code = errorManager ? errorManager->GetErrorCode(error.ExtraInfo) : std::string();
    Log::Show("Error = " + error.ErrorDescription, Log::LogType::ERROR);
    Log::Show("Error Full Data = code " + code + ", " + std::to_string(error.ExtraInfo.size()) + " bytes",
              Log::LogType::ERROR);
    // An outdated client is told through the same error event as other server errors; just this
    // one code also brings up the version updater.
    if (code == ErrorManager::NEED_UPDATE_CODE && m_versionUpdater) m_versionUpdater->Show();
}

// Opens the push channel, or reopens it with fresh headers. It runs after login, on return from
// the background and when the game changes, because the headers are handed over at connect time
// and a new game id or session needs a new connection.
void ZUVManager::InitWebSocket() {
    // Without a login there are no session credentials to send, so an early call, such as a game
    // change before login, has no effect; the login event calls this again.
    if (!dataManager || !dataManager->logged) return;
    if (websocketsWrapper)
        websocketsWrapper->Disconnect();
    else
        websocketsWrapper = std::make_unique<WebsocketsWrapper>();
    ServerSessionData session = dataManager->GetLocalData()->GetCredentials();
    WebsocketsWrapper::Headers headers{{"Auth", session.Auth},
                                       {"SessionId", session.SessionId},
                                       {"GameId", m_settings ? m_settings->Value.GameID : std::string()}};
    // The wrapper is reused across connections, so each handler is removed before it is added.
    // Otherwise every reopening would stack one more copy, and one connect would call
    // OnWebSocketConnected several times.
    websocketsWrapper->SocketConnected.Remove(this, &ZUVManager::OnWebSocketConnected);
    websocketsWrapper->SocketConnected.Add(this, &ZUVManager::OnWebSocketConnected);
    websocketsWrapper->SocketReconnected.Remove(this, &ZUVManager::OnWebSocketConnected);
    websocketsWrapper->SocketReconnected.Add(this, &ZUVManager::OnWebSocketConnected);
    websocketsWrapper->Connect(std::move(headers));
}

// Serves both the first connection and later reconnections. Removing before adding keeps a single
// loss handler however often the socket comes back.
void ZUVManager::OnWebSocketConnected() {
    websocketsWrapper->SocketDisconnected.Remove(this, &ZUVManager::OnWebSocketDisconnected);
    websocketsWrapper->SocketDisconnected.Add(this, &ZUVManager::OnWebSocketDisconnected);
}

// On return to the foreground a closed channel is reopened. One that is still opening is left
// alone, since InitWebSocket begins by disconnecting and would cut off the attempt under way.
void ZUVManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (dataManager && websocketsWrapper && websocketsWrapper->IsClosed() &&
        !websocketsWrapper->IsOpenning() && dataManager->logged)
        InitWebSocket();
}

// Asked for after each login, but not while the first-run tutorial is unfinished, so the season
// popup cannot cover it.
void ZUVManager::LoadRankingEnd() {
    if (!dataManager || dataManager->GetLocalData()->GetTutorialStep() != DataManager::TUTORIAL_DONE) return;
    // The reply can arrive after this manager is gone; the reference is tested in the callback
    // before it is used.
    Engine::Ref<ZUVManager> self(this);
    dataManager->LoadEndRanking([self](const RankingEndData* data) {
        if (self) self->RankingEndResult(data);
    });
}

void ZUVManager::RankingEndResult(const RankingEndData* data) {
    UIManager* ui = GetUIManager();
    if (!data || !ui || !dataManager) return;
    // The UI decides whether the popup may open now, and is told whether the data manager is free
    // of a pending confirmation.
    if (!ui->CheckConditionsForOpenEndSeasonPopup(!dataManager->hasPendingConfirm())) return;
    // Real results with a prize win over fake ones. If real has none and fake has one, fake is
    // shown; if neither has any, no popup opens.
    const RankingResultsData* result = data->real.IsAnyPrizes()   ? &data->real
                                       : data->fake.IsAnyPrizes() ? &data->fake
                                                                  : nullptr;
    VEDErire::PopsManager* pops = ui->popsManager();
    if (!result || !pops) return;
    // Populate names no popup type, so the popup has to be opened before its data is handed over.
    pops->OpenPopup(PopupTypes::END_SEASON, true, true);
    pops->Populate({*result});
}

void ZUVManager::LoadPaymentsMethods() {
    if (dataManager) dataManager->GetPaymentProviders({});
}

// A match game starts: the lobby music stops, the stored score of the last round is cleared and
// the round opens with a running score of 0; the game scene brings its own listener and events.
void ZUVManager::GameStarted() {
    if (audioManager) audioManager->StopMusic();
    if (dataManager) dataManager->ResetPlayerMatchData();
    // Sent after the stored match data is reset, so the running score of 0 belongs to the new
    // round.
    GamePushPartialScoreToServer(0);
    SetEnableApiComponents(false);
}

void ZUVManager::ZuvClosed() {
    HideZuv(LaunchAction::ExitZuv);
}

// Closes the lobby and hands over to the launcher scene. It undoes what LaunchUI set up: the open
// flag, single touch and the validator.
void ZUVManager::HideZuv(LaunchAction action) {
    zuvIsOpen = false;
    Engine::Input::SetMultiTouchEnabled(true);
    EventsManager::Trigger_Unsuscribe();
    validator.reset();
    // The action must be in the settings before the launcher scene starts to load. If that scene
    // is not registered, the lobby still counts as closed and no scene is loaded.
    SetLaunchAction(action);
    if (Engine::SceneManager::IsRegistered(SceneLauncher::LAUNCHER_SCENE))
        StartToLoadAsyncScene(SceneLauncher::LAUNCHER_SCENE, Engine::LoadSceneMode::Additive, {});
}

// While the first-run tutorial runs, network changes are the tutorial's alone; the app state,
// the lobby and the data layer hear them once their screens exist.
void ZUVManager::OnNetworkConnectionTurnedOn() {
    // The dispatcher hears the change in either case, ahead of the split between tutorial and
    // lobby.
    if (_dispatcher) _dispatcher->Invoke("networkConnectionTurnedOn");
    if (IsFirstTutorialRunning()) {
        // The stored tutorial step can say "not done" while no tutorial object is running; the
        // change then stops here.
        if (TutorialBase* tutorial = TutorialBase::Running()) tutorial->OnNetworkConnectionTurnedOn();
        return;
    }
    if (ZuvBaseState* state = GetCurrentState()) state->OnNetworkConnectionTurnedOn();
    if (UIManager* ui = GetUIManager()) ui->OnNetworkConnectionTurnedOn();
    // The data manager hands it on to the friends model.
    if (dataManager) dataManager->OnNetworkConnectionTurnedOn();
}

void ZUVManager::OnNetworkConnectionTurnedOff() {
    HasBeenNotNetwork = true;
    if (_dispatcher) _dispatcher->Invoke("networkConnectionTurnedOff");
    if (!IsFirstTutorialRunning()) {
        if (ZuvBaseState* state = GetCurrentState()) state->OnNetworkConnectionTurnedOff();
        if (UIManager* ui = GetUIManager()) ui->OnNetworkConnectionTurnedOff();
        if (dataManager) dataManager->OnNetworkConnectionTurnedOff();
    } else if (TutorialBase* tutorial = TutorialBase::Running()) {
        tutorial->OnNetworkConnectionTurnedOff();
    }
    // Applies during the tutorial too; just a running game leaves the flag as it was.
    if (!isZuvGame && dataManager) dataManager->showPrizesPlayAnimation = true;
}

void ZUVManager::ShowMaintenancePopup(bool goExit) {
    Step(goExit ? "maintenance popup, leaving the app" : "maintenance popup");
    const Engine::Template popup =
        maintenancePopupTemplate ? maintenancePopupTemplate : MakeMaintenancePopupTemplate();
    // The popup is placed beside the manager, under the same parent, and not below it; without a
    // transform it gets no parent.
    Engine::Transform* own = transform();
    Engine::GameObject* made = Engine::Instantiate(popup, own ? own->parent() : nullptr);
    MaintenancePopup* maintenance = made ? made->GetComponent<MaintenancePopup>() : nullptr;
    // A template without the popup component cannot be initialised, so the object made from it is
    // destroyed again and the previously remembered popup stays recorded.
    if (!maintenance) {
        Engine::Debug::LogError("ZUVManager: the maintenance popup's template carries no maintenance popup");
        if (made) Engine::Destroy(made);
        return;
    }
    m_maintenancePopup = maintenance;
    // Maintenance can be announced before the helpers exist: the language then falls back to "en",
    // and without a data manager the text is empty.
    const std::string language =
        localizationManager ? localizationManager->GetPlayerLanguageCode() : std::string("en");
    maintenance->Init(goExit, dataManager ? dataManager->MaintenanceText.GetText(language) : std::string());
}

MaintenancePopup* ZUVManager::CurrentMaintenancePopup() const {
    return m_maintenancePopup.Get();
}

void ZUVManager::GoToc() {
    Engine::Browser::OpenURL(TermsAndConditionsUrl);
}

// An unknown id is returned unchanged: with no entry for "faq" the result is "faq" itself, so a
// caller may also pass a finished link. With duplicate ids the first entry wins.
std::string ZUVManager::GetLink(const std::string& id) const {
    auto it = std::find_if(AppLinks.begin(), AppLinks.end(), [&](const LinkData& l) { return l.id == id; });
    return it == AppLinks.end() ? id : it->link;
}

namespace {
// The shape of Store.json, a single text entry named "store".
struct Store {
    std::string store;
    ZUV_RECORD(Store, store)
};
}  // namespace

std::string ZUVManager::GetTargetStore() {
    // "Default" means not resolved yet. Any other value is final, so the file is read at most once
    // per resolution and a value set beforehand takes precedence.
    if (TargetStore != "Default") return TargetStore;
    if (Engine::Device::Platform() == Engine::RuntimePlatform::Android) {
        // When the file is missing the record keeps its empty name; that empty text is stored and
        // later calls return it as it is.
        Store record;
        std::optional<std::string> text = Engine::BuildSettings::ReadAssetText("StreamingAssets/Store.json");
        if (!text || !Engine::Json::FromJsonOverwrite(*text, record))
            Engine::Debug::LogWarning("ZUVManager: Store.json could not be read");
        TargetStore = record.store;
    } else {
        // Every platform other than Android ends here, including non-mobile ones.
        TargetStore = "Apple";
    }
    return TargetStore;
}

std::string ZUVManager::GetDeviceData() const {
    return Engine::Json::ToJson(DeviceInfo::Current());
}

std::string ZUVManager::GetLocalPlayerId() const {
    return dataManager ? dataManager->GetLocalPlayerId() : std::string();
}

std::string ZUVManager::Language() const {
    return localizationManager ? localizationManager->GetPlayerLanguageCode() : std::string();
}

std::string ZUVManager::GetSystemLanguageCode() const {
    return localizationManager ? localizationManager->GetSystemLanguageCode() : std::string();
}

Engine::Event<>::Id ZUVManager::AddOnPlayerLanguageChanged(std::function<void()> action) {
    // Without a localization manager the action is dropped, not kept for later, and 0 says that
    // nothing was registered.
    if (!localizationManager) return 0;
    return localizationManager->OnPlayerLanguageChanged.Add(std::move(action));
}

void ZUVManager::RemoveOnPlayerLanguageChanged(Engine::Event<>::Id id) {
    if (localizationManager) localizationManager->OnPlayerLanguageChanged.Remove(id);
}

// Each call refreshes the status instead of returning a remembered one; NONE stands for the time
// before Init.
NetworkStatus::Status ZUVManager::networStatus() const {
    return network ? network->UpdateStatus() : NetworkStatus::Status::NONE;
}

void ZUVManager::WaitAndExecute(std::function<bool()> condition, std::function<void()> action,
                                bool waitWhile) {
    // Both functions are checked here, before the routine starts, because the routine calls the
    // action without a test of its own.
    if (!condition || !action) {
        Engine::Debug::LogWarning("ZUVManager: WaitAndExecute without a condition or an action does nothing");
        return;
    }
    StartRoutine(WaitAndExecuteRoutine(std::move(condition), std::move(action), waitWhile));
}

// The arguments are taken by value because the routine outlives the call that started it. With
// waitWhile true the action runs once the condition turns false; with false it runs once the
// condition turns true.
Engine::Routine ZUVManager::WaitAndExecuteRoutine(std::function<bool()> condition,
                                                  std::function<void()> action, bool waitWhile) {
    if (waitWhile) {
        Engine::WaitWhile wait(std::move(condition));
        co_await wait;
    } else {
        Engine::WaitUntil wait(std::move(condition));
        co_await wait;
    }
    action();
}

// Works like the start-up listener: after the engagement service is ready the action runs at once.
// The result is 0 both then and for an empty action.
Engine::Event<>::Id ZUVManager::AddOnInitializedListenerEngagement(std::function<void()> action) {
    if (!action) return 0;
    if (m_hasEngagement) {
        action();
        return 0;
    }
    return OnEngagementInitialized.Add(std::move(action));
}

void ZUVManager::RemoveInitializedListenerEngagement(Engine::Event<>::Id id) {
    OnEngagementInitialized.Remove(id);
}

void ZUVManager::SetInitializedEngagement() {
    // The service starts once; its waiting listeners are answered once and then let go.
    if (m_hasEngagement) return;
    // Set before the listeners are called. A listener that registers another one during the round
    // then has it run immediately; if it were queued, the Clear below could drop it unanswered.
    m_hasEngagement = true;
    OnEngagementInitialized.Invoke();
    OnEngagementInitialized.Clear();
}

// ---------------------------------------------------------------- build settings and games

bool ZUVManager::IsMultiGames() const {
    return m_settings && m_settings->Value.IsMultiGames;
}

void ZUVManager::SetGameID(const std::string& gameId) {
    if (!m_settings) return;
    // In place: the asset keeps a handed-back record only when its action changes.
    VedErireSettings& settings = m_settings->Value;
    // Setting the same id again must not cut the push channel, which the last line reopens so that
    // its "GameId" header matches.
    if (settings.GameID == gameId) return;
    settings.GameID = gameId;
    m_settings->SetValue(settings);
    InitWebSocket();
}

// In a build with a single game the active game is fixed by the settings. Builds with several
// games choose it through SetGameConfigToSettings, so this leaves their choice alone.
void ZUVManager::SetGameIdToSingleGame() {
    if (IsMultiGames() || !dataManager || !m_settings) return;
    dataManager->GetLocalData()->SetActiveGameId(m_settings->Value.GameID, true);
}

bool ZUVManager::IsGameIncludedInBuildByScene(const std::string& scene) const {
    if (!_gamesConfig) return false;
    // Scene names are compared without regard to case, so "Board" matches "board". The unsigned
    // char parameter matters: tolower is undefined for negative values, which a plain char can
    // hold. The first matching game decides, and an unknown scene counts as not included.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    for (const GameConfig& game : _gamesConfig->Games)
        if (lower(game.Scene) == lower(scene)) return game.includeInBuild;
    return false;
}

void ZUVManager::SetPhysics2D(const std::string& gameId) {
    if (!_physics2DConfig) return;
    // A game without physics values of its own gets the "Default" set, so values from the
    // previously chosen game do not linger.
    _physics2DConfig->SetValuesToPhysics(_physics2DConfig->HasOwnPhysics(gameId) ? gameId : "Default");
}

// Changes the field directly and does not go through SetValue. Callers set it before loading the
// launcher scene.
void ZUVManager::SetLaunchAction(LaunchAction action) {
    if (m_settings) m_settings->Value.action = action;
}

void ZUVManager::ShowZuv() {
    SetGameIdToSingleGame();
    SetLaunchAction(LaunchAction::EnterZuv);
    if (Engine::SceneManager::IsRegistered("Launcher"))
        Engine::SceneManager::LoadSceneAsync("Launcher", Engine::LoadSceneMode::Additive);
    else
        Step("entering the lobby: the lobby scenes are not part of this build yet");
}

void ZUVManager::ShowQuickTutorial(bool /*force*/) {
    const GameConfig* config = dataManager ? dataManager->CurrentGameConfig() : nullptr;
    // The current game's scene comes first, then the scene named in the settings, then an empty
    // name.
    std::string game = config ? config->Scene : m_settings ? m_settings->Value.GameScene : std::string();
    std::string scene = ZuvApiGames::CheckQuickTutorial(game, "QuickTutorial");
    // By name only when it is there: the rules scene of a game in the build may be missing.
    if (ZuvApi()->LoadsByName(game) && !Engine::SceneManager::IsRegistered(scene)) {
        Step("quick tutorial: the rules scene " + scene + " is not part of this build");
        return;
    }
    ZuvApi()->LoadScene(game, "QuickTutorial", true, true);
}

// ---------------------------------------------------------------- tutorial preference

void ZUVManager::InitializeGameTutorialShown() {
    // The game scene's name is part of the key, so each game scene has its own flag. An existing
    // value is left alone, otherwise every start would forget that the tutorial was shown.
    std::string key = (m_settings ? m_settings->Value.GameScene : std::string()) + TUTORIAL_SHOWN;
    if (!Engine::Preferences::HasKey(key)) {
        Engine::Preferences::SetInt(key, 0);
        Engine::Preferences::Save();
    }
}

void ZUVManager::SetGameTutorialShown() {
    Engine::Preferences::SetInt((m_settings ? m_settings->Value.GameScene : std::string()) + TUTORIAL_SHOWN,
                                1);
}

bool ZUVManager::IsGameTutorialShown() const {
    // Just a stored 1 counts as shown; the 0 written at start-up does not.
    return Engine::Preferences::GetInt((m_settings ? m_settings->Value.GameScene : std::string()) +
                                       TUTORIAL_SHOWN) == 1;
}

}  // namespace VEDErire

namespace VEDErire {

// ---------------------------------------------------------------- game selection

void ZUVManager::SetGameConfig(const std::string& id) {
    // Applies to builds with several games, and only once some game is already active in the local
    // data.
    if (!IsMultiGames() || !dataManager || dataManager->GetLocalData()->GetActiveGameId().empty()) return;
    const GameConfig* config = _gamesConfig ? _gamesConfig->GetGameConfigById(id) : nullptr;
    if (!config) {
        Engine::Debug::LogError("ZUVManager: no game " + id + " in the games catalogue");
        return;
    }
    // Set after the catalogue lookup has succeeded, so an unknown id changes neither this flag nor
    // the settings.
    dataManager->SendFirstTime = true;
    SetGameConfigToSettings(*config);
}

void ZUVManager::SetGameConfigToSettings(const GameConfig& config) {
    if (!m_settings || !dataManager) return;
    // The parameter is a reference and may refer to the data manager's own current record, which
    // is replaced below. The copy keeps the chosen values steady through the whole method.
    const GameConfig chosen = config;
    std::optional<GameConfig> previous;
    // Copied before the current game is replaced, since the pointer could show the new game
    // afterwards. The copy decides on the reconnect at the end: going from "A" to "A" keeps the
    // socket, going from "A" to "B" or from no game reopens it.
    if (const GameConfig* current = dataManager->CurrentGameConfig()) previous = *current;
    dataManager->SetCurrentGameConfig(chosen);

    VedErireSettings& settings = m_settings->Value;
    settings.GameScene = chosen.Scene;
    // Must be written before the reconnect below, because InitWebSocket reads the "GameId" header
    // from the settings.
    settings.GameID = chosen.GameID;
    settings.HasVideoTutorial = chosen.HasVideoTutorial;
    settings.HasInteractiveTutorial = chosen.HasInteractiveTutorial;
    settings.InteractiveTutorialScene = chosen.InteractiveTutorialScene;
    settings.LoadGameScene = chosen.LoadGameScene;
    // Closing the rules pages unloads this scene: it must be the chosen game's.
    settings.GameRulesScene = chosen.GameRulesScene;
    m_settings->SetValue(settings);

    SetPhysics2D(chosen.GameID);
    dataManager->GetLocalData()->SetActiveGameId(chosen.GameID, true);
    // The push channel names the game in its "GameId" header.
    if (!previous || previous->GameID != chosen.GameID) InitWebSocket();
}

// ---------------------------------------------------------------- lobby UI and scene routines

void ZUVManager::SetUI() {
    // Cleared first, so that when the lobby scene is not loaded the result is null and not the UI
    // of an earlier visit. The search looks at the scene's root objects and takes the first with a
    // UIManager.
    uIManager = nullptr;
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(SceneLauncher::UI_SCENE);
    if (!scene) return;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (UIManager* ui = root->GetComponent<UIManager>()) {
            uIManager = ui;
            return;
        }
}

// Puts the app into lobby mode. The steps after the UI's Init run even without a UI. The time
// scale returns to 1 in case a game changed it, and multi-touch is off until HideZuv turns it on
// again.
void ZUVManager::LaunchUI() {
    if (UIManager* ui = GetUIManager()) ui->Init();
    if (!m_promptListeners) m_promptListeners = std::make_unique<LobbyPromptListeners>();
    // The listener object is created once and kept, but it is attached on each entry, to the
    // wrapper in use at that moment.
    m_promptListeners->Attach(websocketsWrapper.get());
    Engine::Time::SetTimeScale(1);
    Engine::Input::SetMultiTouchEnabled(false);
    zuvIsOpen = true;
    ZuvEvents::ZuvMode();
    validator = std::make_unique<Validator>(this);
}

void ZUVManager::InstantiateUI() {
    // Has to come first: LaunchUI initialises the UI that SetUI finds.
    SetUI();
    LaunchUI();
}

void ZUVManager::Clean() {
    if (UIManager* ui = GetUIManager()) Engine::Destroy(ui);
    // Cleared by hand, so GetUIManager returns null from here on, whenever the engine carries out
    // the destruction.
    uIManager = nullptr;
    Log::Show("UI Manager destroid", Log::LogType::MESSAGE);
}

UIManager* ZUVManager::GetUIManager() const {
    return uIManager.Get();
}

VEDErire::PopsManager* ZUVManager::PopsManager() const {
    UIManager* ui = uIManager.Get();
    return ui ? ui->popsManager() : nullptr;
}

SceneContentLoader* ZUVManager::sceneContentLoader() const {
    return _sceneContentLoader.Get();
}

ZuvApiGames* ZUVManager::ZuvApi() {
    // Built on first use, so callers in this class use the result without a null test.
    if (!_zuvApi) _zuvApi = std::make_unique<ZuvApiGames>(this);
    return _zuvApi.get();
}

void ZUVManager::StartToLoadAsyncScene(const std::string& name, Engine::LoadSceneMode mode,
                                       std::function<void()> finished) {
    StartRoutine(LoadAsyncScene(name, mode, std::move(finished)));
}

void ZUVManager::StartToUnloadAsyncScene(const std::string& name, std::function<void()> finished) {
    Log::Show("==========> StartToUnloadAsyncScene " + name);
    StartRoutine(UnloadAsyncScene(name, std::move(finished)));
}

// The name and callback are copies because the routine goes on after its caller has returned. When
// no load could be started the routine ends without calling finished, so the callback means the
// load really completed.
Engine::Routine ZUVManager::LoadAsyncScene(std::string name, Engine::LoadSceneMode mode,
                                           std::function<void()> finished) {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(name, mode);
    Log::Show("==========> LoadAsyncScene " + name);
    if (!operation) co_return;
    co_await operation;
    if (finished) finished();
}

Engine::Routine ZUVManager::UnloadAsyncScene(std::string name, std::function<void()> finished) {
    // A scene that is not loaded ends the routine quietly: finished is not called, though the
    // scene is already gone. Code that must run in either case cannot rely on the callback.
    if (!Engine::SceneManager::GetSceneByName(name)) co_return;
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::UnloadSceneAsync(name);
    if (!operation) co_return;
    co_await operation;
    if (finished) finished();
}

// ---------------------------------------------------------------- app states

ZuvBaseState* ZUVManager::GetCurrentState() const {
    // The machine works with a more general state type, so the cast yields null for a state of
    // another kind as well as before the machine exists; callers test for that.
    return m_stateMachine ? dynamic_cast<ZuvBaseState*>(m_stateMachine->Current()) : nullptr;
}

void ZUVManager::SetCurrentState(const std::string& id) {
    if (m_stateMachine) m_stateMachine->SetState(id);
}

void ZUVManager::SetCurrentState(ZuvBaseState* state) {
    // Only the id is passed on, so the machine enters its own state with that id, whichever object
    // the caller holds.
    if (m_stateMachine && state) m_stateMachine->SetState(state->GetID());
}

void ZUVManager::GoToStateLess() {
    SetCurrentState(ZuvStateless::ID);
}

void ZUVManager::NotifyReloginSuccess() {
    if (ZuvBaseState* state = GetCurrentState()) state->OnReloginSuccessCompleted();
}

void ZUVManager::NotifyReloginError() {
    if (ZuvBaseState* state = GetCurrentState()) state->OnReloginErrorCompleted();
}

void ZUVManager::UpdateState() {
    if (ZuvBaseState* state = GetCurrentState()) state->OnUpdate();
}

void ZUVManager::ZuvLoaded() {
    ZuvBaseState* state = GetCurrentState();
    Log::Show("/////////// ZuvLoaded GetCurrentState() " + (state ? state->GetID() : std::string("none")));
    // What happens now depends on the state that is current: after GameEnds that is the finishing
    // state, unless something switched it in between.
    if (state) state->OnGameFinished();
}

bool ZUVManager::IsFirstTutorialRunning() const {
    // True for every step other than the final one, and false without a data manager.
    return dataManager && dataManager->GetLocalData()->GetTutorialStep() != DataManager::TUTORIAL_DONE;
}

// ---------------------------------------------------------------- game contract, app-state side

void ZUVManager::GameSaveScore(float score) {
    // The score goes to whichever state is current; without one it is dropped.
    if (ZuvBaseState* state = GetCurrentState()) state->SaveGameScore(score);
}

void ZUVManager::GamePushPartialScoreToServer(float score) {
    if (m_matchFlow)
        m_matchFlow->PushPartialScoreToServer(score, {});
    else
        Engine::Debug::LogWarning("ZUVManager: no match flow; the running score is not sent");
}

void ZUVManager::GameEnds(float score) {
    if (audioManager) audioManager->PlayMusic(0, 3);
    if (m_analytics)
        m_analytics->SendEngagementCustomNameWithPropertiesEvent(
            "MatchInfo", {{"Status", "Completed"}, {"Score", score}}, false, false);
    if (m_stateMachine) {
        // The switch comes before the lookup, so that GetCurrentState returns the finishing state
        // and the score leaves the game scene through it.
        SetCurrentState(ZuvGameFinishingState::ID);
        if (ZuvBaseState* state = GetCurrentState()) state->LeaveGameScene(score);
    }
    // Undoes the switch-off made by GameStarted, giving the app its own audio listener and event
    // system back.
    SetEnableApiComponents(true);
}

void ZUVManager::FinishedInteractiveTutorial() {
    if (!m_stateMachine) return;
    // LoadZuv is called on the stored state only after the machine has entered it.
    SetCurrentState(ZuvFinishingInteractiveTutorial::ID);
    _finishingInteractiveTutorialState->LoadZuv();
}

// A player without stats or without a played match sees the tutorial whatever the flag says. With
// 0 matches and flag 1 the answer is true, with 5 matches and flag 1 it is false, and with 5
// matches and flag 0 it is true.
bool ZUVManager::ShowGameTutorial() const {
    const GameStats* stats = m_matchFlow ? m_matchFlow->GetPlayerStatsGame() : nullptr;
    if (!stats || stats->nAllMatchesPlayed == 0) return true;
    return !IsGameTutorialShown();
}

// ---------------------------------------------------------------- game contract, the rest

int32_t ZUVManager::GetASeed(bool /*force*/) {
    // A ZUVCrypto object serves one derivation, so the old one is dropped and a new one made from
    // the server's current token and date.
    zuvCrypto.reset();
    if (!dataManager) {
        Engine::Debug::LogWarning("ZUVManager: no data manager to take the match seed from; the seeds stay");
        return CurrentSeed;
    }
    const SeedData seedData = dataManager->GetSeedData();
    zuvCrypto = std::make_unique<ZUVCrypto>(seedData.token, seedData.tokenDate);
    const std::optional<Seed> seed = zuvCrypto->GetSeed();
    // Derivation fails, for example, when the token date does not start with 14 digits. Both seeds
    // then keep their former values.
    if (!seed) {
        // The match plays on with the seeds it had; the server judges the scores.
        Engine::Debug::LogWarning(
            "ZUVManager: the match seed could not be derived; the seeds stay as they were");
        return CurrentSeed;
    }
    // The two seeds are written together and only on success, so they always come from the same
    // derivation.
    CurrentSeed = seed->Current;
    OldSeed = seed->OldFormat;
    return CurrentSeed;
}

void ZUVManager::SendFinalScore(float score) {
    if (dataManager) dataManager->LocalGameEnds(score);
}

void ZUVManager::HideQuickTutorial() {
    // A game without rules pages has nothing to close, so neither the launch action nor the scene
    // changes.
    if (!HasGamesRulesAvailable()) return;
    SetLaunchAction(LaunchAction::CloseQT);
    StartToLoadAsyncScene(SceneLauncher::LAUNCHER_SCENE, Engine::LoadSceneMode::Additive, {});
}

bool ZUVManager::HasGamesRulesAvailable() const {
    return m_settings && m_settings->Value.HasGameRules();
}

// Picks one of three tutorials: the video if the game has one, else the interactive scene if it is
// enabled and named, else the rules pages. The video choice returns even when there is no lobby UI
// to show it in.
void ZUVManager::ShowOnlyTutorial() {
    const VedErireSettings settings = m_settings ? m_settings->Value : VedErireSettings{};
    if (settings.HasVideoTutorial) {
        if (UIManager* ui = GetUIManager()) {
            ui->HideAllUI();
            if (ViewsManager* views = ui->viewManager()) views->OpenView(VIDEO_TUTORIAL_VIEW, true, true);
        }
        return;
    }
    if (!settings.HasInteractiveTutorial || settings.InteractiveTutorialScene.empty()) {
        // Builds with several games take the game chosen in the data manager; a single-game build
        // looks up its active id in the catalogue.
        const GameConfig* config = nullptr;
        if (IsMultiGames())
            config = dataManager ? dataManager->CurrentGameConfig() : nullptr;
        else if (_gamesConfig && dataManager)
            config = _gamesConfig->GetGameConfigById(dataManager->GetLocalData()->GetActiveGameId());
        if (!config) {
            Engine::Debug::LogWarning("ZUVManager: no current game to show the rules of");
            return;
        }
        ZuvApi()->LoadScene(config->Scene, "QuickTutorial", true, true);
        return;
    }
    if (settings.GameScene == "Logic" && dataManager) dataManager->ComeFromClickTutorialButton = true;
    if (audioManager) audioManager->StopMusic();
    if (dataManager) dataManager->IsLoadGame = false;
    // The interactive tutorial prepares like a match start: music off and the app's own components
    // disabled before its scene arrives. It is marked as shown on starting, so leaving it half-way
    // still counts, and HideZuv comes last because it begins the scene change.
    SetEnableApiComponents(false);
    SetGameTutorialShown();
    HideZuv(LaunchAction::EnterInteractiveTutorial);
}

void ZUVManager::ShowFinishTutorial(std::function<void()> playGame, std::function<void()> repeatTutorial) {
    Engine::Template panel =
        finishTutorialTemplate ? finishTutorialTemplate : FinishTutorialController::PlaceholderTemplate();
    Engine::GameObject* made = Engine::Instantiate(panel);
    // Without a controller the method ends here and neither callback will run.
    auto* controller = made ? made->GetComponent<FinishTutorialController>() : nullptr;
    if (!controller) {
        Engine::Debug::LogError("ZUVManager: the finish-tutorial panel has no controller");
        return;
    }
    const GameConfig* config = dataManager ? dataManager->CurrentGameConfig() : nullptr;
    // The title image comes from the current game, or from the catalogue entry for the settings'
    // game id if none is current; with neither, the name is empty.
    if (!config && _gamesConfig && m_settings)
        config = _gamesConfig->GetGameConfigById(m_settings->Value.GameID);
    controller->Initialize(std::move(playGame), std::move(repeatTutorial),
                           config ? config->TitleImage : std::string());
}

// Each object is handled by itself, so a missing one does not stop the other from being switched.
void ZUVManager::SetEnableApiComponents(bool enable) {
    if (Engine::GameObject* listener = audioListener.Get()) listener->SetActive(enable);
    if (Engine::GameObject* events = eventSystem.Get()) events->SetActive(enable);
}

}  // namespace VEDErire
