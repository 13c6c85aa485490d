#pragma once

#include "Engine/Physics2D/Physics2D.h"

namespace Pool {

// The table's layers and tags, compared by name as the scene names them: object balls on "Ball",
// cue balls on "CueBall", all balls tagged "Ball", cushions tagged "Border".
struct PoolLayers {
    static constexpr const char* BALL = "Ball";
    static constexpr const char* CUE_BALL = "CueBall";
    static constexpr const char* BALL_TAG = "Ball";
    static constexpr const char* BORDER_TAG = "Border";
    static constexpr int BALL_LAYER = 12;
    static constexpr int CUE_BALL_LAYER = 13;
    // The pockets' triggers, which the aim's casts pass through.
    static constexpr const char* POCKET = "Pocket";
    static constexpr int POCKET_LAYER = 14;

    static int Ball() { return Of(BALL, BALL_LAYER); }
    static int CueBall() { return Of(CUE_BALL, CUE_BALL_LAYER); }
    static int Pocket() { return Of(POCKET, POCKET_LAYER); }
    static int BallsMask() { return (1 << Ball()) | (1 << CueBall()); }
    // What the aim's casts do not meet: cue balls (the one aimed with, the spares) and pockets.
    static int AimIgnoreMask() { return (1 << CueBall()) | (1 << Pocket()); }

private:
    static int Of(const char* name, int layer) {
        if (Engine::LayerMask::NameToLayer(name) < 0) Engine::LayerMask::SetLayerName(layer, name);
        return Engine::LayerMask::NameToLayer(name);
    }
};

}  // namespace Pool
