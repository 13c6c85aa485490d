/*
 * Checks the play and login buttons of the home screen, then the component that plays a sound when
 * a button is used. The home buttons wait for the manager and then set a launch action in the
 * shared settings, which the tests read through Action(). The sound tests count the Play calls
 * recorded by an audio source.
 */
#include <gtest/gtest.h>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/ButtonSound.h"
#include "Code/UI/CustomPlayZuvButton.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Audio/AudioSource.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

class CustomPlayZuvButtonTest : public Tests::InGameFixture {
protected:
    // The builder writes each new label into the same local pointer, so it has to be copied to its
    // field before the next button is built.
    CustomPlayZuvButton* MakeButtons() {
        Engine::GameObject* go = UiDriver::CreateElement("Home", canvas->transform(), {600, 400});
        auto* home = go->AddComponent<CustomPlayZuvButton>();
        Engine::Text* label = nullptr;
        home->_playZuvButton = WidgetBuild::TextButton("Play", go->transform(), {200, 80}, {0, 100}, &label);
        home->_playText = label;
        home->_loginButton = WidgetBuild::TextButton("Login", go->transform(), {200, 80}, {0, -100}, &label);
        home->_loginText = label;
        return home;
    }
    VEDErire::LaunchAction Action() const { return settings->Value.action; }
};

}  // namespace

TEST_F(CustomPlayZuvButtonTest, ButtonsAreSetUpOnlyOnceTheManagerIsReady) {
    LoadScreen(false);
    CustomPlayZuvButton* home = MakeButtons();
    int stale = 0;
    // Added before the buttons are set up, this listener must be dropped by the setup, so its
    // counter stays 0 after the click.
    home->_playZuvButton->onClick.Add([&] { ++stale; });
    run.Step();  // Start: the manager is not there yet
    EXPECT_EQ(UiDriver::TextOf("Canvas/Home/Play/Label"), "");

    // The manager as MakeManager builds it, with a table that names the keys the buttons show.
    manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
    // Settings and texts go in before Init(), because the buttons fill their labels as soon as the
    // manager is ready.
    manager->SetSettings(settings);
    Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                          {"#POP_VERSUS_RANDOM_START_BUTTON_TEXT", "#ONBOARDING_LOGIN_BUTTON"});
    manager->Init();
    EXPECT_EQ(UiDriver::TextOf("Canvas/Home/Play/Label"), "#POP_VERSUS_RANDOM_START_BUTTON_TEXT");
    EXPECT_EQ(UiDriver::TextOf("Canvas/Home/Login/Label"), "#ONBOARDING_LOGIN_BUTTON");
    ui.Click("Canvas/Home/Play");
    run.Step();
    EXPECT_EQ(stale, 0);  // the earlier listeners are gone
    EXPECT_FALSE(Data()->ComeFromLogin);
    EXPECT_EQ(Action(), LaunchAction::EnterZuv);
}

TEST_F(CustomPlayZuvButtonTest, LoginOpensThePlatformOnLogin) {
    LoadScreen();
    MakeButtons();
    run.Step();
    // Both buttons lead to the same launch action. What tells them apart is the ComeFromLogin
    // flag, false after Play and true here.
    ui.Click("Canvas/Home/Login");
    run.Step();
    EXPECT_TRUE(Data()->ComeFromLogin);
    EXPECT_EQ(Action(), LaunchAction::EnterZuv);
}

TEST_F(CustomPlayZuvButtonTest, DuringMaintenanceTheConfigurationIsAskedAgainFirst) {
    ErrorMonitorConfig debug{true, "debug"};
    // The source returns the address of a local and captures it by reference, so it must be
    // cleared before the test ends.
    Log::SetConfigSource([&] { return &debug; });
    LoadScreen();
    MakeButtons();
    run.Step();
    Log::SetConfigSource([&] { return &debug; });
    // The configuration request is recognised by its log line. Loading may already have logged
    // some, so the test compares counts before and after the click.
    auto asked = [this] {
        int n = 0;
        for (const auto& [type, line] : run.logs())
            n += line.find("GetDataCall ConfigAppData") != std::string::npos;
        return n;
    };
    int before = asked();
    Data()->IsMaintenance = true;
    ui.Click("Canvas/Home/Play");
    run.Steps(3);
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(Action(), LaunchAction::None);  // the answer decides, not the button
    Log::SetConfigSource({});

    // The answer without maintenance enters the platform.
    Data()->IsMaintenance = false;
    // Delivers the answer by hand. With maintenance over, the handler itself sets the launch
    // action, without another click.
    Data()->OnAppConfigDataLoaded(ConfigAppData());
    EXPECT_EQ(Action(), LaunchAction::EnterZuv);
}

TEST_F(CustomPlayZuvButtonTest, AButtonDestroyedBeforeTheManagerIsReadyIsNotCalled) {
    LoadScreen(false);
    CustomPlayZuvButton* home = MakeButtons();
    run.Step();
    // The buttons began waiting for the manager in the step above. Once they are destroyed, the
    // manager becoming ready must not call into them.
    Engine::DestroyImmediate(home->gameObject());
    MakeManager();
    EXPECT_EQ(run.ErrorCount(), 0);
}

// ---------------------------------------------------------------- click sound

class ButtonSoundTest : public Tests::InGameFixture {
protected:
    // Replaces the manager's audio controller with a hand-built one that knows a single sound,
    // "Button", so the tests can read every call on its source.
    void SetUp() override {
        InGameFixture::SetUp();
        LoadScreen();
        Engine::GameObject* audioObject = Engine::GameObject::Create("Audio");
        auto* audio = audioObject->AddComponent<ZuvAudioController>();
        source = audioObject->AddComponent<Engine::AudioSource>();
        audio->_soundEffectsSource = source;
        audio->_soundsDatabase = std::make_shared<SoundsData>();
        audio->_soundsDatabase->SoundIds.push_back({});
        audio->_soundsDatabase->SoundIds.back().Name = "Button";
        audio->_soundsDatabase->SoundIds.back().Clip =
            std::make_shared<Engine::AudioClip>(Engine::AudioClip{"click", 0.01f});
        manager->audioManager = audio;
        Local()->SetSounds(true, false);

        button = WidgetBuild::TextButton("Ok", canvas->transform(), {200, 80}, {});
        sound = button->gameObject()->AddComponent<ButtonSound>();
        run.Step();
    }
    // Counts just the calls that start playback, since the source records other kinds of calls as
    // well.
    int Clicks() const {
        int n = 0;
        for (const auto& call : source->calls()) n += call.what == "Play";
        return n;
    }

    Engine::AudioSource* source = nullptr;
    Engine::Button* button = nullptr;
    ButtonSound* sound = nullptr;
};

TEST_F(ButtonSoundTest, PlaysOnClickOrOnPressOnce) {
    EXPECT_EQ(sound->_button, button);  // found on its own object
    ui.Click("Canvas/Ok");
    run.Step();
    EXPECT_EQ(Clicks(), 1);

    // The flag moves the sound from the click to the press and takes effect at once. The count
    // rises to 2 on the press and stays there on release, so one use of the button never sounds
    // twice.
    sound->_soundOnClickDown = true;
    Engine::Vector2 at = UiDriver::Centre(button->gameObject());
    ui.Press(at);
    EXPECT_EQ(Clicks(), 2);
    ui.Release(at);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(ButtonSoundTest, AButtonDisabledWhenPressedStaysSilentEvenIfEnabledOnRelease) {
    Engine::Vector2 at = UiDriver::Centre(button->gameObject());
    // The button is disabled for the press alone. Whether it may sound is settled at that moment,
    // so enabling it before the release does not bring the sound back.
    button->SetInteractable(false);
    ui.Press(at);
    button->SetInteractable(true);
    ui.Release(at);
    run.Step();
    EXPECT_EQ(Clicks(), 0);
    ui.Press(at);  // the same press on the enabled button sounds
    ui.Release(at);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonSoundTest, NoSoundWhenTheSoundsAreSwitchedOffOrThereIsNoController) {
    Local()->SetSounds(false, false);
    ui.Click("Canvas/Ok");
    run.Step();
    // Sounds are switched on again right after this, so that only the missing controller can
    // explain the silence. The source still exists and its count can be read.
    manager->audioManager = nullptr;
    Local()->SetSounds(true, false);
    ui.Click("Canvas/Ok");
    run.Step();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(run.ErrorCount(), 0);
}

class ManagerClickSoundTest : public Tests::InGameFixture {};

TEST_F(ManagerClickSoundTest, TheManagersOwnControllerPlaysTheBuildsClickSound) {
    LoadScreen();
    // Uses the controller that the manager creates itself, unlike the tests above, so this covers
    // the real sources and the clip that the build assigns to the click.
    ZuvAudioController* audio = manager->audioManager.Get();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->_musicSource.Get(), nullptr);
    EXPECT_EQ(audio->_soundsSource.size(), 2u);
    Local()->SetSounds(true, false);
    Engine::Button* button = WidgetBuild::TextButton("Ok", canvas->transform(), {200, 80}, {});
    button->gameObject()->AddComponent<ButtonSound>();
    run.Step();
    ui.Click("Canvas/Ok");
    run.Step();
    const auto& calls = audio->GetSoundEffectsSource()->calls();
    // The single call is asserted before it is read, because indexing an empty list would be
    // undefined. It also shows that one click plays the clip once.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "Play");
    EXPECT_EQ(calls[0].clip, "ButtonClick");
}
