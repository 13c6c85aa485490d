/*
 * Walks a tutorial of three picture steps forward and back and checks which picture, which words
 * and whether the shared previous button are showing. The fixture builds the canvas, the popup and
 * the manager by hand, then adds the steps to the manager in the order of KEYS. The test moves
 * through the manager's Next and Previous and reads the result off the steps' objects. One key
 * serves as object name, step name and localization key, so an index into KEYS identifies a step
 * everywhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialShowImageStep.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

// Three picture steps sharing one previous button, each with its own stand-in picture.
class TutorialShowImageStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});
        auto* popup = Engine::Instantiate(Kits::GameTutorialPopUp::PlaceholderTemplate(), canvas->transform())
                          ->GetComponent<Kits::GameTutorialPopUp>();
        manager = Engine::GameObject::Create("GameTutorialManager")->AddComponent<Kits::GameTutorialManager>();
        manager->_popup = popup;
        manager->_uiElements = Engine::GameObject::Create("Elements")->AddComponent<Kits::GameTutorialUIElements>();
        manager->keyPrefix = "ImageStepTest.";
        previous = Engine::GameObject::CreateUI("Previous", canvas->transform());
        for (const char* key : KEYS) {
            auto* step = Engine::GameObject::Create(key, manager->transform())->AddComponent<Kits::TutorialShowImageStep>();
            Engine::Text* words = nullptr;
            // The call returns the panel and hands back its text through the last argument; the
            // step needs both, one to show and hide, the other to fill with words.
            step->_image = Kits::TutorialShowImageStep::MakePicturePanel(std::string("Picture") + key,
                                                                         canvas->transform(), {900, 500}, {}, 40, &words);
            step->_imageText = words;
            step->_imageLocalizationKey = key;
            // The three steps switch the same object, so its state after a move has to suit the
            // step entered, whatever the step just left did to it.
            step->_previousButton = previous;
            step->eventTrigger = "NEXT";
            steps.push_back(step);
            // Both lists are filled in the same order, which lets CurrentStepIndex index the
            // fixture's steps and KEYS as well.
            manager->steps.push_back({key, step});
        }
    }
    // Gives one flag per step in step order, so a picture left on by the previous step shows up as
    // a second true.
    std::vector<bool> PicturesShown() const {
        std::vector<bool> shown;
        for (auto* step : steps) shown.push_back(step->_image->activeSelf());
        return shown;
    }

    static constexpr const char* KEYS[] = {"#PAUSE_TITLE", "#PAUSE_MUSIC", "#PAUSE_SOUNDS"};
    Tests::FrameRunner run;
    // Built from run and so declared after it, because members are initialized in declaration
    // order.
    Tests::UiDriver ui{run};
    Kits::GameTutorialManager* manager = nullptr;
    Engine::GameObject* previous = nullptr;
    std::vector<Kits::TutorialShowImageStep*> steps;
};

TEST_F(TutorialShowImageStepTest, EachStepShowsItsPictureInThePlayersWordsAndPreviousFromTheSecond) {
    struct Expected {
        int step;
        std::vector<bool> pictures;
        bool previousShown;
    };
    // Lets the manager enter its first step, since the "start" row calls neither Next nor Previous
    // and checks what is already there.
    run.Steps(2);
    const std::vector<std::pair<const char*, Expected>> moves = {
        {"start", {0, {true, false, false}, false}},   {"next", {1, {false, true, false}, true}},
        {"next", {2, {false, false, true}, true}},     {"previous", {1, {false, true, false}, true}},
        {"previous", {0, {true, false, false}, false}}, {"previous", {0, {true, false, false}, false}},
    };
    // The index goes 0, 1, 2, 1, 0, 0: the last Previous is made on the first step and must leave
    // it showing, with the button still hidden.
    for (const auto& [move, expected] : moves) {
        if (std::string(move) == "next") manager->Next();
        if (std::string(move) == "previous") manager->Previous();
        SCOPED_TRACE(move);
        // An assertion that stops the test, because the expected index is used below to pick the
        // step whose text is read.
        ASSERT_EQ(manager->CurrentStepIndex(), expected.step);
        EXPECT_EQ(PicturesShown(), expected.pictures);
        EXPECT_EQ(previous->activeSelf(), expected.previousShown);
        const char* key = KEYS[expected.step];
        // Compares with the platform's English words for the key, so a step that showed the raw
        // key would fail.
        EXPECT_EQ(steps[expected.step]->_imageText->text(), Tests::PlatformEnglish(key));
    }
    // The last step's end hides its picture with the tutorial.
    for (int i = 0; i < 3; ++i) manager->Next();
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(PicturesShown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
