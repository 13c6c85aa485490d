/*
 * Keeps the match score and draws the score, the strip of potted balls and the cue-ball
 * announcements. SetScore changes the true total at once, while the label shows a second number
 * that SumaProgresiva raises towards it after EmpiezaSuma is called. CargaBola and AnunciaBola are
 * driven from outside and animate the graphics with tweens, using a graphic's alpha as its shown
 * or hidden state.
 */
#include "Games/Pool/PEGameHud.h"

#include <cmath>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGameMenu.h"
#include "Games/Pool/Settings/PEGameSettings.h"

namespace Pool {
namespace {

void FadeTo(Engine::Graphic* g, float alpha, float seconds) {
    if (!g) return;
    Engine::Tween::To(
        g, [g] { return g->color().a; },
        [g](float a) {
            Engine::Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        alpha, seconds);
}

// Sets the alpha at once, where FadeTo takes time; both keep the graphic's colour.
void Shown(Engine::Graphic* g, bool shown) {
    if (!g) return;
    Engine::Color c = g->color();
    c.a = shown ? 1.0f : 0.0f;
    g->SetColor(c);
}

}  // namespace

void PEGameHud::SetScore(int64_t score) {
    m_score = score;
    // Written only on a difference, so setting an unchanged score leaves the settings untouched.
    if (PEGameSettings* settings = PEGameSettings::instance(); settings && settings->currentScore != score)
        settings->currentScore = score;
}

void PEGameHud::Awake() {
    Restart();
}

void PEGameHud::OnEnable() {
    if (scoreTitle)
        scoreTitle->SetText(Kits::GameLocalizationManager::Instance()->GetLocalizedValue("#SCORE"));
}

void PEGameHud::LateUpdate() {
    if (scoreLabel) scoreLabel->SetText(std::to_string(m_shown));
}

void PEGameHud::Restart() {
    // A count left running would go on raising m_shown after the reset.
    if (m_counting) StopRoutine(m_counting);
    SetScore(0);
    m_shown = 0;
    if (highScoreLabel)
        if (const PEGameSettings* settings = PEGameSettings::instance())
            highScoreLabel->SetText(std::to_string(settings->highscore()));
}

void PEGameHud::EmpiezaSuma() {
    // A running count needs no second start, as it picks up a higher total by itself.
    if (m_counting || !isActiveAndEnabled()) return;
    m_counting = StartRoutine(SumaProgresiva());
}

Engine::Routine PEGameHud::SumaProgresiva() {
    // The total is read again at each step, so points added meanwhile extend the same count. One
    // point per 0.01 seconds makes 50 points last at least half a second.
    while (m_shown < m_score) {
        ++m_shown;
        co_await Engine::WaitSeconds(0.01f);
    }
}

void PEGameHud::OnMenu() {
    if (PEGameManager::InTutorial()) return;
    if (menu) menu->Appear(0.5f);
    Kits::MatchPlatform::PauseRecording(false);
}

void PEGameHud::CargaBola(int number) {
    // Ball numbers start at 1, so ball 3 takes imagenBolas[2]; a number outside the list is
    // ignored.
    if (number < 1 || number > static_cast<int>(imagenBolas.size())) return;
    for (const auto& slot : bolas) {
        Engine::Image* image = slot.Get();
        // The first slot with an alpha of exactly 0 is taken; with a full strip the ball is not
        // drawn.
        if (!image || image->color().a != 0) continue;
        Engine::Transform* t = image->transform();
        // The slot's own place is saved before the picture jumps to bolaInicio, because the flight
        // has to end there.
        const Engine::Vector3 home = t->localPosition();
        Engine::Color c = imagenBolas[static_cast<std::size_t>(number - 1)];
        // The colour is stored transparent so that the fade has something to raise.
        c.a = 0;
        image->SetColor(c);
        t->SetLocalPosition(bolaInicio);
        FadeTo(image, 1, SLOT_FADE);
        Engine::Tween::To(
            t, [t] { return t->localPosition(); }, [t](Engine::Vector3 p) { t->SetLocalPosition(p); }, home,
            SLOT_FLIGHT);
        // The angle is kept in its own shared number because a rotation cannot tell -364.9 degrees
        // from -4.9. The picture makes one full turn and comes to rest tilted by 4.9 degrees.
        auto turn = std::make_shared<float>(0.0f);
        Engine::Tween::To(
            t, [turn] { return *turn; },
            [t, turn](float z) {
                *turn = z;
                t->SetLocalRotation(Engine::Quaternion::Euler(0, 0, z));
            },
            -364.9f, SLOT_FLIGHT);
        return;
    }
}

void PEGameHud::AnunciaBola(int vidas) {
    switch (vidas) {
        case 0:
            FadeTo(rayada1.Get(), 0, 1);
            FadeTo(verde1.Get(), 0, 1);
            FadeTo(tachada1.Get(), 1, 1);
            Shown(rayada2.Get(), true);
            break;
        // With one spare left, the first cue ball is crossed out and the first spare gets its
        // stripes; case 0 does the same one ball further on.
        case 1:
            FadeTo(rayadaInicial.Get(), 0, 1);
            FadeTo(verdeInicial.Get(), 0, 1);
            FadeTo(tachadaInicial.Get(), 1, 1);
            Shown(rayada1.Get(), true);
            break;
        case 2:
            Shown(rayada1.Get(), true);
            break;
        case 3:
            if (ballAnuncios) ballAnuncios->SetText("");
            break;
        // Reached with -1, when no spare is left to bring on.
        default:
            Shown(rayada2.Get(), false);
            if (tachada2) tachada2->SetColor(Engine::Color::White());
            if (verde2) verde2->SetColor(Engine::Color::White());
            if (ballAnuncios) ballAnuncios->SetText("");
            break;
    }
    Engine::Text* text = ballAnuncios.Get();
    if (!text) return;
    // Drops in from a quarter of the screen above its place.
    Engine::Transform* t = text->transform();
    // Read before the text is moved, as the drop ends here.
    const Engine::Vector3 home = t->localPosition();
    // The start is a fixed local position, not an offset from home: x is 0 and a screen 1080 high
    // gives y = 270.
    t->SetLocalPosition({0, std::floor(static_cast<float>(Engine::Screen::height()) / 4), home.z});
    Engine::Color c = text->color();
    c.a = 0;
    text->SetColor(c);
    Engine::Tween::DelayedCall(
        0.01f, [text] { FadeTo(text, 1, 0.3f); }, false)
        .SetTarget(text);
    Engine::Tween::To(
        t, [t] { return t->localPosition(); }, [t](Engine::Vector3 p) { t->SetLocalPosition(p); }, home, 1);
}

}  // namespace Pool
