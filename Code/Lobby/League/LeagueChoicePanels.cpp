/*
 * Runs the two choice screens of the league tab and the links they open. ChooseLeague fills the
 * money and practice buttons and builds a button for each info card, while ChooseGameLeague builds
 * a button for each configured game. The buttons keep the callback given to SetData() and call it
 * with their own type, card or game id, so the decision about what follows stays with the caller.
 * Click handlers are bound on enable and removed on disable through a stored id, where 0 means not
 * bound. Web links from here pass through OpenSecureLeagueLink().
 */
#include "Code/Lobby/League/LeagueChoicePanels.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LeagueCommon.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using League::Localized;
using League::Show;
using League::Write;

// ---------------------------------------------------------------- links

bool IsSecureLeagueLink(const std::string& url) {
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https://" && ExternalLinkOpener::IsWebAddress(url);
}

// False means either that the link was refused here or that Open() itself returned false. The
// warning leaves the url out of the log.
bool OpenSecureLeagueLink(const std::string& url) {
    if (!IsSecureLeagueLink(url)) {
        Engine::Debug::LogWarning("League: a link that is not https was not opened");
        return false;
    }
    return ExternalLinkOpener::Open(url);
}

// An entry with an empty url is passed over and the search goes on, so a later entry for the same
// game can still match. With no match the default is returned, which may itself be empty.
std::string LeagueInstallLinks::GeneralAppLink(const std::string& gameId) const {
    for (const Entry& entry : generalApp)
        if (entry.gameId == gameId && !entry.url.empty()) return entry.url;
    return generalAppDefault;
}

const LeagueInstallLinks& LeagueInstallLinks::Shared() {
    // The lambda runs once, on the first call, and later calls return the same object, so a
    // changed settings file has no effect until the program restarts. If the asset cannot be read,
    // the links keep their initial values and the failure is logged once.
    static const LeagueInstallLinks links = [] {
        LeagueInstallLinks read;
        std::optional<std::string> text =
            Engine::BuildSettings::ReadAssetText("Settings/LeagueInstallLinks.json");
        // The test for missing text has to come first, because the second half dereferences the
        // optional.
        if (!text || !Engine::Json::FromJsonOverwrite(*text, read))
            Engine::Debug::LogWarning("League: Settings/LeagueInstallLinks.json could not be read");
        return read;
    }();
    return links;
}

// ---------------------------------------------------------------- LeagueButton

void LeagueButton::Start() {
    // Removing before adding keeps a single subscription even if Start() runs again; a double one
    // would set the texts twice per login.
    EventsManager::OnUserLogged.Remove(this, &LeagueButton::SetTexts);
    EventsManager::OnUserLogged.Add(this, &LeagueButton::SetTexts);
    m_subscribed = true;
    SetTexts();
}

void LeagueButton::OnDestroy() {
    // After this no login event can reach a destroyed button. The flag skips the removal when
    // Start() never ran.
    if (m_subscribed) EventsManager::OnUserLogged.Remove(this, &LeagueButton::SetTexts);
    Listen(false);
}

// Clicks are bound just while the button is enabled, but the login subscription lasts from Start()
// to OnDestroy(), so the texts are renewed on a disabled button too.
void LeagueButton::OnEnable() {
    Listen(true);
}
void LeagueButton::OnDisable() {
    Listen(false);
}

// Any earlier binding is dropped first, so calling this twice with true still leaves one handler.
void LeagueButton::Listen(bool on) {
    Engine::Button* button = _button.Get();
    if (!button) return;
    if (m_clickId) button->onClick.Remove(m_clickId);
    m_clickId = on ? button->onClick.Add(this, &LeagueButton::OnClick) : 0;
}

// Works from _buttonType alone, so it can be repeated after each login. Any type other than Money
// gets the blue practice look.
void LeagueButton::SetTexts() {
    const bool money = _buttonType == LeagueButtonType::Money;
    if (Engine::Image* image = _backgroundImage.Get())
        image->SetSprite(money ? _greenBackground : _blueBackground);
    if (Engine::Image* image = _unlock.Get()) image->SetSprite(money ? _greenPadlock : _bluePadlock);
    if (AppTextStyles* styles = League::TextStyles())
        styles->StylingText(_prizeTxt.Get(), money ? "Green League Button" : "Blue League Button");
    if (Engine::Image* image = _prizeImage.Get()) image->gameObject()->SetActive(money);
    Write(_endTxt.Get(), Localized("#TOURNAMENT_ENDS_ON"));
    Write(_nameTxt.Get(), Localized(money ? "#LEAGUE_BUTTON_MONEY" : "#LEAGUE_BUTTON_PRACTICE", true));
}

// An empty extra prize hides its label, so the money button, which passes none, shows a single
// amount.
void LeagueButton::SetPrize(const std::string& defaultPrize, const std::string& extraPrize) {
    Write(_prizeTxt.Get(), defaultPrize);
    if (Engine::Text* extra = _extraPrizeFreeText.Get()) {
        extra->SetText(extraPrize);
        extra->gameObject()->SetActive(!extraPrize.empty());
    }
}

// The action is stored even when locked; it is the interactable flag that holds back the press. A
// later call with locked false therefore has to bring the action again, since each call replaces
// it.
void LeagueButton::SetData(bool locked, ClickAction action, const std::string& message) {
    _onClickButton = std::move(action);
    if (Engine::Button* button = _button.Get()) button->SetInteractable(!locked);
    if (Engine::Image* padlock = _unlock.Get()) padlock->gameObject()->SetActive(locked);
    if (Engine::Text* text = _unlockMessageTxt.Get()) {
        text->SetText(locked ? message : std::string());
        text->gameObject()->SetActive(locked);
    }
    Show(_animation.Get(), !locked);
}

// The countdown is looked up on the object that holds the time text, so the layout must keep both
// components together. Null if either is absent.
Chrono* LeagueButton::ChronoLeague() const {
    Engine::Text* text = _chronoTxt.Get();
    return text ? text->gameObject()->GetComponent<Chrono>() : nullptr;
}

void LeagueButton::OnClick() {
    if (_onClickButton) _onClickButton(_buttonType);
}

// ---------------------------------------------------------------- StreamingButton

void StreamingButton::OnEnable() {
    if (Engine::Button* button = _button.Get()) {
        // Dropping the old id first prevents two handlers, which would open the same card twice on
        // one press.
        if (m_clickId) button->onClick.Remove(m_clickId);
        m_clickId = button->onClick.Add(this, &StreamingButton::OnClick);
    }
}

void StreamingButton::OnDisable() {
    if (Engine::Button* button = _button.Get(); button && m_clickId) button->onClick.Remove(m_clickId);
    m_clickId = 0;
}

void StreamingButton::SetData(const InfoCard& card, ClickAction callback) {
    // Kept because OnClick() needs the children and the url long after this call has returned.
    _infoCard = card;
    _onClickButton = std::move(callback);
    if (Engine::CanvasGroup* group = _backgroundGroup.Get()) group->SetAlpha(1);
    if (Engine::Image* background = _background.Get()) {
        // Made fully transparent before the load starts, so that neither an empty box nor an
        // earlier picture shows while the new one is fetched.
        background->SetColor({1, 1, 1, 0});
        m_loader.LoadImage(background, card.imgUrl, false, {}, this);
    }
}

Chrono* StreamingButton::ChronoLeague() const {
    Engine::Text* text = _chronoTxt.Get();
    return text ? text->gameObject()->GetComponent<Chrono>() : nullptr;
}

void StreamingButton::OnClick() {
    if (_onClickButton) _onClickButton(_infoCard.children, _infoCard.url);
}

// ---------------------------------------------------------------- ChooseLeague

void ChooseLeague::Start() {
    Engine::Debug::Log("ChooseLeague Start");
}

// Returns the main text and the extra text. With GG 500 and EUR 20, in either order, the main text
// is the 20 as money and the extra one the GG emoji with 500. If the first of two is not GG, the
// second is taken as the practice amount whatever its currency. A lone prize is written with the
// GG emoji, entries past the second are ignored, and an empty list gives two empty strings.
std::pair<std::string, std::string> ChooseLeague::PracticePrizeTexts(const std::vector<AmountType>& prizes) {
    auto amount = [](const AmountType& a) { return Converters::NumberLocalizedAutodecimals(a.amount); };
    if (prizes.size() > 1) {
        const bool firstIsGG = prizes[0].currencyId == "GG";
        const AmountType& money = firstIsGG ? prizes[1] : prizes[0];
        const AmountType& practice = firstIsGG ? prizes[0] : prizes[1];
        return {StringUtilities::GetDollarString(amount(money)),
                StringUtilities::GetGGEmoji() + amount(practice)};
    }
    if (prizes.size() == 1) return {StringUtilities::GetGGEmoji() + amount(prizes[0]), {}};
    return {};
}

void ChooseLeague::SetData(const LeaguesData& data, LeagueButton::ClickAction onClickLeague,
                           StreamingButton::ClickAction onClickNewsButton,
                           StreamingButton::ClickAction onGoUrl, const LeagueButtonData& realData,
                           const LeagueButtonData& practiceData) {
    // Just the first real total is shown. Both league buttons receive the same callback and tell
    // themselves apart by the type they pass to it.
    if (LeagueButton* real = _realLeague.Get()) {
        const std::string first =
            data.totalPrizesReal.empty()
                ? std::string()
                : StringUtilities::GetDollarString(
                      Converters::NumberLocalizedAutodecimals(data.totalPrizesReal[0].amount));
        real->SetPrize(first, {});
        real->SetData(realData.IsBlocked, onClickLeague, realData.BlockedMessage);
    }
    if (LeagueButton* practice = _freeLeague.Get()) {
        const auto [defaultPrize, extraPrize] = PracticePrizeTexts(data.totalPrizesFake);
        practice->SetPrize(defaultPrize, extraPrize);
        practice->SetData(practiceData.IsBlocked, onClickLeague, practiceData.BlockedMessage);
    }
    // The old cards go before the new ones are built, or each refresh would add another set. A
    // reference whose button is already gone is skipped.
    for (const Engine::Ref<StreamingButton>& item : _linkButtonItems)
        if (StreamingButton* button = item.Get()) Engine::DestroyImmediate(button->gameObject());
    _linkButtonItems.clear();
    Engine::Transform* content = _leaguesContent.Get();
    // Comes after the clearing, so without a container or template the old cards still disappear
    // and the list ends up empty.
    if (!content || !_linkButtonItem) return;
    for (const InfoCard& card : data.infoCards) {
        Engine::GameObject* go = Engine::Instantiate(_linkButtonItem, content);
        auto* button = go ? go->GetComponent<StreamingButton>() : nullptr;
        if (!button) continue;
        // Cards of type "link" get the url handler; all other types, an empty one included, open
        // as news.
        button->SetData(card, card.type == "link" ? onGoUrl : onClickNewsButton);
        _linkButtonItems.emplace_back(button);
        // Activated last, so that data and callback are in place when the card comes on even if
        // the template is stored inactive.
        go->SetActive(true);
    }
}

Chrono* ChooseLeague::GetChronoMoneyLeague() const {
    return _realLeague ? _realLeague->ChronoLeague() : nullptr;
}

Chrono* ChooseLeague::GetChronoFreeLeague() const {
    return _freeLeague ? _freeLeague->ChronoLeague() : nullptr;
}

// Leaves out buttons that have been destroyed, so the result can be shorter than the stored list
// but holds no nulls.
std::vector<StreamingButton*> ChooseLeague::LinkButtonItems() const {
    std::vector<StreamingButton*> out;
    for (const auto& item : _linkButtonItems)
        if (item) out.push_back(item.Get());
    return out;
}

// ---------------------------------------------------------------- GameLeagueButton

void GameLeagueButton::Awake() {
    _localization = League::Localization();
    Write(_endLeagueText.Get(), Localized("#POP_RANKING_SEASON_FINISH", true));
}

void GameLeagueButton::OnEnable() {
    if (Engine::Button* button = _button.Get()) {
        if (m_clickId) button->onClick.Remove(m_clickId);
        m_clickId = button->onClick.Add(this, &GameLeagueButton::OnClick);
    }
}

void GameLeagueButton::OnDisable() {
    if (Engine::Button* button = _button.Get(); button && m_clickId) button->onClick.Remove(m_clickId);
    m_clickId = 0;
}

void GameLeagueButton::SetData(const GameLeagueButtonData& data, const Engine::Sprite& picture,
                               ClickAction action, Chrono::TimeSpan timeLeft) {
    _onClickButton = std::move(action);
    _gameId = data.gameId;
    _countdown = data.countdown;
    if (Engine::Image* background = _backgroundImage.Get()) background->SetSprite(picture);
    // Clears the selection each time, so SetSelected() has to be called after SetData(), as
    // ChooseGameLeague::Show() does.
    Show(_borderForSelected.Get(), false);
    // Exactly one prize uses the single label. None at all goes to the multiple panel, like two or
    // more.
    const bool single = data.totalPrizes.size() == 1;
    if (Engine::Text* text = _prizeText.Get()) text->gameObject()->SetActive(single);
    Show(_multiplePrizes.Get(), !single);
    if (single) {
        League::StyledAmount(_prizeText.Get(), data.totalPrizes[0].amount, data.totalPrizes[0].currencyId,
                             true, false, true);
    } else {
        // Emptied first, so a button that is filled again with fewer prizes does not keep an old
        // amount. The first prize goes to the real label and the second to the fake one by
        // position, not by currency.
        Write(_multipleRealPrizeText.Get(), {});
        Write(_multipleFakePrizeText.Get(), {});
        if (!data.totalPrizes.empty())
            League::StyledAmount(_multipleRealPrizeText.Get(), data.totalPrizes[0].amount,
                                 data.totalPrizes[0].currencyId, true, false, true);
        if (data.totalPrizes.size() > 1)
            League::StyledAmount(_multipleFakePrizeText.Get(), data.totalPrizes[1].amount,
                                 data.totalPrizes[1].currencyId, true, false, true);
    }
    Write(_durationTitleText.Get(), Localized("#DURATION"));
    // A duration of 1 uses #DAY and 2 uses #DAYS; 0 falls under #DAY as well.
    Write(_durationText.Get(),
          std::to_string(data.duration) + " " + Localized(data.duration < 2 ? "#DAY" : "#DAYS"));
    if (Chrono* chrono = _endLeagueChrono.Get())
        chrono->SetCountDownByTimeSpan(timeLeft, true, false, false, false);
}

void GameLeagueButton::SetSelected() {
    Show(_borderForSelected.Get(), true);
}

bool GameLeagueButton::IsSelected() const {
    return _borderForSelected && _borderForSelected->activeSelf();
}

void GameLeagueButton::OnClick() {
    ZUVManager* manager = ZUVManager::Instance();
    const SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    const bool own = settings && settings->Value.GameID == _gameId;
    // The league opens directly when the app hosts several games or the button stands for the
    // app's own game. For another game in a single-game app the player is offered the download
    // instead, and without a popup manager the press does nothing.
    if ((manager && manager->IsMultiGames()) || own) {
        if (_onClickButton) _onClickButton(_gameId);
        return;
    }
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops) return;
    // The popup can stay open longer than this button, which ChooseGameLeague::Show() destroys
    // when it rebuilds the list. The callback therefore captures a Ref and tests it, not a bare
    // this.
    Engine::Ref<GameLeagueButton> self(this);
    pops->ShowConfirmPopup(
        Localized("#WARNING"), Localized("#DOWNLOAD_COMPLETED_VERSION"),
        [self] {
            if (self) self->DowloadGeneralApp();
        },
        {}, Localized("#DOWNLOAD"), true, false, {}, Localized("#CANCEL"));
}

void GameLeagueButton::DowloadGeneralApp() {
    ZUVManager* manager = ZUVManager::Instance();
    const SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    // The link is looked up by the GameID of the running app, not by the button's _gameId. Without
    // settings the id is empty, which normally leads to the default link.
    OpenSecureLeagueLink(LeagueInstallLinks::Shared().GeneralAppLink(settings ? settings->Value.GameID : ""));
}

// ---------------------------------------------------------------- ChooseGameLeague

void ChooseGameLeague::OnEnable() {
    if (Engine::Button* button = _backButton.Get()) {
        if (m_backId) button->onClick.Remove(m_backId);
        m_backId = button->onClick.Add(this, &ChooseGameLeague::GoBack);
    }
}

void ChooseGameLeague::OnDisable() {
    if (Engine::Button* button = _backButton.Get(); button && m_backId) button->onClick.Remove(m_backId);
    m_backId = 0;
}

std::vector<GameLeagueButtonData> ChooseGameLeague::OrderArrayByGameId(std::vector<GameLeagueButtonData> data,
                                                                       const std::string& gameId) {
    auto it = std::find_if(data.begin(), data.end(),
                           [&](const GameLeagueButtonData& d) { return d.gameId == gameId; });
    // Moves the match to the front and shifts those before it by one: A, B, C, D with C chosen
    // becomes C, A, B, D. A sort or swap would disturb the order of the others. An unknown id
    // leaves the list as it was.
    if (it != data.end()) std::rotate(data.begin(), it, it + 1);
    return data;
}

void ChooseGameLeague::Show(const std::vector<GameLeagueButtonData>& input,
                            GameLeagueButton::ClickAction action, Engine::GameObject* chooseLeaguePanel,
                            Chrono::TimeSpan timeLeft) {
    // Paired with GoBack(), which brings the top bar back.
    League::ShowTopBar(false);
    // Children are destroyed from the last to the first, because each removal moves later ones
    // down and a forward loop would skip some.
    if (Engine::Transform* container = _scrollContainer.Get())
        for (int i = container->childCount() - 1; i >= 0; --i)
            if (Engine::Transform* child = container->GetChild(i))
                Engine::DestroyImmediate(child->gameObject());
    // One slot per input entry, all null at first; an entry that cannot be shown below leaves its
    // slot null.
    _buttons.assign(input.size(), {});
    _chooseLeaguePanel = chooseLeaguePanel;

    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    const bool multi = manager && manager->IsMultiGames();
    const GameConfig* selected = data ? data->CurrentGameConfig() : nullptr;
    // A single-game app puts its own game first and a multi-game app the selected one. With
    // several games and no selection, the input order stays and no button is marked.
    const bool markFirst = (multi && selected) || !multi;
    std::vector<GameLeagueButtonData> ordered = input;
    if (markFirst)
        ordered = OrderArrayByGameId(std::move(ordered),
                                     multi ? (selected ? selected->GameID : std::string())
                                           : (settings ? settings->Value.GameID : std::string()));
    Engine::Transform* container = _scrollContainer.Get();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const GameConfig* game = _gamesConfig ? _gamesConfig->GetGameConfigById(ordered[i].gameId) : nullptr;
        // A game without a configuration is left out of the screen, but the loop goes on so that
        // the remaining games still appear.
        if (!game || !container || !_buttonTemplate) continue;
        Engine::GameObject* go = Engine::Instantiate(_buttonTemplate, container);
        auto* button = go ? go->GetComponent<GameLeagueButton>() : nullptr;
        if (!button) continue;
        button->SetData(
            ordered[i],
            Engine::Sprite::Create(game->LeagueImage.empty() ? game->GameID : game->LeagueImage, {8, 8}),
            action, timeLeft);
        _buttons[i] = button;
        // Has to follow SetData(), which turns the border off. If the first entry was skipped
        // above, no button is marked.
        if (i == 0 && markFirst) button->SetSelected();
    }
}

// Keeps the null slots, unlike ChooseLeague::LinkButtonItems(), so that an index here matches the
// ordered list. Callers must test each pointer.
std::vector<GameLeagueButton*> ChooseGameLeague::Buttons() const {
    std::vector<GameLeagueButton*> out;
    for (const auto& button : _buttons) out.push_back(button.Get());
    return out;
}

void ChooseGameLeague::GoBack() {
    League::ShowTopBar(true);
    gameObject()->SetActive(false);
    // The League:: prefix is required: inside this class the plain name Show means the member
    // function, which hides the helper brought in by the using line.
    League::Show(_chooseLeaguePanel.Get(), true);
}

}  // namespace VEDErire
