/*
 * Builds a swipeable slide show from its settings when the component starts. Start copies the
 * settings into the working fields, makes the pages and the first dot, wires the buttons and then
 * starts a routine. At the end of the frame that routine adds the scroll rectangle and the pager,
 * which receive the page parent, the dots and, when asked for, the navigation buttons. Close ends
 * the show by unloading the scene.
 */
#include "Code/Tutorial/TutorialBuilder.h"

#include "Code/UI/Widgets/ScrollSnapRect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// A missing button, or one without an Image on its own object, is skipped, so callers need not
// check their optional scene references.
void UseSprite(const Engine::Ref<Engine::Button>& button, const Engine::Sprite& sprite) {
    if (Engine::Button* b = button.Get())
        if (auto* image = b->GetComponent<Engine::Image>()) image->SetSprite(sprite);
}

}  // namespace

// Has to run before the rest of Start, which reads the two fields copied here; whatever they held
// before is overwritten. A sprite that is not set leaves the look from the scene as it is.
void TutorialBuilder::LoadSettings() {
    tutorialSlides = tutorialsettings.slides;
    navigationButtons = tutorialsettings.navigationButtons;
    if (navigationButtons && tutorialsettings.buttonSprite) {
        UseSprite(prevButton, *tutorialsettings.buttonSprite);
        UseSprite(nextButton, *tutorialsettings.buttonSprite);
    }
    if (tutorialsettings.closeSprite) {
        UseSprite(closeButton, *tutorialsettings.closeSprite);
        // The picture says it: the caption goes.
        if (Engine::Button* close = closeButton.Get())
            if (auto* caption = close->GetComponentInChildren<Engine::Text>(true)) caption->SetEnabled(false);
    }
    // White is the neutral tint, so the sprite shows its own colours. Without a sprite the old
    // colour stays as well.
    if (Engine::Image* back = background.Get(); back && tutorialsettings.backgroundSprite) {
        back->SetSprite(*tutorialsettings.backgroundSprite);
        back->SetColor(Engine::Color::White());
    }
}

void TutorialBuilder::Start() {
    LoadSettings();
    Engine::Transform* pages = imagesParent.Get();
    Engine::Transform* dots = dotsParent.Get();
    const auto* view = dynamic_cast<Engine::RectTransform*>(transform());
    for (const TutorialSlide& slide : tutorialSlides) {
        // Neither condition depends on the slide, so a miss ends the loop at the first slide and
        // no page is made.
        if (!pages || !imageTemplate) break;
        Engine::GameObject* page = Engine::Instantiate(imageTemplate, pages);
        page->SetActive(true);
        page->transform()->SetLocalScale({1, 1, 1});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(page->transform())) {
            // With both anchors on the centre point the size delta is the page's absolute size: a
            // view of 800 by 600 gives a page of 800 by 600. Stretched anchors would add the delta
            // to the parent's size instead.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // Each page is the size of the view it is swiped in.
            rect->SetSizeDelta(view ? Engine::Vector2{view->rect().width, view->rect().height} : Engine::Vector2{});
            rect->SetAnchoredPosition({0, 0});
        }
        auto* picture = page->GetComponent<Engine::Image>();
        // An object slide turns the page into a bare holder: its picture goes and the object is
        // made below it. A picture slide without a sprite keeps the template's image.
        if (slide.type == TutorialSlide::slideType::SceneObject) {
            if (picture) Engine::Destroy(picture);
            if (slide.sceneObject) Engine::Instantiate(slide.sceneObject, page->transform());
        } else if (picture && slide.sprite) {
            picture->SetSprite(*slide.sprite);
        }
        // Slides without a sprite or object are added too, so an index here matches the index in
        // tutorialSlides.
        m_pages.emplace_back(page);
    }
    // The first dot; the pager makes one more from the template for every further page.
    if (dots && dotTemplate && !tutorialSlides.empty()) Engine::Instantiate(dotTemplate, dots)->SetActive(true);
    if (Engine::Button* prev = prevButton.Get()) prev->gameObject()->SetActive(navigationButtons);
    if (Engine::Button* next = nextButton.Get()) next->gameObject()->SetActive(navigationButtons);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &TutorialBuilder::Close);
    StartRoutine(AddPagerAtEndOfFrame());
}

Engine::Routine TutorialBuilder::AddPagerAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    auto* scroller = gameObject()->AddComponent<Engine::ScrollRect>();
    scroller->SetContent(dynamic_cast<Engine::RectTransform*>(imagesParent.Get()));
    scroller->SetViewport(dynamic_cast<Engine::RectTransform*>(transform()));
    scroller->SetHorizontal(true);
    scroller->SetVertical(false);
    scroller->SetInertia(true);
    scroller->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    scroller->SetElasticity(ELASTICITY);
    scroller->SetScrollSensitivity(1);
    auto* pager = gameObject()->AddComponent<ScrollSnapRect>();
    pager->startingPage = 0;
    pager->fastSwipeThresholdTime = FAST_SWIPE_TIME;
    pager->fastSwipeThresholdDistance = FAST_SWIPE_DISTANCE;
    pager->decelerationRate = DECELERATION_RATE;
    pager->pageSelectionIcons = dotsParent;
    pager->pageSelectionIconPrefab = dotTemplate;
    // Without navigation the pager's button fields keep their defaults, in step with the buttons
    // hidden in Start.
    if (navigationButtons) {
        if (Engine::Button* prev = prevButton.Get()) pager->prevButton = prev->gameObject();
        if (Engine::Button* next = nextButton.Get()) pager->nextButton = next->gameObject();
    }
    pager->autoStart = true;
}

void TutorialBuilder::Close() {
    // Unloading by name takes the whole scene along, not just this object; an object without a
    // scene destroys itself instead.
    if (Engine::Scene* scene = gameObject()->scene())
        Engine::SceneManager::UnloadSceneAsync(scene->name());
    else
        Engine::Destroy(gameObject());
}

}  // namespace VEDErire
