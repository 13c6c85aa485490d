#include "Scenes/LobbyScene.h"

#include <cstdint>
#include <memory>

#include "Code/Account/AddFriendPopup.h"
#include "Code/Account/ChallengeView.h"
#include "Code/Account/ChangePassPopup.h"
#include "Code/Account/ConfirmBirthDataPopup.h"
#include "Code/Account/DeleteAccountPopup.h"
#include "Code/Account/EditProfilePopup.h"
#include "Code/Account/FriendRequestPopup.h"
#include "Code/Account/LoginGoogleView.h"
#include "Code/Account/LoginView.h"
#include "Code/Account/NoNetworkView.h"
#include "Code/Account/NotificationSelectableButton.h"
#include "Code/Account/PersonalInfoPopup.h"
#include "Code/Account/PromoView.h"
#include "Code/Account/ReferralPopup.h"
#include "Code/Account/RegisterView.h"
#include "Code/Account/SelectAvatarPopup.h"
#include "Code/Account/ShareCodePopup.h"
#include "Code/Account/ShareCodeView.h"
#include "Code/Account/SocialView.h"
#include "Code/Account/SupportMessagePopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeaguePopups.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/GameSelectionView.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/MatchPrizesPopup.h"
#include "Code/Lobby/Profile/ProfileView.h"
#include "Code/Lobby/Replays/ReplayLandscapeView.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Code/Lobby/Tournaments/RulesAndRewardsView.h"
#include "Code/Lobby/Tournaments/TournamentResultView.h"
#include "Code/Tutorial/Screens/ScreenTutorials.h"
#include "Code/UI/Video/CanvasResolutionChanger.h"
#include "Code/Offers/BonusOfferPopup.h"
#include "Code/Offers/ClaimDepositPlanPopup.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/Offers/DepositPlanPopup.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/Offers/LoyaltyRoulette.h"
#include "Code/Offers/MissionsOfferPopup.h"
#include "Code/Offers/MissionsPopup.h"
#include "Code/Offers/OfferRoulettePopup.h"
#include "Code/Offers/PersonalOfferPopup.h"
#include "Code/Offers/Prizes/BuyPopup.h"
#include "Code/Offers/Prizes/PrizesView.h"
#include "Code/Offers/SeasonPackPopup.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/Offers/StarterPackOfferPopUp.h"
#include "Code/Offers/WatchAdPopUp.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/PlaceholderView.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/SideMenu.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Shell/PopUpBackgroundFade.h"
#include "Code/UI/SideMenus/SideMenuTemplates.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Widgets/ToastBubble.h"
#include "Code/Wallet/BonusCashPopup.h"
#include "Code/Wallet/CreditCardView.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/NoFundsPopup.h"
#include "Code/Wallet/RefundsView.h"
#include "Code/Wallet/TransactionsView.h"
#include "Code/Wallet/WalletView.h"
#include "Code/Wallet/WithdrawCancelPopup.h"
#include "Code/Wallet/WithdrawCreditCardView.h"
#include "Code/Wallet/WithdrawPopup.h"
#include "Code/Wallet/WithdrawSuccessPopup.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#if ZUV_DEVELOPER_TOOLS
#include "Code/DevTools/DevToolsLobby.h"
#endif

namespace Scenes {
namespace {

using VEDErire::ScreenRoots::CreateStretched;
using VEDErire::ScreenRoots::Rect;

// The portrait size, in canvas units, that the scaler lays the lobby out for. The placeholder
// panels below are placed by fractions of their parent, so they follow this size without numbers
// of their own.
constexpr float REFERENCE_WIDTH = 1080;
constexpr float REFERENCE_HEIGHT = 1920;

// A screen not built yet (the match replays) shows a person who reaches it that it is coming; its
// name and the arguments it was opened with go to the log, for the developer.
void DrawComingSoon(Engine::GameObject& root, Engine::Color panel) {
    // Works without a running app: with no ZUVManager, or with one that has no localization
    // manager, the caption is drawn as an empty string and the panel still appears.
    VEDErire::ZUVManager* app = VEDErire::ZUVManager::Instance();
    VEDErire::LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    // The text is looked up again on each call, so calling this after a language change is enough
    // to show the new wording.
    Engine::Text* caption = VEDErire::PlaceholderScreen::Draw(
        root, texts ? texts->GetLocalizedText("#COMING_SOON", true) : std::string(), panel);
    caption->SetColor({0.85f, 0.88f, 0.95f, 1});
}

// Logs the name alone when there are no arguments. Otherwise the list starts on the next line, so
// a screen opened with 5 and true logs its name and "with", then "1: 5", then "2: true".
void LogOpened(const std::string& name, const std::vector<std::any>& args) {
    Engine::Debug::Log("Screen not built yet: \"" + name + "\"" +
                       (args.empty() ? std::string() : " with\n" + DescribeArguments(args)));
}

// Stretches an object over its whole parent: the anchors sit in the parent's corners and a zero
// size delta adds nothing, so under a 1080 by 1920 parent it is 1080 by 1920. An object without a
// RectTransform is left as it is.
void Fill(Engine::GameObject& root) {
    if (Engine::RectTransform* rect = Rect(&root)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
}

constexpr Engine::Color VIEW_PANEL{0.12f, 0.16f, 0.24f, 1};
constexpr Engine::Color POPUP_PANEL{0.2f, 0.1f, 0.3f, 1};

class ArgumentsView final : public VEDErire::PlaceholderView {
public:
    void Populate(const std::vector<std::any>& args) override {
        PlaceholderView::Populate(args);
        // Logs the populateInfo member rather than args. This class does not fill that member
        // itself, so the base Populate has to run first.
        LogOpened(Type, populateInfo);
        DrawComingSoon(*gameObject(), VIEW_PANEL);
    }
    void Init() override {
        PlaceholderView::Init();
        DrawComingSoon(*gameObject(), VIEW_PANEL);
    }
    // Draws only, without the base class's Init, which the full Init above does run.
    void FastInit() override { DrawComingSoon(*gameObject(), VIEW_PANEL); }
    void Localize() override { DrawComingSoon(*gameObject(), VIEW_PANEL); }
};

// A popup not built yet: a box in the middle; a tap on it closes it.
class ArgumentsPopup final : public VEDErire::PopUp {
public:
    // The base Init runs before the message is drawn, the same order as in ArgumentsView.
    void Init() override {
        PopUp::Init();
        DrawComingSoon(*gameObject(), POPUP_PANEL);
    }
    // Logs the arguments straight from the call, so nothing here depends on what the base class
    // has stored.
    void Populate(const std::vector<std::any>& args) override {
        LogOpened(Type, args);
        DrawComingSoon(*gameObject(), POPUP_PANEL);
    }
    // Nothing to detach, as this class adds no listeners of its own.
    void ClearListeners() override {}
    void Localize() override { DrawComingSoon(*gameObject(), POPUP_PANEL); }
    // Going back has two steps: the base class does its part first, then the popups manager is
    // told. A popup that has no manager stops after the first step.
    void GoBack() override {
        PopUp::GoBack();
        if (popupsManager) popupsManager->GoBack();
    }
};

// A side menu not built yet: a panel from the right with its kind; its back button closes it.
class PlaceholderSideMenu final : public VEDErire::SideMenu {
public:
    void Close() override {
        // Closing is left to the side menu manager; without one this does nothing.
        if (sideMenuManager) sideMenuManager->HideView(true);
    }
};

// Gives a side menu kind the name used in its template and on its panel. The names are picked by
// enum value, so this list has to keep the order of SideMenuManager::Type, and a new kind needs
// its name in the same place.
const char* MenuName(VEDErire::SideMenuManager::Type type) {
    static const char* const NAMES[] = {"MAIN",     "ACCOUNT",  "CLOSE",   "HELP",
                                        "LANGUAGE", "SETTINGS", "PROTIPS", "VIDEOS"};
    // The cast to an unsigned type turns a negative value into a huge one, so the single upper
    // test below covers both ends. With eight names, index 2 gives "CLOSE", while index 8 or a
    // negative value gives "MENU".
    const auto index = static_cast<std::size_t>(type);
    return index < sizeof NAMES / sizeof NAMES[0] ? NAMES[index] : "MENU";
}

Engine::Template SideMenuTemplate(VEDErire::SideMenuManager::Type type) {
    const std::string name = MenuName(type);
    return Engine::Template(
        "SideMenu" + name,
        [type, name](Engine::GameObject& root) {
            auto* menu = root.AddComponent<PlaceholderSideMenu>();
            menu->type = type;
            Engine::RectTransform* rect = Rect(&root);
            // The CLOSE kind is a bare layer and not a panel, so it returns early: it gets no
            // caption and no Back button, and _backButton is not set for it.
            if (type == VEDErire::SideMenuManager::Type::CLOSE) {
                // The full-screen tap-to-close layer.
                Fill(root);
                // One image does two jobs: black at 0.3 alpha darkens the page behind, and it is
                // the target graphic of the button that covers the same area.
                auto* image = root.AddComponent<Engine::Image>();
                image->SetColor({0, 0, 0, 0.3f});
                root.AddComponent<Engine::Button>()->SetTargetGraphic(image);
                return;
            }
            if (rect) {
                // Leaves the left fifth of the screen uncovered. On a canvas 1080 wide the panel
                // runs from 216 to 1080, so it is 864 wide and full height.
                rect->SetAnchors({0.2f, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            VEDErire::PlaceholderScreen::Draw(root, name);
            Engine::GameObject* back = CreateStretched("Back", root.transform());
            if (Engine::RectTransform* backRect = Rect(back)) {
                // Fractions of the panel and not of the screen: the top left corner, 0.3 of the
                // width and 0.1 of the height. In a panel of 864 by 1920 that is about 259 by 192.
                backRect->SetAnchors({0, 0.9f}, {0.3f, 1});
                backRect->SetSizeDelta({0, 0});
            }
            auto* backImage = back->AddComponent<Engine::Image>();
            backImage->SetColor({0.4f, 0.4f, 0.5f, 1});
            auto* button = back->AddComponent<Engine::Button>();
            button->SetTargetGraphic(backImage);
            // No click handler is attached here. The button is handed to the menu through this
            // field, and the menu's Close is what asks the manager to hide it.
            menu->_backButton = button;
        },
        true);
}

Engine::Template PopupTemplate(const std::string& name) {
    return Engine::Template(
        name + "Popup",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = Rect(&root)) {
                // A centred box with a tenth of the width free on each side and 0.35 of the height
                // free above and below: 864 by 576 on a canvas of 1080 by 1920.
                rect->SetAnchors({0.1f, 0.35f}, {0.9f, 0.65f});
                rect->SetSizeDelta({0, 0});
            }
            root.AddComponent<ArgumentsPopup>();
        },
        true);
}

// The dark layer behind popups, black at 0.6 alpha over the whole parent. The CanvasGroup is added
// before PopUpBackgroundFade, so it is already on the object when the fade component arrives.
Engine::Template DimmerTemplate() {
    return Engine::Template(
        "BackgroundPopupFace",
        [](Engine::GameObject& root) {
            Fill(root);
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<VEDErire::PopUpBackgroundFade>();
        },
        true);
}

// Builds the table from view type to screen template. The loop goes over ViewTypes::ALL, so each
// type listed there gets an entry. One without a branch falls through to ArgumentsView, so a newly
// added type shows the coming soon screen until it gets its own line in the chain.
std::shared_ptr<VEDErire::ViewsDatabase> Views() {
    using namespace VEDErire;
    auto views = std::make_shared<ViewsDatabase>();
    views->ClassName = "ViewTypes";
    for (const char* name : ViewTypes::ALL) {
        // Copied into a std::string so that the comparisons below test the text; comparing two
        // plain char pointers would test their addresses.
        const std::string type = name;
        Engine::Template screen;
        if (type == ViewTypes::LAYOUT_GAMES)
            screen = LayoutGames::PlaceholderTemplate();
        else if (type == ViewTypes::LAYOUT_OFFERS)
            screen = LayoutOffers::PlaceholderTemplate();
        else if (type == ViewTypes::LAYOUT_PLAY)
            screen = LayoutPlay::PlaceholderTemplate();
        else if (type == ViewTypes::LAYOUT_WALLET)
            screen = LayoutWallet::PlaceholderTemplate();
        else if (type == ViewTypes::LAYOUT_LEAGUE)
            screen = LayoutLeague::PlaceholderTemplate();
        else if (type == ViewTypes::MATCHING)
            screen = MatchView::PlaceholderTemplate();
        else if (type == ViewTypes::MATCH_RESULT)
            screen = ResultsView::PlaceholderTemplate();
        else if (type == ViewTypes::RULES_AND_REWARDS)
            screen = RulesAndRewardsView::PlaceholderTemplate();
        else if (type == ViewTypes::TOURNAMENT_RESULT)
            screen = TournamentResultView::PlaceholderTemplate();
        else if (type == ViewTypes::SELECT_GAME)
            screen = SelectGameView::PlaceholderTemplate();
        else if (type == ViewTypes::TRANSACTIONS)
            screen = TransactionsView::PlaceholderTemplate();
        else if (type == ViewTypes::REFUNDS)
            screen = RefundsView::PlaceholderTemplate();
        else if (type == ViewTypes::CREDIT_CARD)
            screen = CreditCardView::PlaceholderTemplate();
        else if (type == ViewTypes::WITHDRAW_CREDIT_CARD)
            screen = WithdrawCreditCardView::PlaceholderTemplate();
        else if (type == ViewTypes::NOT_NETWORK)
            screen = NoNetworkView::PlaceholderTemplate();
        else if (type == ViewTypes::LOGIN)
            screen = LoginView::PlaceholderTemplate();
        else if (type == ViewTypes::REGISTER)
            screen = RegisterView::PlaceholderTemplate();
        else if (type == ViewTypes::LOGIN_GOOGLE)
            screen = LoginGoogleView::PlaceholderTemplate();
        else if (type == ViewTypes::PROMO)
            screen = PromoView::PlaceholderTemplate();
        else if (type == ViewTypes::PROFILE)
            screen = ProfileViewBase::PlaceholderTemplate();
        else if (type == ViewTypes::SOCIAL)
            screen = SocialView::PlaceholderTemplate();
        else if (type == ViewTypes::CHALLENGE)
            screen = ChallengeView::PlaceholderTemplate();
        else if (type == ViewTypes::PRIZES)
            screen = PrizesView::PlaceholderTemplate();
        else if (type == ViewTypes::REPLAY_LANDSCAPE)
            screen = ReplayLandscapeView::PlaceholderTemplate();
        else if (type == ViewTypes::REPLAY_PORTRAIT)
            screen = ReplayPortraitView::PlaceholderTemplate();
        else if (type == ViewTypes::SIMPLE_REPLAY_LANDSCAPE)
            screen = SimpleReplayLandscapeView::PlaceholderTemplate();
        else if (type == ViewTypes::SIMPLE_REPLAY_PORTRAIT)
            screen = SimpleReplayPortraitView::PlaceholderTemplate();
        else
            screen = PlaceholderView::MakeTemplate<ArgumentsView>(type + "View");
        views->ViewIds.emplace_back(type, ScreenTutorials::With(type, screen));
    }
    // This view is added by hand after the loop, under the name its own class declares. It does
    // not go through ScreenTutorials::With.
    views->ViewIds.emplace_back(ShareCodeView::VIEW_NAME, ShareCodeView::PlaceholderTemplate());
    return views;
}

// Builds the popup table in the same way as Views(): one entry for each type in PopupTypes::ALL,
// with PopupTemplate as the last resort. The entries are stored as they are, without the tutorial
// step that views get.
std::shared_ptr<VEDErire::PopupsDatabase> Popups() {
    using namespace VEDErire;
    auto popups = std::make_shared<PopupsDatabase>();
    popups->ClassName = "PopupTypes";
    for (const char* name : PopupTypes::ALL) {
        const std::string type = name;
        // Two branches are easy to misread. The wallet is opened as a popup although its class is
        // called WalletView, and EDIT_PROFILE and PROFILE_TUTORIAL get the same EditProfilePopup
        // template under two separate entries.
        Engine::Template screen;
        if (type == PopupTypes::ALERT)
            screen = MakeAlertPopupTemplate();
        else if (type == PopupTypes::CONFIRM)
            screen = MakeConfirmPopupTemplate();
        else if (type == PopupTypes::INPUT)
            screen = MakeInputPopupTemplate();
        else if (type == PopupTypes::IMAGE)
            screen = MakeImagePopupTemplate();
        else if (type == PopupTypes::SEE_VIDEOS)
            screen = SeeVideosPopUp::MakeTemplate();
        else if (type == PopupTypes::ROULETTE)
            screen = Roulette::MakeTemplate();
        else if (type == PopupTypes::DAILY_REWARD)
            screen = DailyRewardsPopUp::MakeTemplate();
        else if (type == PopupTypes::PERSONAL_OFFER)
            screen = PersonalOfferPopup::MakeTemplate();
        else if (type == PopupTypes::MISSIONS_OFFER)
            screen = MissionsOfferPopup::MakeTemplate();
        else if (type == PopupTypes::DEPOSIT_PLAN)
            screen = DepositPlanPopup::MakeTemplate();
        else if (type == PopupTypes::CLAIM_DEPOSIT_PLAN)
            screen = ClaimDepositPlanPopup::MakeTemplate();
        else if (type == PopupTypes::STARTER_PACK)
            screen = StarterPackOfferPopUp::MakeTemplate();
        else if (type == PopupTypes::BONUS_OFFER)
            screen = BonusOfferPopup::MakeTemplate();
        else if (type == PopupTypes::OFFER_ROULETTE)
            screen = OfferRoulettePopup::MakeTemplate();
        else if (type == PopupTypes::MISSIONS)
            screen = MissionsPopup::MakeTemplate();
        else if (type == PopupTypes::MATCH_PRIZES)
            screen = MatchPrizesPopup::MakeTemplate();
        else if (type == PopupTypes::BATTLE_CUPS)
            screen = BattleCupsPopup::MakeTemplate();
        else if (type == PopupTypes::END_SEASON)
            screen = EndSeasonPopup::MakeTemplate();
        else if (type == PopupTypes::INFO_LEAGUE)
            screen = InfoLeaguePopup::MakeTemplate();
        else if (type == PopupTypes::SEASON_PACK)
            screen = SeasonPackPopup::MakeTemplate();
        else if (type == PopupTypes::WALLET)
            screen = WalletView::MakeTemplate();
        else if (type == PopupTypes::NO_FUNDS)
            screen = NoFundsPopup::PlaceholderTemplate();
        else if (type == PopupTypes::ADD_FRIEND)
            screen = AddFriendsPopup::PlaceholderTemplate();
        else if (type == PopupTypes::FRIEND_REQUEST)
            screen = FriendRequestsPopup::PlaceholderTemplate();
        else if (type == PopupTypes::SHARE_CODE)
            screen = ShareCodePopup::PlaceholderTemplate();
        else if (type == PopupTypes::REFERRAL)
            screen = ReferralPopup::PlaceholderTemplate();
        else if (type == PopupTypes::REGISTER_AFTER_DEPOSIT)
            screen = RegisterAfterDepositPopup::PlaceholderTemplate();
        else if (type == PopupTypes::BONUS_CODE)
            screen = BonusCashPopup::PlaceholderTemplate();
        else if (type == PopupTypes::WITHDRAW)
            screen = WithdrawPopup::MakeTemplate();
        else if (type == PopupTypes::CANCEL_WITHDRAW)
            screen = CancelWithdrawPopup::MakeTemplate();
        else if (type == PopupTypes::SUCCESSFUL_WITHDRAW)
            screen = SuccessfulWithdrawPopUp::MakeTemplate();
        else if (type == PopupTypes::SUPPORT_MESSAGE)
            screen = SupportMessagePopup::PlaceholderTemplate();
        else if (type == PopupTypes::CONFIRM_BIRTHDAY)
            screen = ConfirmBirthDataPopup::PlaceholderTemplate();
        else if (type == PopupTypes::CHANGE_PASSWORD)
            screen = ChangePassPopup::PlaceholderTemplate();
        else if (type == PopupTypes::DELETE_ACCOUNT)
            screen = DeleteAccountPopup::PlaceholderTemplate();
        else if (type == PopupTypes::PERSONAL_INFO)
            screen = PersonalInfoPopup::PlaceholderTemplate();
        else if (type == PopupTypes::EDIT_PROFILE || type == PopupTypes::PROFILE_TUTORIAL)
            screen = EditProfilePopup::PlaceholderTemplate();
        else if (type == PopupTypes::CHANGE_AVATAR)
            screen = SelectAvatarPopup::PlaceholderTemplate();
        else if (type == PopupTypes::BUY_PRIZE)
            screen = BuyPopup::PlaceholderTemplate();
        else if (type == PopupTypes::PERSONAL_INFO_PRIZE)
            screen = PersonalInfoPrizePopup::PlaceholderTemplate();
        else if (type == PopupTypes::BONUS_CASH_PRIZE)
            screen = BonusCashPrizePopup::PlaceholderTemplate();
        else if (type == PopupTypes::WATCH_AD)
            screen = WatchAdPopUp::MakeTemplate();
        else
            screen = PopupTemplate(type);
        popups->PopupIds.emplace_back(type, screen);
    }
    // Added after the loop under the name from its own class, and kept apart from the WATCH_AD
    // entry, which uses a different class.
    popups->PopupIds.emplace_back(WatchSpecialAdPopUp::POPUP_NAME, WatchSpecialAdPopUp::MakeTemplate());
    return popups;
}

// The shell around every page: the background, the top bar with the balance bar and the level
// panel, the bottom bar with the five page buttons, and the layer that flies coins.
std::shared_ptr<VEDErire::LayoutDatabase> Shell() {
    using namespace VEDErire;
    auto layout = std::make_shared<LayoutDatabase>();
    // The background stands first and the layer for flying coins last. Later UI siblings are drawn
    // over earlier ones, so keep this order if the pieces are placed in the order of the list.
    layout->items = {LayoutBackground::PlaceholderTemplate(), LayoutTopBar::PlaceholderTemplate(),
                     LayoutNavigator::PlaceholderTemplate(), LayoutAnimator::PlaceholderTemplate()};
    return layout;
}

}  // namespace

// Turns opening arguments into readable text for the log, one line for each argument, numbered
// from 1. An empty list gives an empty string. For example, the string abc, the int 5 and the
// float 1.5 give 1: "abc", then 2: 5, then 3: 1.500000.
std::string DescribeArguments(const std::vector<std::any>& args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::any& arg = args[i];
        std::string value;
        // The pointer form of any_cast answers null on a mismatch instead of throwing, so the
        // types can be tried in turn. It matches the exact type only: a long or an unsigned value
        // is not taken for an int and ends up as "(record)". A null char pointer is shown as an
        // empty pair of quotes.
        if (!arg.has_value())
            value = "none";
        else if (const auto* text = std::any_cast<std::string>(&arg))
            value = "\"" + *text + "\"";
        else if (const auto* chars = std::any_cast<const char*>(&arg))
            value = std::string("\"") + (*chars ? *chars : "") + "\"";
        else if (const auto* flag = std::any_cast<bool>(&arg))
            value = *flag ? "true" : "false";
        else if (const auto* number = std::any_cast<int>(&arg))
            value = std::to_string(*number);
        else if (const auto* real = std::any_cast<float>(&arg))
            value = std::to_string(*real);
        else if (const auto* wide = std::any_cast<double>(&arg))
            value = std::to_string(*wide);
        else
            value = "(record)";
        // The break goes before each entry except the first, so the text has no trailing newline.
        // The test on out is enough, because an entry holds at least its number and is never
        // empty.
        if (!out.empty()) out += "\n";
        out += std::to_string(i + 1) + ": " + value;
    }
    return out;
}

// Registered as the builder of the platform's UI scene. The scene argument is not used; everything
// is created under one root object, apart from what the developer tools add.
void BuildLobbyScene(Engine::Scene&) {
    using namespace VEDErire;
    Engine::GameObject* root = Engine::GameObject::CreateUI("UIManager");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    // With this mode the sizes in the lobby are units of the reference resolution, scaled to the
    // real screen, and not device pixels.
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    root->AddComponent<Engine::GraphicRaycaster>();
    // After a replay has turned the screen, the lobby chooses again how it scales.
    root->AddComponent<CanvasResolutionChanger>();
    root->AddComponent<AppCommonConfig>();
    root->AddComponent<AppTextStyles>();
    // The fields below are set after AddComponent has returned, so code of UIManager that runs
    // inside that call cannot rely on them yet.
    auto* ui = root->AddComponent<UIManager>();
    ui->canvas = canvas;
    // Two containers share the root: DeployArea for the screens in use and PoolArea for those put
    // aside.
    ui->deployArea = Rect(CreateStretched("DeployArea", root->transform()));
    Engine::GameObject* pool = CreateStretched("PoolArea", root->transform());
    // The pool is switched off as a whole, so screens parked under it do not show and need not be
    // hidden one by one.
    pool->SetActive(false);
    ui->poolDeployArea = Rect(pool);
    // Created after both areas, which makes it a later child of the root, so the blocker lies over
    // the open screens.
    ui->loadingObj = Loading::CreateBlocker(root->transform())->gameObject();
    ui->BackgroundPopupFace = DimmerTemplate();
    ui->toastBubble = VEDErire::ToastBubble::PlaceholderTemplate();
    // Players and tournaments get separate database objects, so a change to one does not reach the
    // other.
    ui->avatarDatabase = std::make_shared<AvatarDatabase>();
    ui->avatarTournamentDatabase = std::make_shared<AvatarDatabase>();

    // A static hook through which the navigator has its badges placed. It is set before Shell()
    // makes the navigator's template, so it is there by the time a navigator is built. Building
    // the lobby again only assigns the same function.
    LayoutNavigator::PlaceBadges = &NotificationBadges::Place;
    auto shell = Shell();
    ui->layoutDatabase = shell;
    // Both fields point to the same object, so the shell is the same with and without payments,
    // and a change made through one field shows in the other. Giving the two modes different
    // shells takes a second call to Shell().
    ui->layoutDatabaseNoPayments = shell;
    ui->viewsDatabase = Views();
    ui->popupsDatabase = Popups();

    auto menus = std::make_shared<SideMenuDatabase>();
    // Makes one template for each kind, from 0 up to and including VIDEOS. This relies on the enum
    // running without gaps and on VIDEOS being its last value: a kind added after it would get no
    // template until this bound is moved.
    for (int kind = 0; kind <= static_cast<int>(SideMenuManager::Type::VIDEOS); ++kind)
        menus->items.push_back(SideMenuTemplate(static_cast<SideMenuManager::Type>(kind)));
    ui->sideMenuDatabase = menus;
    // Called once the placeholder list hangs on ui, since it is given the whole manager and can
    // reach that list only through it.
    RegisterSideMenuTemplates(*ui);

#if ZUV_DEVELOPER_TOOLS
    // The QA menu and the debugger, in builds that carry the developer tools.
    DevTools::PlaceInLobby();
#endif
}

}  // namespace Scenes
