/*
 * Runs the choice of a second colour for the ball in the shooter, from opening the popup to using
 * the booster. The presenter listens for the open, second and close events; opening stops the play
 * clock, starts the countdown and gives the view a fresh list of colours. The view shows the row
 * that fits the list, and a pressed button goes back through the panel's callback to
 * ChooseBicolor. That stores the pair and raises the close event, which the presenter itself
 * handles. A failed Initialize leaves _view null, and the event handlers then do nothing.
 */
#include "Games/Bubble/Boosters/BicolorPopupPresenter.h"

#include <string>
#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Games/Kits/Presenter/GameButtonSound.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

constexpr Engine::Color DARK_TEXT{0.08f, 0.08f, 0.12f, 1};
constexpr Engine::Color LIGHT_TEXT{1, 1, 1, 1};
constexpr Engine::Color NO_COLOR{0.5f, 0.5f, 0.55f, 1};
constexpr float COLOR_SIDE = 170;

// Dark words on a light colour, light ones on a dark colour.
Engine::Color TextOn(Engine::Color fill) {
    // The weights add up to 1, so the result runs from 0 to 1 like the channels. Pure yellow gives
    // 0.299 + 0.587 = 0.886 and gets dark words; pure blue gives 0.114 and gets light ones.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.5f ? DARK_TEXT : LIGHT_TEXT;
}

// Null values give the neutral fill and an empty name. A sprite without a name is not applied: the
// picture keeps the one it has and only changes colour.
void Paint(Engine::Image* picture, Engine::Text* name, const BubbleDataValues* values) {
    const Engine::Color fill = values ? values->Color : NO_COLOR;
    if (picture) {
        if (values && !values->BubbleSprite.name.empty()) picture->SetSprite(values->BubbleSprite);
        picture->SetColor(fill);
    }
    if (name) {
        name->SetText(values ? ColorName(values->Type) : "");
        name->SetColor(TextOn(fill));
    }
}

BicolorPanel* PlaceholderPanel(const std::string& name, Engine::Transform* parent, int buttons) {
    // The row is always wide enough for four buttons, 4 * 200 = 800, however many it holds.
    Engine::GameObject* row = WB::Element(name, parent, {4 * (COLOR_SIDE + 30), COLOR_SIDE}, {0, -90});
    auto* panel = row->AddComponent<BicolorPanel>();
    const float step = COLOR_SIDE + 30;
    for (int i = 0; i < buttons; ++i) {
        // Centres the buttons on the row with a step of 200: two stand at -100 and 100, three at
        // -200, 0 and 200, four at -300, -100, 100 and 300.
        const float x = (static_cast<float>(i) - static_cast<float>(buttons - 1) / 2) * step;
        Engine::Text* label = nullptr;
        Engine::Button* button = WB::TextButton("Colour " + std::to_string(i + 1), row->transform(),
                                                {COLOR_SIDE, COLOR_SIDE}, {x, 0}, &label);
        label->SetFontSize(34);
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(20);
        label->SetResizeTextMaxSize(34);
        button->gameObject()->AddComponent<Kits::Presenter::GameButtonSound<Kit>>()->_button = button;
        panel->_buttons.emplace_back(button);
    }
    // Rows start hidden; ConfigureView turns on the one it needs.
    row->SetActive(false);
    return panel;
}

}  // namespace

// None, like a value outside the enum, gives an empty string. The switch has no default, so a
// compiler that checks enum switches can point out a colour added later without a name.
std::string ColorName(BubbleColor color) {
    switch (color) {
        case BubbleColor::Transparent:
            return "CLEAR";
        case BubbleColor::Blue:
            return "BLUE";
        case BubbleColor::Red:
            return "RED";
        case BubbleColor::Green:
            return "GREEN";
        case BubbleColor::Yellow:
            return "YELLOW";
        case BubbleColor::Orange:
            return "ORANGE";
        case BubbleColor::Purple:
            return "PURPLE";
        case BubbleColor::Pink:
            return "PINK";
        case BubbleColor::None:
            break;
    }
    return "";
}

void BicolorPanel::InitializeView(std::function<void(BubbleColor)> chooseColorAction,
                                  std::vector<BubbleDataValues> colors) {
    _chooseColorAction = std::move(chooseColorAction);
    _colors = std::move(colors);
    // The loop runs over the buttons, not the colours, so colours beyond the last button are not
    // shown.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        Engine::Button* button = _buttons[i].Get();
        if (!button) continue;
        // The row is set up again at each opening; without this, one press would also run the
        // listeners added for earlier openings.
        button->onClick.Clear();
        const bool offered = i < _colors.size();
        button->gameObject()->SetActive(offered);
        if (!offered) continue;
        Paint(button->GetComponent<Engine::Image>(), button->GetComponentInChildren<Engine::Text>(), &_colors[i]);
        // The listener keeps the index, and the colour is looked up in _colors at the time of the
        // press.
        const int index = static_cast<int>(i);
        button->onClick.Add([this, index] { OnClickAction(index); });
    }
}

void BicolorPanel::OnClickAction(int colorIndex) {
    // The method is public, so an index from another caller is checked as well before it reaches
    // the list.
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= _colors.size()) return;
    if (_chooseColorAction) _chooseColorAction(_colors[static_cast<std::size_t>(colorIndex)].Type);
}

void BicolorPopupView::ConfigureView(const BubbleDataValues* current, std::vector<BubbleDataValues> colors) {
    Paint(_currentColor.Get(), _currentColorName.Get(), current);
    ResetPanelVariants();
    // Any count other than two or three falls to the row of four: one colour shows it with three
    // buttons hidden, and five colours lose the last.
    BicolorPanel* panel = colors.size() == 3   ? ThreeColorsPanel.Get()
                          : colors.size() == 2 ? TwoColorsPanel.Get()
                                               : FourColorsPanel.Get();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    // Passes on the callback as it is now, so InitializeView must have been called before this.
    // The list is moved only here, after its size has chosen the row.
    panel->InitializeView(_chooseSubColorAction, std::move(colors));
}

void BicolorPopupView::ResetPanelVariants() {
    for (BicolorPanel* panel : {TwoColorsPanel.Get(), ThreeColorsPanel.Get(), FourColorsPanel.Get()})
        if (panel) panel->gameObject()->SetActive(false);
}

// Relies on ConfigureView hiding all rows before it shows one, so that at most one is active.
BicolorPanel* BicolorPopupView::ShownPanel() const {
    for (BicolorPanel* panel : {TwoColorsPanel.Get(), ThreeColorsPanel.Get(), FourColorsPanel.Get()})
        if (panel && panel->gameObject()->activeSelf()) return panel;
    return nullptr;
}

void BicolorPopupView::SetTitles(const std::string& title) {
    if (Engine::Text* text = _titleText.Get()) text->SetText(title);
}

void BicolorPopupView::SetTime(const std::string& time) {
    if (Engine::Text* text = _countDownTimeText.Get()) text->SetText(time);
}

Engine::Template BicolorPopupView::PlaceholderTemplate() {
    return Engine::Template(
        "BicolorPopup",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            // The dim covers the screen and takes the taps meant for the game below.
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* view = root.AddComponent<BicolorPopupView>();
            auto* animation = root.AddComponent<Kits::Presenter::GamePopupAnimation<Kit>>();
            animation->_delayIn = 0;
            animation->_durationIn = 0.25f;
            animation->_durationOut = 0.25f;
            animation->_soundIn = VEDErire::ShowPopUpAnimation::SoundPopups::ShowDefault;
            animation->_soundOut = VEDErire::ShowPopUpAnimation::SoundPopups::HideDefault;
            view->_popupAnimation = animation;
            Engine::GameObject* box = WB::TintedBox("Box", root.transform(), {880, 780}, {}, {0.14f, 0.2f, 0.42f, 1});
            Engine::Transform* t = box->transform();
            view->_titleText = WB::FitLabel("Title", t, {800, 100}, {0, 300}, 56, "CHOOSE A SECOND COLOUR");
            Engine::Image* current = WB::Picture("Ball", t, {190, 190}, {0, 120});
            // The ball only shows a colour, so it must not catch taps.
            current->SetRaycastTarget(false);
            view->_currentColor = current;
            view->_currentColorName = WB::FitLabel("Ball colour", current->transform(), {170, 60}, {}, 34);
            // The three rows share one position in the box, so no more than one may be active at a
            // time.
            view->TwoColorsPanel = PlaceholderPanel("Two", t, 2);
            view->ThreeColorsPanel = PlaceholderPanel("Three", t, 3);
            view->FourColorsPanel = PlaceholderPanel("Four", t, 4);
            view->_countDownTimeText = WB::FitLabel("Seconds", t, {200, 110}, {0, -290}, 90, "5");
        },
        true);
}

void BicolorPopupPresenter::Awake() {
    Presenter::Awake();
    Initialize();
}

void BicolorPopupPresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponent<BicolorPopupView>() : nullptr;
    _bubbleData = _DataModels ? _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // All or nothing: if any one is missing, _view is cleared too. The other methods therefore
    // test only _view before they use the models.
    if (!_view || !_bubbleData || !_boosterData || !_timerData) {
        Engine::Debug::LogError("BicolorPopupPresenter: the view or a model is missing; the colour choice cannot open");
        _view = nullptr;
        return;
    }
    _view->InitializeView([this](BubbleColor color) { ChooseBicolor(color); });
    if (_LocalizationData) _view->SetTitles(_LocalizationData->GetText(TITLE_KEY));
}

void BicolorPopupPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    // Each listener added here is removed in OnDisable with the same event and method; a new one
    // needs both halves.
    _Dispatcher->AddListener(TimerData::SECOND_BICOLOR_ELAPSED, this, &BicolorPopupPresenter::SecondElapsed);
    _Dispatcher->AddListener(BoosterPanelPresenter::OPEN_BICOLOR_POPUP, this, &BicolorPopupPresenter::OpenBicolorPopup);
    _Dispatcher->AddListener(TimerData::CLOSE_BICOLOR_POPUP, this, &BicolorPopupPresenter::CloseBicolorPopup);
}

void BicolorPopupPresenter::OnDisable() {
    Presenter::OnDisable();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(TimerData::SECOND_BICOLOR_ELAPSED, this, &BicolorPopupPresenter::SecondElapsed);
    _Dispatcher->RemoveListener(BoosterPanelPresenter::OPEN_BICOLOR_POPUP, this,
                                &BicolorPopupPresenter::OpenBicolorPopup);
    _Dispatcher->RemoveListener(TimerData::CLOSE_BICOLOR_POPUP, this, &BicolorPopupPresenter::CloseBicolorPopup);
}

void BicolorPopupPresenter::OpenBicolorPopup() {
    if (!_view) return;
    // The play clock stands still from here until CloseBicolorPopup lets it go on.
    _timerData->PausePlayTime();
    Show();
}

// Uses the view and models unchecked, so it needs an Initialize that succeeded; OpenBicolorPopup
// tests for that first.
void BicolorPopupPresenter::Show() {
    _open = true;
    _view->Show();
    // Kept until the choice is made, so that the stored pair has the colour the ball had at
    // opening.
    _currentColor = _bubbleData->ShootData()._type;
    _view->ConfigureView(_bubbleData->GetBubbleData(_currentColor), _bubbleData->GenerateRandomColorsVariants());
    _timerData->InitBicolorTime();
    // Puts the full time on the label at once instead of waiting for the first second to pass.
    _view->SetTime(std::to_string(TimerData::BICOLOR_TIMER));
}

// The event's argument is ignored; the label shows the time remaining as the model reports it.
void BicolorPopupPresenter::SecondElapsed(int /*seconds*/) {
    if (_view) _view->SetTime(std::to_string(_timerData->BicolorTimeRemaining()));
}

void BicolorPopupPresenter::ChooseBicolor(BubbleColor subColor) {
    if (!_view) return;
    // The pair is stored before the booster event goes out, so that listeners to that event can
    // already read it.
    _boosterData->SetBicolorData(_currentColor, subColor);
    if (!_Dispatcher) return;
    _Dispatcher->Invoke(ShooterUIPresenter::USE_BALL_BOOSTER, BoosterId::Bicolor);
    _Dispatcher->Invoke(TimerData::CLOSE_BICOLOR_POPUP);
}

void BicolorPopupPresenter::CloseBicolorPopup() {
    // A second close, once the popup has gone, does nothing.
    if (!_view || !_open) return;
    // With the flag cleared, a repeated close cannot start the play clock again during some later
    // pause.
    _open = false;
    _timerData->ContinuePlayTime();
    _timerData->PauseBicolorTime();
    _view->Hide();
}

Engine::Template BicolorPopupPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BicolorPopupPresenter>("BicolorPopupPresenter", BicolorPopupView::PlaceholderTemplate(), true);
}

}  // namespace Bubble
