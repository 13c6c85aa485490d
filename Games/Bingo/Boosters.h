/*
 * Declares the bingo boosters' buttons, fill bar and three timed panels (gold ball, free marks,
 * practice-money badge), split into views and presenters. Views hold references to scene objects
 * plus the texts, flags and callbacks for showing them, while presenters react to activation and
 * state changes and reach the shared game data through Game(). On the bar, control passes both
 * ways: the presenter pushes fill into the view, and the view asks for boosters and reports taps
 * through the functions stored by SetActions. Those functions have to be in place before the bar
 * needs a booster or a button is tapped. The panels' countdowns reach the presenters as whole
 * seconds and the views as finished text.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bingo/BoosterType.h"
#include "Games/Bingo/Main.h"

namespace Engine {
// The names alone are enough here because this header uses these types only through Ref and
// pointers. Code that reaches into their members must include the full headers.
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Bingo {

class BallItem;
class GameData;
class TimerData;

// How a booster looks on its button: a colour for its picture and its name in the player's words.
struct BoosterButtonData {
    BoosterType Type = BoosterType::None;
    // All four components at one: opaque white, until a record gives its own colour.
    Engine::Color BoosterImage{1, 1, 1, 1};
    Engine::Color BoosterImageExtra{1, 1, 1, 1};
    std::string Caption;
};

struct BoosterData {
    // Order matters when a type occurs twice: lookup gives the first record, so a later one stays
    // hidden. Adding or removing records can move them in memory, which leaves pointers obtained
    // from GetButtonConfig dangling.
    std::vector<BoosterButtonData> Boosters;

    // The first record of that type; null when there is none.
    const BoosterButtonData* GetButtonConfig(BoosterType type) const;
    // The looks the game ships with.
    static std::shared_ptr<const BoosterData> Shipped();
};

// One booster button: empty (None) or holding one booster, used up by its tap.
class BoosterButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _buttonImage;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _caption;
    Engine::Ref<Engine::GameObject> _effect;
    // Shared and read-only: several buttons can hold the same set of looks, and none can change it
    // through this pointer. Null until assigned.
    std::shared_ptr<const BoosterData> _data;
    BoosterType _boosterType = BoosterType::None;
    // Receives the button itself rather than its type, so the receiver can read GetBoosterType()
    // and also change that button. Calling it while empty throws std::bad_function_call.
    std::function<void(BoosterButton*)> _applyBooster;
    // IsEnable() returns this flag as stored, without asking _button; IsInteractable() is a
    // separate query.
    bool _isEnable = false;

    void Initialize(std::function<void(BoosterButton*)> applyBooster);
    void SetBoosterButton(BoosterType type);
    void AnimateBoosterButton();
    void ActionButton();
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    bool IsEnable() const { return _isEnable; }
    BoosterType GetBoosterType() const { return _boosterType; }

    static Engine::Template PlaceholderTemplate(int index);
};

// The bar that fills with every good mark and the buttons its fills deal boosters onto.
class BoostersView : public Engine::Behaviour {
public:
    static constexpr float MAX_ONE_CARD = 3;
    static constexpr float MAX_TWO_CARDS = 4;

    std::vector<Engine::Ref<BoosterButton>> _buttons;
    Engine::Ref<Engine::Image> _fillBar;
    Engine::Ref<Engine::GameObject> _fullText;
    // Returns nothing, so a booster type cannot come back from the call itself; it enters the view
    // through SetNewBooster.
    std::function<void()> _getBoosterType;
    std::function<void(BoosterButton*)> _applyBooster;
    std::function<void()> _soundOnComplete;
    float _fillAmount = 0;
    float _boostersCount = 0;
    bool _goingToZero = false;
    float _numberOfBingoCards = 1;

    void OnEnable() override;
#ifdef ZUV_DEVELOPER_TOOLS
    // The macro changes the class definition, so every source file that includes this header must
    // be built with the same setting, or the program breaks the one-definition rule.
    void Update() override;
#endif

    // The functions stay stored in the view, so anything they capture must outlive the view or be
    // replaced before it is destroyed.
    void SetActions(std::function<void()> getBooster, std::function<void(BoosterButton*)> applyBooster,
                    std::function<void()> soundOnComplete, int numberOfBingoCards);
    void Show();
    void Hide();
    void SetInteractable(bool interactable);
    void SetNewBooster(BoosterType type);
    void FillBoosterBar(float value);
    void FillBoosterFake(float value);
    void EmptyBar();
    void ShowFullBooster();
    void ApplyBooster(BoosterButton* button);

    // Only exactly 1 card gives the lower limit: 1 gives 3, 2 gives 4, and any other number, 0
    // included, also gives 4. The card count is a float, but small whole numbers are exact in it,
    // so the equality test holds.
    float MaxHeld() const { return _numberOfBingoCards == 1 ? MAX_ONE_CARD : MAX_TWO_CARDS; }
    float ShownFill() const;
    bool IsFullShown() const;
    // Ends the bar's animation at once, where it was going.
    void FinishAnimation();

    // Plain shapes: the bar with its label and a row of buttons, three or four.
    static Engine::Template PlaceholderTemplate(std::string name, int buttons, Engine::Vector2 position);

private:
    Engine::Tween FillTo(float value, float duration);

    Engine::Sequence _sequence;
    // _sequence is held by value and so exists even before an animation has been built; this flag
    // tells the two cases apart.
    bool _hasSequence = false;
};

// Deals the bar's boosters and applies the tapped ones.
class BoostersPresenter : public Presenter {
public:
    Engine::Ref<Engine::GameObject> _ViewObjectOneBoard;
    Engine::Ref<Engine::GameObject> _ViewObjectTwoBoards;

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void Initialize();
    void FillBar(float value);
    // GetNextBooster, ApplyBooster and SoundOnFillBar have the shapes of the three functions
    // BoostersView::SetActions takes, in that order.
    void GetNextBooster();
    void ApplyBooster(BoosterButton* button);
    void SoundOnFillBar();
    void CloseBooster();
    void BlockBoosters();
    // Puts a booster on the first free button, uncounted.
    void SetBooster(BoosterType type);

    BoostersView* View() const { return _view; }
    bool IsBoosterActive() const { return _boosterActive; }

    static Engine::Template PlaceholderTemplate();

private:
    // A const method that still hands out writable game data, so const on a presenter does not
    // protect the game's state.
    GameData* Game() const;
    void Play(const char* sound);

    // A single view is in use at a time, although there are two view objects to take it from.
    // View() returns this pointer unchecked, null included, so callers must allow for null.
    BoostersView* _view = nullptr;
    TimerData* _timerData = nullptr;
    bool _boosterActive = false;
};

// The gold ball: up to four uncalled numbers of the cards to choose from, then the chosen one to
// mark at once.
class GoldBallPanelView : public Engine::Behaviour {
public:
    static constexpr int CANDIDATES = 4;

    std::vector<Engine::Ref<BallItem>> _balls;
    std::vector<Engine::Ref<Engine::Button>> _ballButtons;
    Engine::Ref<BallItem> _selectedBall;
    // The chosen ball, its panel and its countdown each exist twice, for one board and for two.
    // SelectedBall, MarkPanel and MarkCountdown each return a single one, which spares callers the
    // choice.
    Engine::Ref<BallItem> _selectedBall2Boards;
    Engine::Ref<Engine::CanvasGroup> _selectBallPanel;
    Engine::Ref<Engine::CanvasGroup> _markNowPanel;
    Engine::Ref<Engine::CanvasGroup> _markNowPanel2Boards;
    Engine::Ref<Engine::Text> _countdownChoose;
    Engine::Ref<Engine::Text> _countdownMark;
    Engine::Ref<Engine::Text> _countdownMark2Boards;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _tipText;
    std::function<void(int)> _onSelectBall;
    std::function<void()> _onClosePanel;
    int _numberOfBoards = 1;
    bool _selected = false;

    void SetInitialTime(const std::string& choose, const std::string& select);
    // Only stores the count; nothing already on screen changes until other code reads it.
    void SetNumberOfBoards(int boards) { _numberOfBoards = boards; }
    void Configurate(const std::vector<int>& numbers);
    void SetActions(std::function<void(int)> onSelectBall, std::function<void()> onClosePanel);
    void SetTexts(const std::string& title, const std::string& tip);
    // Takes a place in the row, not a ball's number. With Shown() holding 7, 22 and 41, index 1
    // means number 22, and index 3 has no number although CANDIDATES is 4.
    void OnClickBall(int index);
    void TerminaBolaDeOro();
    void SetTime(const std::string& text);
    void SetTimeMark(const std::string& text);

    // The numbers on show, in their places.
    const std::vector<int>& Shown() const { return _shown; }
    Engine::CanvasGroup* MarkPanel() const;

    static Engine::Template PlaceholderTemplate();

private:
    BallItem* SelectedBall() const;
    Engine::Text* MarkCountdown() const;

    // Shown() returns a reference to this vector, so a caller that keeps the reference sees later
    // changes; copy it to preserve the numbers.
    std::vector<int> _shown;
};

// Works in two stages, choosing a ball and then marking its number, with a separate handler of
// seconds for each: SecondElapsed and SecondMarkElapsed.
class GoldBallPanelPresenter : public Presenter {
public:
    // Independent of the view's _selected: writing one does not change the other.
    bool selected = false;

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void OpenGoldBallPopup();
    void Show();
    void Hide();
    void OnSelectBall(int number);
    void OnClosePanel();
    void CloseGoldBallPopup();
    void CheckGoldBallNumber();
    void FinishTimerSelect();
    void SecondElapsed(int seconds);
    void SecondMarkElapsed(int seconds);

    GoldBallPanelView* View() const { return _view; }
    int SecondsForSelection() const { return _secondsForSelection; }

    static Engine::Template PlaceholderTemplate();

private:
    GameData* Game() const;
    bool IsOpen() const;

    GoldBallPanelView* _view = nullptr;
    TimerData* _timerData = nullptr;
    // SecondsForSelection() reports 0 until this is set.
    int _secondsForSelection = 0;
};

// One or two free marks: any cell, called or not, while the countdown runs.
class FreeMarkPanelView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _markNowPanel;
    Engine::Ref<Engine::Text> _countdownText;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _tipText;
    Engine::Ref<Engine::Image> _boosterImage;
    Engine::Ref<Engine::GameObject> _freeMarkPanel;
    Engine::Ref<Engine::GameObject> _doubleFreeMarkPanel;
    Engine::Ref<Engine::GameObject> _doubleStarsImage;

    void SetTexts(const std::string& title, const std::string& tip, int marks);
    void ChangeImageOnFreeMarkSelected();
    void SetTime(const std::string& text);

    static Engine::Template PlaceholderTemplate();
};

// Keeps the number of marks left. The view receives a count only as an argument of SetTexts and
// stores none, so it has to be told when its look should change.
class FreeMarkPanelPresenter : public Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void OpenFreeMarkPanel(int marks);
    void Show();
    void Hide();
    void CloseFreeMark();
    void SecondElapsed(int seconds);

    FreeMarkPanelView* View() const { return _view; }
    int MarksLeft() const { return _numberOfFreeMarks; }

    static Engine::Template PlaceholderTemplate();

private:
    GameData* Game() const;
    bool IsOpen() const;

    FreeMarkPanelView* _view = nullptr;
    TimerData* _timerData = nullptr;
    // Starts at 1, so MarksLeft() is 1 even before OpenFreeMarkPanel has run; a count above zero
    // does not prove that the panel is open.
    int _numberOfFreeMarks = 1;
};

// The practice-money badge: the next tapped cell gets it.
class GGMarkPanelView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _countdownText;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _tipText;

    void SetTexts(const std::string& title, const std::string& tip);
    void SetTime(const std::string& text);

    static Engine::Template PlaceholderTemplate();
};

// Follows the same open, show, hide and close steps as the free mark panel but keeps no count,
// since the badge goes to a single cell.
class GGMarkPanelPresenter : public Presenter {
public:
    // Not a text key: the panel's title as it stands.
    static constexpr const char* TITLE = "GGGGGGG";

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void OpenGGMarkPanel();
    void Show();
    void Hide();
    void CloseGGMark();
    void SecondElapsed(int seconds);

    GGMarkPanelView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    GameData* Game() const;
    bool IsOpen() const;

    GGMarkPanelView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

}  // namespace Bingo
