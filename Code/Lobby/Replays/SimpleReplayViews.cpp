/*
 * Drives two screens that play one recorded game video, one landscape and one portrait. Init wires
 * the buttons and events. Populate stores the corrected address and asks the data manager whether
 * it exists, and the answer comes back through EventsManager::OnURLCheck to URLChecked. A positive
 * answer sets the player's URL and starts the LaunchVideo routine, which prepares the player,
 * waits frame by frame and then starts playback; a negative one shows the not-ready object.
 * Handlers are removed before they are added, so repeated calls leave one registration, and
 * UnsucribeAll takes them off on the unsubscribe event, on connection loss and on destruction.
 */
#include "Code/Lobby/Replays/SimpleReplayViews.h"

#include "Code/Account/LoginGoogleView.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Replays/ReplayLandscapeView.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/Video/CanvasResolutionChanger.h"
#include "Code/UI/Video/VideoControlBar.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// A null object is ignored, so the views work with scene references that were left unset.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}
// For components: switches the whole game object that carries the component. A Ref<GameObject>
// matches the non-template overload above equally well, and C++ then prefers the non-template one.
template <class C>
void SetActive(const Engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) c->gameObject()->SetActive(active);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// The name given by the opener, else the signed-in player's.
std::string ShownName(const std::vector<std::any>& args, DataManager* data) {
    // Only the argument count decides: {address} has size 1 and gives the nickname, {address,
    // name} has size 2 and gives the second argument, even if its text is empty.
    if (args.size() > 1) return ReplayVideo::ArgumentText(args, 1);
    return data ? data->GetPlayerData().nickname : std::string();
}

// The Ref is taken by value so that the coroutine frame holds its own copy across the wait. The
// view may be gone when the turn ends, hence the lookup after co_await and not before.
Engine::Routine TurnThenLoad(Engine::Ref<SimpleReplayLandscapeView> view) {
    co_await CanvasResolutionChanger::TurnTo(false);
    if (SimpleReplayLandscapeView* v = view.Get()) v->LoadReplayView();
}

// Leaves the view only once the screen has turned back, so the view below does not appear in the
// wrong orientation. Both the view and its manager are checked after the wait.
Engine::Routine TurnThenBack(Engine::Ref<SimpleReplayLandscapeView> view) {
    co_await CanvasResolutionChanger::TurnTo(true);
    if (SimpleReplayLandscapeView* v = view.Get(); v && v->viewsManager) v->viewsManager->GoBack();
}

// Shared by the Localize methods of both views. Without a localization manager the labels keep the
// text they have.
void Localize(LocalizationManager* texts, const Engine::Ref<Engine::Text>& title,
              const Engine::Ref<Engine::Text>& noVideo) {
    if (!texts) return;
    Write(title, texts->GetLocalizedText("#REPLAY_VIEWS_TITLE", false));
    Write(noVideo, texts->GetLocalizedText("#POP_WATCH_VIDEO_NOT_READY", false));
}

}  // namespace

// ---- landscape

Engine::VideoPlayer* SimpleReplayLandscapeView::Video() const {
    return ReplayVideo::PlayerOn(videoPlayer);
}

// Where the screen has to turn, LoadReplayView runs later, from TurnThenLoad, after Init has
// returned; otherwise it runs here at once. Code that follows Init can't count on the buttons
// being wired yet.
void SimpleReplayLandscapeView::Init() {
    View::Init();
    m_exist = false;
    // Init can run again on the same view; the old subscription is dropped first, or UnsucribeAll
    // would be called once for each Init.
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsucribeAll(); });
    ZUVManager* app = ZUVManager::Instance();
    if (CanvasResolutionChanger::TurnsScreen() && app)
        app->StartRoutine(TurnThenLoad(this));
    else
        LoadReplayView();
}

void SimpleReplayLandscapeView::LoadReplayView() {
    Localize();
    ClearListeners();
    if (Engine::Button* zone = m_videoPlayerZone.Get()) zone->onClick.Add([this] { OnPlayZoneTouched(); });
    SetActive(notReadyGO, false);
    SetActive(texture, false);
    SetActive(playButton, false);
    // The visible pause button also means "play when ready": LaunchVideo looks at it once the
    // video is prepared.
    SetActive(pauseButton, true);
    if (Engine::Button* back = backButton.Get()) back->onClick.Add([this] { GoBack(); });
    if (Engine::Button* play = playButton.Get()) play->onClick.Add([this] { GoPlay(); });
    if (Engine::Button* pause = pauseButton.Get()) pause->onClick.Add([this] { GoPause(); });
    UIEvents::OnViewHidden.Remove(this, &SimpleReplayLandscapeView::Hidden);
    UIEvents::OnViewHidden.Add(this, &SimpleReplayLandscapeView::Hidden);
}

void SimpleReplayLandscapeView::Localize() {
    // The qualified name is needed: inside the class, plain Localize finds this member and hides
    // the free function.
    VEDErire::Localize(localizationManager, m_title, m_noVideo);
}

void SimpleReplayLandscapeView::Populate(const std::vector<std::any>& args) {
    populateInfo = args;
    // The corrected address is kept because it is the one sent to CheckURL, and URLChecked
    // compares the answer with it.
    m_address = ReplayVideo::CorrectedAddress(ReplayVideo::ArgumentText(args, 0));
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayLandscapeView::URLChecked);
    // Subscribed, and m_exist reset, before CheckURL is called, so an answer that arrives during
    // the call itself is neither missed nor overwritten.
    EventsManager::OnURLCheck.Add(this, &SimpleReplayLandscapeView::URLChecked);
    m_exist = false;
    if (dataManager) dataManager->CheckURL(m_address);
    Write(playerName, ShownName(args, dataManager));
}

// Only the answer for the address asked about decides; a check of another screen is not ours.
void SimpleReplayLandscapeView::URLChecked(const std::string& url, bool exist) {
    if (url != m_address) return;
    // One answer is enough for one Populate; a later check of the same address by another screen
    // must not restart the video.
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayLandscapeView::URLChecked);
    m_exist = exist;
    if (exist) {
        if (Engine::VideoPlayer* video = Video()) video->SetUrl(url);
        // A launch still waiting for an earlier address is stopped, or two routines would wait on
        // the same player and both start it.
        if (m_launch) StopRoutine(m_launch);
        m_launch = StartRoutine(LaunchVideo());
        if (VideoControlBar* bar = m_controlBar.Get()) bar->Show(true);
        return;
    }
    // No recording: the message replaces both buttons and the spinner. m_exist stays false, so
    // touching the video zone does not bring up the control bar.
    SetActive(notReadyGO, true);
    SetActive(playButton, false);
    SetActive(pauseButton, false);
    SetActive(spinnerGO, false);
}

// Prepares the player and waits one frame at a time until it is ready. The player is held in a Ref
// and tested again after each wait, since it can be destroyed while the routine sleeps. The error
// handler goes on before Prepare so that a failure during preparation is reported too.
Engine::Routine SimpleReplayLandscapeView::LaunchVideo() {
    Engine::Ref<Engine::VideoPlayer> video = Video();
    if (!video) co_return;
    video->errorReceived.Remove(this, &SimpleReplayLandscapeView::ErrorVideo);
    video->errorReceived.Add(this, &SimpleReplayLandscapeView::ErrorVideo);
    video->Prepare();
    SetActive(spinnerGO, true);
    while (video && !video->isPrepared()) co_await Engine::NextFrame{};
    if (!video) co_return;
    ReplayVideo::ShowPicture(texture.Get(), video.Get());
    // A pause pressed while it loaded holds.
    if (Engine::Button* pause = pauseButton.Get(); pause && pause->gameObject()->activeSelf()) GoPlay();
    SetActive(spinnerGO, false);
    video->loopPointReached.Remove(this, &SimpleReplayLandscapeView::VideoEnds);
    video->loopPointReached.Add(this, &SimpleReplayLandscapeView::VideoEnds);
    // The routine is at its end; the empty handle keeps the next URLChecked from stopping a
    // finished routine.
    m_launch = {};
}

// Swaps the two buttons so that one of them shows at a time. Called by the play button and by
// LaunchVideo.
void SimpleReplayLandscapeView::GoPlay() {
    SetActive(playButton, false);
    SetActive(pauseButton, true);
    if (Engine::VideoPlayer* video = Video()) video->Play();
    if (VideoControlBar* bar = m_controlBar.Get()) bar->Show(true);
}

// Also usable before the video is ready: hiding the pause button is what tells LaunchVideo not to
// start playback.
void SimpleReplayLandscapeView::GoPause() {
    VideoControlBar* bar = m_controlBar.Get();
    if (bar) bar->ChangeSpritePlay();
    SetActive(playButton, true);
    SetActive(pauseButton, false);
    if (Engine::VideoPlayer* video = Video()) video->Pause();
    if (bar) bar->Show(false);
}

// GoPause sets the bar's play sprite, so the watch-again sprite has to be set after it or it would
// be replaced.
void SimpleReplayLandscapeView::VideoEnds(Engine::VideoPlayer&) {
    GoPause();
    if (VideoControlBar* bar = m_controlBar.Get()) {
        bar->Show(false);
        bar->ChangeSpriteWatchAgain();
    }
}

// The bar is of use only for a confirmed recording, so touches before a positive answer do
// nothing.
void SimpleReplayLandscapeView::OnPlayZoneTouched() {
    if (!m_exist) return;
    if (VideoControlBar* bar = m_controlBar.Get()) bar->Show(true);
}

// Serves errors from both preparation and playback, as the handler stays on after LaunchVideo
// ends. The message text is not shown to the player.
void SimpleReplayLandscapeView::ErrorVideo(Engine::VideoPlayer&, const std::string&) {
    SetActive(spinnerGO, false);
    SetActive(notReadyGO, true);
}

// When the screen has to turn, this returns at once and TurnThenBack leaves the view later; a
// caller must not assume the view is already closed.
void SimpleReplayLandscapeView::GoBack() {
    ZUVManager* app = ZUVManager::Instance();
    if (CanvasResolutionChanger::TurnsScreen() && app) {
        app->StartRoutine(TurnThenBack(this));
        return;
    }
    if (viewsManager) viewsManager->GoBack();
}

void SimpleReplayLandscapeView::UnloadReplayView() {
    GoBack();
}

// Acts once: whatever type is passed, it only takes its own registration off, and LoadReplayView
// puts it on again.
void SimpleReplayLandscapeView::Hidden(const std::string&) {
    UIEvents::OnViewHidden.Remove(this, &SimpleReplayLandscapeView::Hidden);
}

// Leaves the OnURLCheck subscription alone. LoadReplayView may run after Populate when the screen
// turns, and the pending answer must survive that.
void SimpleReplayLandscapeView::ClearListeners() {
    for (Engine::Button* button : {backButton.Get(), playButton.Get(), pauseButton.Get(), m_videoPlayerZone.Get()})
        if (button) button->onClick.Clear();
    if (Engine::VideoPlayer* video = Video()) video->loopPointReached.Remove(this, &SimpleReplayLandscapeView::VideoEnds);
}

// Unlike ClearListeners, this takes off the error handler as well.
void SimpleReplayLandscapeView::DetachVideoHandlers() {
    if (Engine::VideoPlayer* video = Video()) {
        video->errorReceived.Remove(this, &SimpleReplayLandscapeView::ErrorVideo);
        video->loopPointReached.Remove(this, &SimpleReplayLandscapeView::VideoEnds);
    }
}

// May run more than once, for example on connection loss and then in OnDestroy: id 0 means "not
// subscribed" and skips the first removal, and removing an absent handler is done throughout this
// class.
void SimpleReplayLandscapeView::UnsucribeAll() {
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    UIEvents::OnViewHidden.Remove(this, &SimpleReplayLandscapeView::Hidden);
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayLandscapeView::URLChecked);
    DetachVideoHandlers();
    ClearListeners();
}

void SimpleReplayLandscapeView::OnNetworkConnectionTurnedOn() {
    View::OnNetworkConnectionTurnedOn();
}

void SimpleReplayLandscapeView::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    UnsucribeAll();
}

// The subscribed lambdas hold a bare this, so they have to go before the view does.
void SimpleReplayLandscapeView::OnDestroy() {
    UnsucribeAll();
    View::OnDestroy();
}

// ---- portrait

SimpleReplayPortraitView::SimpleReplayPortraitView() = default;
// Defined here, where ImageLoader.h is included: the header only forward-declares ImageLoader, and
// destroying a unique_ptr needs the complete type.
SimpleReplayPortraitView::~SimpleReplayPortraitView() = default;

Engine::VideoPlayer* SimpleReplayPortraitView::Video() const {
    return ReplayVideo::PlayerOn(videoPlayer);
}

// No screen turn here, so everything is wired at once. ClearListeners runs before the handlers are
// added and also drops the OnURLCheck subscription and the go-back callback, so Populate and
// CallbackGoBack belong after Init.
void SimpleReplayPortraitView::Init() {
    View::Init();
    _exist = false;
    Localize();
    ClearListeners();
    SetActive(notReadyGO, false);
    SetActive(texture, false);
    if (Engine::Button* back = backButton.Get()) back->onClick.Add([this] { GoBack(); });
    UIEvents::OnViewHidden.Remove(this, &SimpleReplayPortraitView::Hidden);
    UIEvents::OnViewHidden.Add(this, &SimpleReplayPortraitView::Hidden);
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsucribeAll(); });
    // Without a data manager the avatar address and the country are empty strings, and the calls
    // below still run.
    const PlayerData* own = dataManager ? &dataManager->GetPlayerData() : nullptr;
    SetAvatarImage(own ? own->avatarUrl : std::string(), playerAvatar.Get());
    if (Engine::Image* flag = playerFlag.Get()) {
        const std::string country = own ? own->country : std::string();
        // The sprite changes only if a flag is found for the country; FlagPlaceholder::Show is
        // called in both cases.
        if (localizationManager)
            if (std::optional<Engine::Sprite> sprite = localizationManager->GetCountryFlag(country))
                flag->SetSprite(*sprite);
        FlagPlaceholder::Show(flag, country);
    }
}

void SimpleReplayPortraitView::Localize() {
    VEDErire::Localize(localizationManager, m_title, m_noVideo);
}

void SimpleReplayPortraitView::SetAvatarImage(const std::string& avatarUrl, Engine::Image* image) {
    if (!image) return;
    image->SetPreserveAspect(true);
    // Created on first use and then reused, so OnDestroy has a single loader to stop.
    if (!_avatarLoader) _avatarLoader = std::make_unique<ImageLoader>();
    _avatarLoader->LoadPlayerAvatar(image, avatarUrl, false, {});
}

void SimpleReplayPortraitView::Populate(const std::vector<std::any>& args) {
    populateInfo = args;
    m_address = ReplayVideo::CorrectedAddress(ReplayVideo::ArgumentText(args, 0));
    Write(nameGame, LoginGoogleView::ProductName());
    Write(namePlayer, ShownName(args, dataManager));
    if (Engine::Image* icon = gameIcon.Get()) {
        icon->SetPreserveAspect(true);
        // The view's own manager comes first, the global instance second. With neither, or with no
        // icon name in the settings, the icon keeps its current sprite.
        ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
        const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
        if (settings && !settings->Value.GameIcon.empty())
            icon->SetSprite(LookSetups::NamedSprite(settings->Value.GameIcon, {160, 160}));
    }
    // Same order as in the landscape view: subscribe and reset _exist first, then ask.
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayPortraitView::URLChecked);
    EventsManager::OnURLCheck.Add(this, &SimpleReplayPortraitView::URLChecked);
    _exist = false;
    if (dataManager) dataManager->CheckURL(m_address);
}

void SimpleReplayPortraitView::URLChecked(const std::string& url, bool exist) {
    if (url != m_address) return;
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayPortraitView::URLChecked);
    _exist = exist;
    if (exist) {
        if (Engine::VideoPlayer* video = Video()) video->SetUrl(url);
        // Replaces a launch that is still waiting for the previous video.
        if (m_launch) StopRoutine(m_launch);
        m_launch = StartRoutine(LaunchVideo());
        return;
    }
    SetActive(notReadyGO, true);
    SetActive(spinnerGO, false);
}

// Follows the landscape routine, except that playback starts without a condition, as this view has
// no pause button to consult.
Engine::Routine SimpleReplayPortraitView::LaunchVideo() {
    Engine::Ref<Engine::VideoPlayer> video = Video();
    if (!video) co_return;
    video->errorReceived.Remove(this, &SimpleReplayPortraitView::ErrorVideo);
    video->errorReceived.Add(this, &SimpleReplayPortraitView::ErrorVideo);
    video->Prepare();
    SetActive(spinnerGO, true);
    while (video && !video->isPrepared()) co_await Engine::NextFrame{};
    if (!video) co_return;
    ReplayVideo::ShowPicture(texture.Get(), video.Get());
    GoPlay();
    SetActive(spinnerGO, false);
    video->loopPointReached.Remove(this, &SimpleReplayPortraitView::VideoEnds);
    video->loopPointReached.Add(this, &SimpleReplayPortraitView::VideoEnds);
    m_launch = {};
}

void SimpleReplayPortraitView::GoPlay() {
    if (Engine::VideoPlayer* video = Video()) video->Play();
}

void SimpleReplayPortraitView::GoPause() {
    if (Engine::VideoPlayer* video = Video()) video->Pause();
}

void SimpleReplayPortraitView::VideoEnds(Engine::VideoPlayer&) {
    GoPause();
}

void SimpleReplayPortraitView::ErrorVideo(Engine::VideoPlayer&, const std::string&) {
    SetActive(spinnerGO, false);
    SetActive(notReadyGO, true);
}

// The view is left first, then the callback runs, and ClearListeners comes last because it erases
// the callback; that is what makes it run once.
void SimpleReplayPortraitView::GoBack() {
    if (viewsManager) viewsManager->GoBack();
    // A local copy is called, so the function stays alive even if it leads to _callbackGoBack
    // being cleared or replaced while it runs.
    if (std::function<void()> callback = _callbackGoBack) callback();
    ClearListeners();
}

void SimpleReplayPortraitView::Hidden(const std::string&) {
    UIEvents::OnViewHidden.Remove(this, &SimpleReplayPortraitView::Hidden);
}

// Wider than its landscape namesake: it also forgets the go-back callback, the error handler and
// the pending address check.
void SimpleReplayPortraitView::ClearListeners() {
    _callbackGoBack = nullptr;
    for (Engine::Button* button : {backButton.Get(), m_videoPlayerZone.Get()})
        if (button) button->onClick.Clear();
    DetachVideoHandlers();
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayPortraitView::URLChecked);
}

void SimpleReplayPortraitView::DetachVideoHandlers() {
    if (Engine::VideoPlayer* video = Video()) {
        video->errorReceived.Remove(this, &SimpleReplayPortraitView::ErrorVideo);
        video->loopPointReached.Remove(this, &SimpleReplayPortraitView::VideoEnds);
    }
}

void SimpleReplayPortraitView::UnsucribeAll() {
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    UIEvents::OnViewHidden.Remove(this, &SimpleReplayPortraitView::Hidden);
    EventsManager::OnURLCheck.Remove(this, &SimpleReplayPortraitView::URLChecked);
    DetachVideoHandlers();
    ClearListeners();
}

void SimpleReplayPortraitView::OnNetworkConnectionTurnedOn() {
    View::OnNetworkConnectionTurnedOn();
}

void SimpleReplayPortraitView::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    UnsucribeAll();
}

// The loader is stopped first so that a download still under way is not left working for a view
// being destroyed.
void SimpleReplayPortraitView::OnDestroy() {
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    UnsucribeAll();
    View::OnDestroy();
}

}  // namespace VEDErire
