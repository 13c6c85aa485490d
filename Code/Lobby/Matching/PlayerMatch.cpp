/*
 * Fills the screen of a normal match and hands the opponent's picture to the carousel. Initialize
 * looks up the managers, sets the labels and goes on to ConfigurateMatchmaking, which starts the
 * view's countdown and, for some matches, asks for the player's location. The opponent comes
 * later, through MatchReady or, in a friend's challenge, LoadChallengeUser; the picture then
 * reaches SetFinalPlayer, without which the strip would keep spinning. _multiplayer, the number of
 * players, decides between one opponent's box and the multi-player icon.
 */
#include "Code/Lobby/Matching/PlayerMatch.h"

#include <cstdio>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/MatchingCarousel.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

void SetText(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(Engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

std::string PlayerMatch::Text(const char* key, bool upper) const {
    // Without a localization manager the key itself is shown, and upper has no effect.
    return _localizationManager ? _localizationManager->GetLocalizedText(key, upper) : std::string(key);
}

MatchingCarousel* PlayerMatch::Carousel() const {
    PlayerMatchPanel* panel = _playerMatchPanel.Get();
    return panel ? dynamic_cast<MatchingCarousel*>(panel->MatchingCarousel()) : nullptr;
}

void PlayerMatch::Initialize(MatchView* matchView, const PlayBaseModeData& matchModeData,
                             const AmountType& potPrize, const std::string& currency) {
    _matchView = matchView;
    _zuvManager = ZUVManager::Instance();
    _uiManager = _zuvManager ? _zuvManager->GetUIManager() : nullptr;
    _dataManager = _zuvManager ? _zuvManager->GetDataManager() : nullptr;
    _localizationManager = _zuvManager ? _zuvManager->GetLocalizationManager() : nullptr;
    InfoPanelMatch* info = _infoPanelMatch.Get();
    if (info) {
        if (Engine::GameObject* timer = info->TimerPanel()) timer->SetActive(true);
        if (Engine::Button* playNow = info->PlayNowButton()) {
            // Play Now stays off until the location question is settled. Clear comes before Add so
            // that a second Initialize does not leave two GoPlayNow handlers on one button.
            playNow->SetInteractable(false);
            playNow->onClick.Clear();
            playNow->onClick.Add(matchView, &MatchView::GoPlayNow);
        }
        SetText(info->PlayNowText(), Text("#MATCH_VIEW_PLAY_NOW", true));
        SetText(info->EntryFeeText(), Text("#PLAY_ITEM_ENTRY", false) + ":");
        SetText(info->PlayersText(), Text("#PLAYERS", false) + ":");
        SetText(info->GarantedPrizeText(), Text("#MATCH_VIEW_GARANTED_REWARD", true));
    }
    ConfigurateMatchmaking(matchModeData, potPrize, currency);
}

void PlayerMatch::ConfigurateMatchmaking(const PlayBaseModeData& matchModeData, const AmountType& potPrize,
                                         const std::string& currency) {
    _multiplayer = matchModeData.multiplayer;
    InfoPanelMatch* info = _infoPanelMatch.Get();
    PlayerMatchPanel* panel = _playerMatchPanel.Get();
    // A grey box takes the yellow colours on the panel and the timer; other names go through
    // unchanged.
    std::string colorName = matchModeData.boxColor == "grey" ? "yellow" : matchModeData.boxColor;
    AppCommonConfig* config = _uiManager ? _uiManager->AppCommonConfig() : nullptr;
    AppTextStyles* styles = _uiManager ? _uiManager->AppTextStyles() : nullptr;
    if (info) {
        if (const PlayColor* color = config ? config->GetPlayColor(colorName) : nullptr)
            info->ConfiguratePanelItems(*color);
        if (styles && info->TimerText()) styles->StylingTextByMatchmakingColor(info->TimerText(), colorName);
    }
    if (panel) {
        if (PlayerMatchItem* opponent = panel->Opponent()) {
            // Clears what an earlier opponent left: the flag is hidden until ShowFlag has a
            // country, and the name goes back to the looking text. With 2 players the opponent's
            // box shows; with 3 it is hidden and the icon takes its place.
            Show(opponent->FlagImage(), false);
            Show(opponent, _multiplayer < 3);
            SetText(opponent->PlayerName(), Text("#POP_GAME_RESULT_LOOKING_FOR_OPONENT", false));
        }
        Show(panel->MultiplayerMatchIcon(), _multiplayer > 2);
    }
    if (info) {
        SetText(info->NumPlayersText(),
                AppTextStyles::GetEmoji("players", 100, false) + std::to_string(_multiplayer));
        if (Engine::Text* prize = info->AmountPrizeText()) {
            if (styles)
                styles->FormatAndStylingTextPlay(prize, potPrize.amount, potPrize.currencyId, false, true,
                                                 true, false);
            else
                prize->SetText(Converters::NumberLocalizedAutodecimals(potPrize.amount) + " " +
                               potPrize.currencyId);
        }
        const CurrencySymbols* symbols =
            _localizationManager ? _localizationManager->currencySymbols.get() : nullptr;
        const bool dollar = symbols && matchModeData.fee.currency == symbols->GetSymbolRaw("USD");
        SetText(info->EntryFeeValueText(),
                AppTextStyles::FormatTextByCurrency(matchModeData.fee.amount, matchModeData.fee.currency,
                                                    true, dollar));
    }
    MatchView* view = _matchView.Get();
    // Runs before the checks below, since some of them return early, and the location callback may
    // need to stop a countdown that is already running.
    if (view) view->StartMatch(panel);
    const bool depositDone = _dataManager && _dataManager->GetPlayerData().depositDone;
    Engine::Button* playNow = info ? info->PlayNowButton() : nullptr;
    // GG matches and players without a deposit do not wait for a location, so Play Now opens at
    // once; the others wait for OnGetLocalization.
    if (currency == "GG" || !depositDone) {
        if (playNow) playNow->SetInteractable(true);
        return;
    }
    GeolocationGPS* location = _zuvManager ? _zuvManager->geoLocalization() : nullptr;
    if (!location) {
        // Nothing can locate the player: a real-money match cannot be entered.
        OnGetLocalization(false);
        return;
    }
    // The answer may come after the view has closed, so the callbacks hold Refs and look the
    // object up again instead of keeping raw pointers.
    Engine::Ref<PlayerMatch> self(this);
    Engine::Ref<MatchView> owner(view);
    location->TakeLocalization(
        [self](bool success) {
            if (PlayerMatch* panelSelf = self.Get()) panelSelf->OnGetLocalization(success);
        },
        [owner] {
            if (MatchView* matchView = owner.Get()) matchView->StopRoutines();
        },
        false, false);
}

void PlayerMatch::SetCountdown(int time) {
    InfoPanelMatch* info = _infoPanelMatch.Get();
    char digits[16];
    // Two digits with a leading zero: 3 becomes "03" and 12 stays "12". Sixteen chars hold any
    // 32-bit int with its sign.
    std::snprintf(digits, sizeof digits, "%02d", time);
    SetText(info ? info->TimerText() : nullptr, digits);
}

void PlayerMatch::ShowFlag(const std::string& country) {
    PlayerMatchPanel* panel = _playerMatchPanel.Get();
    PlayerMatchItem* opponent = panel ? panel->Opponent() : nullptr;
    Engine::Image* flag = opponent ? opponent->FlagImage() : nullptr;
    if (!flag) return;
    // A country without a flag sprite leaves the image's picture as it was. The placeholder gets
    // the country either way, and the flag is made visible only after both steps.
    if (_localizationManager)
        if (std::optional<Engine::Sprite> sprite = _localizationManager->GetCountryFlag(country))
            flag->SetSprite(*sprite);
    FlagPlaceholder::Show(flag, country);
    flag->gameObject()->SetActive(true);
}

void PlayerMatch::MatchReady(bool isMultiplayerMatch) {
    const MatchBeginData* match = _dataManager ? _dataManager->GetMatchData() : nullptr;
    // Without a usable match the strip still has to stop, so it gets the default avatar.
    if (!match || match->players.size() < 2) {
        SetDefaultAvatar();
        return;
    }
    const std::string own = _dataManager->GetPlayerData().playerId;
    PlayerMatchPanel* panel = _playerMatchPanel.Get();
    PlayerMatchItem* opponent = panel ? panel->Opponent() : nullptr;
    for (const PlayerData& player : match->players) {
        if (player.playerId == own) continue;
        if (!isMultiplayerMatch && opponent) SetText(opponent->PlayerName(), player.nickname);
        // In a friend's challenge the avatar and flag come from LoadChallengeUser, so at most the
        // name is set here.
        if (!_dataManager->IsChallengingFriend()) {
            SetAvatarImage(player.avatarUrl);
            if (!isMultiplayerMatch) ShowFlag(player.country);
        }
    }
}

void PlayerMatch::SetAvatarImage(const std::string& avatarUrl) {
    // Several opponents have no single face, so the default avatar stops the strip and nothing is
    // loaded.
    if (_multiplayer > 2) {
        SetDefaultAvatar();
        return;
    }
    // avatarUrl is a path below the small avatar folder: "img" and "a.png" give "img/a.png". The
    // address stays empty when the name is empty or the data manager is absent, which leads to the
    // default avatar below.
    const std::string address = avatarUrl.empty() || !_dataManager
                                    ? std::string()
                                    : _dataManager->GetPlayerData().repoAvatar.small + "/" + avatarUrl;
    MatchView* view = _matchView.Get();
    if (!view || address.empty()) {
        SetDefaultAvatar();
        return;
    }
    Engine::Ref<PlayerMatch> self(this);
    // Success and failure both lead to SetFinalPlayer, so a failed load does not leave the strip
    // spinning.
    view->AvatarLoader().LoadImageByCache(
        address,
        [self](const Engine::Sprite& sprite) {
            PlayerMatch* panelSelf = self.Get();
            if (MatchingCarousel* carousel = panelSelf ? panelSelf->Carousel() : nullptr)
                carousel->SetFinalPlayer(sprite);
        },
        [self] {
            if (PlayerMatch* panelSelf = self.Get()) panelSelf->SetDefaultAvatar();
        });
}

void PlayerMatch::SetDefaultAvatar() {
    MatchingCarousel* carousel = Carousel();
    if (!carousel) return;
    std::optional<Engine::Sprite> avatar;
    if (_uiManager && _uiManager->avatarDatabase) avatar = _uiManager->avatarDatabase->GetAvatar(0);
    // Without the lobby's avatars the strip still stops, on a named stand-in.
    carousel->SetFinalPlayer(avatar ? *avatar : Engine::Sprite::Create("avatar_0", {256, 256}));
}

void PlayerMatch::LoadChallengeUser(const PackedUserData& user) {
    // Unsubscribing first makes this a one-time handler: a later user event does not replace the
    // opponent, even when the method returns early below.
    StopLoadingChallengeUser();
    if (_multiplayer >= 3) return;
    PlayerMatchPanel* panel = _playerMatchPanel.Get();
    if (!panel) return;
    Show(panel->MultiplayerMatchIcon(), false);
    if (PlayerMatchItem* opponent = panel->Opponent()) {
        Show(opponent, true);
        SetText(opponent->PlayerName(), user.nickname);
    }
    ShowFlag(user.country);
    SetAvatarImage(user.avatarUrl);
}

void PlayerMatch::StopLoadingChallengeUser() {
    EventsManager::OnPackedUserLoaded.Remove(this, &PlayerMatch::LoadChallengeUser);
}

void PlayerMatch::OnGetLocalization(bool success) {
    InfoPanelMatch* info = _infoPanelMatch.Get();
    // Enabled for either answer; a failed one then leaves the view through GoBack.
    if (Engine::Button* playNow = info ? info->PlayNowButton() : nullptr) playNow->SetInteractable(true);
    if (!success)
        if (MatchView* view = _matchView.Get()) view->GoBack();
}

void PlayerMatch::OnDestroy() {
    // The event is shared and holds this object's pointer, so the handler must be removed before
    // the object is gone. LoadChallengeUser may have removed it already.
    StopLoadingChallengeUser();
}

}  // namespace VEDErire
