/*
 * Runs a bomb's countdown and its timed grow, shrink and counter turn. A drop lowers the count and
 * starts the turn; Step then moves the scales.
 */
#include "Games/Blocks/Bombs.h"

#include <algorithm>

#include "Games/Blocks/GamePlayUI.h"

namespace QNU {

Bomb::Bomb() {
    _listener = GamePlayUI::OnShapePlacedEvent.Add([this] { OnShapePlaced(); });
}

// The callback holds this, so it must go before the bomb does.
Bomb::~Bomb() {
    GamePlayUI::OnShapePlacedEvent.Remove(_listener);
}

void Bomb::SetCounter(int counter) {
    remainingCounter = counter;
    txtCounter = std::to_string(counter);
}

void Bomb::Show() {
    scale = 0;
    _removing = false;
    _grow = GROW_SECONDS;
}

void Bomb::Remove() {
    if (_removing) return;
    _removing = true;
    _grow = GROW_SECONDS;
}

void Bomb::OnShapePlaced() {
    if (_removing) return;
    remainingCounter -= 1;
    _turn = 2 * COUNTER_TURN_SECONDS;
    _turnShown = false;
}

void Bomb::Step(float seconds) {
    if (_grow >= 0) {
        _grow = std::max(0.0f, _grow - seconds);
        const float done = 1 - _grow / GROW_SECONDS;
        // A bomb removed at scale 0.4 stays there until the shrink passes below it, so it doesn't
        // jump up first.
        scale = _removing ? std::min(scale, 1 - done) : done;
        if (_grow <= 0) _grow = -1;
    }
    if (_turn >= 0) {
        _turn = std::max(0.0f, _turn - seconds);
        if (_turn > COUNTER_TURN_SECONDS) {
            counterScale = (_turn - COUNTER_TURN_SECONDS) / COUNTER_TURN_SECONDS;
        } else {
            // The flag makes the swap happen once a turn, even when a long frame skips the whole
            // first half.
            if (!_turnShown) {
                // The new value shows once the text has shrunk away.
                _turnShown = true;
                txtCounter = std::to_string(remainingCounter);
                ringParticle = true;
            }
            counterScale = 1 - _turn / COUNTER_TURN_SECONDS;
        }
        if (_turn <= 0) _turn = -1;
    }
}

}  // namespace QNU
