/*
 * Fills in, builds and closes the screen that ends a game's tutorial. The template creates the
 * widgets with empty labels and stores them in the controller's references; Initialize then
 * supplies the texts, the title picture and the two actions. Both buttons end in Leave, which lets
 * one tap through, plays the fade and afterwards runs the chosen action and destroys the screen.
 * Initialize has to be called on a new screen before its buttons do anything.
 */
#include "Code/Tutorial/FinishTutorialController.h"

#include <utility>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/FadeAnimation.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

std::string Localized(const char* key) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    // Without a localization manager the key itself is shown, for example "#PLAY" on the play
    // button.
    return texts ? texts->GetLocalizedText(key) : std::string(key);
}

void SetText(const Engine::Ref<Engine::Text>& label, const char* key) {
    if (Engine::Text* text = label.Get()) text->SetText(Localized(key));
}

}  // namespace

void FinishTutorialController::Initialize(std::function<void()> playGame, std::function<void()> repeatTutorial,
                                          std::string titleImage) {
    m_playGame = std::move(playGame);
    m_repeatTutorial = std::move(repeatTutorial);
    m_titleImage = std::move(titleImage);
    if (Engine::Image* title = _titleImage.Get()) {
        // The sprite is created at the size of the image's own rectangle, 640 by 260 with the
        // template below; an image without a rectangle passes a zero size.
        const Engine::Vector2 size = title->rectTransform() ? title->rectTransform()->sizeDelta() : Engine::Vector2{};
        title->SetSprite(Engine::Sprite::Create(m_titleImage, size));
    }
    SetText(_subTitleText, SUBTITLE_KEY);
    SetText(_playButtonText, PLAY_KEY);
    SetText(_repeatButtonText, REPEAT_KEY);
    if (Engine::Button* play = _playButton.Get()) {
        // Earlier listeners are dropped first, so a second Initialize still leaves one call per
        // tap.
        play->onClick.Clear();
        play->onClick.Add(this, &FinishTutorialController::OnPlayGame);
    }
    if (Engine::Button* repeat = _repeatButton.Get()) {
        repeat->onClick.Clear();
        repeat->onClick.Add(this, &FinishTutorialController::OnRepeatTutorial);
    }
}

void FinishTutorialController::OnPlayGame() {
    Leave(m_playGame);
}

void FinishTutorialController::OnRepeatTutorial() {
    Leave(m_repeatTutorial);
}

void FinishTutorialController::Leave(std::function<void()> action) {
    // A second tap while the screen fades changes nothing.
    if (m_leaving) return;
    m_leaving = true;
    // The closure holds a reference to the game object and not to this controller, because the
    // action may itself remove the screen. In that case Get() returns null and the destroy is
    // skipped.
    Engine::Ref<Engine::GameObject> self = gameObject();
    auto done = [self, action = std::move(action)] {
        // The action runs while the screen still exists; the destroy comes after it. An empty
        // action is allowed and simply closes the screen.
        if (action) action();
        if (Engine::GameObject* go = self.Get()) Engine::Destroy(go);
    };
    FadeAnimation* fade = _fadeInAnimation.Get();
    // Without a fade component the action and the destroy happen at once, inside the button's own
    // call.
    if (!fade) {
        done();
        return;
    }
    // The callback must be in place before the animation starts, since it is what finishes the
    // leaving.
    fade->ConfigurateAnimation(false, 0, std::move(done));
    fade->ExecuteAnimation();
}

Engine::Template FinishTutorialController::PlaceholderTemplate() {
    return Engine::Template(
        "FinishTutorialPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // The root stays inactive while components are added and wired together, and is
            // activated as the last step, when the references are set.
            root.SetActive(false);
            auto* scaler = root.AddComponent<Engine::CanvasScaler>();
            scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = {1080, 1080};
            // A match value of 1 scales by height alone: on a screen 2160 pixels high, the 1080
            // reference gives a factor of 2, whatever the width.
            scaler->matchWidthOrHeight = 1;
            auto* canvas = root.AddComponent<Engine::Canvas>();
            canvas->SetSortingOrder(60);
            root.AddComponent<Engine::GraphicRaycaster>();
            canvas->FitToScreen();
            auto* screen = root.AddComponent<FinishTutorialController>();
            auto* fade = root.AddComponent<FadeAnimation>();
            fade->_animationTime = FADE_TIME;
            // The fade must play once and end, because Leave waits for its completion callback.
            fade->_loop = BaseAnimation::LoopType::None;
            fade->_loopIterations = 0;
            screen->_fadeInAnimation = fade;

            Engine::Image* veil = Picture("Veil", root.transform(), {0, 0});
            Stretch(veil->gameObject());
            veil->SetColor({0.05f, 0.08f, 0.16f, 0.92f});
            // Children are placed relative to this box. Counting offsets between centres, the
            // title covers 100 to 360, the subtitle -35 to 75, play -200 to -80 and repeat -345 to
            // -235, all inside the box's 410 either way. Check these ranges when changing a size.
            Engine::GameObject* box = TintedBox("Box", root.transform(), {820, 820}, {0, 0}, {0.97f, 0.95f, 0.88f, 1});
            screen->_titleImage = Picture("TitleImage", box->transform(), {640, 260}, {0, 230});
            screen->_titleImage->SetColor({0.2f, 0.45f, 0.8f, 1});
            screen->_titleImage->SetRaycastTarget(false);
            screen->_subTitleText =
                FitLabel("SubTitle", box->transform(), {740, 110}, {0, 20}, 60, "", {0.1f, 0.12f, 0.2f, 1});
            // The builder returns the button and hands its label back through the last argument;
            // Initialize needs both.
            Engine::Text* playLabel = nullptr;
            screen->_playButton = LabelledButton("PlayButton", box->transform(), {600, 120}, {0, -140},
                                                 {0.2f, 0.7f, 0.35f, 1}, "", 48, Engine::Color::White(), &playLabel);
            screen->_playButtonText = playLabel;
            Engine::Text* repeatLabel = nullptr;
            screen->_repeatButton = LabelledButton("RepeatButton", box->transform(), {600, 110}, {0, -290},
                                                   {0.85f, 0.85f, 0.85f, 1}, "", 40, Engine::Color::Black(),
                                                   &repeatLabel);
            screen->_repeatButtonText = repeatLabel;
            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire
