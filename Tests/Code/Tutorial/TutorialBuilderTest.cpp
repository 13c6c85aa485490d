/*
 * Loads a tutorial scene on top of a host scene and checks the pages, dots, buttons and background
 * that the builder makes from its settings. Open registers a scene whose setup callback assembles
 * the canvas and fills the builder's fields, then loads it and steps a few frames. The tests read
 * the outcome through the builder and back pointers, which the callback sets, so neither may be
 * used before Open. A test must finish its settings first, because Open takes them by copy.
 */
#include "Code/Tutorial/TutorialBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/UI/Widgets/ScrollSnapRect.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using namespace VEDErire;
namespace WB = VEDErire::WidgetBuild;

// One name serves to register, load, look up and unregister the scene, so these calls cannot drift
// apart.
constexpr const char* SCENE = "SlideTutorial";

// Sets only the sprite and leaves the slide's type at its default. The sprite's name is what the
// tests later look for on the page.
TutorialSlide Picture(const std::string& name) {
    TutorialSlide slide;
    slide.sprite = Engine::Sprite::Create(name, {100, 100});
    return slide;
}

// The object slide carries a template in place of a sprite, so its page must gain a child and no
// picture of its own.
TutorialSlide Figure() {
    TutorialSlide slide;
    slide.type = TutorialSlide::slideType::SceneObject;
    slide.sceneObject = Engine::Template(
        "Figure", [](Engine::GameObject& root) { root.AddComponent<Engine::Image>(); }, true);
    return slide;
}

class TutorialBuilderTest : public ::testing::Test {
protected:
    // The registered callback holds this fixture's address, so it must not stay registered once
    // the fixture is gone.
    void TearDown() override { Engine::SceneManager::Unregister(SCENE); }
    // Over a host scene, as the onboarding loads it.
    void Open(SO_CustomTutorialSettings settings) {
        // The host stays loaded under the additive scene, which lets the closing test tell
        // unloading the tutorial from unloading everything.
        run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
        // The callback captures the settings by value and therefore owns its copy, whatever
        // becomes of Open's parameter.
        Engine::SceneManager::Register(SCENE, [this, settings](Engine::Scene&) {
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            Engine::GameObject* root = Engine::GameObject::CreateUI("Canvas");
            root->AddComponent<Engine::Canvas>();
            root->AddComponent<Engine::GraphicRaycaster>();
            Engine::Transform* canvas = root->transform();
            back = WB::Picture("Background", canvas, {0, 0});
            WB::Stretch(back->gameObject());
            Engine::GameObject* view = WB::Element("Slides", canvas, {800, 600});
            // The fields are filled only after the component is added, so the builder cannot have
            // used them during AddComponent.
            builder = view->AddComponent<TutorialBuilder>();
            builder->tutorialsettings = settings;
            builder->imagesParent = WB::Element("Pages", view->transform(), {800, 600})->transform();
            builder->dotsParent = WB::Element("Dots", canvas, {300, 40}, {0, -350})->transform();
            builder->imageTemplate = Engine::Template(
                "Page", [](Engine::GameObject& page) { page.AddComponent<Engine::Image>(); }, true);
            builder->dotTemplate = Engine::Template(
                "Dot", [](Engine::GameObject& dot) { dot.AddComponent<Engine::Image>(); }, true);
            builder->prevButton = WB::TextButton("Previous", canvas, {120, 80}, {-450, 0});
            builder->nextButton = WB::TextButton("Next", canvas, {120, 80}, {450, 0});
            Engine::Text* caption = nullptr;
            // The caption comes back through the last argument. Its X is what a close picture has
            // to replace.
            builder->closeButton = WB::TextButton("Close", canvas, {120, 80}, {450, 300}, &caption);
            caption->SetText("X");
            builder->background = back;
        });
        Engine::SceneManager::LoadScene(SCENE, Engine::LoadSceneMode::Additive);
        // These frames give the load and the builder time to finish before a test looks at the
        // result.
        run.Steps(3);
    }

    Tests::FrameRunner run;
    TutorialBuilder* builder = nullptr;
    Engine::Image* back = nullptr;
};

// The object slide stands in the middle, so a page or dot skipped for it would shift the third
// slide and show in the counts.
TEST_F(TutorialBuilderTest, EachSlideBecomesAPageWithItsDotAndAnObjectSlideShowsNoPicture) {
    SO_CustomTutorialSettings settings;
    settings.slides = {Picture("first"), Figure(), Picture("third")};
    Open(settings);
    // An assertion that ends the test here, since the indexing below would otherwise read past a
    // shorter list.
    ASSERT_EQ(builder->Pages().size(), 3u);
    EXPECT_EQ(builder->Pages()[0]->GetComponent<Engine::Image>()->sprite()->name, "first");
    EXPECT_EQ(builder->Pages()[1]->GetComponent<Engine::Image>(), nullptr);
    EXPECT_EQ(builder->Pages()[1]->transform()->childCount(), 1);
    EXPECT_EQ(builder->dotsParent->childCount(), 3);
    // Without navigation the buttons are hidden and swiping pages.
    EXPECT_FALSE(builder->prevButton->gameObject()->activeSelf());
    EXPECT_FALSE(builder->nextButton->gameObject()->activeSelf());
    auto* pager = builder->GetComponent<ScrollSnapRect>();
    ASSERT_NE(pager, nullptr);
    EXPECT_TRUE(pager->IsInitialized());
    EXPECT_EQ(pager->GetTotalPages(), 3);
    EXPECT_EQ(pager->GetCurrentPage(), 0);
    auto* scroller = builder->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontal());
    EXPECT_FALSE(scroller->vertical());
    pager->NextScreen();
    // The snap to the next page takes time, so the page number is read after a second of frames.
    run.RunFor(1.0);
    EXPECT_EQ(pager->GetCurrentPage(), 1);
}

// Three different sprite names are used, so a picture that lands on the wrong element is noticed.
TEST_F(TutorialBuilderTest, TheSettingsPicturesDressTheButtonsAndTheBackgroundAndCloseUnloadsTheScene) {
    SO_CustomTutorialSettings settings;
    settings.slides = {Picture("first"), Picture("second")};
    settings.navigationButtons = true;
    settings.buttonSprite = Engine::Sprite::Create("arrow", {80, 80});
    settings.closeSprite = Engine::Sprite::Create("cross", {80, 80});
    settings.backgroundSprite = Engine::Sprite::Create("sky", {100, 100});
    Open(settings);
    EXPECT_TRUE(builder->prevButton->gameObject()->activeSelf());
    EXPECT_EQ(builder->nextButton->GetComponent<Engine::Image>()->sprite()->name, "arrow");
    EXPECT_EQ(builder->closeButton->GetComponent<Engine::Image>()->sprite()->name, "cross");
    // The caption is still found but disabled: the cross replaces the X by switching the text off,
    // not by removing it.
    EXPECT_FALSE(builder->closeButton->GetComponentInChildren<Engine::Text>(true)->enabled());
    EXPECT_EQ(back->sprite()->name, "sky");
    // White is the neutral tint, so the sky picture appears in its own colours.
    EXPECT_EQ(back->color(), Engine::Color::White());
    builder->nextButton->onClick.Invoke();
    run.RunFor(1.0);
    EXPECT_EQ(builder->GetComponent<ScrollSnapRect>()->GetCurrentPage(), 1);
    builder->closeButton->onClick.Invoke();
    // Unloading is given a few frames before the scene is looked up by name.
    run.Steps(3);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(SCENE), nullptr);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Host"), nullptr);
}

}  // namespace
