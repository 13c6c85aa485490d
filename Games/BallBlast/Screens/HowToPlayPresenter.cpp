/*
 * Builds the rules popup and runs it by the match state. The presenter fills the view's labels
 * from the localization and gives it a close action; a press on the button goes through the view
 * to that action and on to the state model. The popup is not hidden by the click itself but by the
 * state change that reports a state other than Tutorial.
 */
#include "Games/BallBlast/Screens/HowToPlayPresenter.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Tutorial/RulesTexts.h"
#include "Games/Kits/Presenter/PopupFrame.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;

// Paired with OnDisable, so the button calls this view only while it is enabled.
void HowToPlayView::OnEnable() {
    if (Engine::Button* button = _closeButton.Get()) button->onClick.Add(this, &HowToPlayView::PressedClose);
}

void HowToPlayView::OnDisable() {
    if (Engine::Button* button = _closeButton.Get()) button->onClick.Remove(this, &HowToPlayView::PressedClose);
}

// The action is empty until the presenter's Start sets it, and calling an empty std::function
// throws.
void HowToPlayView::PressedClose() {
    if (_clickedClose) _clickedClose();
}

Engine::Template HowToPlayView::PlaceholderTemplate() {
    return Engine::Template(
        "HowToPlay",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<HowToPlayView>();
            Engine::GameObject* panel = Kits::Presenter::PopupFrame<Kit>(root, {900, 1200}, {0.14f, 0.16f, 0.36f, 1});
            float y = 380;
            // Three labels 290 apart land at 380, 90 and -200; each is 260 high, so 30 units stay
            // between them.
            for (std::size_t i = 0; i < view->_rules.size(); ++i) {
                view->_rules[i] = WB::FitLabel("Rule" + std::to_string(i + 1), panel->transform(), {800, 260},
                                               {0, y}, 44, "");
                y -= 290;
            }
            Engine::Text* close = nullptr;
            view->_closeButton = WB::LabelledButton("CloseButton", panel->transform(), {460, 140}, {0, -480},
                                                    {0.3f, 0.8f, 0.35f, 1}, "DONE", 56,
                                                    Engine::Color{0.05f, 0.15f, 0.05f, 1}, &close);
            view->_closeText = close;
        },
        true);
}

void HowToPlayPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<HowToPlayView>() : nullptr;
    if (!_view) return;
    _view->_clickedClose = [this] { ClickedClose(); };
    // The close action is set above this check, so the popup can be closed even when there are no
    // texts.
    if (!_LocalizationData) return;
    for (std::size_t i = 0; i < _view->_rules.size(); ++i)
        if (Engine::Text* rule = _view->_rules[i].Get()) rule->SetText(_LocalizationData->GetText(RULES_TEXT_KEYS[i]));
    if (Engine::Text* close = _view->_closeText.Get()) close->SetText(_LocalizationData->GetText(RULES_CLOSE_KEY));
}

void HowToPlayPresenter::ChangedState(State state) {
    if (!_view) return;
    if (state == State::Tutorial)
        _view->Show();
    else
        _view->Hide();
}

void HowToPlayPresenter::ClickedClose() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackToPause();
}

Engine::Template HowToPlayPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<HowToPlayPresenter>("HowToPlayPresenter", HowToPlayView::PlaceholderTemplate());
}

}  // namespace BallBlast
