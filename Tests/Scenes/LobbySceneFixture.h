#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

namespace Tests {

// The lobby scene "zUvUI" as the app builds it, entered by a player past the onboarding, on a
// screen of the size a test asks for (the size is put back afterwards).
class LobbySceneFixture : public ::testing::Test {
protected:
    // A width of 0 keeps the screen as it is; signedIn marks the session as signed in.
    explicit LobbySceneFixture(int width = 0, int height = 0, bool signedIn = true)
        : m_width(width), m_height(height), m_signedIn(signedIn) {}

    void SetUp() override {
        Engine::Preferences::Reload();
        m_savedWidth = Engine::Screen::width();
        m_savedHeight = Engine::Screen::height();
        if (m_width > 0) Engine::Screen::SetResolution(m_width, m_height);
        run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
        manager =
            Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<VEDErire::ZUVManager>();
        manager->SetSettings(std::make_shared<VEDErire::SO_VedErireSettings>());
        manager->Init();
        manager->GetDataManager()->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE,
                                                                   true);
        if (m_signedIn) manager->GetDataManager()->logged = true;
        BeforeLobby();
        Engine::SceneManager::Register("zUvUI", Scenes::BuildLobbyScene);
        auto op = Engine::SceneManager::LoadSceneAsync("zUvUI", Engine::LoadSceneMode::Additive);
        run.StepUntil([&] { return op && op->isDone(); }, 10);
        manager->SetUI();
        manager->LaunchUI();
        run.Step();
        ui = manager->GetUIManager();
    }
    void TearDown() override {
        Engine::SceneManager::Unregister("zUvUI");
        Engine::Screen::SetResolution(m_savedWidth, m_savedHeight);
        Engine::Preferences::Reload();
    }

    // Runs once the app manager is made, before the lobby scene loads and shows its pages.
    virtual void BeforeLobby() {}

    static int Luma(Engine::Color32 p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }
    // How many points of the box, sampled every 8 pixels, differ between two pictures.
    static int Differing(const Engine::Texture2D& before, const Engine::Texture2D& after, int left = 40,
                         int right = 500, int top = 160, int bottom = 800) {
        int differing = 0;
        for (int y = top; y < bottom; y += 8)
            for (int x = left; x < right; x += 8)
                if (before.GetPixel(x, y) != after.GetPixel(x, y)) ++differing;
        return differing;
    }

    Engine::Testing::ScratchDataFolder scratch;
    FrameRunner run;
    VEDErire::ZUVManager* manager = nullptr;
    VEDErire::UIManager* ui = nullptr;

private:
    int m_width, m_height;
    bool m_signedIn;
    int m_savedWidth = 0, m_savedHeight = 0;
};

}  // namespace Tests
