#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace VEDErire {

class DailyRewardPopUpItem;

// The balance-bar panel a claimed award flies to: "F" practice money, "ST" stars, any other type
// real money. None while the bar is missing.
Engine::Button* BalancePanelFor(const std::string& type);

// The claim effect on the daily rewards popup's gradient panel: the reward's caption grows in, then
// eight copies of the prize picture burst out and fly to the balance bar.
class DailyRewardNewAnimations : public Engine::Behaviour {
public:
    static constexpr int COPIES = 8;

    void Animate(const std::string& reward, const Engine::Sprite* image, const std::string& type);
    void OnDisable() override;

    // The caption's outline colour (the outline effect of the caption), set from the award type.
    Engine::Color OutlineColor() const { return m_outlineColor; }
    int CopiesMade() const { return m_copies; }

    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Image> _imageExample;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::Image> _backgroundFade;
    Engine::RoutineHandle _animRoutine;

private:
    Engine::Routine CaptionAndBurst(std::string reward, Engine::Sprite image, std::string type);
    void Fly(Engine::GameObject* copy, const std::string& type);

    Engine::Color m_outlineColor = {0, 0, 0, 1};
    int m_copies = 0;
};

// The normal item effect: the prize grows to the screen's centre and bursts into ten spinning copies
// that fly to the panel of the award's currency.
class DailyRewardNormalAnim : public Engine::Behaviour {
public:
    static constexpr int COPIES = 10;

    void Animate(DailyRewardPopUpItem* item);
    Engine::Routine Animation(DailyRewardPopUpItem* item);
    void OnDisable() override;

    Engine::RoutineHandle _animRoutine;
};

// The special item effect (day 1): the prize grows larger and flies itself to the real-money panel.
class DailyRewardSpecialAnim : public Engine::Behaviour {
public:
    void Animate(DailyRewardPopUpItem* item);
    Engine::Routine Animation(DailyRewardPopUpItem* item);
    void OnDisable() override;

    Engine::RoutineHandle _animRoutine;
};

}  // namespace VEDErire
