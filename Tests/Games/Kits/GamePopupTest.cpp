/*
 * Runs the shared popup, its animation and the button sound with the Bubble game's kit. The
 * fixture builds a small game root whose sound player holds three named clips, and the tests read
 * the calls recorded by its audio source to see what was played and in what order. A popup with an
 * animation counts as shown until its exit has ended, while one without changes at once. The sound
 * switch is a stored preference, and turning it off silences popups and buttons without changing
 * what they do.
 */
#include "Games/Kits/Presenter/GamePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Games/Bubble/ModelsId.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/GameButtonSound.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Kit = Bubble::Kit;
using Popup = Kits::Presenter::GamePopup<Kit>;
using PopupAnimation = Kits::Presenter::GamePopupAnimation<Kit>;
using SoundPopups = VEDErire::ShowPopUpAnimation::SoundPopups;

// A game scene's root with its own sound player, whose effects source records what it plays.
class GamePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<Tests::RecordingPlatform>();
        // The popups have to work for a game running by itself, so the platform reports that it is
        // absent.
        platform->present = false;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::GameObject* root = Engine::GameObject::Create("Main");
        // Kept inactive while it is put together: Main then wakes only at SetActive(true) below,
        // when its audio controller is already assigned.
        root->SetActive(false);
        main = root->AddComponent<Kits::Presenter::Main<Kit>>();
        Engine::GameObject* audioObject = Engine::GameObject::Create("Audio");
        audio = audioObject->AddComponent<Kits::Presenter::GameAudioController>();
        source = audioObject->AddComponent<Engine::AudioSource>();
        audio->_soundEffectsSource = source;
        audio->_soundsDatabase = std::make_shared<VEDErire::SoundsData>();
        // These are the names that the default popup sounds and the game button ask for. Each clip
        // is named after its id, so Played() can be compared directly with the ids.
        for (const char* id : {"Show Popup", "Hide Popup", "Button"}) {
            audio->_soundsDatabase->SoundIds.emplace_back();
            audio->_soundsDatabase->SoundIds.back().Name = id;
            audio->_soundsDatabase->SoundIds.back().Clip =
                std::make_shared<Engine::AudioClip>(Engine::AudioClip{id, 0.01f});
        }
        main->_audioController = audio;
        root->SetActive(true);
        canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});
        run.Step();
        // The preferences were emptied above. The switch is set explicitly so that no test depends
        // on its default.
        Engine::Preferences::SetInt(Kits::Presenter::GameAudioController::SOUNDS_ON, 1);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    // A hidden popup, animated (quick, default sounds) or not.
    Popup* MakePopup(bool animated) {
        Engine::GameObject* object = VEDErire::WidgetBuild::Element("Popup", canvas->transform(), {600, 400}, {0, 0});
        auto* popup = object->AddComponent<Popup>();
        if (animated) {
            // With no delay and 0.3 s each way, the 0.5 s that the tests run covers a whole
            // entrance or exit.
            auto* animation = object->AddComponent<PopupAnimation>();
            animation->_delayIn = 0;
            animation->_durationIn = animation->_durationOut = 0.3f;
            animation->_soundIn = SoundPopups::ShowDefault;
            animation->_soundOut = SoundPopups::HideDefault;
            // This link is what makes the popup animated. Left empty, the popup shows and hides
            // without waiting.
            popup->_popupAnimation = animation;
        }
        object->SetActive(false);
        return popup;
    }
    // Names of the clips started, oldest first. Other calls on the source are skipped, so a stop
    // or a volume change would not disturb the comparisons.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& call : source->calls())
            if (call.what == "Play" || call.what == "PlayOneShot") clips.push_back(call.clip);
        return clips;
    }

    Tests::FrameRunner run;
    // Holds the runner above it, so the two must stay declared in this order.
    Tests::UiDriver ui{run};
    std::shared_ptr<Tests::RecordingPlatform> platform;
    Kits::Presenter::Main<Kit>* main = nullptr;
    Kits::Presenter::GameAudioController* audio = nullptr;
    Engine::AudioSource* source = nullptr;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(GamePopupTest, ShowsWithItsEntranceAndIsPutAwayOnlyWhenItsExitHasEnded) {
    Popup* popup = MakePopup(true);
    // The popup is still inactive here. Hiding it must not start the exit, whose sound would
    // otherwise turn up in Played().
    popup->Hide();  // not shown: nothing plays, nothing changes
    run.RunFor(1);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(Played().empty());

    popup->Show();
    EXPECT_TRUE(popup->IsShown());
    run.RunFor(0.5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Show Popup"}));

    // One frame into the exit the popup still counts as shown; it is put away only after the 0.3 s
    // have run.
    popup->Hide();
    run.Step();
    EXPECT_TRUE(popup->IsShown());  // the exit is playing
    run.RunFor(0.5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Played(), (std::vector<std::string>{"Show Popup", "Hide Popup"}));

    // The exit must leave nothing behind that keeps the popup hidden or lets a late ending close
    // it again, so it is checked after the entrance has had time to finish.
    popup->Show();  // a popup put away opens again
    run.RunFor(0.5);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(run.ErrorCount(), 0);
}

// The switch is off before the popup is made. Entrance and exit keep their usual timing, so the
// popup is still put away at the end, but not one clip is started.
TEST_F(GamePopupTest, ItsSoundsFollowTheGamesSoundSwitch) {
    Engine::Preferences::SetInt(Kits::Presenter::GameAudioController::SOUNDS_ON, 0);
    Popup* popup = MakePopup(true);
    popup->Show();
    run.RunFor(0.5);
    popup->Hide();
    run.RunFor(0.5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(Played().empty());
}

// No frame runs between the calls and the checks, so the state has to change inside Show() and
// Hide() themselves.
TEST_F(GamePopupTest, WithoutAnAnimationItShowsAndHidesAtOnce) {
    Popup* popup = MakePopup(false);
    popup->Show();
    EXPECT_TRUE(popup->IsShown());
    popup->Hide();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(GamePopupTest, AGameButtonClicksThroughTheGamesSoundPlayer) {
    Engine::Button* button = VEDErire::WidgetBuild::TextButton("Ok", canvas->transform(), {200, 80}, {});
    // Nothing is assigned to the component: it has to find the button and the game's sound player
    // by itself, and gets a frame to do so before the first click.
    button->gameObject()->AddComponent<Kits::Presenter::GameButtonSound<Kit>>();
    run.Step();
    ui.Click("Canvas/Ok");
    run.Step();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Button"}));
    // The same button is used again, so the switch has to be read at each click and not remembered
    // from the start. The count stays at 1.
    Engine::Preferences::SetInt(Kits::Presenter::GameAudioController::SOUNDS_ON, 0);
    ui.Click("Canvas/Ok");
    run.Step();
    EXPECT_EQ(Played().size(), 1u);
}

}  // namespace
