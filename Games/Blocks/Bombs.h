#pragma once

#include <cstdint>
#include <string>

namespace QNU {

// A bomb of Blast mode on a board cell: its counter falls by one at every drop and goes on below
// zero; nothing ends the game by it. It grows in when placed and shrinks away when its cell clears.
class Bomb {
public:
    static constexpr int START_COUNTER = 9;
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr float COUNTER_TURN_SECONDS = 0.15f;

    std::string txtCounter;
    // Shown from the first countdown step on.
    bool ringParticle = false;
    int remainingCounter = START_COUNTER;
    float scale = 0;
    float counterScale = 1;

    // Listens to the drops while it exists.
    Bomb();
    ~Bomb();
    Bomb(const Bomb&) = delete;
    Bomb& operator=(const Bomb&) = delete;

    void SetCounter(int counter);
    // Shown, growing from 0 to 1.
    void Show();
    // Shrinks to 0; gone afterwards.
    void Remove();
    bool IsRemoving() const { return _removing; }
    bool IsGone() const { return _removing && _grow < 0; }
    void OnShapePlaced();
    void Step(float seconds);

private:
    // Seconds left of the grow or shrink, -1 when none runs.
    float _grow = -1;
    bool _removing = false;
    // The counter text's turn: shrinking (first half) then growing back; -1 when none runs.
    float _turn = -1;
    bool _turnShown = false;
    std::uint64_t _listener = 0;
};

}  // namespace QNU
