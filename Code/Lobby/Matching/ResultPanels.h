#pragma once

#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

class LightAnim;
class ResultsView;
class SequentialAnimation;

// The panels the match result view arranges: the medal with the headline, the prize line, the
// players of a multi-player match, the buttons, the match information and the flying money. Each
// writes everything it shows on SetUp.

// The medal and the headline of the player's result.
class MedalPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _medalImage;
    Engine::Ref<Engine::Text> _headlineText;
    Engine::Ref<LightAnim> lights;

    // False when the match holds no result of the player.
    bool SetUp(const MatchEndData& match, bool comeFromGamesView);
};

// The line under the medal: what the player won, or that nothing was won.
class SubMedalPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _prizeText;

    void SetUp(const MatchEndData& match, bool comeFromGamesView);
};

// The players of a multi-player match by position, one row each; hidden for a duel.
class MultiPlayerPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> _scroll;
    Engine::Ref<Engine::RectTransform> _rowsContent;

    void SetUp(const MatchEndData& match, bool comeFromGames);
    void MoveTop();
    // The rows' texts, top first.
    std::vector<std::string> RowTexts() const;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _rows;
};

// Play again, next, home and replay.
class ButtonsPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _playAgainButton, _nextButton, _homeButton, _replayButton;
    // The buttons' captions.
    Engine::Ref<Engine::Text> m_playAgain, m_next, m_smallHome;

    void SetUp(const MatchEndData& match, bool comeFromGames, SequentialAnimation* winAnimation);
    void Localize();
    // After a match: the play tab's after-match sequence. From the my-games tab: back there.
    void Next();
    void PlayAgain();
    void Home();

private:
    MatchEndData _match;
    bool _comeFromGames = false;
    Engine::Ref<SequentialAnimation> _winAnimation;
};

// The match's date, bet and id.
class InfoPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _infoText;

    void SetUp(const MatchEndData& match, bool comeFromGames);
};

// The coins that fly after a win; every one is handed to the result view, which destroys them
// when it is hidden.
class AnimPanelRV : public Engine::Behaviour {
public:
    static constexpr int COINS = 6;
    static constexpr float SPAWN_GAP_SECONDS = 0.15f;

    // The money is flying (or about to).
    bool Anim = false;

    void SetUp(const MatchEndData& match);
    void StopAnim();

private:
    Engine::Routine Spawn();
    Engine::RoutineHandle _spawning;
};

}  // namespace VEDErire
