#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/UI/Animations/MultipleAnimation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// One flying item of a burst: it flies the asset's legs one after the other, scattered around each
// leg's target and landing exactly on the final position, then plays the landing sound and
// destroys itself, telling its owner once.
class AnimItemTweening : public Engine::Behaviour {
public:
    static constexpr const char* ANIM_MOVE = "anim item move";
    static constexpr const char* ANIM_RESIZE = "anim item resize";
    static constexpr const char* ANIM_FADE = "anim item fade";
    static constexpr const char* ANIM_ROTATE = "anim item rotate";

    // Set with the template.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;

    void Start() override;
    void OnDestroy() override;

    void SetAnimation(std::shared_ptr<const MultipleAnimation> anims) { _anims = std::move(anims); }
    void SetOnDestroyAction(std::function<void()> action) { _onDestroyAction = std::move(action); }
    // The item becomes a styled amount instead of a picture.
    void SetText(float amount, const std::string& currency);
    // Kills the leg's four animations.
    void StopAnimate();
    // Runs the current leg again.
    void LaunchNextAnimation();

    int CurrentAnim() const { return _currentAnim; }
    bool IsText() const { return _isText; }
    bool AnimationActive() const { return _animationActive; }
    // The item's instance id followed by one of the constants.
    std::string AnimationId(const char* kind) const;

private:
    void EndOfLeg();

    std::shared_ptr<const MultipleAnimation> _anims;
    int _currentAnim = 0;
    std::function<void()> _onDestroyAction;
    bool _isText = false;
    bool _animationActive = true;
};

}  // namespace VEDErire
