/*
 * Plays the pictures and captions that follow a daily reward claim. Each effect's Animate stops
 * its running routine and starts a new one, and OnDisable stops it with the object. The routines
 * move things frame by frame or hand them to tweens, and find their end point through
 * BalancePanelFor, which picks the balance-bar panel for the award type. One effect bursts copies
 * out of a caption, one swaps the prize picture for spinning copies, and one flies the picture
 * itself.
 */
#include "Code/Offers/DailyRewardClaimEffects.h"

#include <cmath>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The size is made a float before it is halved, so odd sizes keep their half pixel: a width of
// 1081 gives 540.5.
Engine::Vector3 ScreenCentre() {
    return {static_cast<float>(Engine::Screen::width()) / 2, static_cast<float>(Engine::Screen::height()) / 2,
            0};
}

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// While the bar is missing, the fallback gives the flight a valid end point instead of a null
// panel.
Engine::Vector3 TargetOf(const std::string& type, Engine::Vector3 fallback) {
    Engine::Button* panel = BalancePanelFor(type);
    return panel ? panel->transform()->position() : fallback;
}

// Changes only the alpha and keeps the picture's tint; a null image is ignored.
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

Engine::Button* BalancePanelFor(const std::string& type) {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr;
    if (!bar) return nullptr;
    if (type == "F") return bar->GetFakePanel();
    if (type == "ST") return bar->GetStarsPanel();
    // Types without a panel of their own, such as the bundle type "list", end here too.
    return bar->GetRealPanel();
}

// ---------------------------------------------------------------- caption and burst

void DailyRewardNewAnimations::Animate(const std::string& reward, const Engine::Sprite* image,
                                       const std::string& type) {
    // Drawn last among its siblings, the effect covers the rest of the popup.
    transform()->SetAsLastSibling();
    // A second claim effect replaces the first: without the stop, two routines would drive the
    // same caption and both count into m_copies.
    StopRoutine(_animRoutine);
    m_copies = 0;
    // A null picture becomes an empty sprite. The sprite is handed over by value because the
    // routine uses it after its first wait, when the caller's pointer may no longer hold.
    _animRoutine = StartRoutine(CaptionAndBurst(reward, image ? *image : Engine::Sprite{}, type));
}

void DailyRewardNewAnimations::OnDisable() {
    StopRoutine(_animRoutine);
    // Hidden here so that the old caption does not show when the panel is switched on again.
    if (Engine::Text* caption = _rewardText.Get()) caption->gameObject()->SetActive(false);
}

// The texts are taken by value: a coroutine keeps its parameters across waits, while references
// could dangle once Animate has returned.
Engine::Routine DailyRewardNewAnimations::CaptionAndBurst(std::string reward, Engine::Sprite image,
                                                          std::string type) {
    Engine::Text* caption = _rewardText.Get();
    if (caption) {
        caption->transform()->SetLocalScale({0, 0, 0});
        // Grows from nothing to full size in one second, the same time the routine waits below, so
        // the burst begins when the caption is fully grown.
        Engine::Tween::Scale(caption->transform(), 1.f, 1.f).SetTarget(caption);
    }
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    AppCommonConfig* config = ui ? ui->AppCommonConfig() : nullptr;
    // "F" maps to blue, "ST" to pink, "R" and "B" to green. Null means no play colour; a bundle
    // then gets a white outline and keeps its caption colour, as its text carries colour tags, and
    // other types keep the last outline.
    const char* playColor = type == "F"                    ? "blue"
                            : type == "ST"                 ? "pink"
                            : (type == "R" || type == "B") ? "green"
                                                           : nullptr;
    if (playColor) {
        if (config) m_outlineColor = config->GetTextColor(playColor);
        if (caption) caption->SetColor(Engine::Color::White());
    } else if (type == "list") {
        m_outlineColor = Engine::Color::White();
    }
    // The example picture only lends its size to the copies, so it is made transparent.
    if (Engine::Image* example = _imageExample.Get()) SetAlpha(example, 0);
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->gameObject()->SetActive(true);
    if (caption) {
        caption->gameObject()->SetActive(true);
        caption->SetText(reward);
    }
    co_await Engine::WaitSeconds(1);
    // One copy every 0.1 s: the eighth leaves 0.7 s after the first, while earlier ones are still
    // flying.
    for (int i = 0; i < COPIES; ++i) {
        Engine::Image* example = _imageExample.Get();
        Engine::Vector2 size = {120, 120};
        if (auto* rect = example ? dynamic_cast<Engine::RectTransform*>(example->transform()) : nullptr)
            size = rect->sizeDelta();
        Engine::Image* copy = WidgetBuild::Picture("Copy" + std::to_string(i), transform(), size);
        if (caption) copy->transform()->SetPosition(caption->transform()->position());
        copy->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 0));
        // Each new copy is added on top, so the caption is raised again to stay readable.
        if (caption) caption->transform()->SetAsLastSibling();
        copy->SetSprite(image);
        copy->SetColor(Engine::Color::White());
        // Copies must not catch taps meant for the controls they fly over.
        copy->SetRaycastTarget(false);
        ++m_copies;
        Fly(copy->gameObject(), type);
        co_await Engine::WaitSeconds(0.1f);
    }
}

// Sends one copy up to a random point, then on to the balance bar. It returns at once; the tweens
// and delayed calls do the rest.
void DailyRewardNewAnimations::Fly(Engine::GameObject* copy, const std::string& type) {
    Engine::Transform* t = copy->transform();
    const float height = static_cast<float>(Engine::Screen::height());
    const float width = static_cast<float>(Engine::Screen::width());
    const Engine::Vector3 origin = transform()->position();
    // On a 1080 by 1920 screen the point lies up to 440 to either side of the panel's origin and
    // 192 to 384 above it.
    const Engine::Vector3 point = {origin.x + Engine::Random::Range(-(width - 200) / 2, (width - 200) / 2),
                                   origin.y + Engine::Random::Range(height / 10, height / 5), origin.z};
    Engine::Tween::Scale(t, 2.5f, 2).SetTarget(copy);
    Engine::Tween::Move(t, point, 2).SetTarget(copy);
    // The delayed calls may fire after the copy has been destroyed, so they hold a Ref and check
    // it rather than keep a raw pointer.
    Engine::Ref<Engine::GameObject> held(copy);
    Engine::Tween::DelayedCall(
        1.5f,
        [held, point, type] {
            Engine::GameObject* go = held.Get();
            if (!go) return;
            Engine::Tween::Move(go->transform(), {point.x, point.y - 50, point.z}, 2)
                .SetEase(Engine::Ease::InOutBack)
                .SetTarget(go);
            Engine::Tween::Move(go->transform(), TargetOf(type, point), 1)
                .SetEase(Engine::Ease::InBack)
                .SetTarget(go);
            // Starts 0.75 s into the one-second flight and shrinks for 0.25 s, so the copy reaches
            // its small size just as it arrives.
            Engine::Tween::DelayedCall(
                0.75f,
                [held] {
                    if (Engine::GameObject* later = held.Get())
                        Engine::Tween::Scale(later->transform(), 0.75f, 0.25f).SetTarget(later);
                },
                false)
                .SetTarget(go);
        },
        false)
        .SetTarget(copy);
}

// ---------------------------------------------------------------- item effects

void DailyRewardNormalAnim::Animate(DailyRewardPopUpItem* item) {
    StopRoutine(_animRoutine);
    _animRoutine = StartRoutine(Animation(item));
}

void DailyRewardNormalAnim::OnDisable() {
    StopRoutine(_animRoutine);
}

Engine::Routine DailyRewardNormalAnim::Animation(DailyRewardPopUpItem* item) {
    Engine::Image* image = item ? item->PrizeImageUnlocked() : nullptr;
    if (!image) co_return;
    const std::string type = item->GetAwardType();
    // The item's own animator is switched off so that it does not work against the position and
    // scale set here.
    if (Engine::Animator* own = item->GetComponent<Engine::Animator>()) own->SetEnabled(false);
    // Placed 150 below the picture and made its child, so the text moves and grows with it and
    // goes away when it is destroyed.
    if (Engine::Text* text = item->PrizeTextUnlocked()) {
        text->transform()->SetPosition(image->transform()->position() - Engine::Vector3{0, 150, 0});
        text->transform()->SetParent(image->transform());
        text->transform()->SetAsLastSibling();
    }
    image->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 0));
    const Engine::Vector3 start = image->transform()->position();
    const Engine::Vector3 centre = ScreenCentre();
    // Half a second from the item to the centre: at t = 0.25, f is 0.5 and the scale 1.75. The cap
    // makes the last step land exactly on the centre at scale 2.5.
    for (float t = 0; t < 0.5f;) {
        t = std::min(0.5f, t + Engine::Time::deltaTime());
        const float f = t / 0.5f;
        image->transform()->SetLocalScale({1 + 1.5f * f, 1 + 1.5f * f, 1});
        image->transform()->SetPosition(Lerp(start, centre, f));
        if (t >= 0.5f) break;
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(1);
    // Sampled once as the unit of the stagger below, so a change in frame rate during the flight
    // does not make the copies jump.
    const float frame = Engine::Time::deltaTime();
    std::vector<Engine::Ref<Engine::Image>> copies;
    std::vector<int> spins;
    Engine::Transform* parent = image->transform()->parent();
    const Engine::Vector3 from = image->transform()->position();
    for (int i = 0; i < COPIES; ++i) {
        Engine::Image* copy = WidgetBuild::Picture("PrizeCopy" + std::to_string(i), parent, {120, 120});
        copy->transform()->SetPosition(from);
        // Starts at the scale where the picture stopped, so the swap from picture to copies does
        // not show.
        copy->transform()->SetLocalScale({2.5f, 2.5f, 1});
        if (image->sprite()) copy->SetSprite(*image->sprite());
        copies.push_back(copy);
        spins.push_back(Engine::Random::Range(0, 500));
    }
    // Destroyed only after its sprite, parent and position have been taken for the copies.
    Engine::Destroy(image->gameObject());
    const Engine::Vector3 target = TargetOf(type, from);
    for (float t = 0; t <= 1;) {
        t = std::min(1.f, t + Engine::Time::deltaTime());
        for (int i = 0; i < COPIES; ++i) {
            Engine::Image* copy = copies[static_cast<std::size_t>(i)].Get();
            if (!copy) continue;
            // Each copy trails the one before by three sampled frames. With a frame of 0.02 s,
            // copy 5 starts after 0.3 s and has covered 0.7 of the way when the fade ends.
            const float delayed = t - 3.f * static_cast<float>(i) * frame;
            if (delayed > 0) copy->transform()->SetPosition(Lerp(from, target, std::min(1.f, delayed)));
            SetAlpha(copy, 1 - t);
            // The random number is the total turn in degrees: 450 ends at 90 after the wrap at
            // 360.
            copy->transform()->SetRotation(Engine::Quaternion::Euler(
                0, 0, std::fmod(static_cast<float>(spins[static_cast<std::size_t>(i)]) * t, 360.f)));
            const float scale = 2.5f - 1.5f * t;
            copy->transform()->SetLocalScale({scale, scale, 1});
        }
        // The loop ends here, since t is capped at 1 and the loop condition stays true.
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
}

void DailyRewardSpecialAnim::Animate(DailyRewardPopUpItem* item) {
    StopRoutine(_animRoutine);
    _animRoutine = StartRoutine(Animation(item));
}

void DailyRewardSpecialAnim::OnDisable() {
    StopRoutine(_animRoutine);
}

// Works like the normal effect up to the centre, but takes 0.75 s, grows to 3.5 and makes no
// copies. The item itself is read only before the first wait.
Engine::Routine DailyRewardSpecialAnim::Animation(DailyRewardPopUpItem* item) {
    Engine::Image* image = item ? item->PrizeImageUnlocked() : nullptr;
    if (!image) co_return;
    if (Engine::Animator* own = item->GetComponent<Engine::Animator>()) own->SetEnabled(false);
    if (Engine::Text* text = item->PrizeTextUnlocked()) text->transform()->SetParent(image->transform());
    image->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 0));
    const Engine::Vector3 start = image->transform()->position();
    const Engine::Vector3 centre = ScreenCentre();
    for (float t = 0; t < 0.75f;) {
        t = std::min(0.75f, t + Engine::Time::deltaTime());
        const float f = t / 0.75f;
        image->transform()->SetLocalScale({1 + 2.5f * f, 1 + 2.5f * f, 1});
        image->transform()->SetPosition(Lerp(start, centre, f));
        if (t >= 0.75f) break;
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(1);
    // Whatever the award, the special effect ends on the real-money panel.
    const Engine::Vector3 target = TargetOf("R", centre);
    // One second from the centre to the panel while the scale falls from 3.5 to 1 and the picture
    // fades out: at t = 0.5 it is 2.25 large and half transparent.
    for (float t = 0; t <= 1;) {
        t = std::min(1.f, t + Engine::Time::deltaTime());
        image->transform()->SetPosition(Lerp(centre, target, t));
        const float scale = 3.5f - 2.5f * t;
        image->transform()->SetLocalScale({scale, scale, 1});
        SetAlpha(image, 1 - t);
        if (t >= 1) break;
        co_await Engine::NextFrame{};
    }
}

}  // namespace VEDErire
