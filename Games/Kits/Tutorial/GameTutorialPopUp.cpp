/*
 * Fills and places the popup that accompanies each tutorial step, and passes its button presses
 * on. SetAction supplies the two callbacks that Close and Next run, so the popup itself knows
 * nothing about step order. SetPopUp applies one step's settings to the widgets, with its texts
 * looked up by key, and HidePopup takes them away again. PlaceholderTemplate builds the whole
 * widget tree in code and must set the button references before Awake runs, because Awake connects
 * the clicks.
 */
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Kits {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetButtonShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void GameTutorialPopUp::Awake() {
    if (Engine::Button* next = _nextButton.Get()) next->onClick.Add(this, &GameTutorialPopUp::Next);
    if (Engine::Button* skip = _skipButton.Get()) skip->onClick.Add(this, &GameTutorialPopUp::Close);
}

// Replaces both callbacks. Until it is called they are empty and the buttons do nothing.
void GameTutorialPopUp::SetAction(std::function<void()> endTutorial, std::function<void()> nextStep) {
    _onClose = std::move(endTutorial);
    _nextStep = std::move(nextStep);
}

void GameTutorialPopUp::Close() {
    if (_onClose) _onClose();
}

void GameTutorialPopUp::Next() {
    if (_nextStep) _nextStep();
}

void GameTutorialPopUp::SetLocalization(GameLocalizationManager* localization) {
    _localization = localization;
}

std::string GameTutorialPopUp::Text(const std::string& key) {
    // Falls back to the shared manager on first use and keeps it, unless SetLocalization has
    // provided one before.
    if (!_localization) _localization = GameLocalizationManager::Instance();
    return _localization->GetLocalizedValue(key);
}

void GameTutorialPopUp::SetDescription(const std::string& key) {
    SetDescriptionText(Text(key));
}

// Takes finished text, for callers that have no localization key; SetDescription looks its key up
// and ends here.
void GameTutorialPopUp::SetDescriptionText(const std::string& text) {
    if (Engine::Text* description = _description.Get()) description->SetText(text);
}

// Position and size delta are relative to the anchors, so all three have to be copied together.
// The pivot is not copied, so the two rectangles coincide only when their pivots match.
void GameTutorialPopUp::CopyRectSize(const Engine::RectTransform& from, Engine::RectTransform& to) {
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetSizeDelta(from.sizeDelta());
}

void GameTutorialPopUp::SetPopUp(const TutorialExecutionStep& step, int index) {
    // The root may have been switched off as a whole; its children would stay invisible however
    // they are set below.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetActive(_blackBackground, step.showBlackBackground);
    SetButtonShown(_nextButton, step.showNextButton);
    SetButtonShown(_skipButton, !step.hideSkipButton);
    SetActive(_panel, step.showPopup);
    // Leaves the texts and placement of the previous step untouched behind the hidden panel. In
    // the stock popup the buttons are children of the panel, so they disappear with it.
    if (!step.showPopup) return;
    const auto place = static_cast<std::size_t>(step.popupPosition);
    auto* panel = dynamic_cast<Engine::RectTransform*>(_panel ? _panel->transform() : nullptr);
    // The step's position value is used as an index into the places. One that is out of range, or
    // a place that is empty, leaves the panel where the step before put it.
    if (place < _placements.size() && _placements[place] && panel) CopyRectSize(*_placements[place], *panel);
    // An empty title hides the title text as well as its box, so a popup whose title lies outside
    // the box shows no stale title either.
    const bool titled = !step.stepTitle.empty();
    SetActive(_titleBox, titled);
    if (Engine::Text* title = _title.Get()) {
        title->gameObject()->SetActive(titled);
        if (titled) title->SetText(Text(step.stepTitle));
    }
    if (Engine::Text* number = _stepNumber.Get()) number->SetText(std::to_string(index));
    SetDescription(step.stepDescription);
    // Looked up again for each step, replacing the fixed "NEXT" that the template starts with.
    if (Engine::Text* next = _nextText.Get()) next->SetText(Text("#NEXT"));
}

// Hides the veil and the panel but leaves the root active, so the next SetPopUp has only to switch
// the parts back on.
void GameTutorialPopUp::HidePopup() {
    SetActive(_blackBackground, false);
    SetActive(_panel, false);
}

Engine::Template GameTutorialPopUp::PlaceholderTemplate() {
    return Engine::Template(
        "GameTutorialPopUp",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Wakes with its references in place.
            root.SetActive(false);
            Stretch(&root);
            auto* popup = root.AddComponent<GameTutorialPopUp>();
            Engine::Image* veil = Picture("BlackBackground", root.transform(), {0, 0});
            Stretch(veil->gameObject());
            veil->SetColor({0, 0, 0, 0.55f});
            // The dark veil only darkens: the table under it stays playable.
            veil->SetRaycastTarget(false);
            popup->_blackBackground = veil->gameObject();

            // The panel's places: centre, above, below.
            const float heights[] = {0, 300, -330};
            for (std::size_t i = 0; i < popup->_placements.size(); ++i) {
                Engine::GameObject* place = Element("PopupPlace" + std::to_string(i), root.transform(),
                                                    {900, 360}, {0, heights[i]});
                popup->_placements[i] = RectOf(place);
            }

            // Added after the veil under the same root, so it is drawn over the darkening instead
            // of beneath it.
            Engine::Image* panel = Picture("Panel", root.transform(), {900, 360});
            panel->SetColor({0.97f, 0.95f, 0.86f, 1});
            popup->_panel = panel->gameObject();
            Engine::Transform* p = panel->transform();
            Engine::GameObject* titleBox = Element("TitleBox", p, {780, 80}, {0, 130});
            popup->_titleBox = titleBox;
            popup->_title = Label("Title", titleBox->transform(), {760, 70});
            popup->_title->SetFontSize(44);
            popup->_title->SetColor({0.1f, 0.2f, 0.12f, 1});
            popup->_stepNumber = Label("StepNumber", p, {120, 50}, {370, 145});
            popup->_stepNumber->SetFontSize(32);
            popup->_stepNumber->SetColor({0.35f, 0.35f, 0.35f, 1});
            popup->_description = Label("Description", p, {820, 150}, {0, 20});
            popup->_description->SetFontSize(32);
            popup->_description->SetColor({0.1f, 0.1f, 0.1f, 1});
            // TextButton hands its label back through the last argument, so the button can be
            // styled here and the label kept for translation.
            Engine::Text* nextLabel = nullptr;
            popup->_nextButton = TextButton("NextButton", p, {240, 80}, {150, -125}, &nextLabel);
            popup->_nextButton->GetComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
            nextLabel->SetText("NEXT");
            nextLabel->SetFontSize(34);
            nextLabel->SetColor(Engine::Color::Black());
            popup->_nextText = nextLabel;
            Engine::Text* skipLabel = nullptr;
            popup->_skipButton = TextButton("SkipButton", p, {240, 80}, {-150, -125}, &skipLabel);
            popup->_skipButton->GetComponent<Engine::Image>()->SetColor({0.8f, 0.8f, 0.8f, 1});
            skipLabel->SetText("SKIP");
            skipLabel->SetFontSize(34);
            skipLabel->SetColor(Engine::Color::Black());
            // Awake runs from here, with every reference set.
            root.SetActive(true);
        },
        true);
}

}  // namespace Kits
