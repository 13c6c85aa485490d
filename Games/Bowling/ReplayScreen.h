#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Text;
}

namespace Bowling {

struct BowlingRound;

// A label's text: a key of the game's texts, with "$$$" replaced by the value when there is one.
struct OverlayLabel {
    std::string key;
    std::string value;
    bool operator==(const OverlayLabel&) const = default;
};

// What the overlay names for a ball: the strike (with its run), or the spare, the pin count or
// the gutter ball; and the golden-pin bonus.
struct OverlayAnnouncement {
    bool strike = false;
    OverlayLabel subtitle;  // empty key: hidden
    OverlayLabel action;    // empty key: hidden
    bool bonus = false;
    int32_t bonusPoints = 0;
};

// The overlay over the replay: names the result of the ball just replayed.
class ReplayScreen : public Engine::Behaviour {
public:
    // Counts the strikes in a row and clears the frame's bonus flag once told.
    OverlayAnnouncement Announce(BowlingRound& round, bool gutterBall, int32_t bonusPoints);
    // The last launched frame's result on the labels, with their animations.
    void Show();
    // The shown labels fade out growing, then the overlay switches itself off.
    void Hide();
    static std::string BonusText(int32_t points);

    Engine::Ref<Engine::Text> strikeText;
    Engine::Ref<Engine::Text> normalActionText;
    Engine::Ref<Engine::Text> strikeSubtitleText;
    Engine::Ref<Engine::Text> bonusText;
    Engine::Vector3 bonusTextPosition;
    int32_t m_strikesInARow = 0;
    int32_t round = 0;

private:
    static std::string Localized(const OverlayLabel& label);
    Engine::Routine Appear(Engine::Ref<Engine::Text> label);
    Engine::Routine BonusFlight();
    Engine::Routine FadeOut(Engine::Ref<Engine::Text> first, Engine::Ref<Engine::Text> second, bool switchOff);
};

}  // namespace Bowling
