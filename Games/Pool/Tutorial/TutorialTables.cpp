// The tutorial's prepared shots, set up by the tutorial's table steps.
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PETable.h"

namespace Pool {

namespace {

// Places on the table, about its centre: the target in line between the cue ball and the far
// left corner pocket. The shots were laid out on a table a fifth narrower than this one; their
// x is widened to match, so that the prepared shot still drops the ball.
constexpr float WIDER = 1.2f;
constexpr Engine::Vector3 CUE_PLACE{1.6f * WIDER, -4.8f, 0};
// The trick shot's line runs from the cue ball through both balls to the pocket's middle.
constexpr Engine::Vector3 CUE_PLACE_TRICK{2.126f, -4.30f, 0};
constexpr Engine::Vector3 TARGET_PLACE{-2.38f * WIDER, 4.83f, 0};
// Just before the target on that line, so that the cue ball drives it into the target.
constexpr Engine::Vector3 SECOND_PLACE{-2.559f, 4.286f, 0};
// The balls not in the shot move out of its way: aside, to the right half of the table, where
// on this table the shot's path does not run.
constexpr float OUT_OF_THE_WAY = 2.5f;

// Degrees between up and the vector, unsigned; 0 for a vector too short to tell.
float AngleFromUp(Engine::Vector2 v) {
    const Engine::Vector2 up{0, 1};
    const float lengths = std::sqrt(v.x * v.x + v.y * v.y);
    if (lengths < 1e-15f) return 0;
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, (v.x * up.x + v.y * up.y) / lengths));
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

void PEGamePlay::SetTutorialOneBallToShoot() {
    StartRoutine(PrepareTutorialTable(TutorialTable::OneBall));
}

void PEGamePlay::SetTutorialTrickShootToShoot() {
    StartRoutine(PrepareTutorialTable(TutorialTable::TrickShoot));
}

void PEGamePlay::SetTutorialEightBallToShoot() {
    StartRoutine(PrepareTutorialTable(TutorialTable::EightBall));
}

Engine::Routine PEGamePlay::PrepareTutorialTable(TutorialTable table) {
    while (!_currBall || _tempBall || !_currBall->body()) co_await Engine::NextFrame{};
    PEBall* cue = _currBall.Get();
    Engine::Rigidbody2D* body = cue->body();
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetInertia(0);
    body->AddTorque(0);
    Engine::Transform* root = transform()->parent();
    auto place = [root](Engine::Transform* t, Engine::Vector3 at) {
        t->SetPosition(root ? root->TransformPoint(at) : at);
    };
    place(cue->transform(), table == TutorialTable::TrickShoot ? CUE_PLACE_TRICK : CUE_PLACE);
    if (rotate) rotate->Restart(cue->transform()->position());
    if (!balls) co_return;
    balls->ClearBalls();
    balls->CreateBalls();
    balls->transform()->SetPosition({0, 0, 0});
    const std::size_t target = table == TutorialTable::EightBall ? 7 : 0;
    const std::vector<Engine::Ref<PEBall>>& rack = balls->InstantiateBalls();
    for (std::size_t i = 0; i < rack.size(); ++i) {
        Engine::Transform* t = rack[i]->transform();
        if (i == target) {
            t->SetLocalPosition(TARGET_PLACE);
        } else if (table == TutorialTable::TrickShoot && i == 1) {
            t->SetLocalPosition(SECOND_PLACE);
        } else {
            Engine::Vector3 p = t->localPosition();
            p.x += OUT_OF_THE_WAY;
            t->SetLocalPosition(p);
        }
    }
    if (rack.size() > target && rotate) {
        const Engine::Vector3 to = rack[target]->transform()->position() - cue->transform()->position();
        rotate->SetAngle(AngleFromUp({to.x, to.y}));
    }
}

}  // namespace Pool
