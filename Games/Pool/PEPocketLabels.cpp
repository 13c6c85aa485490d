/*
 * Turns the order of the pocket list into what the player sees: a label beside each pocket, the
 * pocket's line, and the effects after a shot. Action picks one of three paths, Appear, Next or
 * Gira, and each of them ends in AppearLine, which shows the lines again and then calls back.
 * Turning rotates the pocket list itself and flies the labels after it, so a lookup through
 * IndexOf gives the new value as soon as the flight starts. SacaTricky and LanzaPuntos run apart
 * from this, animating the label of one pocket.
 */
#include "Games/Pool/PEPocketLabels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolRules.h"

namespace Pool {
namespace {

// The member pointer lets one helper fade the text, the badge or the points. The tween reads and
// writes through the raw label pointer for as long as it runs.
Engine::Tween FadeTo(PEPocketLabel* label, float PEPocketLabel::*alpha, float to, float duration) {
    return Engine::Tween::To(label, [label, alpha] { return label->*alpha; },
                             [label, alpha](float v) { label->*alpha = v; }, to, duration);
}

// Calls back once the last of `count` parts has finished.
std::function<void()> AfterAll(int count, std::function<void()> done) {
    // The count is shared because each part holds its own copy of the returned function. With a
    // plain captured int every copy would count down alone, and six parts would never reach zero
    // together.
    auto left = std::make_shared<int>(count);
    return [left, done = std::move(done)] {
        if (--*left == 0 && done) done();
    };
}

}  // namespace

void PEPocketLabels::Awake() {
    _labels.clear();
    Restart();
}

// The order of the pockets is kept as the last turn left it; the labels are made anew at those
// positions with empty text, which Appear fills in.
void PEPocketLabels::Restart() {
    CleanPocketLine();
    ClearLabels();
    CreateLabels();
}

void PEPocketLabels::CreateLabels() {
    // An empty pocket slot still gets a label, so that label and pocket indices stay aligned.
    for (std::size_t i = 0; i < pockets.size(); ++i) {
        auto* go = Engine::GameObject::Create("PocketLabel", transform());
        if (pockets[i]) go->transform()->SetPosition(pockets[i]->transform()->position());
        auto* label = go->AddComponent<PEPocketLabel>();
        label->textColor = POOL_GREEN;
        _labels.emplace_back(label);
    }
}

void PEPocketLabels::ClearLabels() {
    for (const auto& label : _labels)
        if (label) Engine::DestroyImmediate(label->gameObject());
    _labels.clear();
}

void PEPocketLabels::CleanPocketLine() {
    for (const auto& pocket : pockets)
        if (pocket && pocket->show()) pocket->SetShow(false);
}

int PEPocketLabels::IndexOf(const PEPocket* pocket) const {
    for (std::size_t i = 0; i < pockets.size(); ++i)
        if (pockets[i].Get() == pocket) return static_cast<int>(i);
    return -1;
}

int PEPocketLabels::ScoreForPocketInt(const PEPocket* pocket) const {
    return PocketValue(IndexOf(pocket));
}

std::string PEPocketLabels::ScoreForPocket(const PEPocket* pocket) const {
    return PocketValueText(IndexOf(pocket));
}

PEPocketLabel* PEPocketLabels::Label(int i) const {
    if (i < 0 || i >= static_cast<int>(_labels.size())) return nullptr;
    return _labels[static_cast<std::size_t>(i)].Get();
}

void PEPocketLabels::Action(int shotCount, std::function<void()> callback) {
    Effect("switch_0");
    if (shotCount < 2) {
        Appear(std::move(callback));
    } else if (gamePlay && gamePlay->bola8Dentro) {
        // The flag is used up here, so one potted eight ball gives one triple turn.
        gamePlay->bola8Dentro = false;
        Gira(std::move(callback));
    } else {
        Next(std::move(callback));
        Effect("applause");
    }
}

void PEPocketLabels::AppearLine(std::function<void()> callback) {
    for (std::size_t i = 0; i < pockets.size(); ++i) {
        if (!pockets[i]) continue;
        // Turning changes a pocket's place in the list but not this stored index, so it is brought
        // up to date before the line shows.
        pockets[i]->index = static_cast<int>(i);
        pockets[i]->SetShow(true);
    }
    Engine::Tween::DelayedCall(LINE_DELAY, [callback = std::move(callback)] {
        if (callback) callback();
    }, false).SetTarget(this);
}

void PEPocketLabels::Appear(std::function<void()> callback) {
    if (_labels.empty()) {
        AppearLine(std::move(callback));
        return;
    }
    auto done = AfterAll(static_cast<int>(_labels.size()), [this, callback = std::move(callback)] {
        AppearLine(callback);
    });
    for (std::size_t i = 0; i < _labels.size(); ++i)
        LabelAppear(_labels[i].Get(), i < pockets.size() ? pockets[i].Get() : nullptr, done);
}

void PEPocketLabels::LabelAppear(PEPocketLabel* label, const PEPocket* pocket, std::function<void()> cb) {
    if (!label) {
        // A missing label must still report itself finished, or the count in Appear would never
        // reach zero and the callback would be lost.
        cb();
        return;
    }
    Engine::Transform* t = label->transform();
    const Engine::Vector3 p = t->position();
    // Together with the next line this gives a point 5 units further out from the world origin,
    // along the same direction. A label at (3, 4) flies to (6, 8) and back.
    const float a = std::atan2(p.y, p.x) - 1.5707964f;
    const Engine::Vector3 out{p.x - 5 * std::sin(a), p.y + 5 * std::cos(a), p.z};
    const std::string value = ScoreForPocket(pocket);
    label->textColor = value == "x10" ? POOL_YELLOW : POOL_GREEN;
    // Out and back, fading away and in; the value changes while it is unseen.
    Engine::Tween::To(t, [t] { return t->position(); }, [t](Engine::Vector3 v) { t->SetPosition(v); }, out,
                      LABEL_FLIGHT)
        .SetEase(Engine::Ease::InOutCubic)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .OnComplete(std::move(cb));
    Engine::Tween::To(label, [label] { return label->textAlpha; }, [label](float v) { label->textAlpha = v; }, 0.0f,
                      LABEL_FLIGHT)
        .SetEase(Engine::Ease::InOutCubic)
        .SetLoops(2, Engine::LoopType::Yoyo);
    // The delay equals one leg of the flight, so the text changes at the turning point, where the
    // alpha has reached 0.
    Engine::Tween::DelayedCall(LABEL_FLIGHT, [label, value] { label->text = value; }, false).SetTarget(label);
}

void PEPocketLabels::Next(std::function<void()> callback) {
    if (pockets.empty()) {
        if (callback) callback();
        return;
    }
    // The first pocket goes to the end: A B C D E F becomes B C D E F A. Label 0 keeps its text
    // and flies from A to B, so B now carries the value A had.
    std::rotate(pockets.begin(), pockets.begin() + 1, pockets.end());
    const int n = static_cast<int>(std::min(pockets.size(), _labels.size()));
    if (n == 0) {
        AppearLine(std::move(callback));
        return;
    }
    auto done = AfterAll(n, [this, callback = std::move(callback)] { AppearLine(callback); });
    for (int i = 0; i < n; ++i) {
        PEPocket* pocket = pockets[static_cast<std::size_t>(i)].Get();
        // The line is hidden during the flight; AppearLine shows it once the last label has
        // landed.
        if (pocket && pocket->show()) pocket->SetShow(false);
        PEPocketLabel* label = Label(i);
        if (!label || !pocket) {
            done();
            continue;
        }
        Engine::Transform* t = label->transform();
        Engine::Tween::To(t, [t] { return t->position(); }, [t](Engine::Vector3 v) { t->SetPosition(v); },
                          pocket->transform()->position(), LABEL_FLIGHT)
            .SetEase(Engine::Ease::InOutCubic)
            .OnComplete(done);
    }
}

void PEPocketLabels::Gira(std::function<void()> callback) {
    StartRoutine(GiraRoutine(std::move(callback)));
}

// Turns the pockets three times while the clock is stopped and the pieces are hidden. The steps
// add up to 1.3 + 1.3 + 1.0 = 3.6 seconds, which covers the 3.3 seconds of the ball picture's fade
// and three quarter turns.
Engine::Routine PEPocketLabels::GiraRoutine(std::function<void()> callback) {
    // On real time: the sequence runs through a pause.
    bola8Running = true;
    if (gamePlay) {
        gamePlay->OcultaBolas();
        gamePlay->tiempoParado = true;
    }
    if (Engine::SpriteRenderer* ball = Bola8.Get()) {
        // Completed before the rotation and alpha are reset, since the old sequence writes to the
        // same picture.
        sequenceRotateBall.Complete();
        Engine::Transform* t = ball->transform();
        t->SetRotation(Engine::Quaternion::Identity());
        ball->color.a = 0;
        ball->gameObject()->SetActive(true);
        sequenceRotateBall = Engine::Tween::NewSequence();
        sequenceRotateBall.SetTarget(ball).SetUpdate(true);
        sequenceRotateBall
            .Append(Engine::Tween::To(ball, [ball] { return ball->color.a; }, [ball](float a) { ball->color.a = a; },
                                      1.0f, BOLA8_FADE))
            .Append(Engine::Tween::Rotate(t, {0, 0, -90}, BOLA8_TURN))
            .Append(Engine::Tween::Rotate(t, {0, 0, -180}, BOLA8_TURN))
            .Append(Engine::Tween::Rotate(t, {0, 0, -270}, BOLA8_TURN));
    }
    Effect("applause");
    // One turn takes 1.0 second of flight and 0.2 of line delay, which fits in the 1.3 second step
    // before the next begins.
    Next(nullptr);
    co_await Engine::WaitRealSeconds(BOLA8_STEP);
    Next(nullptr);
    co_await Engine::WaitRealSeconds(BOLA8_STEP);
    // Only the last turn carries the callback, so the caller hears once, after all three.
    Next(std::move(callback));
    co_await Engine::WaitRealSeconds(BOLA8_LAST);
    if (Bola8) Bola8->gameObject()->SetActive(false);
    if (gamePlay) gamePlay->MuestraBolas();
    bola8Running = false;
    if (gamePlay) gamePlay->tiempoParado = false;
}

void PEPocketLabels::SacaTricky(const PEPocket* pocket) {
    if (PEPocketLabel* label = Label(IndexOf(pocket))) {
        sequenceShowTricky.Complete();
        // The badge takes the value's place for a while.
        sequenceShowTricky = Engine::Tween::NewSequence();
        // The steps last 0.3 + 0.5 + 2.0 + 0.3 = 3.1 seconds, the same as the points sequence, so
        // when both start together on one label the value leaves and returns in step.
        sequenceShowTricky.SetTarget(label)
            .Append(FadeTo(label, &PEPocketLabel::textAlpha, 0, 0.3f))
            .Append(FadeTo(label, &PEPocketLabel::badgeAlpha, 1, 0.5f))
            .Append(FadeTo(label, &PEPocketLabel::badgeAlpha, 0, 2.0f))
            .Append(FadeTo(label, &PEPocketLabel::textAlpha, 1, 0.3f));
    }
    Effect("trick");
}

void PEPocketLabels::LanzaPuntos(int64_t puntos, const PEPocket* pocket) {
    if (puntos > 99) {
        ExplosionFinal();
        Effect("bonus");
    }
    PEPocketLabel* label = Label(IndexOf(pocket));
    if (!label) {
        // With no label to fly from, the score starts counting at once instead of being left
        // behind.
        EmpiezaSuma();
        return;
    }
    // The old sequence may belong to this same label, so it is finished before the fields below
    // are set for the new flight.
    sequenceThrowPoints.Complete();
    label->pointsText = std::to_string(puntos);
    label->pointsPosition = label->transform()->position() - Engine::Vector3(0, POINTS_DROP, 0);
    label->pointsScale = 1;
    label->pointsAlpha = 0;
    ++label->bursts;
    // The points fly to the score, which then counts up to them.
    sequenceThrowPoints = Engine::Tween::NewSequence();
    // The score starts counting 0.3 + 0.5 + 1.0 = 1.8 seconds in, when the points arrive;
    // shrinking to half size is joined to the flight and adds no time.
    sequenceThrowPoints.SetTarget(label)
        .Append(FadeTo(label, &PEPocketLabel::textAlpha, 0, 0.3f))
        .Append(FadeTo(label, &PEPocketLabel::pointsAlpha, 1, 0.5f))
        .Append(Engine::Tween::To(label, [label] { return label->pointsPosition; },
                                  [label](Engine::Vector3 v) { label->pointsPosition = v; }, scoreTarget, 1.0f))
        .Join(Engine::Tween::To(label, [label] { return label->pointsScale; },
                                [label](float v) { label->pointsScale = v; }, 0.5f, 1.0f))
        .AppendCallback([this] { EmpiezaSuma(); })
        .Append(FadeTo(label, &PEPocketLabel::pointsAlpha, 0, 1.0f))
        .Append(FadeTo(label, &PEPocketLabel::textAlpha, 1, 0.3f));
}

void PEPocketLabels::ExplosionFinal() {
    for (const auto& label : _labels)
        if (label) ++label->bursts;
}

void PEPocketLabels::EmpiezaSuma() {
    if (hud) hud->EmpiezaSuma();
}

}  // namespace Pool
