/*
 * Shows a league standing from a stored copy of the ranking data, for either the money or the
 * practice tab. SetData stores its arguments, writes the labels and awards for the tab in _isPro,
 * and wires the two tab buttons. A tab click flips _isPro and runs SetData again with the stored
 * copies, so both ways of filling share one path.
 */
#include "Code/Lobby/Profile/ProfileLeagueInfo.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

std::string Localized(const std::string& key, bool upper) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    return localization ? localization->GetLocalizedText(key, upper) : key;
}

AppTextStyles* TextStylesOfLobby() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    return ui ? ui->AppTextStyles() : nullptr;
}

// The amount in the currency's style; its plain form where the lobby's styles are not there.
void Styled(Engine::Text* label, float amount, const char* currency, bool isPrize) {
    if (!label) return;
    // The plain form cuts the fraction off: 12.7 becomes 12 after the currency's emoji.
    if (AppTextStyles* styles = TextStylesOfLobby())
        styles->FormatAndStylingTextPlay(label, amount, currency, false, isPrize, false, true);
    else
        label->SetText(AppTextStyles::GetEmojiByCurrency(currency, false) +
                       std::to_string(static_cast<int>(amount)));
}

}  // namespace

// The ids return to 0, so a repeated call does not use an old id again.
void ProfileLeagueInfo::Unwire() {
    if (Engine::Button* b = _proButton.Get()) b->onClick.Remove(_proId);
    if (Engine::Button* b = _practiceButton.Get()) b->onClick.Remove(_practiceId);
    _proId = _practiceId = 0;
}

void ProfileLeagueInfo::OnDisable() {
    Unwire();
}

void ProfileLeagueInfo::SetData(const RankingProfileData& data, const std::optional<Engine::Sprite>& icon,
                                bool generalLeague) {
    // On a tab switch data and icon are the members themselves, so nothing may clear _rankingData
    // or _icon before they are read below.
    _rankingData = data;
    _icon = icon;
    _generalLeague = generalLeague;
    if (Engine::Image* gameIcon = _gameIcon.Get()) {
        // The general league belongs to no single game, so its icon is hidden and the sprite left
        // alone.
        gameIcon->gameObject()->SetActive(!generalLeague);
        if (!generalLeague && icon) gameIcon->SetSprite(*icon);
    }

    if (Engine::Text* t = _proLabelText.Get()) t->SetText(Localized("#pro", true));
    if (Engine::Text* t = _practiceLabelText.Get())
        t->SetText(Localized("#NORMAL_PLAY_FAKE_MONEY_PRACTICE", true));
    if (Engine::Text* t = _prize.Get()) t->SetText(Localized("#PRIZES", true));

    // _isPro is not reset by new data: a player who chose practice stays on practice when another
    // game is shown.
    const int position = _isPro ? data.realPosition : data.fakePosition;
    if (Engine::Text* t = _position.Get())
        t->SetText(AppTextStyles::GetEmoji("ranking", 100, false) + std::to_string(position));
    if (Engine::Text* t = _cups.Get()) {
        const float cups = static_cast<float>(_isPro ? data.realCrowns : data.fakeCrowns);
        if (AppTextStyles* styles = TextStylesOfLobby())
            styles->FormatAndStylingTextPlay(t, cups, _isPro ? "REAL_CUP" : "FAKE_CUP", false, false, true,
                                             false);
        else
            t->SetText(std::to_string(static_cast<int>(cups)));
    }

    Engine::Text* real = _prizeReal.Get();
    Engine::Text* fake = _prizeFake.Get();
    // Both prize labels start hidden because the loop only turns them on. A list with just a "GG"
    // award therefore leaves the real prize hidden, and of two awards in one currency the later
    // one stays.
    if (real) real->gameObject()->SetActive(false);
    if (fake) fake->gameObject()->SetActive(false);
    const std::vector<AmountType>& awards = _isPro ? data.realAward : data.fakeAward;
    for (const AmountType& award : awards) {
        // The award's "EUR" is passed on to the styles as "R". Awards in other currencies than the
        // two tested here are not displayed.
        if (award.currencyId == "EUR" && real) {
            real->gameObject()->SetActive(true);
            Styled(real, award.amount, "R", true);
        } else if (award.currencyId == "GG" && fake) {
            fake->gameObject()->SetActive(true);
            Styled(fake, award.amount, "GG", true);
        }
    }
    // The dash stands for an empty list only; a list holding just other currencies shows neither
    // label.
    if (awards.empty() && fake) {
        fake->gameObject()->SetActive(true);
        fake->SetText("-");
        if (AppTextStyles* styles = TextStylesOfLobby()) styles->StylingText(fake, "Normal Profile Info");
    }

    // Dropping the old handlers first keeps one per button, however often SetData runs. OnDisable
    // drops them too, so the tabs respond again after the next SetData, not merely on being
    // enabled.
    Unwire();
    if (Engine::Button* b = _proButton.Get()) _proId = b->onClick.Add([this] { SetPro(); });
    if (Engine::Button* b = _practiceButton.Get()) _practiceId = b->onClick.Add([this] { SetPractice(); });
    SetLabels();
}

// Switches the image on each label object, not the object itself, so the unselected tab stays
// active.
void ProfileLeagueInfo::SetLabels() const {
    if (Engine::GameObject* pro = _proLabel.Get())
        if (auto* image = pro->GetComponent<Engine::Image>()) image->SetEnabled(_isPro);
    if (Engine::GameObject* practice = _practiceLabel.Get())
        if (auto* image = practice->GetComponent<Engine::Image>()) image->SetEnabled(!_isPro);
}

void ProfileLeagueInfo::SetPro() {
    _isPro = true;
    SetLabels();
    SetData(_rankingData, _icon, _generalLeague);
}

void ProfileLeagueInfo::SetPractice() {
    _isPro = false;
    SetLabels();
    SetData(_rankingData, _icon, _generalLeague);
}

}  // namespace VEDErire
