/*
 * Shows the recordings of a match's two players, each with its own spinner, notice and video
 * output. Init turns the screen if needed and LoadReplayView sets the waiting state, while
 * Populate fills in names, prize and avatars and asks whether each video address exists. Answers
 * arrive in URLChecked, which starts one LaunchVideo routine per side to prepare, show and play
 * the recording. Leaving goes through GoBack, which turns the screen back where needed. The view
 * subscribes to static events, so UnloadReplayView and UnsucribeAll must drop those subscriptions
 * before it is gone.
 */
#include "Code/Lobby/Replays/ReplayLandscapeView.h"

#include <charconv>

#include "Code/Account/LoginGoogleView.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Video/CanvasResolutionChanger.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/Native/ShareSheet.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace ReplayVideo {

// Drops one slash before "game": "v//game1" becomes "v/game1". The result is stored as well as
// asked for, because URLChecked compares addresses as whole strings.
std::string CorrectedAddress(std::string address) {
    for (std::size_t at = address.find("//game"); at != std::string::npos; at = address.find("//game", at + 1))
        address.erase(at, 1);
    return address;
}

// Accepts a std::string or a const char*. A missing index, another type or a null pointer gives an
// empty text.
std::string ArgumentText(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
    if (const auto* chars = std::any_cast<const char*>(&args[index])) return *chars ? *chars : "";
    return {};
}

// A target texture takes precedence over the player's own picture. The shape still comes from the
// player's picture, so 1280 by 720 gives a ratio of about 1.78, and a height of 0 leaves the ratio
// alone.
void ShowPicture(Engine::RawImage* image, Engine::VideoPlayer* video) {
    if (!image || !video) return;
    Engine::Texture2D* picture = video->texture();
    if (video->targetTexture)
        image->SetTexture("replay", video->targetTexture);
    else if (picture)
        image->SetTexture("replay", {static_cast<float>(picture->width()), static_cast<float>(picture->height())},
                          picture);
    // The recording's own shape, whatever the shape of its area.
    if (auto* fitter = image->GetComponent<Engine::AspectRatioFitter>(); fitter && picture && picture->height() > 0)
        fitter->SetAspectRatio(static_cast<float>(picture->width()) / static_cast<float>(picture->height()));
    image->gameObject()->SetActive(true);
}

Engine::VideoPlayer* PlayerOn(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* go = object.Get();
    return go ? go->GetComponent<Engine::VideoPlayer>() : nullptr;
}

}  // namespace ReplayVideo

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// A score as a plain number: no thousands marks, no trailing zeros.
std::string PlainNumber(float value) {
    // Without a format or precision, to_chars writes the shortest digits that read back as the
    // same float: 12.5 gives "12.5" and 3 gives "3". It adds no terminator, so the string is built
    // from the end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The turns outlive the view: they run on the app manager.
Engine::Routine OpenTurning(Engine::Ref<ReplayLandscapeView> view) {
    // The loading screen and the cover go up before the turn, and the view is built only after the
    // new resolution is set. The view may be destroyed during any wait, so its reference is read
    // again each time, while the resolution change and the hiding of the loading screen run
    // regardless.
    UIEvents::Trigger_ShowLoading();
    if (ReplayLandscapeView* v = view.Get()) {
        if (Engine::Image* cover = v->rotateWait.Get()) {
            LayoutManager* layout = v->layoutManager;
            LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr;
            // Without a background sprite the cover keeps the picture it already has.
            if (Engine::Image* picture = background ? background->Background() : nullptr; picture && picture->sprite())
                cover->SetSprite(*picture->sprite());
            cover->gameObject()->SetActive(true);
        }
    }
    co_await Engine::WaitSeconds(0.1f);
    if (ReplayLandscapeView* v = view.Get()) co_await v->RotateScreen();
    co_await Engine::WaitSeconds(0.25f);
    CanvasResolutionChanger::ChangeLobbyResolution();
    if (ReplayLandscapeView* v = view.Get()) v->LoadReplayView();
    UIEvents::Trigger_HideLoading(false);
    co_await Engine::WaitSeconds(0.1f);
    if (ReplayLandscapeView* v = view.Get()) SetActive(v->rotateWait ? v->rotateWait->gameObject() : nullptr, false);
}

Engine::Routine Uncover(Engine::Ref<ReplayLandscapeView> view) {
    UIEvents::Trigger_HideLoading(false);
    co_await Engine::WaitSeconds(0.1f);
    if (ReplayLandscapeView* v = view.Get()) SetActive(v->rotateWait ? v->rotateWait->gameObject() : nullptr, false);
}

Engine::Routine LeaveTurning(Engine::Ref<ReplayLandscapeView> view) {
    UIEvents::Trigger_ShowLoading();
    if (ReplayLandscapeView* v = view.Get())
        if (Engine::Image* cover = v->rotateWait.Get()) cover->gameObject()->SetActive(true);
    co_await Engine::WaitSeconds(0.1f);
    co_await CanvasResolutionChanger::TurnTo(true);
    co_await Engine::WaitSeconds(0.25f);
    CanvasResolutionChanger::ChangeLobbyResolution();
    // Read after the last wait and used with no further wait in between. If the view is gone, the
    // screen has still been turned and the loading screen is still hidden.
    ReplayLandscapeView* v = view.Get();
    if (v) v->UnloadReplayView();
    UIEvents::Trigger_HideLoading(false);
    if (v && v->viewsManager) v->viewsManager->GoBack();
}

}  // namespace

// One half of the view as pointers, so that Answer, Failed and LaunchVideo can serve both players.
// The url, exist and launch pointers lead into the view itself, and the others are raw pointers
// taken at the moment of the call. A Side should therefore be built afresh after a wait and not
// kept.
struct ReplayLandscapeView::Side {
    bool player = true;
    std::string* url = nullptr;
    bool* exist = nullptr;
    Engine::GameObject* notReady = nullptr;
    Engine::GameObject* spinner = nullptr;
    Engine::VideoPlayer* video = nullptr;
    Engine::RawImage* output = nullptr;
    Engine::RoutineHandle* launch = nullptr;
};

ReplayLandscapeView::Side ReplayLandscapeView::PlayerSide() {
    return {true,
            &urlPlayerVideo,
            &m_existPlayer,
            notReadyPlayerGO.Get(),
            spinnerPlayerGO.Get(),
            ReplayVideo::PlayerOn(videoPlayerGO),
            outPutPlayer.Get(),
            &m_launchPlayer};
}

ReplayLandscapeView::Side ReplayLandscapeView::OpponentSide() {
    return {false,
            &urlOponentVideo,
            &m_existOpponent,
            notReadyOponetGO.Get(),
            spinnerOponentGO.Get(),
            ReplayVideo::PlayerOn(videoOponentGO),
            outPutOponent.Get(),
            &m_launchOpponent};
}

ReplayLandscapeView::ReplayLandscapeView() = default;
ReplayLandscapeView::~ReplayLandscapeView() = default;

void ReplayLandscapeView::Init() {
    View::Init();
    m_existPlayer = m_existOpponent = false;
    // Init can run again on the same view, so the earlier subscription is removed first. The
    // handler is a lambda, which is why it is tracked by id.
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsucribeAll(); });
    ZUVManager* app = ZUVManager::Instance();
    // With a turning screen, OpenTurning calls LoadReplayView itself once the turn is done, so
    // Init must not go on to call it here.
    if (CanvasResolutionChanger::TurnsScreen() && app) {
        app->StartRoutine(OpenTurning(this));
        return;
    }
    // Without the app manager there is nothing to run the delayed uncovering on, so the cover is
    // taken off at once.
    if (app)
        app->StartRoutine(Uncover(this));
    else
        SetActive(rotateWait ? rotateWait->gameObject() : nullptr, false);
    LoadReplayView();
}

// OpenTurning awaits this step to turn the screen, and ReplayPortraitView passes the opposite
// value.
Engine::Routine ReplayLandscapeView::RotateScreen() {
    co_await CanvasResolutionChanger::TurnTo(false);
}

Engine::Routine ReplayPortraitView::RotateScreen() {
    co_await CanvasResolutionChanger::TurnTo(true);
}

void ReplayLandscapeView::LoadReplayView() {
    Localize();
    // Clearing before adding keeps a single close handler when the view is loaded again.
    ClearListeners();
    for (Engine::GameObject* notice : {notReadyPlayerGO.Get(), notReadyOponetGO.Get()}) SetActive(notice, false);
    for (Engine::GameObject* spinner : {spinnerPlayerGO.Get(), spinnerOponentGO.Get()}) SetActive(spinner, true);
    for (Engine::RawImage* output : {outPutPlayer.Get(), outPutOponent.Get()})
        if (output) output->gameObject()->SetActive(false);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add([this] { GoBack(); });
    // The flag prevents a second subscription when loading is repeated before the view has been
    // hidden.
    if (!m_viewHiddenSubscribed) UIEvents::OnViewHidden.Add(this, &ReplayLandscapeView::Hidden);
    m_viewHiddenSubscribed = true;
}

void ReplayLandscapeView::Localize() {
    LocalizationManager* texts = localizationManager;
    if (!texts) return;
    const std::string notReady = texts->GetLocalizedText("#POP_WATCH_VIDEO_NOT_READY", false);
    Write(m_noVideo1, notReady);
    Write(m_noVideo2, notReady);
    Write(winnerText, texts->GetLocalizedText("#WINNER", false));
    Write(shareText, texts->GetLocalizedText("#POP_GAME_RESULT_SHARE_BUTTON_TEXT", false));
    Write(nextText, texts->GetLocalizedText("#NEXT", true));
}

// Expects the players, the prize amount and the currency, in that order. any_cast matches exact
// types, so the amount has to be a float or a double. A missing or differently typed argument
// reads as no players, 0 or an empty text.
void ReplayLandscapeView::Populate(const std::vector<std::any>& args) {
    populateInfo = args;
    static const std::vector<Player> NONE;
    const auto* listed = args.empty() ? nullptr : std::any_cast<std::vector<Player>>(&args[0]);
    const std::vector<Player>& players = listed ? *listed : NONE;
    float amount = 0;
    if (args.size() > 1) {
        if (const auto* f = std::any_cast<float>(&args[1]))
            amount = *f;
        else if (const auto* d = std::any_cast<double>(&args[1]))
            amount = static_cast<float>(*d);
    }
    const std::string currency = ReplayVideo::ArgumentText(args, 2);
    LocalizationManager* texts = localizationManager;
    const std::string symbol =
        texts && texts->currencySymbols ? texts->currencySymbols->GetSymbol(currency, false) : std::string();
    // The symbol directly follows the amount, and is empty without a localization manager or its
    // symbol table.
    Write(prizeText, Converters::NumberLocalizedAutodecimals(amount, "") + symbol);

    // Subscribing comes before SetFirstUser and SetSecondUser, which send the checks, so even an
    // immediate answer is heard. Removing the old handler first keeps one answer from being
    // handled twice after a second Populate.
    if (m_urlSubscribed) EventsManager::OnURLCheck.Remove(this, &ReplayLandscapeView::URLChecked);
    EventsManager::OnURLCheck.Add(this, &ReplayLandscapeView::URLChecked);
    m_urlSubscribed = true;
    m_existPlayer = m_existOpponent = false;

    const Player* own = Player::GetPlayer(players);
    const Player* other = Player::GetOpponent(players);
    // Copies are kept because ShareText reads them on a later tap, when the argument list may be
    // gone.
    player = own ? std::optional<Player>(*own) : std::nullopt;
    opponent = other ? std::optional<Player>(*other) : std::nullopt;
    if (Engine::Button* share = shareButton.Get()) {
        // Sharing needs both players, so with either missing the button has no handler and cannot
        // be pressed.
        share->onClick.Clear();
        if (own && other) share->onClick.Add([this] { ShareUrl(); });
        share->SetInteractable(own && other);
    }
    // The player's own recording takes the first half. When the player is not in the list, exactly
    // two entries are shown in list order, and any other count fills neither half.
    if (own) {
        Write(playerScoreText, PlainNumber(own->score));
        SetFirstUser(*own);
        if (other) {
            Write(oponentScoreText, PlainNumber(other->score));
            SetSecondUser(*other);
        }
    } else if (players.size() == 2) {
        SetFirstUser(players[0]);
        SetSecondUser(players[1]);
    }
}

void ReplayLandscapeView::SetFirstUser(const Player& shown) {
    // The address is stored before the check is sent, since URLChecked recognises the answer by
    // comparing it with this member.
    urlPlayerVideo = ReplayVideo::CorrectedAddress(shown.video);
    if (dataManager) dataManager->CheckURL(urlPlayerVideo);
    Write(playerNameText, shown.nickname);
    Write(playerNameInfo, shown.nickname);
    const std::string ownAvatar = dataManager ? dataManager->GetPlayerData().avatarUrl : std::string();
    SetAvatarImage(ownAvatar, playerAvatar.Get());
    if (Engine::Image* flag = playerFlag.Get()) {
        if (localizationManager)
            if (std::optional<Engine::Sprite> sprite = localizationManager->GetCountryFlag(shown.country))
                flag->SetSprite(*sprite);
        FlagPlaceholder::Show(flag, shown.country);
    }
}

void ReplayLandscapeView::SetSecondUser(const Player& shown) {
    urlOponentVideo = ReplayVideo::CorrectedAddress(shown.video);
    if (dataManager) dataManager->CheckURL(urlOponentVideo);
    Write(oponentNameText, shown.nickname);
    Write(oponentNameInfo, shown.nickname);
    SetAvatarImage(shown.avatarUrl, oponentAvatar.Get());
    if (Engine::Image* flag = opponentFlag.Get()) {
        if (localizationManager)
            if (std::optional<Engine::Sprite> sprite = localizationManager->GetCountryFlag(shown.country))
                flag->SetSprite(*sprite);
        FlagPlaceholder::Show(flag, shown.country);
    }
}

void ReplayLandscapeView::SetAvatarImage(const std::string& avatarUrl, Engine::Image* image) {
    if (!image) return;
    image->SetPreserveAspect(true);
    // The loader is made on first use and then serves both avatars. Network loss and destruction
    // stop it.
    if (!_avatarLoader) _avatarLoader = std::make_unique<ImageLoader>();
    _avatarLoader->LoadPlayerAvatar(image, avatarUrl, false, {});
}

// Each answer is matched by its address: the two checks answer in any order.
void ReplayLandscapeView::URLChecked(const std::string& url, bool exist) {
    // An answer for an address that belongs to neither half is ignored, as the event is shared
    // with other listeners such as the replay button.
    if (url == urlPlayerVideo)
        Answer(PlayerSide(), exist);
    else if (url == urlOponentVideo)
        Answer(OpponentSide(), exist);
}

void ReplayLandscapeView::Answer(const Side& side, bool exist) {
    *side.exist = exist;
    if (!exist) {
        SetActive(side.notReady, true);
        return;
    }
    if (side.video) side.video->SetUrl(*side.url);
    // An earlier launch for this half is stopped first, so two routines never prepare and play the
    // same video side by side.
    if (*side.launch) StopRoutine(*side.launch);
    *side.launch = StartRoutine(LaunchVideo(side.player));
}

// Takes a flag instead of a Side because the routine waits over frames, and a Side's raw pointers
// could go stale meanwhile. The video is held by a Ref and tested again after each frame.
Engine::Routine ReplayLandscapeView::LaunchVideo(bool playerSide) {
    Engine::Ref<Engine::VideoPlayer> video = playerSide ? PlayerSide().video : OpponentSide().video;
    if (!video) co_return;
    // The same video object is used for every launch, so each handler is removed before it is
    // added. Otherwise one error would be reported once per launch. Attaching comes before Prepare
    // so that a failure while preparing is heard too.
    if (playerSide) {
        video->errorReceived.Remove(this, &ReplayLandscapeView::ErrorVideoPlayer);
        video->errorReceived.Add(this, &ReplayLandscapeView::ErrorVideoPlayer);
    } else {
        video->errorReceived.Remove(this, &ReplayLandscapeView::ErrorVideoOponent);
        video->errorReceived.Add(this, &ReplayLandscapeView::ErrorVideoOponent);
    }
    video->Prepare();
    SetActive(playerSide ? spinnerPlayerGO.Get() : spinnerOponentGO.Get(), true);
    while (video && !video->isPrepared()) co_await Engine::NextFrame{};
    if (!video) co_return;
    // Collected anew after the wait, so the output and the spinner are current.
    const Side side = playerSide ? PlayerSide() : OpponentSide();
    // Shown only once the video is prepared, because the picture's size sets the shape of the
    // output.
    ReplayVideo::ShowPicture(side.output, video.Get());
    video->Play();
    SetActive(side.spinner, false);
    // Reaching the end pauses this half. The handle is then emptied, so Answer and StopLaunches
    // find nothing left to stop.
    if (playerSide) {
        video->loopPointReached.Remove(this, &ReplayLandscapeView::VideoPlayerEnds);
        video->loopPointReached.Add(this, &ReplayLandscapeView::VideoPlayerEnds);
    } else {
        video->loopPointReached.Remove(this, &ReplayLandscapeView::VideoOponentEnds);
        video->loopPointReached.Add(this, &ReplayLandscapeView::VideoOponentEnds);
    }
    *side.launch = {};
}

void ReplayLandscapeView::GoPlayPlayer() {
    if (Engine::VideoPlayer* video = PlayerSide().video) video->Play();
}
void ReplayLandscapeView::GoPausePlayer() {
    if (Engine::VideoPlayer* video = PlayerSide().video) video->Pause();
}
void ReplayLandscapeView::GoPlayOponent() {
    if (Engine::VideoPlayer* video = OpponentSide().video) video->Play();
}
void ReplayLandscapeView::GoPauseOponent() {
    if (Engine::VideoPlayer* video = OpponentSide().video) video->Pause();
}

// Each half pauses at its own end, so a shorter recording stops while the longer one plays on.
void ReplayLandscapeView::VideoPlayerEnds(Engine::VideoPlayer&) {
    GoPausePlayer();
}
void ReplayLandscapeView::VideoOponentEnds(Engine::VideoPlayer&) {
    GoPauseOponent();
}

// Both error handlers end here: the spinner gives way to the same notice that Answer shows for a
// video that does not exist.
void ReplayLandscapeView::Failed(const Side& side, const std::string& message) {
    Log::Show("Video Error = " + message, Log::LogType::MESSAGE);
    SetActive(side.spinner, false);
    SetActive(side.notReady, true);
}

void ReplayLandscapeView::ErrorVideoPlayer(Engine::VideoPlayer&, const std::string& message) {
    Failed(PlayerSide(), message);
}
void ReplayLandscapeView::ErrorVideoOponent(Engine::VideoPlayer&, const std::string& message) {
    Failed(OpponentSide(), message);
}

// Fills the format with the product name, then the player's name and score, then the opponent's,
// for example "Ann", "12.5", "Bo", "9". The store address follows on a new line, and is left empty
// without a configuration. With either player unknown the whole text is empty.
std::string ReplayLandscapeView::ShareText() const {
    if (!player || !opponent) return {};
    const std::string format =
        localizationManager ? localizationManager->GetLocalizedText("#SHARE_RESULTS", false) : std::string();
    std::string text = StringUtilities::FormatPlaceholders(
        format, {LoginGoogleView::ProductName(), player->nickname, PlainNumber(player->score), opponent->nickname,
                 PlainNumber(opponent->score)});
    const ConfigAppData* config = dataManager ? dataManager->AppConfig() : nullptr;
    return text + "\n " + (config ? config->storeUrl : std::string());
}

void ReplayLandscapeView::ShareUrl() {
    Engine::ShareSheet::Share(ShareText());
}

void ReplayLandscapeView::GoBack() {
    // Handlers are cleared before anything else because leaving with a turn takes several waits,
    // during which a second tap would start another LeaveTurning.
    for (Engine::Button* button : {closeButton.Get(), shareButton.Get()})
        if (button) button->onClick.Clear();
    ZUVManager* app = ZUVManager::Instance();
    if (CanvasResolutionChanger::TurnsScreen() && app) {
        app->StartRoutine(LeaveTurning(this));
        return;
    }
    UnloadReplayView();
    if (viewsManager) viewsManager->GoBack();
}

// Emptying each handle after the stop makes a repeated call harmless and lets Answer start afresh.
void ReplayLandscapeView::StopLaunches() {
    for (Engine::RoutineHandle* launch : {&m_launchPlayer, &m_launchOpponent}) {
        if (*launch) StopRoutine(*launch);
        *launch = {};
    }
}

// Stops listening for answers before stopping the launches, so no late answer starts a new one. It
// is reached from GoBack, LeaveTurning, Hidden and the loss of the network, so it can run when
// already unloaded.
void ReplayLandscapeView::UnloadReplayView() {
    EventsManager::OnURLCheck.Remove(this, &ReplayLandscapeView::URLChecked);
    m_urlSubscribed = false;
    StopLaunches();
}

void ReplayLandscapeView::Hidden(const std::string&) {
    // The first notice ends the subscription, and LoadReplayView makes it again for the next
    // showing.
    UIEvents::OnViewHidden.Remove(this, &ReplayLandscapeView::Hidden);
    m_viewHiddenSubscribed = false;
    UnloadReplayView();
}

// The share button is left out because Populate owns its handler. With a turning screen
// LoadReplayView runs after several waits, and clearing it here could undo what Populate had set.
void ReplayLandscapeView::ClearListeners() {
    for (Engine::Button* button :
         {closeButton.Get(), m_videoPlayerZonePlayer.Get(), m_videoPlayerZoneOpponent.Get()})
        if (button) button->onClick.Clear();
    if (Engine::VideoPlayer* video = PlayerSide().video)
        video->loopPointReached.Remove(this, &ReplayLandscapeView::VideoPlayerEnds);
    if (Engine::VideoPlayer* video = OpponentSide().video)
        video->loopPointReached.Remove(this, &ReplayLandscapeView::VideoOponentEnds);
}

void ReplayLandscapeView::DetachVideoHandlers() {
    if (Engine::VideoPlayer* video = PlayerSide().video)
        video->errorReceived.Remove(this, &ReplayLandscapeView::ErrorVideoPlayer);
    if (Engine::VideoPlayer* video = OpponentSide().video)
        video->errorReceived.Remove(this, &ReplayLandscapeView::ErrorVideoOponent);
}

void ReplayLandscapeView::UnsucribeAll() {
    // Zeroing the id lets this run again without removing twice, as it is called from the event
    // itself, on network loss and on destruction.
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    UIEvents::OnViewHidden.Remove(this, &ReplayLandscapeView::Hidden);
    m_viewHiddenSubscribed = false;
    EventsManager::OnURLCheck.Remove(this, &ReplayLandscapeView::URLChecked);
    m_urlSubscribed = false;
    DetachVideoHandlers();
    ClearListeners();
}

void ReplayLandscapeView::OnNetworkConnectionTurnedOn() {
    View::OnNetworkConnectionTurnedOn();
}

void ReplayLandscapeView::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    // Launches are stopped before the handlers are detached, since a routine still running would
    // attach its handlers again once its video was prepared.
    UnloadReplayView();
    UnsucribeAll();
}

void ReplayLandscapeView::OnDestroy() {
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    // The static events hold this object's address, so the subscriptions have to go before the
    // object does.
    UnsucribeAll();
    View::OnDestroy();
}

}  // namespace VEDErire
