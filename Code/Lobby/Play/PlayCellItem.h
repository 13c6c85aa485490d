#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Widgets/PlayItemBase.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

struct Achievement;
class AchievementItem;
class AppCommonConfig;
class AppTextStyles;
class Chrono;
class LocalizationManager;
class PlayBaseMode;
class ReflectionAnimation;
class SpecialPrizeItem;
class Tooltip;
class UIManager;
class UnlockItem;

// One card of the play tab: a play mode as its title, main prize, players, entry fee, lock state
// and timers. A match shows a city background, a tournament or event a picture from the network;
// the play button starts the mode after a network check.
class PlayCellItem : public PlayItemBase {
public:
    static constexpr const char* SIZE_TEXT_EVENT_TIMER = "<size=130%>";
    static constexpr const char* SIZE_TEXT_AVAILABLE_TIMER = "<size=120%>";
    static constexpr float DELAY_REFLECTION_1 = 1.0f;
    static constexpr float DELAY_REFLECTION_2 = 2.5f;
    static constexpr float DELAY_REFLECTION_3 = 4.0f;
    // The images of a locked match entered by videos keep their colour at this alpha.
    static constexpr float VIDEO_LOCKED_ALPHA = 0.45f;
    // The play button shrinks by this much at the deepest point of its pulse.
    static constexpr float PULSE_DEPTH = 0.05f;
    // The notice that makes the play tab fetch its lists again.
    static constexpr const char* FORCE_SHOW_GAMES_MATCHES = "forceShowGamesMatches";

    // Texts.
    Engine::Ref<Engine::Text> _matchTitleText, _eventTitleText, _prizesText, _winText, _numberPlayersText,
        _entryText, _entryFeeText, _availableTimerText, _playText, _watchAdText;
    // Countdowns: an event's start or end, a match's availability window, a locked match's unlock
    // date, and the unlock progress bar's.
    Engine::Ref<Chrono> _timerEvent, _availableTimer, _chronoBlockedCell, _timer;
    Engine::Ref<Engine::Slider> _slider;
    // Groups shown or hidden as a whole.
    Engine::Ref<Engine::GameObject> _commonMatchSetup, _eventOrTournamentSetup, _blockedCellSetup,
        _defaultBackground, _backgroundEventObj, _blockedTimer, _availableTimerObject, _entryPanel,
        _inactiveFade, _leftBackgroundReflection;
    Engine::Ref<Engine::Button> _blockButton, _prizesInfoButton, _playGameButton;
    Engine::Ref<Engine::Image> _backgroundEvents, _eventTimerBackground, _availableTimerBackground,
        _prizesInfoButtonImage, _playButton, _playButtonIcon, _watchAdIcon, _leftBackground;
    // Widgets.
    Engine::Ref<Tooltip> _tooltip;
    Engine::Ref<UnlockItem> _unlockItem;
    Engine::Ref<AchievementItem> _achievementItem;
    Engine::Ref<SpecialPrizeItem> _specialPrize;
    Engine::Ref<ReflectionAnimation> _reflectionButtonPlay, _reflectionInfo;
    // The material that greys an image out.
    std::string _greyScaleMaterial;

    PlayCellItem();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // The localized words of the countdowns.
    void Localize() override;
    // Lays the card out for the mode it holds; nothing without one.
    void SetUpCell();
    // Holds the mode, makes the cell interactable and lays it out.
    void SetPlayMode(std::shared_ptr<PlayBaseMode> mode);
    // Only holds the mode (the play section lays the cell out itself).
    void SetMode(std::shared_ptr<PlayBaseMode> mode) { _playMode = std::move(mode); }
    // The play button's flag; the fade covers the card exactly while it is not interactable.
    void SetInteractable(bool interactable);
    bool Interactable() const;
    // Staggers the reflection sweeps of neighbouring cells by the cell's position.
    void SetIndex(int index);
    static float ReflectionDelay(int index);
    // The tap on play: ignored while the cell animates; a waiting cell shows its alert; otherwise
    // the mode plays once the network answers that there is a connection.
    void PlayGame();
    // "Match Prizes" with the mode; a match also gets the play road as the popup's play action.
    void ShowPrizesInfoPopup();
    // Reduces the card to its main prize (the prize celebration).
    void ShowOnlyMainPrize();
    // Switches the pulse of the play button.
    void Anim(bool on);
    bool Animating() const { return _animCell; }
    // Lays the match card out again.
    void UnblockedCell();
    void EndChrono() { _chronoStarted = false; }
    // Starts the unlock progress bar over the mode's locked time.
    void SetSlider(const PlayBaseMode& mode);

    const std::shared_ptr<PlayBaseMode>& PlayMode() const { return _playMode; }
    Engine::Text* PrizesText() const;
    Engine::Button* PrizesInfoButton() const;
    Engine::Button* PlayGameButton() const;
    Engine::Image* PlayButtonIcon() const;
    bool ChronoStarted() const { return _chronoStarted; }
    // A cell in the middle of an animation of its own is made anew rather than filled again.
    bool CanBeReused() const { return !_animCell && !m_slidingToUnlock; }
    // Back to the state of a cell just made, before SetMode and SetUpCell fill it again.
    void PrepareForReuse();
    Engine::DateTime LastBlockedTime() const { return _lastBlockedTime; }
    double TotalSecondsBlockedCell() const { return _totalSecondsBlockedCell; }
    double ElapsedSecondsBlockedCell() const { return _elapsedSecondsBlockedCell; }
    // The instance of the city background the match card shows, if any.
    Engine::GameObject* CityBackground() const { return m_cityBackground.Get(); }

    // A readable card of labelled placeholder shapes with every part wired.
    static Engine::Template PlaceholderTemplate();

private:
    void SetUpMatch();
    void SetUpEvent();
    void WireButtons(bool isEvent);
    void ColorCell(const std::string& colorName, bool locked);
    void EventColor(const std::string& colorName);
    void PlaceCityBackground(bool locked);
    void StartBlockedCountdown();
    void AvailabilityStep();
    void AvailabilityEnded();
    void EventCountdown();
    void EventFinished();
    void ShowReflections(bool show);
    // The achievement strip of the left panel, made the first time a bet has an achievement.
    AchievementItem* AchievementFor(const Achievement& achievement);
    void Style(const Engine::Ref<Engine::Text>& label, std::string_view style) const;
    std::string Localized(const std::string& key, bool upper) const;
    AppCommonConfig* CommonConfig() const;
    AppTextStyles* TextStyles() const;

    std::shared_ptr<PlayBaseMode> _playMode;
    LocalizationManager* _localizationManager = nullptr;
    Engine::Ref<UIManager> _uiManager;
    std::string _startsOn, _finishOn, _days;
    double _totalSecondsBlockedCell = 0;
    double _elapsedSecondsBlockedCell = 0;
    Engine::DateTime _lastBlockedTime{0, Engine::DateTimeKind::Utc};
    bool _chronoStarted = false;
    bool _animCell = false;
    bool m_slidingToUnlock = false;
    std::optional<ImageLoader> _imageLoader;
    Engine::Ref<Engine::GameObject> m_cityBackground;
    std::string m_cityBackgroundName;
};

}  // namespace VEDErire
