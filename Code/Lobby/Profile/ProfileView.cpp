/*
 * Runs the profile screen from request to display. Populate reads the arguments, hides the body,
 * subscribes and asks the data layer for the profile; FeedData receives it, builds the game
 * carousel and chooses the first game to show. SetItemsData then hands that game's statistics to
 * the header, league, graph and rows, and carousel changes come back to it through ChangeToggle.
 * _profileData is the shared state: it is empty between request and reply, and filling stops while
 * it is. The last part builds a placeholder screen with the same fields wired.
 */
#include "Code/Lobby/Profile/ProfileView.h"

#include <string>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/SocialFacade.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Profile/HistoricalGraph.h"
#include "Code/Lobby/Profile/ProfileInfoItem.h"
#include "Code/Lobby/Profile/ProfileLeagueInfo.h"
#include "Code/Lobby/Profile/ProfilePlayerInfo.h"
#include "Code/Lobby/Profile/ProfileSocial.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Code/UI/Widgets/SelectableButton.h"
#include "Code/UI/Widgets/SelectableScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

// A missing argument and one of another type both give null, because the pointer form of any_cast
// does not throw. The type must match exactly: an int is not accepted as a bool.
template <class T>
const T* ArgAt(const std::vector<std::any>& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// Accepts both text forms, since a string literal put into std::any is stored as const char*, not
// as std::string. Anything else, a null pointer included, gives an empty text.
std::string TextArg(const std::vector<std::any>& args, std::size_t index) {
    if (const auto* text = ArgAt<std::string>(args, index)) return *text;
    if (const auto* chars = ArgAt<const char*>(args, index)) return *chars ? *chars : "";
    return {};
}

// Absent or wrongly typed flags count as false, so an int 1 reads as false too.
bool FlagArg(const std::vector<std::any>& args, std::size_t index) {
    const auto* flag = ArgAt<bool>(args, index);
    return flag && *flag;
}

void Show(Engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

std::optional<Engine::Sprite> GameIcon(const GameConfig& config) {
    return LookSetups::NamedSprite(config.IconImage, {160, 160});
}

}  // namespace

// A configuration set on the view itself wins over the manager's; null means that no game can be
// recognised.
const GamesConfig* ProfileViewBase::Games() const {
    if (_gamesConfig) return _gamesConfig.get();
    ZUVManager* manager = zUVManager ? zUVManager : ZUVManager::Instance();
    return manager ? manager->_gamesConfig.get() : nullptr;
}

// Falls back to the key itself, as the profile's other panels do.
std::string ProfileViewBase::Text(const std::string& key) const {
    return localizationManager ? localizationManager->GetLocalizedText(key, true) : key;
}

void ProfileViewBase::Init() {
    View::Init();
    Localize();
    // Clearing before adding keeps one back handler when Init runs again; with two, a single tap
    // would go back twice.
    ClearListeners();
    AddListeners();
    if (uiManager) uiManager->HideAllUI();
    if (LayoutBackground* background = layoutManager ? layoutManager->GetLayoutBackground() : nullptr)
        SetExtendTopNavigationBar(true, background->defaultBottomColor);
    // The gold backdrop stays off until a profile says it is gold, so a reopened view does not
    // start with the last player's look.
    if (Engine::GameObject* gold = _goldBackground.Get()) gold->SetActive(false);
}

void ProfileViewBase::Localize() {
    if (Engine::Text* title = _profileTitleText.Get()) title->SetText(Text("#MY_PROFILE"));
}

void ProfileViewBase::ClearListeners() {
    // Only an id that was really handed out is removed, and it is zeroed afterwards, so calling
    // this twice does no harm.
    if (Engine::Button* back = _goBackButton.Get(); back && m_backId) back->onClick.Remove(m_backId);
    m_backId = 0;
}

void ProfileViewBase::AddListeners() {
    if (Engine::Button* back = _goBackButton.Get()) m_backId = back->onClick.Add([this] { GoBack(); });
}

void ProfileViewBase::SubscribeData() {
    // The flag keeps the error listener single. FeedData clears it when a profile arrives, so each
    // new request adds the listener afresh.
    if (!m_listeningError) {
        ErrorManager::OnServerError.Add(this, &ProfileViewBase::OnError);
        m_listeningError = true;
    }
    // Held once, however often the view is populated.
    EventsManager::OnProfileDataLoaded.Remove(this, &ProfileViewBase::FeedData);
    EventsManager::OnProfileDataLoaded.Add(this, &ProfileViewBase::FeedData);
    m_listeningProfile = true;
}

void ProfileViewBase::RequestProfile() {
    // Dropping the old profile first means that a carousel change during the wait finds nothing to
    // fill, instead of mixing the old player's data with the new _userId.
    _profileData.reset();
    if (dataManager)
        dataManager->GetAnyUserProfileData(_userId);
    else
        Log::Show("ProfileView: no data layer; the profile is not requested", Log::LogType::WARNING);
}

// Reads argument 0 as the user id, 1 as the own-profile flag and 3 as the flag that opens the edit
// popup at once; argument 2 is not read here. A list of just an id therefore opens another
// player's profile without the popup.
void ProfileViewBase::Populate(const std::vector<std::any>& args) {
    populateInfo = args;
    // The body stays hidden until FeedData turns it on, so no half-filled blocks show during the
    // wait.
    Show(_scrollRect.Get(), false);
    _userId = TextArg(args, 0);
    _isCurrentPlayer = FlagArg(args, 1);
    _showFastProfile = FlagArg(args, 3);
    // Init has already written the own-profile title, so only another player's needs a change.
    if (!_isCurrentPlayer)
        if (Engine::Text* title = _profileTitleText.Get()) title->SetText(Text("#OTHER_PROFILE"));
    // Subscribing before requesting means that even a reply delivered during the request reaches
    // FeedData.
    SubscribeData();
    RequestProfile();
}

// Requests the profile again with the _userId and flags of the last Populate, without reading
// arguments or repeating View::Init.
void ProfileViewBase::FastInit() {
    if (uiManager) uiManager->HideAllUI();
    SubscribeData();
    RequestProfile();
    ClearListeners();
    AddListeners();
    if (Engine::GameObject* gold = _goldBackground.Get()) gold->SetActive(false);
}

void ProfileViewBase::Hidden(const std::string&) {}

// The profile listener stays on after the first reply, so a reload, such as the one after the edit
// popup closes, refreshes the whole screen. The error listener goes, so later server errors no
// longer end in this view's OnError.
void ProfileViewBase::FeedData(const PlayerProfileData& profile) {
    if (m_listeningError) ErrorManager::OnServerError.Remove(this, &ProfileViewBase::OnError);
    m_listeningError = false;
    _profileData = profile;
    if (_showFastProfile) {
        // Cleared before the popup opens, because closing that popup requests the profile again
        // and the next FeedData would otherwise open it once more.
        _showFastProfile = false;
        if (ProfilePlayerInfo* header = _playerInfo.Get()) header->OpenEditProfilePopup();
    }
    if (Engine::GameObject* gold = _goldBackground.Get()) gold->SetActive(profile.isGoldProfile);
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->gameObject()->SetActive(true);
        scroll->SetVerticalNormalizedPosition(1);
    }
    // The entries must exist before the code below can centre on one of them.
    SetCarousel();

    const ZUVManager* manager = zUVManager ? zUVManager : ZUVManager::Instance();
    const bool multiGames = manager && manager->IsMultiGames();
    const GameConfig* current = dataManager ? dataManager->CurrentGameConfig() : nullptr;
    const std::string first = FirstKnownGame();
    // Chooses the game to show. Take statistics for A and B: with several games and none selected,
    // A comes up and the carousel moves to it; with B current, B comes up; with a current game
    // that has no statistics, A again. SetItemsData is called directly because ChangeToggle would
    // skip a refresh of the game already shown.
    if (dataManager && !dataManager->IsGameSelected() && multiGames) {
        if (SelectableScroller* carousel = _selectableScroller.Get(); carousel && !first.empty())
            carousel->CenterOnItem(first);
        SetItemsData(first);
    } else if (current && profile.GetGameStats(current->GameID)) {
        SetItemsData(current->GameID);
    } else {
        SetItemsData(first);
    }
    // The loading cover goes last, once the blocks hold their data.
    UIEvents::Trigger_HideLoading(false);
}

// Follows the order of the player's statistics, not of the configuration: for X, B, C with X
// unknown to the configuration it returns B. An empty result makes SetItemsData show the header
// alone.
std::string ProfileViewBase::FirstKnownGame() const {
    const GamesConfig* games = Games();
    if (!games || !_profileData) return {};
    for (const ProfileGameStats& stats : _profileData->gamesStats)
        if (games->GetGameConfigById(stats.gameId)) return stats.gameId;
    return {};
}

void ProfileViewBase::SetCarousel() {
    SelectableScroller* carousel = _selectableScroller.Get();
    if (!carousel || !_profileData) return;
    // FeedData can run several times in one view, so the old entries go before new ones are added.
    carousel->ResetScroll();
    // The callback holds a reference that it resolves on each call, not a bare pointer, so it does
    // nothing once the view is gone.
    carousel->AddOnValueChangeAction([self = Engine::Ref<ProfileViewBase>(this)](const std::string& id) {
        if (ProfileViewBase* view = self.Get()) view->ChangeToggle(id);
    });
    const ZUVManager* manager = zUVManager ? zUVManager : ZUVManager::Instance();
    const bool multiGames = manager && manager->IsMultiGames();
    const GameConfig* selected = dataManager ? dataManager->CurrentGameConfig() : nullptr;
    // Empty when there is no manager or no settings.
    const std::string buildGame = manager && manager->Settings() ? manager->Settings()->Value.GameID : "";
    const GamesConfig* games = Games();
    for (const ProfileGameStats& stats : _profileData->gamesStats) {
        const GameConfig* config = games ? games->GetGameConfigById(stats.gameId) : nullptr;
        // Statistics of a game missing from the configuration get no entry, matching what
        // FirstKnownGame skips.
        if (!config) continue;
        bool on = false;
        // With several games the selected one starts switched on, and with none selected no entry
        // does. A single-game build switches on its own game from the settings.
        if (multiGames)
            on = selected && selected->GameID == config->GameID;
        else
            on = config->GameID == buildGame;
        const std::optional<Engine::Sprite> icon = GameIcon(*config);
        // The icon pointer refers to a local of this loop pass, and null stands for a game without
        // a picture.
        carousel->AddItem(icon ? &*icon : nullptr, config->GameID, on, config->Scene);
    }
    // With several games and none selected nothing is centred here; FeedData then centres on the
    // first known game.
    if (multiGames && selected)
        carousel->CenterOnItem(selected->GameID);
    else if (!multiGames)
        carousel->CenterOnItem(buildGame);
}

void ProfileViewBase::ChangeToggle(const std::string& gameId) {
    // The carousel also reports the entry its group turns on by itself: the game already shown
    // needs no refill (which would reset the header's friend buttons).
    if (gameId == m_shownGameId) return;
    SetItemsData(gameId);
}

// Switches everything below the header that depends on a game. The graph can still be hidden
// afterwards by SetItemsData for a short profile.
void ProfileViewBase::ShowBlocks(bool shown) {
    Show(_leagueInfo.Get(), shown);
    Show(_historicalGraph.Get(), shown);
    for (const Engine::Ref<ProfileInfoItem>& row : {_superStreaming, _leagueEvent, _winStreak, _ggrealWon})
        Show(row.Get(), shown);
}

// Fills the screen for one game. The header is filled in any case, since it depends on the player
// alone; the rest needs statistics for that game. It does not check whether the game is already
// shown, so calling it again is how new data gets on screen.
void ProfileViewBase::SetItemsData(const std::string& gameId) {
    if (!_profileData) return;
    const PlayerProfileData& profile = *_profileData;
    if (ProfilePlayerInfo* header = _playerInfo.Get()) {
        const FriendsData* friendRecord = nullptr;
        // Asks the services in the same order as ProfilePlayerInfo::Social(): the replacement
        // first, then the data manager's facade. With neither, the header gets null.
        if (ProfilePlayerInfo::socialFacade)
            friendRecord = ProfilePlayerInfo::socialFacade->GetFriend(_userId);
        else if (SocialFacade* social = dataManager ? dataManager->GetSocialFacade() : nullptr)
            friendRecord = social->GetFriend(_userId);
        header->SetData(_userId, _isCurrentPlayer, _showFastProfile, profile, friendRecord);
    }
    if (Engine::GameObject* report = _reportUser.Get()) report->SetActive(false);

    // Without statistics of a known game only the header shows.
    const ProfileGameStats* stats = gameId.empty() ? nullptr : profile.GetGameStats(gameId);
    // Remembers a game only when it has statistics. After a failed lookup the name is empty, so
    // choosing that game again is not skipped by ChangeToggle.
    m_shownGameId = stats ? gameId : std::string();
    // Blocks must be shown before they are filled: ProfileLeagueInfo wires its tabs in SetData and
    // drops them in OnDisable, so hiding it afterwards would leave the tabs dead.
    ShowBlocks(stats != nullptr);
    if (!stats) return;

    // Stays empty for a game the configuration does not know, and the league and rows then keep
    // their present icon.
    std::optional<Engine::Sprite> icon;
    if (const GamesConfig* games = Games())
        for (const GameConfig& config : games->Games)
            if (config.GameID == gameId) icon = GameIcon(config);

    if (ProfileLeagueInfo* league = _leagueInfo.Get())
        league->SetData(stats->ranking, icon, profile.generalLeagueActive);
    if (HistoricalGraph* graph = _historicalGraph.Get()) {
        // A short profile hides the graph that ShowBlocks has just turned on, and its match lists
        // are not passed on.
        graph->gameObject()->SetActive(!profile.shortProfile);
        if (!profile.shortProfile) {
            // Ownership is decided here by comparing player ids, not by the flag that Populate
            // received.
            const bool own = dataManager && profile.playerData.id == dataManager->GetPlayerData().playerId;
            graph->SetData(stats->lastMatchesVsAll, stats->lastMatchesVsMe, own, profile.playerData.nickname);
        }
    }
    auto number = [](int32_t value) { return std::to_string(value); };
    // Of the four rows only this one follows the gold profile. An empty second title hides a row's
    // right pair, so this row and the win streak show one value and the other two show two.
    if (ProfileInfoItem* row = _superStreaming.Get())
        row->SetTexts(profile.isGoldProfile, icon, "#STREAMING_WON", number(stats->streamingWon), "", "");
    if (ProfileInfoItem* row = _leagueEvent.Get())
        row->SetTexts(false, icon, "#LEAGUES_WON", number(stats->leaguesWon), "#SUPER_LEAGUE_WON",
                      number(stats->generalLeaguesWon));
    if (ProfileInfoItem* row = _winStreak.Get())
        row->SetTexts(false, icon, "#WIN_STREAK", number(stats->winningStreak), "", "");
    if (ProfileInfoItem* row = _ggrealWon.Get())
        row->SetTexts(false, icon, "#REAL_GAMES_WON", number(stats->realVictories), "#FAKE_GAMES_WON",
                      number(stats->fakeVictories));
}

void ProfileViewBase::GoBack() {
    if (viewsManager) viewsManager->GoBack();
    CheckIfComeFromSideMenu(SideMenuManager::Type::MAIN);
    CheckIfComeFromResultView();
}

// Leaves for the ranking layout instead of going back one view. Listeners go first, so a late
// profile or error does not reach a view being closed, and ShowAllUI undoes the hiding done when
// the view opened. The argument is not used.
void ProfileViewBase::GoRanking(int) {
    UnsubscribeAll();
    if (viewsManager) viewsManager->ForceClose();
    if (popupsManager) popupsManager->ForceClose(false);
    if (uiManager) uiManager->ShowAllUI();
    UIEvents::Trigger_GoLayout(4);
    UIEvents::Trigger_LayoutItemShown(4);
}

void ProfileViewBase::GoToRegister() {
    if (viewsManager) viewsManager->OpenRegister(nullptr);
}

void ProfileViewBase::OnErrorClose() {
    // Detaches from the popup and forgets it before leaving, so one closing leads to one GoBack.
    if (PopUp* popup = m_errorPopup.Get(); popup && m_errorCloseId) popup->OnClose().Remove(m_errorCloseId);
    m_errorCloseId = 0;
    m_errorPopup = nullptr;
    GoBack();
}

void ProfileViewBase::OnError(const FullLocalizedError& error) {
    // Must come before OpenError, since it also drops whatever popup listener m_errorCloseId holds
    // at that time. It also keeps a second error from opening another popup and a late profile
    // from filling the screen behind it.
    UnsubscribeAll();
    OpenError(error);
}

// The one place that releases all of the view's listeners: server errors, profile data, the error
// popup and the back button. Each is guarded by a flag or an id, so the error, network, ranking
// and destroy paths may call it in any order and more than once.
void ProfileViewBase::UnsubscribeAll() {
    if (m_listeningError) ErrorManager::OnServerError.Remove(this, &ProfileViewBase::OnError);
    m_listeningError = false;
    if (m_listeningProfile) EventsManager::OnProfileDataLoaded.Remove(this, &ProfileViewBase::FeedData);
    m_listeningProfile = false;
    if (PopUp* popup = m_errorPopup.Get(); popup && m_errorCloseId) popup->OnClose().Remove(m_errorCloseId);
    m_errorCloseId = 0;
    ClearListeners();
}

void ProfileViewBase::OnNetworkConnectionTurnedOn() {
    View::OnNetworkConnectionTurnedOn();
}

void ProfileViewBase::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    // This takes the back button's handler as well. Turning the network on does not restore it
    // here; Init or FastInit wires it again, and FastInit also repeats the request.
    UnsubscribeAll();
}

void ProfileViewBase::OnDestroy() {
    // The events outside this view hold its pointer, so they must let go before it is destroyed.
    UnsubscribeAll();
    View::OnDestroy();
}

// ---------------------------------------------------------------- placeholder screen

namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

constexpr Engine::Color PANEL{0.16f, 0.2f, 0.3f, 1};
constexpr Engine::Color GOLD{0.85f, 0.68f, 0.2f, 1};

Engine::Text* White(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at, int fontSize, const std::string& text) {
    return FitLabel(name, parent, size, at, fontSize, text);
}

// Builds the header's widgets at fixed places and stores each in the field that ProfilePlayerInfo
// works with. Add, sent, remove and edit nickname share one spot at (-120, -95). That works
// because SetData shows the edit button only on the own profile, and ConfigurateFriendButtons
// turns on at most one of the other three.
void BuildPlayerInfo(ProfilePlayerInfo* info, Engine::Transform* t) {
    Engine::Image* normal = Picture("NormalBackground", t, {1000, 300});
    normal->SetColor(PANEL);
    info->_normalBackground = normal;
    Engine::Image* gold = Picture("GoldBackground", t, {1000, 300});
    gold->SetColor(GOLD);
    gold->gameObject()->SetActive(false);
    info->_goldBackground = gold;
    Engine::Image* avatar = Picture("Avatar", t, {200, 200}, {-370, 0});
    avatar->SetColor({0.7f, 0.72f, 0.8f, 1});
    info->_avatarImage = avatar;
    info->_playerNicknameText = White("Nickname", t, {460, 70}, {-20, 80}, 48, "");
    info->_playerUID = White("PlayerId", t, {460, 50}, {-20, 10}, 30, "");
    // Attached after the nickname label is made, because the placeholder follows that label.
    AvatarPlaceholder::Attach(*avatar->gameObject(), {0.1f, 0.1f, 0.15f, 1})
        ->Follow(info->_playerNicknameText.Get());
    Engine::Image* flag = Picture("Flag", t, {80, 54}, {280, 80});
    flag->SetColor({0.9f, 0.9f, 0.9f, 1});
    info->_flagImage = flag;
    info->_copyButton =
        LabelledButton("CopyButton", t, {120, 50}, {280, 10}, SECONDARY, "COPY", 26, Engine::Color::White());
    // One variable receives the caption of each button in turn, so it has to be stored before the
    // next call overwrites it.
    Engine::Text* label = nullptr;
    info->_addFriendButton = LabelledButton("AddFriend", t, {240, 80}, {-120, -95}, PRIMARY, "ADD", 32,
                                            Engine::Color::White(), &label);
    info->_addFriendButtonText = label;
    info->_addedFriendButton = LabelledButton("AddedFriend", t, {240, 80}, {-120, -95}, SECONDARY, "SENT", 32,
                                              Engine::Color::White(), &label);
    info->_addedFriendButtonText = label;
    info->_removeFriendButton = LabelledButton("RemoveFriend", t, {240, 80}, {-120, -95}, SECONDARY, "REMOVE",
                                               32, Engine::Color::White(), &label);
    info->_removeFriendButtonText = label;
    info->_challengeButton = LabelledButton("Challenge", t, {240, 80}, {150, -95}, PRIMARY, "CHALLENGE", 32,
                                            Engine::Color::White(), &label);
    info->_challengeButtonText = label;
    info->_editProfileAvatarButton = LabelledButton("EditAvatar", t, {200, 60}, {-370, -120}, PRIMARY,
                                                    "EDIT PICTURE", 26, Engine::Color::White());
    info->_editProfileNicknameButton = LabelledButton("EditNickname", t, {240, 80}, {-120, -95}, PRIMARY,
                                                      "EDIT NICKNAME", 30, Engine::Color::White());
}

void BuildLeagueInfo(ProfileLeagueInfo* league, Engine::Transform* t) {
    Picture("Background", t, {1000, 300})->SetColor(PANEL);
    White("Title", t, {600, 50}, {0, 120}, 34, "LEAGUE");
    Engine::Text* label = nullptr;
    league->_proButton = LabelledButton("ProButton", t, {240, 60}, {-150, 60}, PRIMARY, "PRO", 30,
                                        Engine::Color::White(), &label);
    league->_proLabelText = label;
    // The button's own object serves as the tab label, so SetLabels switches the button's image
    // and the selected tab is the one with its background on.
    league->_proLabel = league->_proButton->gameObject();
    league->_practiceButton = LabelledButton("PracticeButton", t, {240, 60}, {150, 60}, SECONDARY, "PRACTICE",
                                             30, Engine::Color::White(), &label);
    league->_practiceLabelText = label;
    league->_practiceLabel = league->_practiceButton->gameObject();
    Engine::Image* icon = Picture("GameIcon", t, {120, 120}, {-400, -40});
    icon->SetColor({0.95f, 0.75f, 0.2f, 1});
    league->_gameIcon = icon;
    league->_cups = White("Cups", t, {220, 60}, {-180, -40}, 34, "CUPS");
    league->_position = White("Position", t, {220, 60}, {60, -40}, 34, "POSITION");
    league->_prize = White("Prize", t, {220, 60}, {300, -40}, 34, "PRIZE");
    league->_prizeReal = White("PrizeReal", t, {220, 50}, {300, -100}, 28, "");
    league->_prizeFake = White("PrizeFake", t, {220, 50}, {60, -100}, 28, "");
}

// Builds one statistics row and stores it in the view's field through slot. Seen from the row's
// centre, the left panel spans -380 to 40, the line stands at 60 and the right panel spans 70 to
// 490, inside the row's half width of 500.
Engine::GameObject* BuildRow(ProfileViewBase* view, Engine::Ref<ProfileInfoItem>& slot,
                             const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
    Engine::GameObject* go = Element(name, parent, {1000, 130}, at);
    auto* row = go->AddComponent<ProfileInfoItem>();
    Engine::Transform* t = go->transform();
    Engine::Image* background = Picture("Background", t, {1000, 130});
    background->SetColor(PANEL);
    row->_background = background;
    // If a named sprite is not found, the field stays empty and SetTexts leaves the tinted panel
    // in place.
    row->_normal = LookSetups::NamedSprite("ProfileRow", {1000, 130});
    row->_gold = LookSetups::NamedSprite("ProfileRowGold", {1000, 130});
    Engine::Image* icon = Picture("GameIcon", t, {90, 90}, {-440, 0});
    icon->SetColor({0.95f, 0.75f, 0.2f, 1});
    row->_gameIcon = icon;
    row->FirstPanel = Element("FirstPanel", t, {420, 130}, {-170, 0});
    row->LeftTitle = White("LeftTitle", row->FirstPanel->transform(), {420, 50}, {0, 25}, 28, "TITLE");
    row->LeftValue = White("LeftValue", row->FirstPanel->transform(), {420, 50}, {0, -30}, 40, "0");
    row->Line = TintedBox("Line", t, {4, 100}, {60, 0}, {1, 1, 1, 0.4f});
    row->SecondPanel = Element("SecondPanel", t, {420, 130}, {280, 0});
    row->RightTitle = White("RightTitle", row->SecondPanel->transform(), {420, 50}, {0, 25}, 28, "TITLE");
    row->RightValue = White("RightValue", row->SecondPanel->transform(), {420, 50}, {0, -30}, 40, "0");
    slot = row;
    (void)view;
    return go;
}

}  // namespace

// Builds a working screen without art. What matters is that each widget ends up in the field the
// view's methods read; positions and colours can change freely as long as the fields stay filled.
Engine::Template ProfileViewBase::PlaceholderTemplate() {
    return Engine::Template(
        std::string(ViewTypes::PROFILE) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<ProfileViewBase>();
            Engine::Transform* top = root.transform();

            Engine::GameObject* gold =
                TintedBox("GoldBackground", top, {1080, 1920}, {}, {0.45f, 0.36f, 0.1f, 1});
            gold->SetActive(false);
            view->_goldBackground = gold;
            view->_profileTitleText = White("Title", top, {700, 100}, {0, 880}, 56, "PROFILE");
            view->_goBackButton = LabelledButton("BackButton", top, {140, 100}, {-450, 880}, SECONDARY, "<",
                                                 56, Engine::Color::White());

            // The body scrolls; its content holds the blocks one under the other.
            Engine::GameObject* body = Element("Body", top, {1080, 1700}, {0, -60});
            body->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
            body->AddComponent<Engine::Mask>();
            auto* scroll = body->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(false);
            // The blocks are placed by hand inside this 1700 high area, which runs from 850 down
            // to -850. The header spans 830 to 530, the carousel 510 to 350 and the league 330 to
            // 30, each 20 apart, and the last row ends at -805.
            Engine::GameObject* content = Element("Content", body->transform(), {1080, 1700});
            scroll->SetContent(RectOf(content));
            view->_scrollRect = scroll;
            Engine::Transform* c = content->transform();

            Engine::GameObject* header = Element("PlayerInfo", c, {1000, 300}, {0, 680});
            auto* info = header->AddComponent<ProfilePlayerInfo>();
            BuildPlayerInfo(info, header->transform());
            view->_playerInfo = info;
            view->_reportUser = LabelledButton("ReportUser", c, {160, 50}, {420, 790}, SECONDARY, "REPORT",
                                               24, Engine::Color::White())
                                    ->gameObject();

            // The game carousel.
            Engine::GameObject* strip = Element("GamesCarousel", c, {1000, 160}, {0, 430});
            strip->AddComponent<Engine::Image>()->SetColor(PANEL);
            strip->AddComponent<Engine::Mask>();
            auto* stripScroll = strip->AddComponent<Engine::ScrollRect>();
            stripScroll->SetVertical(false);
            Engine::GameObject* stripContent = Engine::GameObject::CreateUI("Content", strip->transform());
            Engine::RectTransform* stripRect = RectOf(stripContent);
            // Anchored to the left edge over the full height with the pivot at the left, so the
            // strip grows to the right as the fitter widens it. Seven entries of 140 with gaps of
            // 20 need 1100, more than the visible 1000, and then it scrolls.
            stripRect->SetAnchors({0, 0}, {0, 1});
            stripRect->SetPivot({0, 0.5f});
            stripRect->SetSizeDelta({0, 0});
            auto* row = stripContent->AddComponent<Engine::HorizontalLayoutGroup>();
            row->SetChildForceExpandWidth(false);
            row->SetChildControlWidth(false);
            row->SetSpacing(20);
            stripContent->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
                Engine::ContentSizeFitter::FitMode::PreferredSize);
            stripScroll->SetContent(stripRect);
            strip->AddComponent<Engine::ToggleGroup>();
            auto* carousel = strip->AddComponent<SelectableScroller>();
            carousel->_scrollRect = stripScroll;
            // The template for one carousel entry: a tinted square that is the toggle's target
            // graphic and the button's image at once, with a caption for the game.
            carousel->_customSelectableButton = Engine::Template(
                "GameEntry",
                [](Engine::GameObject& entry) {
                    RectOf(&entry)->SetSizeDelta({140, 140});
                    auto* image = entry.AddComponent<Engine::Image>();
                    image->SetColor({0.93f, 0.94f, 0.97f, 1});
                    auto* toggle = entry.AddComponent<Engine::Toggle>();
                    toggle->SetTargetGraphic(image);
                    auto* button = entry.AddComponent<SelectableButton>();
                    button->_image = image;
                    button->_caption = WidgetBuild::GameCaption(entry, 140);
                },
                true);
            view->_selectableScroller = carousel;

            Engine::GameObject* leagueGo = Element("LeagueInfo", c, {1000, 300}, {0, 180});
            auto* league = leagueGo->AddComponent<ProfileLeagueInfo>();
            BuildLeagueInfo(league, leagueGo->transform());
            view->_leagueInfo = league;

            Engine::GameObject* graphGo = Engine::GameObject::CreateUI("HistoricalGraph", c);
            // Runs the graph template's builder on an object already under the content, with ten
            // points. The position is set and the component looked up afterwards, because the
            // builder is what adds the graph.
            HistoricalGraph::PlaceholderTemplate(10).builder()(*graphGo);
            if (Engine::RectTransform* rect = RectOf(graphGo)) rect->SetAnchoredPosition({0, -90});
            view->_historicalGraph = graphGo->GetComponent<HistoricalGraph>();

            // The rows are 130 high and 150 apart, which leaves 20 between them.
            BuildRow(view, view->_superStreaming, "SuperStreaming", c, {0, -290});
            BuildRow(view, view->_leagueEvent, "LeagueEvent", c, {0, -440});
            BuildRow(view, view->_winStreak, "WinStreak", c, {0, -590});
            BuildRow(view, view->_ggrealWon, "GGRealWon", c, {0, -740});
            // The body starts hidden, as Populate also leaves it, and FeedData shows it with the
            // first profile.
            body->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
