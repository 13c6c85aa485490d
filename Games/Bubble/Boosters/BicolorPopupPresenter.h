#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BubbleColor.h"
#include "Games/Kits/Presenter/GamePopup.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Bubble {

class BoosterData;
class TimerData;

// The colour's name as a player reads it on a bubble or a button.
std::string ColorName(BubbleColor color);

// One row of colour buttons (two, three or four). A button past the colours offered is hidden,
// so that a row never reads past its list.
class BicolorPanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Button>> _buttons;

    void InitializeView(std::function<void(BubbleColor)> chooseColorAction, std::vector<BubbleDataValues> colors);
    void OnClickAction(int colorIndex);
    int GetColorVariantAmount() const { return static_cast<int>(_colors.size()); }
    int ButtonCount() const { return static_cast<int>(_buttons.size()); }

private:
    std::vector<BubbleDataValues> _colors;
    std::function<void(BubbleColor)> _chooseColorAction;
};

class BicolorPopupView : public Kits::Presenter::GamePopup<Kit> {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Image> _currentColor;
    Engine::Ref<Engine::Text> _currentColorName;
    Engine::Ref<BicolorPanel> TwoColorsPanel;
    Engine::Ref<BicolorPanel> ThreeColorsPanel;
    Engine::Ref<BicolorPanel> FourColorsPanel;
    Engine::Ref<Engine::Text> _countDownTimeText;

    // The ball's own colour shown, and the row for that many colours offered.
    void ConfigureView(const BubbleDataValues* current, std::vector<BubbleDataValues> colors);
    void ResetPanelVariants();
    // The row shown now; null before the popup is configured.
    BicolorPanel* ShownPanel() const;
    void SetTitles(const std::string& title);
    void SetTime(const std::string& time);
    void InitializeView(std::function<void(BubbleColor)> callback) { _chooseSubColorAction = std::move(callback); }

    // A dimmed screen with a box: the title, the ball's colour, a row of colours and the seconds left.
    static Engine::Template PlaceholderTemplate();

private:
    std::function<void(BubbleColor)> _chooseSubColorAction;
};

// The bicolor booster's choice: within 5 seconds the player picks a second colour for the ball in
// the shooter; the match clock stands still meanwhile.
class BicolorPopupPresenter : public Presenter {
public:
    static constexpr const char* TITLE_KEY = "#titleBicolor";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State) override {}

    void OpenBicolorPopup();
    void Show();
    void SecondElapsed(int seconds);
    void ChooseBicolor(BubbleColor subColor);
    void CloseBicolorPopup();

    bool IsOpen() const { return _open; }
    BicolorPopupView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void Initialize();

    BicolorPopupView* _view = nullptr;
    BubbleData* _bubbleData = nullptr;
    BoosterData* _boosterData = nullptr;
    TimerData* _timerData = nullptr;
    BubbleColor _currentColor = BubbleColor::None;
    bool _open = false;
};

}  // namespace Bubble
