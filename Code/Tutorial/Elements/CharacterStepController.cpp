/*
 * Builds the catalogue of onboarding explanations and runs them for the lobby. The default
 * database pairs each name in CharacterStepTypes with a template that assembles its widgets in
 * code. On Awake the controller instantiates the templates as inactive children and labels each
 * with its name, which is how Find and ShowCharacterStep reach it later. Showing one first hides
 * the one before, then hands the mask target and callbacks to the step. The app's dispatcher can
 * also trigger the hiding, so the listener is tied to the controller's lifetime.
 */
#include "Code/Tutorial/Elements/CharacterStepController.h"

#include <cctype>

#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Elements/TutorialArt.h"
#include "Code/UI/Animations/FadeAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CutoutMask.h"

namespace VEDErire {

namespace {

constexpr const char* NETWORK_OFF = "networkConnectionTurnedOff";

// Null while there is no app manager, so callers test the result before using it.
Dispatcher* PlatformNotices() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetDispatcher() : nullptr;
}

// "GGs Explanation 2" reads "#TUTORIAL_GGS_EXPLANATION_2" in the texts table.
std::string TextKey(const std::string& name) {
    std::string key = "#TUTORIAL_";
    for (char c : name)
        key += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// With size delta and position at zero, the rectangle is exactly the given fraction of its parent
// and follows it on resize.
void Anchor(Engine::GameObject* go, Engine::Vector2 min, Engine::Vector2 max) {
    if (Engine::RectTransform* rect = WidgetBuild::RectOf(go)) {
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

// One explanation as a plain shape: the dim with its window, the figure at the lower left, its
// speech bubble above it with the text and the next button.
Engine::Template ExplanationTemplate(const std::string& name) {
    // The name is captured by value because the builder can run long after this call, when the
    // reference would no longer be valid.
    return Engine::Template(
        name,
        [name](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* step = root.AddComponent<OnBoardingCharacterStep>();
            root.AddComponent<Engine::CanvasGroup>();
            auto* fade = root.AddComponent<FadeAnimation>();
            fade->SetAnimationTime(0.4f);
            fade->_loop = BaseAnimation::LoopType::None;
            step->_fadeAnimation = fade;
            // Only text keys are stored here; the captions themselves are created empty.
            step->_popupLocalizationText = TextKey(name);
            step->_greenButtonLocalizationText = "#ACCEPT";
            step->_orangeButtonLocalizationText = "#CANCEL";

            Engine::GameObject* dim = Element("Dim", root.transform(), {});
            Stretch(dim);
            auto* cutout = dim->AddComponent<Engine::CutoutMask>();
            cutout->SetColor({0.02f, 0.03f, 0.08f, 0.72f});
            step->_cutoutFilter = cutout;

            Engine::GameObject* general = Element("Lifted", root.transform(), {});
            Stretch(general);
            step->_generalMask = RectOf(general);
            Engine::GameObject* place = Element("LiftedPlace", root.transform(), {});
            // This band starts at 0.6 of the height, clear of the bubble, whose top edge is at
            // 0.5.
            Anchor(place, {0.05f, 0.6f}, {0.95f, 0.78f});
            step->_rectTargetMask = RectOf(place);

            Engine::Image* figure = Picture("Character", root.transform(), {});
            // The figure ends at 0.27 of the height, just under the bubble's lower edge at 0.29,
            // which leaves the gap the tail hangs in.
            Anchor(figure->gameObject(), {0.03f, 0.11f}, {0.33f, 0.27f});
            figure->SetSprite(TutorialArt::Figure());
            figure->SetPreserveAspect(true);
            figure->SetColor({0.98f, 0.72f, 0.25f, 1});
            figure->SetRaycastTarget(false);
            step->_characterImage = figure;

            Engine::GameObject* popup = TintedBox("Bubble", root.transform(), {}, {}, {0.97f, 0.97f, 1, 1});
            Anchor(popup, {0.06f, 0.29f}, {0.94f, 0.5f});
            step->_popup = RectOf(popup);
            Engine::Image* tail = Picture("Tail", popup->transform(), {60, 60});
            if (Engine::RectTransform* r = tail->rectTransform()) {
                // Equal anchors pin the tail to one point, so it keeps its 60 by 60 size. That
                // point is 0.06 + 0.15 * 0.88 = 0.192 of the root's width, within the figure's
                // 0.03 to 0.33, so the tail hangs over the figure.
                r->SetAnchors({0.15f, 0}, {0.15f, 0});
                r->SetAnchoredPosition({0, -24});
                r->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180));
            }
            tail->SetSprite(TutorialArt::Arrow());
            // Same colour as the bubble, so that the two read as one shape.
            tail->SetColor({0.97f, 0.97f, 1, 1});
            tail->SetRaycastTarget(false);
            step->_arrowImage = tail;

            Engine::Text* text =
                Caption("Description", popup->transform(), {}, {}, 44, "", {0.1f, 0.12f, 0.2f, 1}, 26);
            // The text stays above 0.34 of the bubble's height because the buttons take the strip
            // from 0.06 to 0.28.
            Anchor(text->gameObject(), {0.05f, 0.34f}, {0.95f, 0.95f});
            text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
            step->_descriptionText = text;

            // Makes a button in the bubble at the given anchors and hands its caption back through
            // the last argument. The caption is stretched over the button and may shrink from 38
            // to 20 to fit a longer translation.
            auto button = [&](const char* buttonName, Engine::Vector2 min, Engine::Vector2 max,
                              Engine::Color color, const char* label, Engine::Text** caption) {
                Engine::Button* b = LabelledButton(buttonName, popup->transform(), {}, {}, color, label, 38,
                                                   Engine::Color::White(), caption);
                Anchor(b->gameObject(), min, max);
                if (caption && *caption) {
                    Anchor((*caption)->gameObject(), {0, 0}, {1, 1});
                    (*caption)->SetResizeTextForBestFit(true);
                    (*caption)->SetResizeTextMinSize(20);
                    (*caption)->SetResizeTextMaxSize(38);
                }
                return b;
            };
            Engine::Text* greenLabel = nullptr;
            Engine::Text* orangeLabel = nullptr;
            Engine::Text* nextLabel = nullptr;
            // The three buttons share one row in equal columns: 0.05 to 0.33, 0.36 to 0.64 and
            // 0.67 to 0.95. A hidden button leaves its column empty, and the others do not move.
            step->_greenButton = button("GreenButton", {0.05f, 0.06f}, {0.33f, 0.28f}, {0.2f, 0.65f, 0.3f, 1},
                                        "", &greenLabel);
            step->_greenButtonText = greenLabel;
            step->_orangeButton = button("OrangeButton", {0.36f, 0.06f}, {0.64f, 0.28f},
                                         {0.95f, 0.55f, 0.15f, 1}, "", &orangeLabel);
            step->_orangeButtonText = orangeLabel;
            // The optional buttons are off unless an explanation asks for them.
            step->_greenButton->gameObject()->SetActive(false);
            step->_orangeButton->gameObject()->SetActive(false);
            // The screen explanations that offer a way on besides Next.
            if (name == CharacterStepTypes::LEAGUE_REAL_EXPLANATION_2) {
                // Replaces the default key set above; the orange button stays off for this
                // explanation.
                step->_greenButtonLocalizationText = "#DEPOSIT_DAILYREWARD";
                step->_greenButton->gameObject()->SetActive(true);
            } else if (name == CharacterStepTypes::REGISTER_REWARD_EXPLANATION) {
                step->_greenButtonLocalizationText = "#REGISTER";
                step->_orangeButtonLocalizationText = "#NOT_NOW";
                step->_greenButton->gameObject()->SetActive(true);
                step->_orangeButton->gameObject()->SetActive(true);
            }
            step->_nextButton =
                button("NextButton", {0.67f, 0.06f}, {0.95f, 0.28f}, {0.2f, 0.45f, 0.9f, 1}, "", &nextLabel);
        },
        true);
}

}  // namespace

std::vector<const IConstant*> OnboardingStepDatabase::GetConstants() const {
    std::vector<const IConstant*> out;
    // The loop must take references: the pointers lead into the vector itself and stay valid only
    // until it is resized or the database is destroyed.
    for (const OnboardingStepID& entry : OnBoardingCharacterSteps) out.push_back(&entry);
    return out;
}

const OnboardingStepDatabase& OnboardingStepDatabase::Default() {
    // Built once, on the first call, and kept until the program ends, so a controller may hold a
    // plain pointer to it.
    static const OnboardingStepDatabase database = [] {
        OnboardingStepDatabase db;
        db.ClassName = "CharacterStepTypes";
        for (const char* name : CharacterStepTypes::ALL)
            db.OnBoardingCharacterSteps.emplace_back(name, ExplanationTemplate(name));
        return db;
    }();
    return database;
}

void CharacterStepController::Awake() {
    // Without a database there are no steps to find, and each request to show one ends in the
    // error log.
    if (_onboardingStepDatabase) {
        for (const OnboardingStepID& entry : _onboardingStepDatabase->OnBoardingCharacterSteps) {
            // Entries without a template are skipped, so their names will not be found.
            if (!entry.OnboardingCharacterStep) continue;
            Engine::GameObject* go = Engine::Instantiate(entry.OnboardingCharacterStep, transform());
            go->SetActive(false);
            if (auto* step = go->GetComponent<OnBoardingCharacterStep>()) {
                // The instance needs the catalogue name, because Find compares against it and not
                // against the object's name.
                step->SetCharacterStepID(entry.Name);
                _characterSteps.emplace_back(step);
            }
        }
    }
    if (Dispatcher* notices = PlatformNotices()) {
        // Removing before adding keeps a single registration even if this runs more than once.
        notices->RemoveListener(NETWORK_OFF, this, &CharacterStepController::HideCharacterStep);
        notices->AddListener(NETWORK_OFF, this, &CharacterStepController::HideCharacterStep);
        _listening = true;
    }
}

void CharacterStepController::OnDestroy() {
    // The dispatcher is looked up again instead of being stored, since the app manager may be gone
    // by now. The listener must go before this object does, or a later notice would call into a
    // destroyed controller.
    if (_listening)
        if (Dispatcher* notices = PlatformNotices())
            notices->RemoveListener(NETWORK_OFF, this, &CharacterStepController::HideCharacterStep);
    _listening = false;
}

// An exact, case-sensitive search in catalogue order: the first match wins, and destroyed
// instances are passed over. Inactive steps are found as well.
OnBoardingCharacterStep* CharacterStepController::Find(const std::string& name) const {
    for (const auto& ref : _characterSteps)
        if (OnBoardingCharacterStep* step = ref.Get(); step && step->CharacterStepID() == name) return step;
    return nullptr;
}

void CharacterStepController::ShowCharacterStep(const std::string& name, Engine::RectTransform* maskTarget,
                                                Action nextActionCallback, Action buttonAction1,
                                                Action buttonAction2, bool showTargetAboveAll,
                                                bool useSizeDeltaMask) {
    // The previous step is hidden before the lookup, so an unknown name still clears the screen.
    HideCharacterStep();
    OnBoardingCharacterStep* step = Find(name);
    // Assigned before the null check: after an unknown name Current() returns null, not the step
    // that was just hidden.
    _currentCharacterStep = step;
    if (!step) {
        Engine::Debug::LogError(UNKNOWN_STEP_ERROR);
        return;
    }
    step->Configure(maskTarget, std::move(nextActionCallback), std::move(buttonAction1),
                    std::move(buttonAction2), showTargetAboveAll, useSizeDeltaMask);
}

// Also the handler of the network notice. The reference is kept after hiding, so Current() still
// returns the last step and a second call reaches its Hide again.
void CharacterStepController::HideCharacterStep() {
    if (OnBoardingCharacterStep* step = _currentCharacterStep.Get()) step->Hide();
}

}  // namespace VEDErire
