/*
 * Fills one offer with prize, entry fee, players and captions, paints it in the live look or in
 * its play colour's, and passes a tap on its button to the callback it was given. Initialize
 * stores that callback and does the painting and writing, while enabling and disabling the
 * component subscribe and unsubscribe the button. App services are looked up at each use, so
 * without a lobby the offer falls back on its own sprites and plain numbers.
 */
#include "Code/Lobby/Play/OpponentMatchPanel.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

UIManager* Lobby() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetUIManager() : nullptr;
}

std::string Localized(const std::string& key) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
    return localization ? localization->GetLocalizedText(key, true) : std::string();
}

void Paint(const Engine::Ref<Engine::Image>& image, const Engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

// A prize-styled short amount without decimals; the bare number where the lobby has no styles.
void WriteAmount(const Engine::Ref<Engine::Text>& label, const AmountType& amount) {
    if (!label) return;
    UIManager* ui = Lobby();
    if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
        styles->FormatAndStylingTextPlay(label.Get(), amount.amount, amount.currencyId, false, true, true,
                                         false);
    else
        label->SetText(AppTextStyles::GetEmojiByCurrency(amount.currencyId, false) +
                       std::to_string(static_cast<long long>(amount.amount)));
}

}  // namespace

void OpponentMatchPanel::OnEnable() {
    Listen(true);
    Localize();
}

void OpponentMatchPanel::OnDisable() {
    Listen(false);
}

void OpponentMatchPanel::OnDestroy() {
    Listen(false);
}

void OpponentMatchPanel::Listen(bool on) {
    // The flag lets OnDisable and OnDestroy both ask for removal while the button is unsubscribed
    // once. Without a button the flag stays as it is, so a later call can still subscribe.
    if (on == m_listening || !_playButton) return;
    if (on)
        _playButton->onClick.Add(this, &OpponentMatchPanel::OnClickPlay);
    else
        _playButton->onClick.Remove(this, &OpponentMatchPanel::OnClickPlay);
    m_listening = on;
}

void OpponentMatchPanel::Localize() {
    if (_prizeTitleText) _prizeTitleText->SetText(Localized("#REWARD"));
    if (_entryTitleText) _entryTitleText->SetText(Localized("#PLAY_ITEM_ENTRY"));
    if (_playButtonText) _playButtonText->SetText(Localized("#PLAY"));
}

void OpponentMatchPanel::Initialize(const AmountType& prize, const AmountType& entry,
                                    const std::string& players, std::function<void()> callBackPlay,
                                    bool isLive, const std::string& boxcolor) {
    _callBackPlay = std::move(callBackPlay);
    if (isLive) {
        Paint(_background, _liveBackground);
        Paint(_prizeBackground, _livePrizesBackground);
        if (_playButton) Paint(_playButton->GetComponent<Engine::Image>(), _liveButton);
    } else {
        UIManager* ui = Lobby();
        AppCommonConfig* looks = ui ? ui->AppCommonConfig() : nullptr;
        // An empty colour name or a missing lobby leaves this null, and both pictures below then
        // take the panel's normal sprites.
        const PlayColor* colour = looks && !boxcolor.empty() ? looks->GetPlayColor(boxcolor) : nullptr;
        // A colour without its own picture falls back on the panel's.
        Paint(_background,
              colour && !colour->HotMatchesBg.name.empty() ? colour->HotMatchesBg : _normalBackground);
        Paint(_prizeBackground, _normalPrizesBackground);
        if (_playButton)
            Paint(_playButton->GetComponent<Engine::Image>(),
                  colour && !colour->BgPlayButton.name.empty() ? colour->BgPlayButton : _normalButton);
    }
    WriteAmount(_prizeText, prize);
    WriteAmount(_entryText, entry);
    if (_playersText)
        _playersText->SetText(AppTextStyles::GetEmoji(PLAYERS_SPRITE, PLAYERS_SPRITE_SIZE, false) + players);
    // The captions are written here as well as in OnEnable, so an offer filled before it is
    // enabled is complete.
    Localize();
}

void OpponentMatchPanel::OnClickPlay() {
    if (_callBackPlay) {
        // The callback may lead to Initialize replacing _callBackPlay or to this panel being
        // destroyed. The local copy keeps the running function and its captures alive until it
        // returns.
        std::function<void()> play = _callBackPlay;
        play();
    }
}

}  // namespace VEDErire
