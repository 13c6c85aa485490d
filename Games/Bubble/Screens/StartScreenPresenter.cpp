/*
 * Fills the popup shown before play and turns a press on its button into the start of the game.
 * The presenter finds the view when it wakes, hands it a click action and fills in animals and
 * texts once, so the later change to the start state only has to show it. A press runs from the
 * button through the view's stored action to the presenter, which hides the popup, moves the game
 * state on and then sends the tutorial notice.
 */
#include "Games/Bubble/Screens/StartScreenPresenter.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Screens/ScreenTemplates.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

void StartAnimalItem::SetData(const std::string& value, const Engine::Sprite& image) {
    if (Engine::Text* text = _animalValueTxt.Get()) text->SetText(value);
    if (Engine::Image* picture = _animalImage.Get()) picture->SetSprite(&image);
}

void StartScreenView::OnEnable() {
    // Paired with the removal in OnDisable, so a popup that is hidden and shown again does not
    // answer one press twice.
    if (Engine::Button* button = _startButton.Get()) button->onClick.Add(this, &StartScreenView::PressedStart);
}

void StartScreenView::OnDisable() {
    if (Engine::Button* button = _startButton.Get()) button->onClick.Remove(this, &StartScreenView::PressedStart);
}

void StartScreenView::PressedStart() {
    if (_clickedStart) _clickedStart();
}

void StartScreenView::SetAnimals(const std::vector<AnimalData*>& animalsData) {
    // Stops at the shorter list: with four slots and three animals the fourth slot keeps what it
    // showed before. An empty slot or a null animal is passed over without shifting the others.
    for (std::size_t i = 0; i < _animalItems.size() && i < animalsData.size(); ++i)
        if (StartAnimalItem* slot = _animalItems[i].Get(); slot && animalsData[i])
            slot->SetData(std::to_string(animalsData[i]->Value), animalsData[i]->Image);
}

void StartScreenView::SetTexts(const std::string& startButton, const std::string& title) {
    if (Engine::Text* text = _startButtonTxt.Get()) text->SetText(startButton);
    if (Engine::Text* text = _titleTxt.Get()) text->SetText(title);
}

Engine::Template StartScreenView::PlaceholderTemplate() {
    return Engine::Template(
        "StartScreen",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<StartScreenView>();
            Engine::GameObject* panel = PopupFrame(root, {900, 900}, {0.12f, 0.2f, 0.38f, 1});
            Engine::Transform* p = panel->transform();
            view->_titleTxt = WB::FitLabel("Title", p, {820, 100}, {0, 330}, 60, "FREE THE ANIMALS");
            for (int i = 0; i < 4; ++i) {
                // Centres fall at x = -300, -100, 100 and 300; slots 180 wide at a step of 200
                // leave gaps of 20.
                Engine::GameObject* slot =
                    WB::Element("Animal" + std::to_string(i + 1), p, {180, 240}, {-300.f + 200.f * i, 60});
                auto* item = slot->AddComponent<StartAnimalItem>();
                item->_animalImage = WB::Picture("Animal", slot->transform(), {160, 160}, {0, 35});
                item->_animalImage->SetColor({0.95f, 0.75f, 0.3f, 1});
                item->_animalValueTxt = WB::FitLabel("Points", slot->transform(), {180, 60}, {0, -85}, 44, "0");
                view->_animalItems.emplace_back(item);
            }
            // Receives the button's label through the last argument, so that SetTexts can replace
            // the word "START".
            Engine::Text* start = nullptr;
            view->_startButton = WB::LabelledButton("StartButton", p, {460, 140}, {0, -290}, {0.3f, 0.8f, 0.35f, 1},
                                                    "START", 60, Engine::Color{0.05f, 0.15f, 0.05f, 1}, &start);
            view->_startButtonTxt = start;
        },
        true);
}

void StartScreenPresenter::Awake() {
    Presenter::Awake();
    Engine::Debug::Log("StartScreenView  InitializeView");
    _view = _viewObject ? _viewObject->GetComponent<StartScreenView>() : nullptr;
    // Without a view nothing is set up, and the later handlers test _view for the same reason.
    if (!_view) return;
    _view->SetActions([this] { ClickedStart(); });
    if (auto* animals = _DataModels ? _DataModels->GetModelAs<AnimalsData>(ModelsId::AnimalsData) : nullptr)
        _view->SetAnimals(animals->GetStartAnimals());
    if (_LocalizationData)
        _view->SetTexts(_LocalizationData->GetText("#levelGoalsStartText"), _LocalizationData->GetText("#levelGoalsText"));
}

void StartScreenPresenter::ChangedState(State state) {
    if (state == State::InitScreen && _view) _view->Show();
}

void StartScreenPresenter::ClickedStart() {
    if (_view) _view->Hide();
    // The cast gives null for a missing or different state object, and the state step is then
    // skipped while the notice below still goes out.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ClickedStartGame();
    if (_Dispatcher) _Dispatcher->Invoke<std::string>(StateData::TUTORIAL_NOTICE, START_TUTORIAL_STEP);
}

Engine::Template StartScreenPresenter::PlaceholderTemplate() {
    return PresenterOver<StartScreenPresenter>("StartScreenPresenter", StartScreenView::PlaceholderTemplate());
}

}  // namespace Bubble
