/*
 * Runs the short life of a floating score, from hidden to shown, growing and fading, to switched
 * off. Enabling the object resets its look and starts a tween sequence, whose last step
 * deactivates the object again. Initialize only fills in the number and the outline colour, so it
 * neither starts nor restarts the animation.
 */
#include "Games/Bubble/Grid/ScoreView.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/WorldText.h"

namespace Bubble {

namespace {

// Reads the whole colour and writes it back with a new alpha, so the tint chosen elsewhere
// survives. A missing text is skipped.
void SetAlpha(Engine::Text* text, float alpha) {
    if (!text) return;
    Engine::Color c = text->color();
    c.a = alpha;
    text->SetColor(c);
}

}  // namespace

void ScoreView::Initialize(int score) {
    const std::string value = std::to_string(score);
    if (scoreText) scoreText->SetText(value);
    if (scoreTextBorder) {
        scoreTextBorder->SetText(value);
        // Scores are whole numbers, so 0 and -5 turn the outline red and 1 is the first value to
        // give yellow.
        Engine::Color outline = score < 1 ? redColor : yellowColor;
        // The outline keeps the alpha it has now; taking the one in the palette colour would show
        // it before the opening wait is over.
        outline.a = scoreTextBorder->color().a;
        scoreTextBorder->SetColor(outline);
    }
}

void ScoreView::OnEnable() {
    Kits::WorldText::SeeThroughWorldCamera(_canvas.Get());
    // The last run leaves the object enlarged and the number faded out, so both are reset before
    // the sequence starts anew.
    SetTextsAlpha(0);
    transform()->SetLocalScale({1, 1, 1});
    AnimateScore();
}

void ScoreView::OnDisable() {
    // The steps capture this and the number's raw pointer, so the sequence must not go on once the
    // view is disabled.
    _animation.Kill();
}

void ScoreView::SetTextsAlpha(float alpha) {
    SetAlpha(scoreText.Get(), alpha);
    SetAlpha(scoreTextBorder.Get(), alpha);
}

void ScoreView::AnimateScore() {
    // Stops a sequence still under way, so that a second call does not leave two of them driving
    // the same scale and alpha.
    _animation.Kill();
    _animation = Engine::Tween::NewSequence();
    _animation.AppendInterval(WAIT_BEFORE_SHOW);
    _animation.AppendCallback([this] { SetTextsAlpha(1); });
    _animation.Append(Engine::Tween::Scale(transform(), END_SCALE, fadeDuration));
    // Join runs the fade alongside the scaling, not after it. With the default times the score
    // appears at 0.2, grows to 1.5 and fades until 0.6, and is switched off at 0.9.
    if (Engine::Text* number = scoreText.Get())
        _animation.Join(Engine::Tween::Fade(
            number, [number] { return number->color(); }, [number](Engine::Color c) { number->SetColor(c); }, 0,
            fadeDuration));
    _animation.AppendInterval(WAIT_BEFORE_HIDE);
    _animation.AppendCallback([this] { gameObject()->SetActive(false); });
}

Engine::Template ScoreView::PlaceholderTemplate() {
    return Engine::Template("ScoreView", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<ScoreView>();
        const Engine::Vector2 size{1.2f, 0.5f};
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Canvas", root.transform(), size);
        canvas->SetSortingOrder(20);
        view->_canvas = canvas;
        // The outline: a bolder copy under the number.
        view->scoreTextBorder = Kits::WorldText::MakeText("Outline", canvas->transform(), size, 0.36f, view->yellowColor);
        view->scoreTextBorder->SetFontStyle(Engine::FontStyle::Bold);
        view->scoreText = Kits::WorldText::MakeText("Score", canvas->transform(), size, 0.3f, Engine::Color::White());
    });
}

}  // namespace Bubble
