#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RuntimeAnimatorController;
class Text;
}  // namespace Engine

namespace VEDErire {

class RouletteLights;
class RouletteReward;

// The prize wheel's rotation and slots. The caller always knows the winning slot: a spin turns
// 2 to 5 extra full turns, accelerating over the first half of the distance and decelerating over
// the second, and stops exactly on that slot, so the after-stop action runs once per spin.
class RouletteWheel : public Engine::Behaviour {
public:
    static constexpr int MIN_EXTRA_TURNS = 2;
    // Excluded: the draw is an integer in [2, 6).
    static constexpr int MAX_EXTRA_TURNS = 6;
    static constexpr float MIN_SPEED = 10;
    static constexpr float WIN_SECONDS = 3;

    void Awake() override;
    void Update() override;

    // Ignored while a spin or its win animation runs.
    void SpinTo(int choice);
    float getChoiceDegrees(int choice) const { return -_slotSize * static_cast<float>(choice - 1); }
    void SetWheelPrizes(const std::vector<Engine::Sprite>& images,
                        const std::vector<std::string>& quantities);
    void SetWheelQuantities(const std::vector<std::string>& quantities);
    void InitPrizeData();
    void SetAfterStopAction(std::function<void()> action) { _afterStop = std::move(action); }
    void SetAfterJackpotAction(std::function<void()> action) { _afterJackpot = std::move(action); }
    void ShowWheelPrize(Engine::GameObject* prize);
    Engine::Routine JackpotAnimation(float seconds);
    // The slots' pictures and amounts go round with the wheel but stay level.
    void KeepUpright() {
        m_keepUpright = true;
        ApplyRotation();
    }

    bool Turning() const { return m_updateEnabled; }
    bool Running() const { return _running; }
    float CurrentPos() const { return _currentPos; }
    float RotateTo() const { return _rotateTo; }
    float CurrentSpeed() const { return _currentSpeed; }
    int CurrentChoice() const { return _currentChoice; }

    std::vector<Engine::Ref<Engine::Image>> wheelPrizes;
    std::vector<Engine::Ref<Engine::Text>> wheelQuantities;
    std::vector<Engine::Ref<Engine::Text>> wheelQuantitiesTMP;
    std::vector<Engine::Ref<RouletteLights>> wheelLights;
    Engine::Ref<RouletteLights> needleLights;
    Engine::Ref<RouletteReward> rouletteReward;

    // The wheel's default settings; a scene may give others.
    float _slotSize = 45;
    float _slots = 8;
    float _changeSpeed = 150;

private:
    void ApplyRotation();
    template <typename F>
    void EachStrip(F&& f);

    int _currentChoice = 1;
    float _currentSpeed = 0;
    float _currentPos = 0;
    float _rotateTo = 0;
    float _midlePoint = 1;
    std::function<void()> _afterJackpot;
    std::function<void()> _afterStop;
    bool _running = false;
    float _initialSize = 0;
    float _initialPosY = 0;
    bool _dataPrizedInitialized = false;
    bool _initializeImages = false;
    bool m_updateEnabled = false;
    bool m_keepUpright = false;
};

// One strip of bulbs, each an animator with the parameter "intensity" and the triggers "switch"
// and "forceon", its states tagged "off" and "on". A strip always runs one pattern; a change
// hands over at the running pattern's next check point, at the bulb it has reached.
class RouletteLights : public Engine::Behaviour {
public:
    enum class Pattern { Regular, Spin, PingPong };

    static constexpr float SPIN_HOLD = 0.1f;
    static constexpr float PING_PONG_HOLD = 0.05f;

    // The bulb state machine the placeholder strips use: "Off" and a short "On".
    static std::shared_ptr<Engine::RuntimeAnimatorController> BulbController();

    void Awake() override;
    void OnEnable() override;

    void Regular();
    void Spin();
    void SpinPingPong();
    void KeepOnAndStayRegular(float seconds);
    void SetLightsIntensity(int intensity);

    // The pattern a change request asked for last.
    Pattern Requested() const { return m_requested; }
    int PingPongOrientation() const { return _pingPongOrientation; }
    // The ping-pong step from a bulb, turning at the ends.
    int PingPongNext(int index);

    std::vector<Engine::Ref<Engine::Animator>> _lights;

private:
    void Request(Pattern pattern, int intensity);
    void StartPattern(Pattern pattern, int index);
    bool HandOver(int index);
    bool IsTag(int index, const char* tag) const;
    Engine::Routine RegularRoutine(int index);
    Engine::Routine SpinRoutine(int index);
    Engine::Routine PingPongRoutine(int index);
    Engine::Routine AllOnRoutine(float seconds);

    int _currentLight = 0;
    std::function<void(int)> _currentAnimation;
    bool _stopAndChange = false;
    int _pingPongOrientation = -1;
    Pattern m_requested = Pattern::Regular;
    Engine::RoutineHandle m_routine;
};

// The prize panel shown after the win animation, with its claim button.
class RouletteReward : public Engine::Behaviour {
public:
    static constexpr const char* CLAIM = "#POPUP_BONUS_OFFER_CLAIM";

    void OnEnable() override;
    void OnDisable() override;

    void SetQuantity(const std::string& quantity);
    void ShowReward(const Engine::Sprite* image);
    void SetClaimAction(std::function<void()> action) { _claimAction = std::move(action); }
    void Claim();

    Engine::Ref<Engine::Image> _reward;
    Engine::Ref<Engine::Button> claim;
    Engine::Ref<Engine::Text> _quantity;
    Engine::Ref<Engine::Text> _claimText;

private:
    std::function<void()> _claimAction;
};

// The wheel's controller: the spin and close buttons and the wheel's actions.
class RouletteGame : public Engine::Behaviour {
public:
    static constexpr const char* ANALYTICS_EVENT = "RouletteReward";
    // The placeholder widget's measures: the turning part's width, and each slot's marker side,
    // distance from the centre and amount width (eight amounts at this distance never meet).
    static constexpr float WIDGET_WIDTH = 1000;
    static constexpr float SLOT_MARK = 110;
    static constexpr float SLOT_RADIUS = 280;
    static constexpr float SLOT_TEXT_WIDTH = 190;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(const std::vector<Engine::Sprite>& prizes, const std::vector<std::string>& quantities);
    void SetSelected(int selected) { _selectedPrizeSlot = selected + 1; }
    void SetInteractable(bool interactable);
    void SetQuantities(const std::vector<std::string>& quantities);
    void SetonFinish(std::function<void()> callback);
    void SetAfterStopAction(std::function<void()> callback);
    void SetonClose(std::function<void()> callback) { _onCloseAction = std::move(callback); }
    void Spin();
    void Close();

    int SelectedPrizeSlot() const { return _selectedPrizeSlot; }

    Engine::Ref<RouletteWheel> _rouletteWheel;
    Engine::Ref<Engine::Button> _spinButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Animator> _anim;

    // A labelled placeholder wheel of eight slots with its buttons, bulbs and two prize panels
    // (a quantity panel named "RewardQuantity" and an in-kind panel named "Reward").
    static void Build(Engine::GameObject& root);

private:
    std::function<void()> _onCloseAction;
    int _selectedPrizeSlot = 1;
};

// The analytics event of the wheel's spin and claim.
void SendRouletteStatus(const char* status);

}  // namespace VEDErire
