#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace Tests {

// The whole play scene on the manual clock over a recording platform, its boards on screen and
// its countdown started; the sounds as the game's sources heard them.
class BingoSceneTest : public BingoTest {
protected:
    void Build(const std::string& topic = "", bool tutorial = false) {
        platform->topicId = topic;
        Engine::Preferences::DeleteAll();
        Engine::Preferences::SetInt(Bingo::DoubleBoardPresenter::TUTORIAL_SEEN_KEY, 1);
        for (const auto& [key, value] : storedFloats) Engine::Preferences::SetFloat(key, value);
        for (const auto& [key, value] : storedInts) Engine::Preferences::SetInt(key, value);
        Engine::Screen::SetResolution(1080, 1920);
        Bingo::SceneOptions options;
        options.tutorial = tutorial;
        runner.LoadScene("Bingo", [this, options](Engine::Scene&) { scene = Bingo::BuildBingoScene(options); });
        runner.Step();
        boards = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
    }
    // Into play at once, without the countdown's signs.
    void Play() {
        runner.Step();
        scene.states->StartPlaying();
        if (scene.states->CurrentState() != Bingo::State::Play) scene.states->ClickedStartGame();
    }
    // Called and marked on the card, as a tap does, without the ball's rating.
    void Mark(const std::vector<int>& numbers, int card = 0) const {
        for (int number : numbers) {
            if (!scene.game->IsNumberCalled(number)) scene.game->AddNumber(number);
            scene.game->ClickedCell(number, card, {});
        }
    }
    std::vector<int> PatternNumbers(const std::string& description, int card = 0) const {
        std::vector<int> numbers;
        const Bingo::BingoCard& bingoCard = scene.game->Cards()[static_cast<std::size_t>(card)];
        for (const Bingo::PatternCell& cell : BingoModels::Pattern(description).Cells)
            if (const int number = bingoCard.NumberAt(cell.RowIndex, cell.ColIndex); number != 0)
                numbers.push_back(number);
        return numbers;
    }
    // The clips the game's sources played, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (Engine::AudioSource* source : scene.audio->gameObject()->GetComponents<Engine::AudioSource>())
            for (const auto& call : source->calls())
                if (call.what == "Play" || call.what == "PlayOneShot" || call.what == "PlayDelayed")
                    clips.push_back(call.clip);
        return clips;
    }
    int TimesPlayed(const std::string& clip) const {
        int n = 0;
        for (const std::string& played : Played()) n += played == clip;
        return n;
    }

    Bingo::BingoScene scene;
    Bingo::BoardManagerPresenter* boards = nullptr;
    // Stored before the scene is built.
    std::vector<std::pair<std::string, float>> storedFloats;
    std::vector<std::pair<std::string, int>> storedInts;
};

}  // namespace Tests
