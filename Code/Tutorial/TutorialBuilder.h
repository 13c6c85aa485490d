#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Transform;
}  // namespace Engine

namespace VEDErire {

// One slide of a slide tutorial: a picture, or an object made from its template.
struct TutorialSlide {
    enum class slideType { Sprite = 0, SceneObject = 1 };
    slideType type = slideType::Sprite;
    Engine::Template sceneObject;
    std::optional<Engine::Sprite> sprite;
};

// The slides of a slide tutorial and how its buttons and background look.
struct SO_CustomTutorialSettings {
    enum class slideTypes { Sprite = 0, SceneObject = 1, both = 2 };
    // Kept with the slides; the builder does not read it.
    slideTypes type = slideTypes::Sprite;
    std::vector<TutorialSlide> slides;
    bool navigationButtons = false;
    std::optional<Engine::Sprite> buttonSprite;
    std::optional<Engine::Sprite> closeSprite;
    std::optional<Engine::Sprite> backgroundSprite;
};

// A slide tutorial that builds itself from its settings: one swiped page and one dot per slide,
// previous and next buttons when asked, and a close button that unloads its scene.
class TutorialBuilder : public Engine::Behaviour {
public:
    static constexpr float ELASTICITY = 0.1f;
    static constexpr float FAST_SWIPE_TIME = 0.3f;
    static constexpr int FAST_SWIPE_DISTANCE = 100;
    static constexpr float DECELERATION_RATE = 10;

    SO_CustomTutorialSettings tutorialsettings;
    Engine::Ref<Engine::Transform> dotsParent;
    Engine::Ref<Engine::Transform> imagesParent;
    Engine::Template dotTemplate;
    // A page; its root carries the picture.
    Engine::Template imageTemplate;
    Engine::Ref<Engine::Button> prevButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> background;
    std::vector<TutorialSlide> tutorialSlides;
    bool navigationButtons = false;

    void Start() override;
    // Unloads the scene the builder belongs to.
    void Close();

    // The pages made, in slide order.
    const std::vector<Engine::Ref<Engine::GameObject>>& Pages() const { return m_pages; }

private:
    void LoadSettings();
    Engine::Routine AddPagerAtEndOfFrame();

    std::vector<Engine::Ref<Engine::GameObject>> m_pages;
};

}  // namespace VEDErire
