/*
 * Turns a play mode into a lobby card: a match with its city, prize and possible lock, or an event
 * or tournament with its picture and countdown. SetPlayMode stores the mode and runs SetUpCell,
 * which hides the optional parts, lets the match or event layout show what applies, and then wires
 * the buttons. Countdowns run on Chrono components whose finish callbacks come back into the cell
 * to move it to its next state. Those callbacks, and the network check behind a tap, hold a
 * reference to the cell and test it before use, as the cell may be gone by then. The layout code
 * skips unset parts, and the template at the end builds a card with its parts connected.
 */
#include "Code/Lobby/Play/PlayCellItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/Play/MatchPrizesPopup.h"
#include "Code/Lobby/Play/UnlockItem.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Offers/AchievementItem.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/SpecialPrizeItem.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Grey goes with a locked card. Otherwise the play caption takes the orange outline and the watch
// caption the green one.
constexpr const char* STYLE_GREY_OUTLINE = "Black Grey Outline";
constexpr const char* STYLE_ORANGE_OUTLINE = "Black Orange Outline";
constexpr const char* STYLE_GREEN_OUTLINE = "Black Green Outline";
constexpr const char* TYPE_EVENT = "event";
// The outline of the availability timer: its background colour, darker.
constexpr float TIMER_OUTLINE_WIDTH = 0.25f;
constexpr float TIMER_OUTLINE_DARKEN = 0.4f;

// An unset reference is skipped here and in the helpers below, so the layout code can name a part
// without checking that the card has it.
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

template <class C>
void ShowPart(const Engine::Ref<C>& part, bool on) {
    // This switches the whole object the component sits on, along with its children and the other
    // components on it. Hiding the info button's image, for example, hides the button too when
    // both share one object.
    if (C* c = part.Get()) c->gameObject()->SetActive(on);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void SetMaterial(const Engine::Ref<Engine::Image>& image, const std::string& material) {
    if (Engine::Image* i = image.Get()) i->SetMaterial(material);
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::Sprite& sprite) {
    if (Engine::Image* i = image.Get()) i->SetSprite(sprite);
}

void SetAlpha(Engine::Image* image, float alpha) {
    // The colour is read back first so that the image keeps its tint and changes in opacity alone.
    // The caller must pass an image that exists.
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// A date text of the server as a local time; none (logged) when it cannot be read.
std::optional<Engine::DateTime> LocalDate(const std::string& text, const char* what) {
    std::optional<Engine::DateTime> date = Engine::DateTime::ParseRoundTrip(text);
    if (!date) {
        Engine::Debug::LogWarning(std::string("PlayCellItem: the ") + what + " \"" + text +
                                  "\" is not a date");
        return std::nullopt;
    }
    // The callers compare the result with DateTime::Now() and hand it to countdowns, so both sides
    // have to be on the local clock.
    return date->ToLocalTime();
}

}  // namespace

PlayCellItem::PlayCellItem() : _greyScaleMaterial(Engine::Graphic::GREYSCALE_MATERIAL) {}

void PlayCellItem::Awake() {
    // Without the app object both managers stay empty. Localized then returns its keys and the
    // style and colour lookups return null, which the layout code accepts.
    if (ZUVManager* app = ZUVManager::Instance()) {
        _localizationManager = app->GetLocalizationManager();
        _uiManager = app->GetUIManager();
    }
}

void PlayCellItem::OnEnable() {
    PlayItemBase::OnEnable();
    // A card that was disabled with its tooltip open comes back with it closed.
    if (Tooltip* tooltip = _tooltip.Get()) tooltip->Hide();
    Localize();
}

void PlayCellItem::OnDestroy() {
    if (Engine::Button* play = _playGameButton.Get()) play->onClick.Remove(this, &PlayCellItem::PlayGame);
    // The loader was started with this cell as an argument, so its load is stopped before the cell
    // goes away.
    if (_imageLoader) _imageLoader->StopImageLoader();
}

void PlayCellItem::Update() {
    if (!_animCell) return;
    Engine::Button* play = _playGameButton.Get();
    if (!play) return;
    // Time ping-ponged between 0 and 1: a period of two seconds.
    const float t = std::fmod(Engine::Time::time(), 2.0f);
    // At time 3.25 the remainder is 1.25 and p is 0.75; at 0.75 p is 0.75 too, once shrinking and
    // once growing. The scale therefore runs between 1 and 1 - PULSE_DEPTH without a jump where
    // the period wraps.
    const float p = t <= 1 ? t : 2 - t;
    const float scale = 1 - PULSE_DEPTH * p;
    play->transform()->SetLocalScale({scale, scale, 1});
}

std::string PlayCellItem::Localized(const std::string& key, bool upper) const {
    // Without a localization manager the key itself is shown, and the upper flag then has no
    // effect.
    return _localizationManager ? _localizationManager->GetLocalizedText(key, upper) : key;
}

AppCommonConfig* PlayCellItem::CommonConfig() const {
    UIManager* ui = _uiManager.Get();
    return ui ? ui->AppCommonConfig() : nullptr;
}

AppTextStyles* PlayCellItem::TextStyles() const {
    UIManager* ui = _uiManager.Get();
    return ui ? ui->AppTextStyles() : nullptr;
}

void PlayCellItem::Style(const Engine::Ref<Engine::Text>& label, std::string_view style) const {
    AppTextStyles* styles = TextStyles();
    if (Engine::Text* t = label.Get(); t && styles) styles->StylingText(t, style);
}

// These texts are kept because EventCountdown builds its timer prefixes from them each time the
// countdown changes phase. OnEnable reads them again, so they follow the language in use when the
// card is enabled.
void PlayCellItem::Localize() {
    _startsOn = Localized("#TOURNAMENT_STARTS_ON", true);
    _finishOn = Localized("#TOURNAMENT_ENDS_ON", true);
    _days = Localized("#DAYS_WORD", false);
}

Engine::Text* PlayCellItem::PrizesText() const {
    return _prizesText.Get();
}
Engine::Button* PlayCellItem::PrizesInfoButton() const {
    return _prizesInfoButton.Get();
}
Engine::Button* PlayCellItem::PlayGameButton() const {
    return _playGameButton.Get();
}
Engine::Image* PlayCellItem::PlayButtonIcon() const {
    return _playButtonIcon.Get();
}

void PlayCellItem::SetPlayMode(std::shared_ptr<PlayBaseMode> mode) {
    _playMode = std::move(mode);
    // The card is made playable before the layout, because AvailabilityStep and EventCountdown may
    // switch it off again during SetUpCell. In the other order a closed window would come out
    // playable.
    SetInteractable(true);
    SetUpCell();
}

void PlayCellItem::SetInteractable(bool interactable) {
    if (Engine::Button* play = _playGameButton.Get()) play->SetInteractable(interactable);
    // The fade is the visible side of the button's state. Both are changed here together so that a
    // card that cannot be played also looks like it.
    Show(_inactiveFade, !interactable);
}

bool PlayCellItem::Interactable() const {
    Engine::Button* play = _playGameButton.Get();
    // A card without a play button counts as not playable.
    return play && play->interactable();
}

float PlayCellItem::ReflectionDelay(int index) {
    // Adding 3 after the first remainder keeps negative indexes in range, since C++ gives -1 % 3
    // as -1. Index 4 gives 1 and the first delay, index -1 gives 2 and the second, and index 0 or
    // 3 takes the default branch.
    switch (((index % 3) + 3) % 3) {
        case 1:
            return DELAY_REFLECTION_1;
        case 2:
            return DELAY_REFLECTION_2;
        default:
            return DELAY_REFLECTION_3;
    }
}

void PlayCellItem::PrepareForReuse() {
    ResetItemState();
    // A picture still loading for the previous mode must not arrive on a card that now shows
    // another one.
    if (_imageLoader) _imageLoader->StopImageLoader();
    _totalSecondsBlockedCell = 0;
    _elapsedSecondsBlockedCell = 0;
    _chronoStarted = false;
}

void PlayCellItem::SetIndex(int index) {
    // The play button and the info button of one card get the same delay and so glint together,
    // while neighbours in a list differ by the cycle of three.
    const float delay = ReflectionDelay(index);
    if (ReflectionAnimation* r = _reflectionButtonPlay.Get()) r->SetFirstDelay(delay);
    if (ReflectionAnimation* r = _reflectionInfo.Get()) r->SetFirstDelay(delay);
}

void PlayCellItem::ShowReflections(bool show) {
    ShowPart(_reflectionButtonPlay, show);
    ShowPart(_reflectionInfo, show);
}

// ---------------------------------------------------------------- the card

void PlayCellItem::SetUpCell() {
    // Without a mode the card keeps what it shows, and its buttons are not wired again.
    if (!_playMode) return;
    const std::string title = CardTexts::Upper(_playMode->GetTitle());
    Write(_matchTitleText, title);
    Write(_eventTitleText, title);
    Write(_winText, Localized("#REWARD", false));
    Write(_playText, Localized("#PLAY", true));
    Write(_watchAdText, Localized("#WATCH", true));
    // The card may have shown another mode before. These optional parts go off first, so each
    // layout has to turn on just the ones it needs.
    ShowPart(_achievementItem, false);
    ShowPart(_unlockItem, false);
    Show(_blockedTimer, false);
    Show(_availableTimerObject, false);

    // The tournament base type covers events and tournaments alike. A mode that is neither this
    // nor a match gets the shared captions and the buttons, but no layout of its own.
    const bool isEvent = dynamic_cast<TournamentBaseMode*>(_playMode.get()) != nullptr;
    if (dynamic_cast<MatchMode*>(_playMode.get()))
        SetUpMatch();
    else if (isEvent)
        SetUpEvent();
    WireButtons(isEvent);
}

void PlayCellItem::WireButtons(bool isEvent) {
    // Removed before added: a cell laid out again keeps one listener of each.
    if (Engine::Button* play = _playGameButton.Get()) {
        play->onClick.Remove(this, &PlayCellItem::PlayGame);
        play->onClick.Add(this, &PlayCellItem::PlayGame);
    }
    if (Engine::Button* info = _prizesInfoButton.Get()) {
        // Both possible handlers are removed because the card may have changed kind since the last
        // wiring. On an event the info button acts as a second play button, and on other modes it
        // opens the prizes.
        info->onClick.Remove(this, &PlayCellItem::PlayGame);
        info->onClick.Remove(this, &PlayCellItem::ShowPrizesInfoPopup);
        if (isEvent)
            info->onClick.Add(this, &PlayCellItem::PlayGame);
        else
            info->onClick.Add(this, &PlayCellItem::ShowPrizesInfoPopup);
    }
}

void PlayCellItem::ColorCell(const std::string& colorName, bool locked) {
    AppCommonConfig* config = CommonConfig();
    const PlayColor* named = config ? config->GetPlayColor(colorName) : nullptr;
    const PlayColor* grey = config ? config->GetPlayColor(AppCommonConfig::GREY) : nullptr;
    if (!named)
        Engine::Debug::LogWarning("PlayCellItem: no play colour \"" + colorName +
                                  "\"; the card keeps its own");
    if (named) SetSprite(_prizesInfoButtonImage, named->InfoButton);
    // A locked card takes its left panel and play button from the grey colour, while the info
    // button above keeps the section's. When the wanted colour is not configured, the sprites
    // already on the card stay.
    if (const PlayColor* panel = locked ? grey : named) {
        SetSprite(_leftBackground, panel->BgCellPanelLeft);
        SetSprite(_playButton, panel->BgPlayButton);
    }
    Style(_playText, locked ? STYLE_GREY_OUTLINE : STYLE_ORANGE_OUTLINE);
    Style(_watchAdText, locked ? STYLE_GREY_OUTLINE : STYLE_GREEN_OUTLINE);
}

// Recolours the play button, its captions, the event picture and the reflections, but not the left
// panel. AvailabilityStep uses it for matches too, to grey a card whose window has not opened.
void PlayCellItem::EventColor(const std::string& colorName) {
    AppCommonConfig* config = CommonConfig();
    if (const PlayColor* color = config ? config->GetPlayColor(colorName) : nullptr)
        SetSprite(_playButton, color->BgPlayButton);
    else
        Engine::Debug::LogWarning("PlayCellItem: no play colour \"" + colorName + "\" for an event");
    const bool grey = colorName == AppCommonConfig::GREY;
    SetMaterial(_backgroundEvents, grey ? _greyScaleMaterial : std::string());
    Style(_playText, grey ? STYLE_GREY_OUTLINE : STYLE_ORANGE_OUTLINE);
    Style(_watchAdText, grey ? STYLE_GREY_OUTLINE : STYLE_GREEN_OUTLINE);
    // A grey card has its glints switched off, and any other colour brings them back, so a waiting
    // event gets them again when it opens.
    ShowReflections(!grey);
}

void PlayCellItem::SetUpMatch() {
    PlayBaseMode& mode = *_playMode;
    const AmountType entry = mode.GetEntry();
    // This is the general limit message. A locked match replaces it below with the explanation its
    // own mode carries.
    if (Tooltip* tooltip = _tooltip.Get()) tooltip->SetMessage(Localized("#LIMIT_MATCHES_BY_VIDEOS", false));
    Show(_commonMatchSetup, true);
    Show(_eventOrTournamentSetup, false);
    ShowPart(_matchTitleText, true);

    const bool locked = mode.GetBlockedMatchCell();
    OutsideLocationChooser* chooser =
        _localizationManager ? &_localizationManager->OutsideChooser() : nullptr;
    // The chooser picks the text for the current language. Without it the first entry is used, and
    // an empty list gives an empty string instead of reading past its end.
    auto inLanguage = [chooser](const std::vector<Localization>& texts) {
        return chooser ? chooser->Get(texts) : (texts.empty() ? std::string() : texts.front().name);
    };
    if (locked) {
        if (Engine::Button* lock = _blockButton.Get()) {
            // The handler is a lambda and cannot be removed by name the way the member handlers
            // are. Clearing the list keeps one handler on the lock however often the card is laid
            // out.
            lock->onClick.Clear();
            Engine::Ref<Tooltip> tooltip = _tooltip;
            lock->onClick.Add([tooltip] {
                if (Tooltip* t = tooltip.Get()) t->Show();
            });
        }
        if (UnlockItem* unlock = _unlockItem.Get())
            unlock->ConfigurateItem(true, inLanguage(mode.GetUnblockProgressSummary()));
        if (Tooltip* tooltip = _tooltip.Get()) tooltip->SetMessage(inLanguage(mode.GetUnblockExplanation()));
    } else if (AchievementItem* achievement = AchievementFor(mode.GetAchievement())) {
        // Reached by an unlocked match for which AchievementFor has a strip, either made now or
        // left from an earlier bet. Passing the new achievement and bet overwrites what the strip
        // showed before.
        achievement->ConfigurateAchievement(mode.GetAchievement(), mode.GetBetID());
    }

    ColorCell(mode.GetSectionColor(), locked);
    PlaceCityBackground(locked);
    // The countdown applies to locked matches whose entry is paid in videos. It decides between
    // the timer and the unlock label, so it has to run after the lock overlay has been set up.
    if (locked && entry.currencyId == PlayBaseMode::CURRENCY_VIDEOS) StartBlockedCountdown();

    const AmountType& prize = mode.GetLeftPanelPrize();
    AppTextStyles* styles = TextStyles();
    // The locked flag goes into the styler, so a locked card's amount is written in its locked
    // style. Without a styles object the amount is still shown, as plain formatted text.
    if (Engine::Text* t = _prizesText.Get()) {
        t->gameObject()->SetActive(true);
        if (styles)
            styles->FormatAndStylingTextPlay(t, prize.amount, prize.currencyId, locked, true, true, false);
        else
            t->SetText(AppTextStyles::FormatTextByCurrency(prize.amount, prize.currencyId, true, false));
    }
    // A special prize belongs to the event layout, and a card that showed one before must give the
    // space back to the prize text.
    ShowPart(_specialPrize, false);
    Write(_numberPlayersText,
          AppTextStyles::GetEmoji("players", 90, false) + std::to_string(mode.GetMultiPlayer()));
    Write(_entryText, mode.GetEntryTitle());
    if (Engine::Text* t = _entryFeeText.Get()) {
        if (styles)
            styles->FormatAndStylingTextPlay(t, entry.amount, entry.currencyId, locked, false, true, false);
        else
            t->SetText(AppTextStyles::FormatTextByCurrency(entry.amount, entry.currencyId, true, false));
    }

    const PlayCellTimer& window = mode.GetAvailableCellTime();
    // The start date alone tells whether the match has a window. AvailabilityStep runs last, as it
    // may grey the play button and switch the card off, and it hides the timer again when either
    // date cannot be read.
    if (!window.startDate.empty()) {
        ColorCell(mode.GetSectionColor(), locked);
        Show(_availableTimerObject, true);
        AvailabilityStep();
    } else {
        Show(_availableTimerObject, false);
    }
}

void PlayCellItem::PlaceCityBackground(bool locked) {
    PlayBaseMode& mode = *_playMode;
    AppCommonConfig* config = CommonConfig();
    Engine::GameObject* holder = _defaultBackground.Get();
    const PlayBackground* city = config ? config->GetCityBackground(mode.GetBackgroundName()) : nullptr;
    // SetUpEvent hides the holder, so a card going from an event back to a match has to show it
    // again. A city left in it from before can then be kept if it still fits.
    if (holder) holder->SetActive(true);
    // One city at a time: a card laid out again replaces the city it showed, unless it is the same.
    const bool sameCity = m_cityBackground && city && city->AnimatedBackground &&
                          m_cityBackgroundName == mode.GetBackgroundName();
    if (sameCity) {
        // First among its siblings, the city is drawn behind whatever else the holder contains.
        m_cityBackground->transform()->SetAsFirstSibling();
    } else {
        // The old city is destroyed at once rather than later, because the searches further down
        // collect the images and particles under the holder and should find the new city's alone.
        if (Engine::GameObject* old = m_cityBackground.Get()) Engine::DestroyImmediate(old);
        m_cityBackground = {};
        m_cityBackgroundName.clear();
    }
    if (!sameCity && holder && city && city->AnimatedBackground) {
        Engine::GameObject* made = Engine::Instantiate(city->AnimatedBackground, holder->transform());
        made->transform()->SetAsFirstSibling();
        m_cityBackground = made;
        // The name is kept beside the object so that the next layout can tell whether the same
        // city is wanted and skip building it again.
        m_cityBackgroundName = mode.GetBackgroundName();
    } else if (!city) {
        Engine::Debug::LogWarning("PlayCellItem: no city background \"" + mode.GetBackgroundName() + "\"");
    }
    Show(_backgroundEventObj, false);
    Show(_blockedCellSetup, false);
    if (Engine::Text* title = _matchTitleText.Get()) {
        if (auto* rt = dynamic_cast<Engine::RectTransform*>(title->transform())) {
            // The city decides how far along the title stands. Its height is read back and kept.
            Engine::Vector2 at = rt->anchoredPosition();
            at.x = config ? config->GetCityTitlePosition(mode.GetBackgroundName())
                          : PlayBackground::DEFAULT_TITLE_POSITION_X;
            rt->SetAnchoredPosition(at);
        }
    }

    const bool video = mode.GetEntry().currencyId == PlayBaseMode::CURRENCY_VIDEOS;
    std::vector<Engine::Image*> images;
    // The search includes inactive children, so parts of the city that are switched off get the
    // right look for when they appear. The watch icon is not under the holder and is added by hand
    // to be treated alike.
    if (holder) images = holder->GetComponentsInChildren<Engine::Image>(true);
    if (Engine::Image* icon = _watchAdIcon.Get()) images.push_back(icon);
    std::vector<Engine::ParticleSystem*> particles;
    if (holder) particles = holder->GetComponentsInChildren<Engine::ParticleSystem>(true);
    Show(_blockedCellSetup, locked);
    Style(_matchTitleText, locked ? "Blocked Match Title" : "Match Title");
    // A match locked behind videos keeps its colours and is dimmed, while one locked for another
    // reason goes grey. The open case writes both material and opacity, because a city kept from
    // the last layout may still carry a locked look.
    for (Engine::Image* image : images) {
        if (locked && video) {
            image->SetMaterial("");
            SetAlpha(image, VIDEO_LOCKED_ALPHA);
        } else if (locked) {
            image->SetMaterial(_greyScaleMaterial);
        } else {
            image->SetMaterial("");
            SetAlpha(image, 1);
        }
    }
    // The particles follow the lock: a locked card stands still, and one that is laid out again as
    // open starts moving.
    for (Engine::ParticleSystem* effect : particles) {
        if (locked)
            effect->Stop();
        else
            effect->Play();
    }
    ShowReflections(!locked);
}

void PlayCellItem::StartBlockedCountdown() {
    const std::string& date = _playMode->GetUnblockConditions().unblockDate;
    // Without an unlock date there is nothing to count, so the label with the unlock progress
    // takes the timer's place. A date that cannot be read ends the same way, with a warning.
    if (date.empty()) {
        Show(_blockedTimer, false);
        ShowPart(_unlockItem, true);
        return;
    }
    std::optional<Engine::DateTime> read = Engine::DateTime::ParseRoundTrip(date);
    if (!read) {
        Engine::Debug::LogWarning("PlayCellItem: the unlock date \"" + date + "\" is not a date");
        Show(_blockedTimer, false);
        ShowPart(_unlockItem, true);
        return;
    }
    Show(_blockedTimer, true);
    ShowPart(_unlockItem, false);
    // The unlock moment is stored in universal time and converted back for the countdown below.
    // Code that reads this field has to convert it before comparing it with local time.
    _lastBlockedTime = read->ToUniversalTime();
    if (Chrono* chrono = _chronoBlockedCell.Get()) {
        chrono->gameObject()->SetActive(true);
        // The callback holds a reference instead of a bare pointer. If the card is destroyed
        // before the count ends, Get returns null and nothing happens.
        Engine::Ref<PlayCellItem> self(this);
        chrono->SetActionAfterFinish([self] {
            if (PlayCellItem* cell = self.Get()) cell->EndChrono();
        });
        // The countdown counts against the local clock.
        chrono->SetCountDownByEndDateTime(_lastBlockedTime.ToLocalTime(), true, false, false);
        _chronoStarted = true;
    }
}

// ---------------------------------------------------------------- availability window of a match

void PlayCellItem::AvailabilityStep() {
    if (!_playMode) return;
    const PlayCellTimer& window = _playMode->GetAvailableCellTime();
    Chrono* chrono = _availableTimer.Get();
    std::optional<Engine::DateTime> start = LocalDate(window.startDate, "window start");
    std::optional<Engine::DateTime> end = LocalDate(window.endDate, "window end");
    // Both ends are needed to place the current time. With either one unreadable the timer goes
    // away and the card keeps the state it had.
    if (!start || !end) {
        Show(_availableTimerObject, false);
        return;
    }
    OutsideLocationChooser* chooser =
        _localizationManager ? &_localizationManager->OutsideChooser() : nullptr;
    const std::string prefix = chooser ? chooser->Get(window.timerText) : std::string();
    const Engine::DateTime now = Engine::DateTime::Now();
    Engine::Ref<PlayCellItem> self(this);
    // For a window from 10:00 to 12:00, 9:30 greys the card and counts to 10:00, 11:00 opens it
    // and counts to 12:00, and 12:30 ends it. Exactly 10:00 or 12:00 still counts as open.
    if (now > *end) {
        AvailabilityEnded();
    } else if (now < *start) {
        SetInteractable(false);
        EventColor(AppCommonConfig::GREY);
        if (chrono) {
            // At the opening this step runs again and reads the clock and the mode afresh. It then
            // takes the open branch, which makes the card playable and starts the count to the
            // end.
            chrono->SetActionAfterFinish([self] {
                if (PlayCellItem* cell = self.Get()) cell->AvailabilityStep();
            });
            chrono->SetPrefix(prefix + SIZE_TEXT_AVAILABLE_TIMER + " ");
            chrono->SetCountDownByEndDateTime(*start, true, false, false);
        }
    } else {
        SetInteractable(true);
        if (chrono) {
            // The end of an open window goes straight to AvailabilityEnded without another look at
            // the dates.
            chrono->SetActionAfterFinish([self] {
                if (PlayCellItem* cell = self.Get()) cell->AvailabilityEnded();
            });
            chrono->SetPrefix(prefix + SIZE_TEXT_AVAILABLE_TIMER + " ");
            chrono->SetCountDownByEndDateTime(*end, true, false, false);
        }
    }
    // Without a colour from the mode, the timer's background and outline are left as they are.
    if (window.timerColor.empty()) return;
    const Engine::Color color = LookSetups::ParseColor(window.timerColor, "PlayCellItem timer");
    if (Engine::Image* background = _availableTimerBackground.Get()) background->SetColor(color);
    if (Engine::Text* text = _availableTimerText.Get()) {
        text->SetOutlineWidth(TIMER_OUTLINE_WIDTH);
        // A background red of 0.5 gives an outline red of 0.2. The opacity is taken over
        // unchanged.
        text->SetOutlineColor({color.r * TIMER_OUTLINE_DARKEN, color.g * TIMER_OUTLINE_DARKEN,
                               color.b * TIMER_OUTLINE_DARKEN, color.a});
    }
}

void PlayCellItem::AvailabilityEnded() {
    // The card is switched off before the event is raised, so it cannot be tapped while new lists
    // are on their way. This runs when the timer ends, and also during SetUpCell when the window
    // is already over as the card is laid out.
    SetInteractable(false);
    Engine::Debug::Log("PlayCellItem: the window of " + (_playMode ? _playMode->GetBetID() : std::string()) +
                       " has ended; the play lists are asked for again");
    ZUVManager* app = ZUVManager::Instance();
    if (Dispatcher* dispatcher = app ? app->GetDispatcher() : nullptr)
        dispatcher->Invoke(FORCE_SHOW_GAMES_MATCHES);
}

// ---------------------------------------------------------------- tournaments and events

void PlayCellItem::SetUpEvent() {
    // The cast is used without a check: SetUpCell calls this after finding that the mode is a
    // TournamentBaseMode, and another caller would have to make sure of the same.
    auto* event = dynamic_cast<TournamentBaseMode*>(_playMode.get());
    Show(_commonMatchSetup, true);
    // Both groups are on at once: the common one supplies players, entry and play button, and the
    // event one adds its title and timer.
    Show(_eventOrTournamentSetup, true);
    // The event's own title stands where the match's would.
    ShowPart(_matchTitleText, false);
    Show(_blockedCellSetup, false);

    const bool locked = event->GetBlockedEventCell();
    if (locked) {
        if (Tooltip* tooltip = _tooltip.Get()) tooltip->SetMessage(Localized("#LIMIT_ATTEMPTS_EVENT", false));
        // Grey is passed as the section colour as well, so unlike on a locked match the info
        // button turns grey too.
        ColorCell(AppCommonConfig::GREY, true);
        SetMaterial(_backgroundEvents, _greyScaleMaterial);
        SetMaterial(_eventTimerBackground, _greyScaleMaterial);
        Style(_eventTitleText, "Blocked Event Title");
        ShowReflections(false);
    } else {
        SetMaterial(_backgroundEvents, "");
        SetMaterial(_eventTimerBackground, "");
        ColorCell(AppCommonConfig::PINK, false);
        ShowReflections(true);
    }

    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    const std::string repo = data ? data->GetPlayerData().repoEvents : std::string();
    // The pair holds the event's prize and its pot. A prize of the special type is shown as a
    // picture, and in the other cases the pot is written as an amount in the same place.
    const auto [eventPrize, pot] = event->GetLeftEventPrize();
    SpecialPrizeItem* special = _specialPrize.Get();
    if (eventPrize.eventType == PlayBaseMode::CURRENCY_TYPE_SPECIAL) {
        if (special) special->gameObject()->SetActive(true);
        ShowPart(_prizesText, false);
        if (special && !eventPrize.imgUrl.empty()) {
            _imageLoader.emplace();
            _imageLoader->LoadImage(special->PrizeImage(), eventPrize.imgUrl, true, repo, this);
        }
        if (special) {
            // The picture and its frame get the same material, so a locked special prize goes grey
            // as a whole. Setting it on each layout also clears the grey when the event opens.
            const std::string material = locked ? _greyScaleMaterial : std::string();
            if (Engine::Image* picture = special->PrizeImage()) picture->SetMaterial(material);
            if (Engine::Image* border = special->Border()) border->SetMaterial(material);
        }
    } else {
        if (special) special->gameObject()->SetActive(false);
        if (Engine::Text* t = _prizesText.Get()) {
            t->gameObject()->SetActive(true);
            if (AppTextStyles* styles = TextStyles())
                styles->FormatAndStylingTextPlay(t, pot.amount, pot.currencyId, locked, true, true, false);
            else
                t->SetText(AppTextStyles::FormatTextByCurrency(pot.amount, pot.currencyId, true, false));
        }
    }

    // An event shows the infinity picture where a match shows its number of players.
    Write(_numberPlayersText, AppTextStyles::GetEmoji("players", 80, false) + " " +
                                  AppTextStyles::GetEmoji("infinite", 60, false));
    Write(_entryText, event->GetEntryTitle());
    const AmountType entry = event->GetEntry();
    if (Engine::Text* t = _entryFeeText.Get()) {
        AppTextStyles* styles = TextStyles();
        // An entry of zero is shown as the word for free instead of an amount. That text does not
        // pass through the amount styler, which is told about the lock, so the locked style has to
        // be applied separately.
        if (entry.amount != 0) {
            if (styles)
                styles->FormatAndStylingTextPlay(t, entry.amount, entry.currencyId, locked, false, true,
                                                 false);
            else
                t->SetText(AppTextStyles::FormatTextByCurrency(entry.amount, entry.currencyId, true, false));
        } else {
            t->SetText(Localized("#FREE", true));
            if (locked) Style(_entryFeeText, "Blocked Prize");
        }
    }

    Show(_backgroundEventObj, true);
    if (Engine::Image* picture = _backgroundEvents.Get();
        picture && !event->playBaseModeData->imgUrl.empty()) {
        _imageLoader.emplace();
        _imageLoader->LoadImage(picture, event->playBaseModeData->imgUrl, true, repo, this);
    }
    // The city's holder is hidden, not emptied. PlaceCityBackground shows it again when the card
    // next holds a match.
    Show(_defaultBackground, false);
    ShowPart(_timerEvent, true);
    EventCountdown();
}

void PlayCellItem::EventCountdown() {
    auto* event = dynamic_cast<TournamentMode*>(_playMode.get());
    // Modes that share the base type but are not a TournamentMode have no dates to read here, so
    // their timer is left alone.
    if (!event) return;
    Chrono* chrono = _timerEvent.Get();
    std::optional<Engine::DateTime> start = LocalDate(event->GetStartDate(), "event start");
    std::optional<Engine::DateTime> end = LocalDate(event->GetEndDate(), "event end");
    // With an unreadable date no countdown is started, and the card keeps the playable state that
    // SetPlayMode gave it.
    if (!start || !end) return;
    const Engine::DateTime now = Engine::DateTime::Now();
    Engine::Ref<PlayCellItem> self(this);
    // The dates split time into three phases. For an event from Monday noon to Friday noon, Sunday
    // counts to the start with the card off, Wednesday counts to the end with it on, and Saturday
    // goes to EventFinished.
    if (now > *end) {
        EventFinished();
    } else if (now < *start) {
        if (chrono) {
            chrono->SetActionAfterFinish([self] {
                if (PlayCellItem* cell = self.Get()) {
                    // The recolouring takes back the grey set while waiting, on button, picture,
                    // captions and reflections. The second call then finds the event running and
                    // starts the count to its end.
                    cell->EventColor(AppCommonConfig::LIGHT_BLUE);
                    cell->EventCountdown();
                }
            });
        }
        SetInteractable(false);
        EventColor(AppCommonConfig::GREY);
        if (chrono) {
            chrono->SetPrefix(_startsOn + ":" + SIZE_TEXT_EVENT_TIMER + " ");
            chrono->SetCountDownByEndDateTime(*start, true, false, false);
        }
    } else {
        // The finish action is replaced here because the same timer may still hold the one from
        // the waiting phase, which would start the countdown over instead of finishing the event.
        if (chrono) {
            chrono->SetActionAfterFinish([self] {
                if (PlayCellItem* cell = self.Get()) cell->EventFinished();
            });
        }
        SetInteractable(true);
        if (chrono) {
            chrono->SetPrefix(_finishOn + ":" + SIZE_TEXT_EVENT_TIMER + " ");
            chrono->SetCountDownByEndDateTime(*end, true, false, false);
        }
    }
}

void PlayCellItem::EventFinished() {
    // The card goes off before the check below, so a finished event cannot be played even when it
    // has no timer to write the closing text on.
    SetInteractable(false);
    auto* event = dynamic_cast<TournamentBaseMode*>(_playMode.get());
    Chrono* chrono = _timerEvent.Get();
    if (!event || !chrono) return;
    const bool isEvent = event->GetTournamentType() == TYPE_EVENT;
    // The mode's type chooses the closing text: an event gets the localized finished message, and
    // other tournament types show their own subtitle.
    chrono->SetFinishedText(isEvent ? Localized("#TOURNAMENT_FINISHED", true) : event->GetSubTitle());
}

// ---------------------------------------------------------------- taps

void PlayCellItem::PlayGame() {
    // Taps during the card's animation are dropped, as are taps on a card that holds no mode yet.
    if (!_playMode || IsAnimating()) return;
    // A waiting mode is explained in an alert and not entered. The check comes before the network
    // request, so the alert does not depend on a connection.
    if (_playMode->GetWaitingCell()) {
        UIManager* ui = _uiManager.Get();
        if (PopsManager* pops = ui ? ui->popsManager() : nullptr)
            pops->ShowAlertPopup("#WAITING_MATCHES_TITLE", "#WAITING_COMPLETED_MATCHES", PopsManager::ACCEPT,
                                 false);
        return;
    }
    Engine::Ref<PlayCellItem> self(this);
    // The answer may come later, so the lambda captures a reference to the cell and not the raw
    // pointer. A status of 0 ends the tap here without a message.
    CheckNetwork(ZUVManager::Instance(), [self](int status) {
        if (status == 0) return;
        // The shared pointer taken below keeps the mode alive while Play runs, even if the card is
        // given another mode or destroyed in the meantime.
        PlayCellItem* cell = self.Get();
        // The mode the cell holds when the answer comes.
        if (std::shared_ptr<PlayBaseMode> mode = cell ? cell->_playMode : nullptr) mode->Play();
    });
}

void PlayCellItem::ShowPrizesInfoPopup() {
    UIManager* ui = _uiManager.Get();
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops || !_playMode) {
        Engine::Debug::LogWarning("PlayCellItem: no lobby to show the prizes in");
        return;
    }
    // Populate names no popup, so it has to follow the opening directly for the data to reach the
    // right one.
    pops->OpenPopup(PopupTypes::MATCH_PRIZES, true, true);
    // The mode travels as a shared_ptr to PlayBaseMode inside std::any. The receiver must cast to
    // exactly that type, since any_cast does not convert to a derived mode.
    pops->Populate({std::any(_playMode)});
    // The popup gets no play action for a tournament. For other modes its play button runs
    // PlayGame, so the waiting and network checks apply there as well.
    if (dynamic_cast<TournamentMode*>(_playMode.get())) return;
    if (auto* popup = dynamic_cast<MatchPrizesPopup*>(pops->GetPopup(PopupTypes::MATCH_PRIZES))) {
        Engine::Ref<PlayCellItem> self(this);
        popup->SetPlayAction([self] {
            if (PlayCellItem* cell = self.Get()) cell->PlayGame();
        });
    }
}

// Strips the card down to its prize. SetUpCell does not turn the buttons, the win caption, the
// players or the entry panel back on, so a later layout of the same card leaves them hidden.
void PlayCellItem::ShowOnlyMainPrize() {
    ShowPart(_achievementItem, false);
    ShowPart(_prizesInfoButton, false);
    ShowPart(_prizesInfoButtonImage, false);
    ShowPart(_playGameButton, false);
    ShowPart(_winText, false);
    ShowPart(_numberPlayersText, false);
    Show(_entryPanel, false);
    Show(_leftBackgroundReflection, false);
}

void PlayCellItem::Anim(bool on) {
    _animCell = on;
    // Update stops touching the button once the flag is off and may have left it shrunk in the
    // middle of a pulse, so the full size is restored here.
    if (!on)
        if (Engine::Button* play = _playGameButton.Get()) play->transform()->SetLocalScale({1, 1, 1});
}

void PlayCellItem::UnblockedCell() {
    if (!_playMode || !dynamic_cast<MatchMode*>(_playMode.get())) return;
    // The whole layout runs again and asks the mode whether it is still locked. The card opens if
    // the mode says so, not merely because a timer ran out.
    SetUpCell();
}

void PlayCellItem::SetSlider(const PlayBaseMode& mode) {
    const BlockedCellTime& locked = mode.GetBlockedCellTime();
    constexpr double TICKS = Engine::DateTime::TICKS_PER_SECOND;
    // For a lock from 10:00 to 10:10 seen at 10:04, the total is 600 seconds, 360 remain and 240
    // have passed. Dividing ticks by ticks per second as doubles keeps the fractions.
    _totalSecondsBlockedCell = static_cast<double>(locked.End.ticks - locked.Start.ticks) / TICKS;
    const double remaining = static_cast<double>(locked.End.ticks - Engine::DateTime::Now().ticks) / TICKS;
    _elapsedSecondsBlockedCell = _totalSecondsBlockedCell - remaining;
    Engine::Slider* slider = _slider.Get();
    if (slider) {
        slider->gameObject()->SetActive(true);
        // The bar starts empty and moves to its real position with the first tick.
        slider->SetValue(0);
    }
    Chrono* timer = _timer.Get();
    // The tick handler divides by the total, so a lock with no length or a negative one must not
    // get that far.
    if (_totalSecondsBlockedCell <= 0 || !timer) {
        Engine::Debug::LogWarning("PlayCellItem: a locked time without length; no unlock bar");
        return;
    }
    // The total is copied for the tick handler, so a running count keeps its own length even if
    // PrepareForReuse clears the field.
    const double total = _totalSecondsBlockedCell;
    Engine::Ref<PlayCellItem> self(this);
    Engine::Ref<Engine::Slider> bar = _slider;
    timer->gameObject()->SetActive(true);
    timer->SetActionAfterTick([bar, total](Chrono::TimeSpan left) {
        const double seconds = static_cast<double>(left.count()) / TICKS;
        // With 360 of 600 seconds left the bar stands at 0.4. The clamp keeps it within 0 and 1
        // when more time is left than the lock lasts, as before its start.
        if (Engine::Slider* s = bar.Get())
            s->SetValue(static_cast<float>(std::clamp((total - seconds) / total, 0.0, 1.0)));
    });
    timer->SetActionAfterFinish([self, bar] {
        PlayCellItem* cell = self.Get();
        if (!cell) return;
        // The last tick can come a little before the end, so the bar is filled explicitly.
        if (Engine::Slider* s = bar.Get()) s->SetValue(1);
        // A count from a span repeats its finish every frame: the card is laid out once.
        if (Chrono* t = cell->_timer.Get()) t->SetEnabled(false);
        cell->UnblockedCell();
    });
    // A lock that is already over gives a span of zero instead of a negative one.
    const auto left = Chrono::TimeSpan(static_cast<std::int64_t>(std::max(0.0, remaining) * TICKS));
    timer->SetCountDownByTimeSpan(left, true, false, false, false);
}

// ---------------------------------------------------------------- template

namespace {

// A label a person reads at the window's size: white, shrinking to fit down to the readable size.
Engine::Text* Readable(Engine::Text* text, int fontSize) {
    constexpr int READABLE = 28;
    text->SetFontSize(fontSize);
    text->SetColor(Engine::Color::White());
    text->SetResizeTextForBestFit(true);
    // A text of size 44 may shrink to 28. One set smaller than 28 keeps its own size as the
    // minimum, so the lower bound does not exceed the upper.
    text->SetResizeTextMinSize(std::min(fontSize, READABLE));
    text->SetResizeTextMaxSize(fontSize);
    return text;
}

// The achievement strip in the card's left panel: its count, its reward and the claim button on
// three lines, each text at a readable size within the panel.
void FitAchievement(AchievementItem* item) {
    if (!item) return;
    // Sizes and positions live on the RectTransform, so a part that is missing or has a plain
    // transform is passed over.
    auto place = [](Engine::Component* part, Engine::Vector2 size, Engine::Vector2 at) {
        if (!part) return;
        if (auto* rt = dynamic_cast<Engine::RectTransform*>(part->transform())) {
            rt->SetSizeDelta(size);
            rt->SetAnchoredPosition(at);
        }
    };
    auto text = [&](Engine::Text* t, Engine::Vector2 size, Engine::Vector2 at) {
        if (!t) return;
        Readable(t, 28);
        place(t, size, at);
    };
    // The top line spans the panel. Below it the columns are 130 wide and centred at -68 and 68,
    // so they cover -133 to -3 and 3 to 133, leaving a gap of 6 within the strip's width of 280.
    text(item->_infoText1.Get(), {270, 38}, {0, 42});
    text(item->_amountText1.Get(), {130, 38}, {-68, 2});
    text(item->_infoText2.Get(), {130, 38}, {68, 2});
    text(item->_amountText2.Get(), {130, 38}, {-68, -40});
    if (Engine::Button* claim = item->_reclaimButton.Get()) {
        place(claim, {130, 42}, {68, -40});
        // The caption is looked up by its object name. If that name changes, the button is still
        // resized but its text keeps its old size and place.
        if (Engine::Transform* label = claim->transform()->Find("Label")) {
            place(label, {130, 42}, {});
            if (auto* caption = label->gameObject()->GetComponent<Engine::Text>()) Readable(caption, 28);
        }
    }
}

}  // namespace

AchievementItem* PlayCellItem::AchievementFor(const Achievement& achievement) {
    // A strip that already exists is returned even for a bet without a reward, so the caller can
    // set it up for the new bet. Null means that there is no strip and none is needed.
    if (_achievementItem || !AchievementItem::HasReward(achievement)) return _achievementItem.Get();
    // Few bets have an achievement: a strip in every card would be most of a long list's objects.
    Engine::Image* left = _leftBackground.Get();
    if (!left) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(AchievementItem::PlaceholderTemplate(), left->transform());
    if (!made) return nullptr;
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(made->transform())) {
        // At 130 high and centred at -80 the strip covers -15 to -145, which stays inside the
        // lower half of the panel of 300.
        rt->SetSizeDelta({280, 130});
        rt->SetAnchoredPosition({0, -80});
    }
    // Drawn under the info button, as the panel's other parts.
    if (SpecialPrizeItem* special = _specialPrize.Get())
        made->transform()->SetSiblingIndex(special->transform()->GetSiblingIndex() + 1);
    _achievementItem = made->GetComponent<AchievementItem>();
    FitAchievement(_achievementItem.Get());
    return _achievementItem.Get();
}

Engine::Template PlayCellItem::PlaceholderTemplate() {
    return Engine::Template(
        "PlayCellItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // The card is 1000 wide. The left panel covers -500 to -200 and the common part -200
            // to 500, so changing the width of one means moving the other.
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({1000, 300});
            // Siblings made later are drawn over earlier ones, so the order below matters:
            // backgrounds, prize panel, common and event parts, lock overlay, and the fade on top.
            Engine::Transform* t = root.transform();
            auto* cell = root.AddComponent<PlayCellItem>();
            auto named = [](Engine::Image* image, const char* name) {
                image->SetSprite(Engine::Sprite::Create(name, {8, 8}));
                return image;
            };

            // Backgrounds: the match's city and the event's picture.
            Engine::GameObject* city = Element("DefaultBackground", t, {1000, 300});
            cell->_defaultBackground = city;
            Engine::GameObject* eventBackground = Element("BackgroundEvent", t, {1000, 300});
            cell->_backgroundEventObj = eventBackground;
            // The event's picture comes from the server; until then a plain panel.
            cell->_backgroundEvents = Picture("EventPicture", eventBackground->transform(), {1000, 300});
            cell->_backgroundEvents->SetColor({0.3f, 0.2f, 0.45f, 1});
            eventBackground->SetActive(false);

            // The left panel: the prize.
            cell->_leftBackground = named(Picture("LeftPanel", t, {300, 300}, {-350, 0}), "prize panel");
            Engine::Transform* left = cell->_leftBackground->transform();
            Engine::GameObject* shine = Element("LeftPanelReflection", left, {300, 300});
            cell->_leftBackgroundReflection = shine;
            cell->_winText = Readable(Label("WinCaption", left, {200, 40}, {-30, 115}), 30);
            cell->_prizesText = Label("Prize", left, {280, 80}, {0, 50});
            cell->_prizesText->SetFontSize(56);
            Engine::GameObject* picture = Element("SpecialPrize", left, {160, 160}, {0, 10});
            auto* special = picture->AddComponent<SpecialPrizeItem>();
            special->_border = named(picture->AddComponent<Engine::Image>(), "prize frame");
            special->_prizeImage =
                named(Picture("PrizePicture", picture->transform(), {140, 140}), "prize picture");
            cell->_specialPrize = special;
            picture->SetActive(false);
            // The achievement strip comes with the first bet that has one (AchievementFor).
            Engine::Text* infoSign = nullptr;
            // The button's label comes back through the last argument, so its text and font can be
            // set here.
            cell->_prizesInfoButton = TextButton("InfoButton", left, {60, 60}, {120, 110}, &infoSign);
            infoSign->SetText("i");
            infoSign->SetFontSize(40);
            infoSign->SetFontStyle(Engine::FontStyle::Bold);
            cell->_prizesInfoButtonImage =
                cell->_prizesInfoButton->gameObject()->GetComponent<Engine::Image>();
            named(cell->_prizesInfoButtonImage.Get(), "i");
            Engine::GameObject* infoShine =
                Element("InfoReflection", cell->_prizesInfoButton->transform(), {60, 60});
            cell->_reflectionInfo = infoShine->AddComponent<ReflectionAnimation>();

            // The common part: title, players, entry and play button.
            Engine::GameObject* common = Element("CommonMatchSetup", t, {700, 300}, {150, 0});
            cell->_commonMatchSetup = common;
            Engine::Transform* c = common->transform();
            cell->_matchTitleText = Readable(Label("MatchTitle", c, {640, 70}, {-20, 100}), 44);
            cell->_numberPlayersText = Readable(Label("Players", c, {220, 50}, {-220, 25}), 32);
            Engine::GameObject* entry = Element("EntryPanel", c, {260, 120}, {-200, -80});
            cell->_entryPanel = entry;
            cell->_entryText = Readable(Label("EntryCaption", entry->transform(), {260, 44}, {0, 30}), 28);
            cell->_entryFeeText = Readable(Label("EntryFee", entry->transform(), {260, 60}, {0, -25}), 36);
            Engine::Text* caption = nullptr;
            cell->_playGameButton = TextButton("PlayButton", c, {280, 120}, {190, -70}, &caption);
            cell->_playText = Readable(caption, 40);
            // The caption over the video line, between the two icons.
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(caption->transform())) {
                // The caption covers -90 to 90 across, and the icons at -110 and 110, each 40
                // wide, begin exactly there. A wider caption would run into them.
                rt->SetSizeDelta({180, 60});
                rt->SetAnchoredPosition({0, 20});
            }
            cell->_playButton = cell->_playGameButton->gameObject()->GetComponent<Engine::Image>();
            named(cell->_playButton.Get(), "play button");
            cell->_playButtonIcon =
                Picture("PlayIcon", cell->_playGameButton->transform(), {40, 40}, {-110, 0});
            cell->_watchAdIcon = named(
                Picture("WatchAdIcon", cell->_playGameButton->transform(), {40, 40}, {110, 0}), "video");
            cell->_watchAdText =
                Readable(Label("WatchCaption", cell->_playGameButton->transform(), {180, 40}, {0, -35}), 28);
            Engine::GameObject* playShine =
                Element("PlayReflection", cell->_playGameButton->transform(), {280, 120});
            cell->_reflectionButtonPlay = playShine->AddComponent<ReflectionAnimation>();

            // A match's availability window.
            Engine::GameObject* window = Element("AvailableTimer", c, {360, 50}, {150, 40});
            cell->_availableTimerObject = window;
            cell->_availableTimerBackground = window->AddComponent<Engine::Image>();
            cell->_availableTimerText =
                Readable(Label("AvailableTimerText", window->transform(), {360, 50}), 28);
            // The Chrono sits on the label's own object, inside the window's object, so hiding the
            // window hides the time with it.
            cell->_availableTimer = cell->_availableTimerText->gameObject()->AddComponent<Chrono>();
            window->SetActive(false);

            // Events and tournaments: their title and countdown.
            Engine::GameObject* eventSetup = Element("EventOrTournamentSetup", t, {700, 300}, {150, 0});
            // This group has the place and size of the common one, and its title stands where the
            // match title does. SetUpEvent therefore hides the match title.
            cell->_eventOrTournamentSetup = eventSetup;
            cell->_eventTitleText =
                Readable(Label("EventTitle", eventSetup->transform(), {640, 70}, {-20, 100}), 44);
            cell->_eventTimerBackground =
                named(Picture("EventTimer", eventSetup->transform(), {440, 50}, {120, 40}), "event timer");
            Engine::Text* eventTimer =
                Readable(Label("EventTimerText", cell->_eventTimerBackground->transform(), {430, 50}), 28);
            // As the Chrono shares the label's object, showing it through ShowPart makes the time
            // text visible as well.
            cell->_timerEvent = eventTimer->gameObject()->AddComponent<Chrono>();
            eventSetup->SetActive(false);

            // The lock overlay, its button, the unlock label, countdown and bar.
            Engine::GameObject* lockSetup = Element("BlockedCellSetup", t, {1000, 300});
            // Whatever belongs to the lock hangs under this object, so PlaceCityBackground can
            // show or hide the whole group with one call.
            cell->_blockedCellSetup = lockSetup;
            Engine::Image* veil = lockSetup->AddComponent<Engine::Image>();
            veil->SetColor({0.1f, 0.1f, 0.12f, 0.35f});
            Engine::Text* lockCaption = nullptr;
            cell->_blockButton =
                TextButton("LockButton", lockSetup->transform(), {120, 120}, {150, 40}, &lockCaption);
            lockCaption->SetText("LOCKED");
            Engine::GameObject* unlock = Element("UnlockItem", lockSetup->transform(), {500, 50}, {150, -30});
            auto* unlockItem = unlock->AddComponent<UnlockItem>();
            unlockItem->_unlockInfoText = Label("UnlockInfo", unlock->transform(), {500, 50});
            cell->_unlockItem = unlockItem;
            unlock->SetActive(false);
            Engine::GameObject* blockedTimer =
                Element("BlockedTimer", lockSetup->transform(), {360, 50}, {150, -90});
            cell->_blockedTimer = blockedTimer;
            Engine::Text* blockedText = Label("BlockedTimerText", blockedTimer->transform(), {360, 50});
            cell->_chronoBlockedCell = blockedText->gameObject()->AddComponent<Chrono>();
            blockedTimer->SetActive(false);
            Engine::GameObject* bar = Element("UnlockSlider", lockSetup->transform(), {500, 20}, {150, -130});
            cell->_slider = bar->AddComponent<Engine::Slider>();
            Engine::Text* barText = Label("UnlockTimer", bar->transform(), {200, 20}, {300, 0});
            cell->_timer = barText->gameObject()->AddComponent<Chrono>();
            bar->SetActive(false);
            Engine::GameObject* tip = Element("Tooltip", lockSetup->transform(), {520, 140}, {150, 150});
            auto* tooltip = tip->AddComponent<Tooltip>();
            tip->AddComponent<Engine::Image>()->SetColor({1, 1, 0.85f, 1});
            tooltip->_message = Label("TooltipMessage", tip->transform(), {500, 120});
            // The button is on the tooltip's own object, so a tap anywhere on its background
            // reaches it.
            tooltip->_closeButton = tip->AddComponent<Engine::Button>();
            cell->_tooltip = tooltip;
            lockSetup->SetActive(false);

            // Covers the card while it cannot be played.
            Engine::GameObject* fade = Element("InactiveFade", t, {1000, 300});
            fade->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.4f});
            // SetInteractable switches this fade, which starts hidden. Made last, it darkens the
            // whole card, including the lock overlay.
            cell->_inactiveFade = fade;
            fade->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
