/*
 * Shows what a play cell pays out and lets the player start it. Init wires the buttons and
 * remembers the play button's normal sprite, then Populate takes the cell's mode and pushes its
 * title, blocked state, prizes, entry and host cups into the widgets. Prizes flow from SetPrizes
 * through WritePrize to ReviewPrizeSize, which sets the text's height by currency. SetPlayAction
 * has to follow Populate, because Populate drops the stored action; GoPlay later runs it.
 * MakeTemplate builds the widget tree and fills the references that the other methods read,
 * skipping a widget whose reference is empty.
 */
#include "Code/Lobby/Play/MatchPrizesPopup.h"

#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Lobby/Play/PrizeInfoPanel.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/SpecialPrizeItem.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// These names select the play button's text style in SetBlocked; they are lookup keys for
// StylingText, so they have to match the style names exactly.
constexpr const char* STYLE_BLOCKED = "Black Grey Outline";
constexpr const char* STYLE_PLAYABLE = "Black Green Outline";
constexpr const char* NO_PRIZES = "Any prizes for configurate Match Info Popup";

// Takes a component reference and toggles the object that carries it, so the whole panel or button
// disappears rather than just the component.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject()->SetActive(shown);
}

// A game object is switched directly. Overload resolution prefers this non-template version for a
// Ref to a GameObject, so calls such as Show(_extraCupsObject, shown) land here.
void Show(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Cups count as given when the scenario carries any of them: absent values read as zeros.
bool Given(const CupsPerResult& cups) {
    return cups.win != 0 || cups.lose != 0;
}

}  // namespace

// ClearListeners runs before the handlers are added, so a second Init does not leave a button
// calling its handler twice.
void MatchPrizesPopup::Init() {
    PopUp::Init();
    Localize();
    ClearListeners();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &MatchPrizesPopup::GoBack);
    // The lambda holds its own reference to the tooltip and tests it on click, so the button does
    // nothing once the tooltip has gone.
    if (Engine::Button* info = _infoButton.Get()) {
        Engine::Ref<Tooltip> tooltip = _tooltip;
        info->onClick.Add([tooltip] {
            if (Tooltip* t = tooltip.Get()) t->Show();
        });
    }
    if (Engine::Button* play = _playButton.Get()) play->onClick.Add(this, &MatchPrizesPopup::GoPlay);
    // Taken once, from the sprite the button carries before SetBlocked can swap it. Without the
    // guard, a later Init after a blocked cell would store the grey sprite as the normal one, and
    // unblocking would bring back grey.
    if (!_unblockSpriteButton)
        if (Engine::Image* image = _playButtonImage.Get(); image && image->sprite())
            _unblockSpriteButton = *image->sprite();
    m_unsubscribeAll.Listen([this] { UnsucribeAll(); });
}

// Without a localization manager the texts come out empty, and the two captions built with a colon
// show just the colon. The connector word belongs to the panel for the lower positions, so it is
// reached through that panel.
void MatchPrizesPopup::Localize() {
    LocalizationManager* texts = localizationManager;
    auto text = [texts](const char* key) { return texts ? texts->GetLocalizedText(key) : std::string(); };
    SetText(_headingText, texts ? texts->GetLocalizedText("#MATCH_PRIZES_TITLE", true) : std::string());
    SetText(_playersText, text("#PLAYERS") + ":");
    SetText(_entryText, text("#PLAY_ITEM_ENTRY") + ":");
    SetText(_prizesDistributionText, text("#PRIZE_DISTRIBUTION"));
    SetText(_playButtonText, text("#PLAY"));
    if (OtherPrizeInfoPanel* other = _otherPrizeInfoPanel.Get())
        if (Engine::Text* connector = other->ConnectorText())
            connector->SetText(text("#CONNECTOR_PREPOSITION"));
}

void MatchPrizesPopup::ClearListeners() {
    for (const Engine::Ref<Engine::Button>& button : {closeButton, _playButton, _infoButton})
        if (Engine::Button* b = button.Get()) b->onClick.Clear();
}

// Drops the subscription made in Init as well as the button handlers. The play button works again
// only after SetPlayAction or Init adds its handler back.
void MatchPrizesPopup::UnsucribeAll() {
    m_unsubscribeAll.Stop();
    ClearListeners();
}

// Both members are reset before the argument is examined, so a call that brings no mode leaves no
// mode and no action from the previous cell.
void MatchPrizesPopup::Populate(const std::vector<std::any>& args) {
    _playInfo.reset();
    _playMatchAction = {};
    if (!args.empty())
        if (const auto* mode = std::any_cast<std::shared_ptr<PlayBaseMode>>(&args[0])) _playInfo = *mode;
    // The pointer form of std::any_cast yields null on a type mismatch instead of throwing, and it
    // matches the exact type. A shared_ptr to a derived mode has to be converted to
    // std::shared_ptr<PlayBaseMode> before it goes into the argument list, or it ends up here with
    // the labels left as they were.
    if (!_playInfo) {
        Engine::Debug::LogWarning("MatchPrizesPopup: populated without a play mode");
        return;
    }
    PlayBaseMode& mode = *_playInfo;
    SetText(_matchTitleText, mode.GetTitle());
    SetBlocked(mode.GetBlockedMatchCell());
    // No event rewards are passed on this path, so IsSpecialPrize answers false for each position
    // and the special-prize images stay off.
    SetPrizes(mode.GetAllPrizesByPosition(), nullptr);
    SetText(_numPlayersText, std::to_string(mode.GetMultiPlayer()));
    const AmountType entry = mode.GetEntry();
    SetText(_entryFeeText, AppTextStyles::FormatTextByCurrency(entry.amount, entry.currencyId, true, false));
    SetHostCups();
}

// Call this after Populate, which empties the stored action. The handler is cleared before it is
// added, so one click runs GoPlay once even if Init has already wired the button.
void MatchPrizesPopup::SetPlayAction(std::function<void()> action) {
    _playMatchAction = std::move(action);
    if (Engine::Button* play = _playButton.Get()) {
        play->onClick.Clear();
        play->onClick.Add(this, &MatchPrizesPopup::GoPlay);
    }
}

void MatchPrizesPopup::GoPlay() {
    // Taken before closing: the action may open another screen.
    std::function<void()> action = _playMatchAction;
    if (PopsManager* pops = popupsManager) pops->ForceClose(false);
    // From here on the local copy is used and no member is read, so the action still runs if
    // closing the popups destroys this one or populates it again.
    if (action) action();
}

void MatchPrizesPopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void MatchPrizesPopup::OnDestroy() {
    // The loader exists only once LoadImageFromUrl has been called. It is stopped before the base
    // class tears down, since this popup was handed to it with each load.
    if (_imageLoader) _imageLoader->StopImageLoader();
    m_unsubscribeAll.Stop();
    PopUp::OnDestroy();
}

// The first entry with the position decides, even when its prize list is empty. With entries for
// positions 1 and 4, asking for 4 gives that entry's first prize, while asking for 2 gives 0 "ST".
AmountType MatchPrizesPopup::GetFirstPrizeByPosition(const std::vector<PrizePosition>& prizes, int position) {
    for (const PrizePosition& entry : prizes)
        if (entry.position == position)
            return entry.prizes.empty() ? AmountType(0, "ST") : entry.prizes[0].prize;
    return AmountType(0, "ST");
}

// Returns a copy of the first reward for the position. A null list and a list without that
// position both give an empty optional, so callers need not tell them apart.
std::optional<EventReward> MatchPrizesPopup::GetEventRewardByPosition(const std::vector<EventReward>* rewards,
                                                                      int position) {
    if (!rewards) return std::nullopt;
    for (const EventReward& reward : *rewards)
        if (reward.position == position) return reward;
    return std::nullopt;
}

// True implies that GetEventRewardByPosition finds a reward for the same arguments. SetPrizes
// relies on this when it reads imgUrl from the optional without testing it again.
bool MatchPrizesPopup::IsSpecialPrize(const std::vector<EventReward>* rewards, int position) {
    const std::optional<EventReward> reward = GetEventRewardByPosition(rewards, position);
    return reward && reward->eventType == PlayBaseMode::CURRENCY_TYPE_SPECIAL;
}

void MatchPrizesPopup::LoadImageFromUrl(Engine::Image* image, const std::string& url) {
    if (!image) return;
    // Created on first use, so a popup that shows no remote image carries no loader.
    if (!_imageLoader) _imageLoader.emplace();
    DataManager* data = dataManager;
    const std::string repo = data ? data->GetPlayerData().repoEvents : std::string();
    _imageLoader->LoadImage(image, url, true, repo, this);
}

// Works on the text's own LayoutElement and does nothing without one; MakeTemplate adds it to the
// prize texts for this reason. A currency that ChangeToDollar turns into the platform's code gets
// a height of 160, others 120.
void MatchPrizesPopup::ReviewPrizeSize(Engine::Text* text, const std::string& currency) const {
    auto* element = text ? text->gameObject()->GetComponent<Engine::LayoutElement>() : nullptr;
    if (!element) return;
    const std::string code = StringUtilities::ChangeToDollar(currency);
    const DataManager* data = dataManager;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    // With no app config loaded, the comparison uses the currency that a default-constructed
    // ConfigAppData carries, so the height is still chosen by the same rule.
    const std::string platform = config ? config->platformCurrency : ConfigAppData().platformCurrency;
    element->SetPreferredHeight(code == platform ? MONEY_PRIZE_TEXT_SIZE : NORMAL_PRIZE_TEXT_SIZE);
}

// Uses the shared text styles when the UI manager offers them, and otherwise writes plain
// formatted text. The height is reviewed on both routes, because the same label may have held
// another currency for the previous cell.
void MatchPrizesPopup::WritePrize(Engine::Text* text, const AmountType& amount) {
    if (!text) return;
    AppTextStyles* styles = uiManager ? uiManager->AppTextStyles() : nullptr;
    if (styles)
        styles->FormatAndStylingTextPlay(text, amount.amount, amount.currencyId, false, false, true, false);
    else
        text->SetText(AppTextStyles::FormatTextByCurrency(amount.amount, amount.currencyId, true, false));
    ReviewPrizeSize(text, amount.currencyId);
}

// Sets both directions explicitly, since one popup serves blocked and playable cells in turn.
// Sprite, text style, shine and interactability have to change together.
void MatchPrizesPopup::SetBlocked(bool blocked) {
    if (Engine::Button* play = _playButton.Get()) play->SetInteractable(!blocked);
    AppCommonConfig* config = uiManager ? uiManager->AppCommonConfig() : nullptr;
    AppTextStyles* styles = uiManager ? uiManager->AppTextStyles() : nullptr;
    if (Engine::Image* image = _playButtonImage.Get()) {
        if (blocked) {
            // Without a config or a grey entry the button keeps its current sprite; it is still
            // disabled by the call above.
            if (const PlayColor* grey = config ? config->GetPlayColor(AppCommonConfig::GREY) : nullptr)
                image->SetSprite(grey->BgPlayButton);
        } else if (_unblockSpriteButton) {
            image->SetSprite(*_unblockSpriteButton);
        }
    }
    if (styles && _playButtonText)
        styles->StylingText(_playButtonText.Get(), blocked ? STYLE_BLOCKED : STYLE_PLAYABLE);
    Show(_playButtonAnimation, !blocked);
}

void MatchPrizesPopup::SetPrizes(const std::vector<PrizePosition>& prizes,
                                 const std::vector<EventReward>* rewards) {
    if (prizes.empty()) {
        Engine::Debug::LogError(NO_PRIZES);
        return;
    }
    // The lower positions share one line, so its amount is looked up once. If no entry has
    // position 4, this is 0 "ST".
    const AmountType fourth = GetFirstPrizeByPosition(prizes, 4);
    PrizeInfoPanel* panels[] = {_firstPrizeInfoPanel.Get(), _secondPrizeInfoPanel.Get(),
                                _thirdPrizeInfoPanel.Get()};
    OtherPrizeInfoPanel* other = _otherPrizeInfoPanel.Get();
    for (const PrizePosition& entry : prizes) {
        const int p = entry.position;
        // Positions below 1 are dropped here and those above 3 leave through the next branch,
        // which keeps p - 1 within the three-element array.
        if (p < 1) continue;
        // At most two prizes per position are drawn. An entry with no prizes gives 0, so the loops
        // below do not run and entry.prizes[0] is not read.
        const std::size_t count = std::min<std::size_t>(entry.prizes.size(), 2);
        if (p > 3) {
            // Entries past third place write the same value: for positions 4, 5 and 6 the line
            // ends up with the prize of position 4, not of 6.
            for (std::size_t i = 0; i < count; ++i)
                if (other) WritePrize(other->PrizeText(), fourth);
            continue;
        }
        PrizeInfoPanel* panel = panels[p - 1];
        if (!panel) continue;
        // Switches everything off first, so elements left on by an earlier cell do not remain when
        // this entry has fewer prizes.
        panel->EnableAllElements(false);
        for (std::size_t i = 0; i < count; ++i) {
            const PotPrize& prize = entry.prizes[i];
            WritePrize(i == 0 ? panel->FirstPrizeText() : panel->SecondPrizeText(), prize.prize);
            const PotPrize& first = entry.prizes[0];
            if (i == 0) {
                const bool special = IsSpecialPrize(rewards, p);
                if (special)
                    if (SpecialPrizeItem* item = panel->SpecialPrize())
                        LoadImageFromUrl(item->PrizeImage(), GetEventRewardByPosition(rewards, p)->imgUrl);
                panel->SetEnableSpecialPrize(special);
                // A special prize takes the place of the first amount, and an amount of zero is
                // hidden rather than drawn as 0.
                panel->SetEnableFirstPrize(!special && first.prize.amount != 0);
                panel->SetEnableCupPrize(first.AreAnyCups());
                panel->SetEnableCupSeparator(first.prize.amount != 0 && first.AreAnyCups());
            }
            // The second prize's cups, when it has any, stand in place of the first's.
            if (prize.AreAnyCups())
                WritePrize(panel->cupPrizeText(),
                           AmountType(static_cast<float>(prize.cups), entry.CupType()));
            if (i == 1) {
                // The separator needs something in front of it. If the first prize has neither
                // amount nor cups and the second is 5, the 5 shows without a separator.
                panel->SetEnableSecondSeparator(prize.prize.amount != 0 &&
                                                (first.AreAnyCups() || first.prize.amount != 0));
                panel->SetEnableSecondPrize(prize.prize.amount != 0);
            }
        }
    }
    if (prizes.size() >= 4 && other) {
        const bool special = IsSpecialPrize(rewards, 4);
        if (special)
            if (SpecialPrizeItem* item = other->SpecialPrize())
                LoadImageFromUrl(item->PrizeImage(), GetEventRewardByPosition(rewards, 4)->imgUrl);
        other->SetEnableSpecialPrize(special);
    }
    if (other) {
        // The line covers a range from five entries up. Ten entries turn the second number on and
        // set it to 10, while exactly four leave it off.
        other->SetEnableSecondPosition(prizes.size() > 4);
        other->SetSecondPosition(static_cast<int>(prizes.size()));
    }
    ConfigurateSubPanels(prizes.size());
}

// Works on the number of entries, not on their position numbers: three entries show three rows and
// hide the shared line. The reversal is reset for other counts, so a two-place cell does not
// affect the next one.
void MatchPrizesPopup::ConfigurateSubPanels(std::size_t n) {
    Show(_firstPrizeInfoPanel, n > 0);
    Show(_secondPrizeInfoPanel, n > 1);
    Show(_thirdPrizeInfoPanel, n > 2);
    Show(_otherPrizeInfoPanel, n > 3);
    if (Engine::HorizontalOrVerticalLayoutGroup* row = _positionsHorizontalLayout.Get())
        row->SetReverseArrangement(n == 2);
}

void MatchPrizesPopup::SetHostCups() {
    LocalizationManager* texts = localizationManager;
    const PlayBaseModeData* data = _playInfo ? _playInfo->playBaseModeData.get() : nullptr;
    if (!data) {
        Show(_extraCupsObject, false);
        Show(_infoButton, false);
        return;
    }
    const std::string percentage = std::to_string(data->hostCupsPercentage);
    SetText(_extraCupsText,
            StringUtilities::FormatPlaceholders(
                texts ? texts->GetLocalizedText("#PERCENTAGE_CUPS_TO_HOST") : std::string(), {percentage}));
    const CupsDistribution& scenarios = data->hostCupsScenarios;
    // The fake scenario decides whether there is anything to show; the numbers then come from it
    // when its host part is given, else from the real one. Fake host 3/1 with rest 0/0 picks the
    // fake scenario and hides the block, because its rest part is missing.
    const bool hasFake = Given(scenarios.fake.host) || Given(scenarios.fake.rest);
    const CupsPerPlayer& chosen = Given(scenarios.fake.host) ? scenarios.fake : scenarios.real;
    // Only with both parts of the scenario it reads: the other one cannot fill the tooltip.
    const bool shown = hasFake && Given(chosen.host) && Given(chosen.rest);
    // The info button is not a child of the extra cups object in the template, so hiding one does
    // not hide the other and both are switched.
    Show(_extraCupsObject, shown);
    Show(_infoButton, shown);
    if (!shown) return;
    // The placeholders are filled in this order: host win, host lose, rest win, rest lose. The
    // localized text has to number them the same way.
    if (Tooltip* tooltip = _tooltip.Get())
        tooltip->SetMessage(StringUtilities::FormatPlaceholders(
            texts ? texts->GetLocalizedText("#CUPS_DISTRIBUTION_HOST") : std::string(),
            {std::to_string(chosen.host.win), std::to_string(chosen.host.lose),
             std::to_string(chosen.rest.win), std::to_string(chosen.rest.lose)}));
}

Engine::Template MatchPrizesPopup::MakeTemplate() {
    return Engine::Template(
        "MatchPrizesPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            auto* popup = root.AddComponent<MatchPrizesPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {900, 1300});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            popup->_popupContent = panel->gameObject();
            Engine::Transform* t = panel->transform();
            popup->_headingText = Label("Heading", t, {780, 70}, {0, 600});
            popup->_matchTitleText = Label("Title", t, {780, 100}, {0, 520});
            popup->_matchTitleText->SetFontSize(52);
            popup->_prizesDistributionText = Label("Distribution", t, {780, 60}, {0, 440});

            // The position rows, top to bottom; their prize texts take their height from the
            // currency.
            Engine::GameObject* rows = Element("Positions", t, {820, 420}, {0, 190});
            auto* stack = rows->AddComponent<Engine::VerticalLayoutGroup>();
            stack->SetSpacing(10);
            stack->SetChildForceExpandHeight(false);
            // The field has the common base type of the row and column groups. Here it holds the
            // column, so SetReverseArrangement swaps top and bottom.
            popup->_positionsHorizontalLayout = stack;
            auto row = [&](const Engine::Template& templ) {
                Engine::GameObject* made = Engine::Instantiate(templ, rows->transform());
                // Four rows of 95 with three gaps of 10 take 410, which fits the 420 of the
                // holder.
                made->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(95);
                return made;
            };
            PrizeInfoPanel* places[3];
            for (PrizeInfoPanel*& place : places) {
                place = row(PrizeInfoPanel::PlaceholderTemplate())->GetComponent<PrizeInfoPanel>();
                // ReviewPrizeSize looks for this component on the text itself; without it the
                // height would not follow the currency.
                for (Engine::Text* text :
                     {place->FirstPrizeText(), place->SecondPrizeText(), place->cupPrizeText()})
                    if (text) text->gameObject()->AddComponent<Engine::LayoutElement>();
            }
            for (int i = 0; i < 3; ++i)
                if (Engine::Image* icon = places[i]->PositionIcon())
                    if (auto* number = icon->gameObject()->GetComponentInChildren<Engine::Text>())
                        number->SetText(std::to_string(i + 1));
            popup->_firstPrizeInfoPanel = places[0];
            popup->_secondPrizeInfoPanel = places[1];
            popup->_thirdPrizeInfoPanel = places[2];
            auto* other =
                row(OtherPrizeInfoPanel::PlaceholderTemplate())->GetComponent<OtherPrizeInfoPanel>();
            if (Engine::Text* text = other->PrizeText())
                text->gameObject()->AddComponent<Engine::LayoutElement>();
            popup->_otherPrizeInfoPanel = other;

            // The host's share of the cups, with its explanation.
            Engine::GameObject* extra = Element("ExtraCups", t, {780, 60}, {0, -60});
            popup->_extraCupsObject = extra;
            popup->_extraCupsText = Label("ExtraCupsText", extra->transform(), {640, 60}, {-60, 0});
            Engine::Text* caption = nullptr;
            popup->_infoButton = TextButton("InfoButton", t, {60, 60}, {360, -60}, &caption);
            caption->SetText("i");
            Engine::GameObject* tip = Element("Tooltip", t, {700, 160}, {0, 40});
            auto* tooltip = tip->AddComponent<Tooltip>();
            tip->AddComponent<Engine::Image>()->SetColor({1, 1, 0.85f, 1});
            tooltip->_message = Label("TooltipMessage", tip->transform(), {680, 140});
            tooltip->_closeButton = tip->AddComponent<Engine::Button>();
            popup->_tooltip = tooltip;

            popup->_playersText = Label("PlayersCaption", t, {300, 60}, {-200, -160});
            popup->_numPlayersText = Label("Players", t, {300, 60}, {200, -160});
            popup->_entryText = Label("EntryCaption", t, {300, 60}, {-200, -240});
            popup->_entryFeeText = Label("EntryFee", t, {300, 60}, {200, -240});

            caption = nullptr;
            popup->_playButton = TextButton("PlayButton", t, {420, 140}, {0, -420}, &caption);
            popup->_playButtonText = caption;
            caption->SetText("PLAY");
            popup->_playButtonImage = popup->_playButton->gameObject()->GetComponent<Engine::Image>();
            // The sprite has to be in place before Init runs, as Init reads it as the look of the
            // unblocked button.
            popup->_playButtonImage->SetSprite(Engine::Sprite::Create("play button", {8, 8}));
            popup->_playButtonAnimation = Element("PlayShine", popup->_playButton->transform(), {420, 140});
            caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {390, 590}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace VEDErire
