/*
 * Spins random avatars until an opponent's picture arrives, then freezes the strip on a slot that
 * already holds it. SetFinalPlayer only fills a slot and marks it in stopPoint; the stop itself
 * happens when the looping clip's StopAt event reaches that slot. Once stopPoint has left -1,
 * RefreshImages does nothing, so a random avatar cannot overwrite the chosen picture.
 */
#include "Code/Lobby/Matching/MatchingCarousel.h"

#include <cmath>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void MatchingCarousel::Awake() {
    Engine::AnimationEvents::Register(
        this, STOP_AT_EVENT, [this](const Engine::AnimationEvent& event) { StopAt(event.intParameter); });
    Engine::AnimationEvents::Register(this, END_ANIMATION_EVENT,
                                      std::function<void()>([this] { EndAnimation(); }));
    Engine::AnimationEvents::Register(this, REFRESH_EVENT,
                                      std::function<void()>([this] { RefreshImages(); }));
}

void MatchingCarousel::Start() {
    if (!animator) animator = GetComponent<Engine::Animator>();
    RefreshImages();
}

void MatchingCarousel::OnDestroy() {
    Engine::AnimationEvents::UnregisterAll(this);
}

void MatchingCarousel::RefreshImages() {
    if (stopPoint != -1 || images.empty()) return;
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    ImageService* service = data ? data->GetImageService() : nullptr;
    Engine::Image* first = images.front().Get();
    Engine::Image* last = images.back().Get();
    // The last slot's picture is copied before the loop gives that slot a new one, so the picture
    // at the end of one turn can open the next.
    if (first && last && last->sprite()) first->SetSprite(last->sprite());
    for (std::size_t i = 1; i < images.size(); ++i)
        if (Engine::Image* slot = images[i].Get(); slot && service) service->SetRandomAvatar(slot);
}

void MatchingCarousel::SetFinalPlayer(const Engine::Sprite& sprite) {
    Engine::Animator* spinning = animator.Get();
    if (!spinning || images.size() < 4) return;
    finalPlayer = sprite;
    float whole = 0;
    // Only the fraction of the turn counts: a normalizedTime of 3.8 gives 0.8, so slot 1 is filled
    // for the next turn; 0.6 picks slot 3 and 0.2 picks slot 2.
    const float x = std::modf(spinning->GetCurrentAnimatorStateInfo(0).normalizedTime, &whole);
    auto put = [this, &sprite](std::size_t slot) {
        if (Engine::Image* image = images[slot].Get()) image->SetSprite(sprite);
    };
    if (x > 0.75f) {
        put(1);
        stopPoint = 1;
    } else if (x > 0.5f) {
        put(3);
        put(0);
        stopPoint = 3;
    } else {
        put(2);
        stopPoint = 2;
    }
}

void MatchingCarousel::StopAt(int i) {
    if (i != stopPoint) return;
    // Disabling the animator holds the strip where it is, and Stopped reads that same flag.
    if (Engine::Animator* spinning = animator.Get()) spinning->SetEnabled(false);
}

void MatchingCarousel::EndAnimation() {
    if (images.empty()) return;
    if (Engine::Image* last = images.back().Get()) last->SetSprite(finalPlayer);
}

bool MatchingCarousel::Stopped() const {
    const Engine::Animator* spinning = animator.Get();
    return stopPoint != -1 && spinning && !spinning->enabled();
}

}  // namespace VEDErire
