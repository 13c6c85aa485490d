#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Pool {

class PEBall;
class PECue;
class PEPocketLabels;
class PEPrediction;
class PERotate;
struct PoolTable;

// The table seen from above as plain shapes: felt, cushions, pockets and balls as coloured discs
// with their numbers, the cue stick, the too-close ring, the ghost ball and the pocket values.
struct PoolTableView {
    // Draws the table's fixed parts and a camera that shows it whole.
    static void Draw(const PoolTable& table);
    // Ball 1 to 8 in the usual colours of a set (8 the black ball); the cue ball's white else.
    static Engine::Color BallColor(int number);
    // A disc in the ball's colour; object balls carry their number on a white spot.
    static void DrawBall(PEBall& ball);
    static void DrawAim(PERotate& rotate, PECue& cue, PEPrediction& prediction);
    // Each pocket's value and the points a ball scores there, over the pocket.
    static void DrawLabels(PEPocketLabels& labels);
};

// Slides the number disc across the ball as its drawn model turns: the disc sits where the
// ball's face towards the viewer has turned to, and is hidden while that face is turned away.
// The whole drawn ball goes while its model is hidden.
class PoolBallView : public Engine::Behaviour {
public:
    void LateUpdate() override;
};

// Words on a picture that shows up later (the win banner, the black ball): made the first time
// the picture is shown, as world text laid out on a live object.
class PoolCaptionView : public Engine::Behaviour {
public:
    std::string text;
    Engine::Vector2 size;
    float fontSize = 1;
    Engine::Color color;
    int order = 0;

    void LateUpdate() override;
};

// Shows the cue stick and the ring as the aim sets them.
class PoolAimView : public Engine::Behaviour {
public:
    void LateUpdate() override;
};

// Writes the pocket labels' texts, colours and fades into their world texts.
class PoolLabelsView : public Engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace Pool
