/*
 * Plays a scripted mini-game that a test drives by hand: Start deals the draws, then the test
 * calls Score, ShowResult and Confirm. Start settles once whether this is a platform match, and
 * later reports go through Platform, which looks the manager up anew on each call and turns the
 * report into nothing when there is none.
 */
#include "Tests/Games/TestGame/TestGame.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"

namespace Tests {

using VEDErire::ZUVManager;
using VEDErire::ZuvRandom;

void TestGame::BuildScene(Engine::Scene&) {
    Engine::GameObject::Create("TestGame")->AddComponent<TestGame>();
}

TestGame* TestGame::Find() {
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(SCENE);
    if (!scene) return nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (TestGame* game = root->GetComponent<TestGame>()) return game;
    return nullptr;
}

void TestGame::Start() {
    ZUVManager* manager = ZUVManager::Instance();
    m_platformMatch = manager && manager->isZuvGame;
    if (m_platformMatch) {
        m_seed = manager->GetASeed();
        // The seed goes in before the draws below, otherwise they would not follow from the match
        // seed.
        ZuvRandom::InitState(m_seed);
    }
    // Standalone the source keeps its default seed: a free game, the same every run.
    for (int i = 0; i < DRAWS; ++i) m_dealt.push_back(ZuvRandom::Range(0, 100));
}

namespace {
// The platform of a platform match; null standalone, or once the manager is gone.
ZUVManager* Platform(bool platformMatch) {
    return platformMatch ? ZUVManager::Instance() : nullptr;
}
}  // namespace

void TestGame::Score(float points) {
    // Points are added before the platform check, so a standalone game keeps its score too.
    m_score += points;
    ZUVManager* manager = Platform(m_platformMatch);
    if (!manager) return;
    // Only the first reported move starts the recording; later ones find m_moved set.
    if (!m_moved) manager->ZuvApi()->SetBeginRecordVideo();
    m_moved = true;
    manager->GameSaveScore(m_score);
}

void TestGame::ShowResult() {
    ZUVManager* manager = Platform(m_platformMatch);
    if (!manager) return;
    manager->ZuvApi()->SetEndRecordVideo();
    manager->SendFinalScore(m_score);
}

void TestGame::Confirm() {
    if (ZUVManager* manager = Platform(m_platformMatch)) manager->GameEnds(m_score);
}

}  // namespace Tests
