/*
 * Runs the roulette: the wheel's turn, the chasing bulbs, the prize panel, the buttons, and a
 * builder of plain art for them. RouletteGame::Spin sends the wheel to the selected slot;
 * RouletteWheel::Update moves it there, calls the after-stop hook and starts the win animation, at
 * whose end the after-jackpot hook runs and a new spin is accepted. Each strip of bulbs is driven
 * by one routine at a time. A request for another pattern waits until that routine reaches a point
 * where its bulb is off or going off, while the win flash cuts in at once.
 */
#include "Code/Offers/RouletteWheel.h"

#include <algorithm>
#include <cmath>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Returns the target itself once it is within one step, so callers may compare with == afterwards.
// From 10 to 0 in steps of 3 it gives 7, 4, 1 and then exactly 0.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Works byte by byte. The unsigned char parameter matters: toupper is undefined for negative
// values, which the bytes of non-ASCII text can give where char is signed.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Used by both the spin and the claim. Without an app or its analytics the status is dropped
// silently.
void SendRouletteStatus(const char* status) {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementCustomNameWithPropertiesEvent(RouletteGame::ANALYTICS_EVENT,
                                                               {{"Status", status}}, true, false);
}

// ---------------------------------------------------------------- wheel

void RouletteWheel::Awake() {
    _currentPos = getChoiceDegrees(_currentChoice);
    ApplyRotation();
    m_updateEnabled = false;
    _running = false;
    // Prizes set before Awake runs must stay visible; ShowWheelPrize raises the flag for that
    // case.
    if (!_initializeImages)
        for (auto& prize : wheelPrizes)
            if (Engine::Image* image = prize.Get()) image->gameObject()->SetActive(false);
}

// Calls f for the rim strips with true and for the needle strip with false, skipping strips that
// are gone.
template <typename F>
void RouletteWheel::EachStrip(F&& f) {
    for (auto& strip : wheelLights)
        if (RouletteLights* lights = strip.Get()) f(*lights, true);
    if (RouletteLights* lights = needleLights.Get()) f(*lights, false);
}

// Takes a slot counted from 1 and turns towards falling angles. With eight slots of 45 degrees,
// going from slot 1 to slot 3 with 2 extra turns starts at 0, ends at -90 - 720 = -810 and has its
// middle at -405.
void RouletteWheel::SpinTo(int choice) {
    // _running outlasts the turn itself: it stays set until the win animation ends, so a spin
    // asked for in between is ignored.
    if (m_updateEnabled || _running) return;
    m_updateEnabled = true;
    _running = true;
    EachStrip([](RouletteLights& lights, bool) { lights.Spin(); });
    const int turns = Engine::Random::Range(MIN_EXTRA_TURNS, MAX_EXTRA_TURNS);
    // Drops the full turns of the last spin without a visible jump, as the angle is the same
    // modulo 360. It has to be worked out before _currentChoice takes the new slot.
    _currentPos = -_slotSize * static_cast<float>(_currentChoice - 1);
    _currentChoice = choice;
    // The extra turns keep the target below the start. From slot 8 at -315 to slot 1, one turn
    // gives -360, whereas no turn would give 0 and a spin backwards.
    _rotateTo = -_slotSize * static_cast<float>(choice - 1) - _slotSize * _slots * static_cast<float>(turns);
    _midlePoint = (_currentPos + _rotateTo) / 2;
}

void RouletteWheel::Update() {
    if (!m_updateEnabled) return;
    const float dt = Engine::Time::deltaTime();
    // Angles fall during a spin, so being above the middle means the first half. The speed grows
    // there and in the second half shrinks at the same rate until it settles at MIN_SPEED.
    if (_currentPos > _midlePoint)
        _currentSpeed += _changeSpeed * dt;
    else
        _currentSpeed = MoveTowards(_currentSpeed, MIN_SPEED, _changeSpeed * dt);
    _currentPos = MoveTowards(_currentPos, _rotateTo, _currentSpeed * dt);
    ApplyRotation();
    // Exact equality is reliable here because MoveTowards returns the target itself on the last
    // step.
    if (_currentPos == _rotateTo) {
        // Cleared before the hook, so the wheel is at rest when the hook runs; a spin started from
        // inside it is still refused through _running.
        m_updateEnabled = false;
        // Taken first: the hook may set the next one.
        if (std::function<void()> afterStop = _afterStop) afterStop();
        StartRoutine(JackpotAnimation(WIN_SECONDS));
    }
}

// While the rim flashes as a whole, the needle's bulbs run to and fro. Afterwards all strips
// return to the plain chase.
Engine::Routine RouletteWheel::JackpotAnimation(float seconds) {
    EachStrip([seconds](RouletteLights& lights, bool rim) {
        if (rim)
            lights.KeepOnAndStayRegular(seconds);
        else
            lights.SpinPingPong();
    });
    co_await Engine::WaitSeconds(seconds);
    EachStrip([](RouletteLights& lights, bool) { lights.Regular(); });
    // Released before the hook is called, so the after-jackpot hook may start the next spin
    // itself.
    _running = false;
    if (std::function<void()> afterJackpot = _afterJackpot) afterJackpot();
}

void RouletteWheel::ApplyRotation() {
    // The wheel turns before its parts are levelled; in the opposite order the turn would tilt
    // them again.
    gameObject()->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, _currentPos));
    if (!m_keepUpright) return;
    // The amounts go round with their slots but stay level, so that they read at every angle.
    auto level = [](Engine::Component* part) {
        if (part) part->transform()->SetRotation(Engine::Quaternion::Identity());
    };
    for (auto& prize : wheelPrizes) level(prize.Get());
    for (auto& text : wheelQuantities) level(text.Get());
    for (auto& text : wheelQuantitiesTMP) level(text.Get());
}

// Reads the untouched size and height of the first prize, which then serve for all prizes. It must
// run before SetWheelPrizes and only once, or an enlarged prize would become the new base. If the
// first prize is missing, the flag stays down and a later call tries again.
void RouletteWheel::InitPrizeData() {
    if (_dataPrizedInitialized || wheelPrizes.empty()) return;
    Engine::Image* first = wheelPrizes.front().Get();
    auto* rect = first ? dynamic_cast<Engine::RectTransform*>(first->transform()) : nullptr;
    if (!rect) return;
    _initialSize = rect->sizeDelta().x;
    _initialPosY = rect->anchoredPosition().y;
    _dataPrizedInitialized = true;
}

void RouletteWheel::SetWheelPrizes(const std::vector<Engine::Sprite>& images,
                                   const std::vector<std::string>& quantities) {
    for (std::size_t i = 0; i < wheelPrizes.size() && i < images.size(); ++i) {
        Engine::Image* image = wheelPrizes[i].Get();
        if (!image) continue;
        image->SetSprite(images[i]);
        // An empty quantity marks a prize without an amount, whose picture is drawn larger and
        // further out: a base size of 100 becomes 120 and a height of 200 becomes 230. A slot
        // beyond the end of the quantities keeps the base size.
        const bool inKind = i < quantities.size() && quantities[i].empty();
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(image->transform())) {
            const float size = inKind ? _initialSize * 1.2f : _initialSize;
            const float y = inKind ? _initialPosY * 1.15f : _initialPosY;
            rect->SetSizeDelta({size, size});
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        }
        ShowWheelPrize(image->gameObject());
    }
    SetWheelQuantities(quantities);
}

void RouletteWheel::SetWheelQuantities(const std::vector<std::string>& quantities) {
    auto fill = [](Engine::Text* text, const std::string& quantity) {
        if (!text) return;
        // An empty quantity hides the label, and a later one that is not empty shows it again.
        text->gameObject()->SetActive(!quantity.empty());
        if (!quantity.empty()) text->SetText(quantity);
    };
    for (std::size_t i = 0; i < wheelQuantities.size() && i < quantities.size(); ++i)
        fill(wheelQuantities[i].Get(), quantities[i]);
    // The rich texts are not bounded by the quantities in the original widget; a short list
    // simply leaves the remaining rich texts as they were instead of reading past it.
    for (std::size_t i = 0; i < wheelQuantitiesTMP.size() && i < quantities.size(); ++i)
        fill(wheelQuantitiesTMP[i].Get(), quantities[i]);
}

void RouletteWheel::ShowWheelPrize(Engine::GameObject* prize) {
    _initializeImages = true;
    if (prize) prize->SetActive(true);
}

// ---------------------------------------------------------------- lights

std::shared_ptr<Engine::RuntimeAnimatorController> RouletteLights::BulbController() {
    // Built on first use and then shared by all bulbs, so a change to it affects every strip.
    static const std::shared_ptr<Engine::RuntimeAnimatorController> controller = [] {
        auto made = std::make_shared<Engine::RuntimeAnimatorController>();
        made->name = "Bulb";
        made->AddParameter("intensity", Engine::AnimatorParameterType::Int);
        made->AddParameter("switch", Engine::AnimatorParameterType::Trigger);
        made->AddParameter("forceon", Engine::AnimatorParameterType::Trigger);
        Engine::AnimatorControllerLayer& layer = made->AddLayer("Base Layer");
        Engine::AnimatorState& off = layer.AddState("Off");
        off.tag = "off";
        Engine::AnimatorState& on =
            layer.AddState("On", std::make_shared<Engine::AnimationClip>("BulbOn", 0.2f));
        on.tag = "on";
        // The flash of "forceon" lasts as long as the win animation, then the bulb goes off.
        Engine::AnimatorState& forced = layer.AddState(
            "ForcedOn", std::make_shared<Engine::AnimationClip>("BulbFlash", RouletteWheel::WIN_SECONDS));
        // Tagged like the normal lit state, so routines waiting for "on" or "off" treat a flashing
        // bulb as lit.
        forced.tag = "on";
        // States are addressed by the order in which they were added: 0 is Off, 1 is On, 2 is
        // ForcedOn. Adding one in between would rewire these transitions.
        layer.states[0].AddTransition("On").AddCondition(Engine::AnimatorConditionMode::If, 0, "switch");
        layer.states[1].AddTransition("Off").AddCondition(Engine::AnimatorConditionMode::If, 0, "switch");
        layer.states[2].AddTransition("Off").AddCondition(Engine::AnimatorConditionMode::If, 0, "switch");
        Engine::AnimatorStateTransition& flashEnd = layer.states[2].AddTransition("Off");
        flashEnd.hasExitTime = true;
        // One full play of the clip, so the flash ends by itself after WIN_SECONDS unless a
        // "switch" ends it earlier.
        flashEnd.exitTime = 1;
        Engine::AnimatorStateTransition& force = layer.AddAnyStateTransition("ForcedOn");
        force.AddCondition(Engine::AnimatorConditionMode::If, 0, "forceon");
        // A second "forceon" during the flash does not start it over.
        force.canTransitionToSelf = false;
        return made;
    }();
    return controller;
}

void RouletteLights::Awake() {
    _currentAnimation = [this](int index) { StartPattern(Pattern::Regular, index); };
}

// Enabling starts afresh from the first bulb with the plain chase and forgets a change still
// pending from before.
void RouletteLights::OnEnable() {
    _stopAndChange = false;
    m_requested = Pattern::Regular;
    StartPattern(Pattern::Regular, 0);
}

// Does not stop the running pattern but leaves a note that the pattern picks up in HandOver, so no
// bulb stays lit behind it. Of several requests made before that point, the last one wins.
void RouletteLights::Request(Pattern pattern, int intensity) {
    m_requested = pattern;
    SetLightsIntensity(intensity);
    _stopAndChange = true;
    _currentAnimation = [this, pattern](int index) { StartPattern(pattern, index); };
    // No pattern running to hand over (the strip had no bulbs when it was enabled): start it here.
    if (!m_routine.IsRunning()) HandOver(_currentLight);
}

void RouletteLights::Regular() {
    Request(Pattern::Regular, 1);
}

void RouletteLights::Spin() {
    Request(Pattern::Spin, 2);
}

void RouletteLights::SpinPingPong() {
    Request(Pattern::PingPong, 2);
}

// Unlike Request this stops the chase wherever it stands; that works because "forceon" is accepted
// from any state. A change still pending is dropped. On a hidden strip nothing starts, and
// OnEnable begins the chase later.
void RouletteLights::KeepOnAndStayRegular(float seconds) {
    m_requested = Pattern::Regular;
    SetLightsIntensity(1);
    _stopAndChange = false;
    StopRoutine(m_routine);
    if (gameObject()->activeInHierarchy()) m_routine = StartRoutine(AllOnRoutine(seconds));
}

void RouletteLights::SetLightsIntensity(int intensity) {
    for (auto& light : _lights)
        if (Engine::Animator* bulb = light.Get()) bulb->SetInteger("intensity", intensity);
}

// Gives the next bulb and turns round at the ends. With 3 bulbs, starting at 0 and going up, it
// yields 1, 2, 1, 0, 1. It needs at least two bulbs: with one, the turn would lead to index -1.
int RouletteLights::PingPongNext(int index) {
    const int count = static_cast<int>(_lights.size());
    if (_pingPongOrientation < 0) {
        if (index - 1 < 0) {
            _pingPongOrientation = 1;
            return index + 1;
        }
        return index - 1;
    }
    if (index + 1 >= count) {
        _pingPongOrientation = -1;
        return index - 1;
    }
    return index + 1;
}

void RouletteLights::StartPattern(Pattern pattern, int index) {
    if (!gameObject()->activeInHierarchy()) return;
    if (_lights.empty()) return;
    // An index carried over from elsewhere is pulled into range: 20 on a strip of 16 bulbs becomes
    // 15.
    index = std::clamp(index, 0, static_cast<int>(_lights.size()) - 1);
    switch (pattern) {
        case Pattern::Regular:
            m_routine = StartRoutine(RegularRoutine(index));
            break;
        case Pattern::Spin:
            m_routine = StartRoutine(SpinRoutine(index));
            break;
        case Pattern::PingPong:
            // Ping-pong needs two bulbs; one bulb keeps the plain chase.
            if (_lights.size() < 2)
                m_routine = StartRoutine(SpinRoutine(index));
            else
                m_routine = StartRoutine(PingPongRoutine(index));
            break;
    }
}

// On true, a pattern has been asked to take over from this bulb, so the calling routine must end
// at once, or two routines would drive the same bulbs. The flag is cleared first so that the new
// pattern does not hand over again immediately.
bool RouletteLights::HandOver(int index) {
    if (!_stopAndChange) return false;
    _stopAndChange = false;
    if (std::function<void(int)> next = _currentAnimation) next(index);
    return true;
}

// The index must be in range. The answer for a missing bulb is true for every tag, so waits for
// "on" and for "off" both end.
bool RouletteLights::IsTag(int index, const char* tag) const {
    Engine::Animator* bulb = _lights[static_cast<std::size_t>(index)].Get();
    // A bulb gone from the scene no longer holds the chase up.
    return !bulb || bulb->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

// Lights one bulb after another, each for a full play of its clip. The first wait also covers a
// bulb that is still going off from the pattern before.
Engine::Routine RouletteLights::RegularRoutine(int index) {
    for (;;) {
        _currentLight = index;
        {
            Engine::WaitUntil off([this, index] { return IsTag(index, "off"); });
            co_await off;
        }
        if (HandOver(index)) co_return;
        if (Engine::Animator* bulb = _lights[static_cast<std::size_t>(index)].Get())
            bulb->SetTrigger("switch");
        {
            Engine::WaitUntil played([this, index] {
                Engine::Animator* bulb = _lights[static_cast<std::size_t>(index)].Get();
                if (!bulb) return true;
                const Engine::AnimatorStateInfo info = bulb->GetCurrentAnimatorStateInfo(0);
                // The tag is needed beside the time: just after the trigger the bulb may still
                // report its Off state, whose time can already be past 1.
                return info.normalizedTime > 1 && !bulb->IsInTransition(0) && info.IsTag("on");
            });
            co_await played;
        }
        if (Engine::Animator* bulb = _lights[static_cast<std::size_t>(index)].Get())
            bulb->SetTrigger("switch");
        if (HandOver(index)) co_return;
        index = (index + 1) % static_cast<int>(_lights.size());
    }
}

// The fast chase: it waits a fixed hold instead of the whole clip, then moves on round the strip.
Engine::Routine RouletteLights::SpinRoutine(int index) {
    for (;;) {
        _currentLight = index;
        {
            Engine::WaitUntil off([this, index] { return IsTag(index, "off"); });
            co_await off;
        }
        if (HandOver(index)) co_return;
        if (Engine::Animator* bulb = _lights[static_cast<std::size_t>(index)].Get())
            bulb->SetTrigger("switch");
        co_await Engine::WaitSeconds(SPIN_HOLD);
        {
            // The bulb must really be lit before the second "switch". Sent earlier, it could merge
            // with the first trigger, which is still set, and leave the bulb on.
            Engine::WaitUntil on([this, index] { return IsTag(index, "on"); });
            co_await on;
        }
        if (Engine::Animator* bulb = _lights[static_cast<std::size_t>(index)].Get())
            bulb->SetTrigger("switch");
        if (HandOver(index)) co_return;
        index = (index + 1) % static_cast<int>(_lights.size());
    }
}

// Relies on StartPattern for at least two bulbs, and on the number of bulbs staying the same while
// it runs. On 5 bulbs it shows 0 with 1, then 2, 3, 4 with 3, then 2, 1 and 0 with 1 again.
Engine::Routine RouletteLights::PingPongRoutine(int index) {
    const int count = static_cast<int>(_lights.size());
    auto bulbAt = [this](int i) { return _lights[static_cast<std::size_t>(i)].Get(); };
    for (;;) {
        _currentLight = index;
        {
            Engine::WaitUntil off([this, index] { return IsTag(index, "off"); });
            co_await off;
        }
        if (HandOver(index)) co_return;
        const bool atEnd = index == 0 || index == count - 1;
        if (!atEnd) {
            if (Engine::Animator* bulb = bulbAt(index)) bulb->SetTrigger("switch");
            co_await Engine::WaitSeconds(PING_PONG_HOLD);
            {
                Engine::WaitUntil on([this, index] { return IsTag(index, "on"); });
                co_await on;
            }
            if (Engine::Animator* bulb = bulbAt(index)) bulb->SetTrigger("switch");
            if (HandOver(index)) co_return;
            index = PingPongNext(index);
            continue;
        }
        // At an end the end bulb and its neighbour light together.
        const int neighbour = index == 0 ? 1 : count - 2;
        if (Engine::Animator* bulb = bulbAt(index)) bulb->SetTrigger("switch");
        {
            // The neighbour was often the bulb lit just before and may still be going off; a
            // trigger sent too early would not light it again.
            Engine::WaitUntil off([this, neighbour] { return IsTag(neighbour, "off"); });
            co_await off;
        }
        if (Engine::Animator* bulb = bulbAt(neighbour)) bulb->SetTrigger("switch");
        co_await Engine::WaitSeconds(PING_PONG_HOLD);
        {
            Engine::WaitUntil on([this, neighbour] { return IsTag(neighbour, "on"); });
            co_await on;
        }
        if (Engine::Animator* bulb = bulbAt(neighbour)) bulb->SetTrigger("switch");
        if (Engine::Animator* bulb = bulbAt(index)) bulb->SetTrigger("switch");
        if (HandOver(neighbour)) co_return;
        // One step beyond the neighbour, in the new direction.
        _pingPongOrientation = index == 0 ? 1 : -1;
        // With the needle's 3 bulbs this goes from end 0 past neighbour 1 to end 2, so the middle
        // bulb lights at each step. With 2 bulbs it returns to 0 and both flash together.
        index = PingPongNext(neighbour);
    }
}

Engine::Routine RouletteLights::AllOnRoutine(float seconds) {
    // Lets the other work of this frame finish before the bulbs are forced on.
    co_await Engine::EndOfFrame{};
    for (auto& light : _lights)
        if (Engine::Animator* bulb = light.Get()) bulb->SetTrigger("forceon");
    co_await Engine::WaitSeconds(seconds);
    _currentAnimation = [this](int index) { StartPattern(Pattern::Regular, index); };
    // A request made during the flash wins over the regular pattern.
    if (_stopAndChange) {
        HandOver(0);
        co_return;
    }
    StartPattern(Pattern::Regular, 0);
}

// ---------------------------------------------------------------- prize panel

void RouletteReward::OnEnable() {
    if (Engine::Button* button = claim.Get()) {
        button->SetInteractable(true);
        button->onClick.Clear();
        button->onClick.Add(this, &RouletteReward::Claim);
    }
}

void RouletteReward::OnDisable() {
    if (Engine::Button* button = claim.Get()) button->onClick.Clear();
}

// Also writes the button's caption. Without a localization manager the text key itself is shown in
// capitals.
void RouletteReward::SetQuantity(const std::string& quantity) {
    if (Engine::Text* text = _claimText.Get()) {
        ZUVManager* app = ZUVManager::Instance();
        LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
        text->SetText(Upper(localization ? localization->GetLocalizedText(CLAIM) : std::string(CLAIM)));
    }
    if (Engine::Text* text = _quantity.Get()) text->SetText(quantity);
}

// The panel is activated first, which lets OnEnable arm the button. A null image keeps the picture
// that was there.
void RouletteReward::ShowReward(const Engine::Sprite* image) {
    gameObject()->SetActive(true);
    if (Engine::Image* reward = _reward.Get()) {
        if (image) reward->SetSprite(*image);
        reward->gameObject()->SetActive(true);
    }
}

void RouletteReward::Claim() {
    // Disabled before anything else, so a second press cannot claim twice.
    if (Engine::Button* button = claim.Get()) button->SetInteractable(false);
    SendRouletteStatus("Claimed");
    // The action is copied before the call, since it may replace _claimAction while it runs.
    if (std::function<void()> action = _claimAction) action();
}

// ---------------------------------------------------------------- controller

void RouletteGame::OnEnable() {
    if (Engine::Button* spin = _spinButton.Get()) {
        spin->onClick.Clear();
        spin->onClick.Add(this, &RouletteGame::Spin);
    }
    if (Engine::Button* close = _closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &RouletteGame::Close);
    }
}

void RouletteGame::OnDisable() {
    if (Engine::Button* spin = _spinButton.Get()) spin->onClick.Clear();
    if (Engine::Button* close = _closeButton.Get()) close->onClick.Clear();
}

// The order matters: the object is activated first, then the base size is read, and only then are
// the prizes resized. The close button is shown again because Spin hides it.
void RouletteGame::Initialize(const std::vector<Engine::Sprite>& prizes,
                              const std::vector<std::string>& quantities) {
    gameObject()->SetActive(true);
    if (Engine::Button* close = _closeButton.Get()) close->gameObject()->SetActive(true);
    RouletteWheel* wheel = _rouletteWheel.Get();
    if (wheel) wheel->InitPrizeData();
    if (Engine::Animator* anim = _anim.Get()) anim->Play("Show", 0, 0);
    if (wheel) wheel->SetWheelPrizes(prizes, quantities);
}

void RouletteGame::SetInteractable(bool interactable) {
    if (Engine::Button* spin = _spinButton.Get()) spin->SetInteractable(interactable);
}

void RouletteGame::SetQuantities(const std::vector<std::string>& quantities) {
    if (RouletteWheel* wheel = _rouletteWheel.Get()) wheel->SetWheelQuantities(quantities);
}

// Called after the win animation, about WIN_SECONDS later than the action of SetAfterStopAction,
// which is called the moment the wheel stands still.
void RouletteGame::SetonFinish(std::function<void()> callback) {
    if (RouletteWheel* wheel = _rouletteWheel.Get()) wheel->SetAfterJackpotAction(std::move(callback));
}

void RouletteGame::SetAfterStopAction(std::function<void()> callback) {
    if (RouletteWheel* wheel = _rouletteWheel.Get()) wheel->SetAfterStopAction(std::move(callback));
}

// _selectedPrizeSlot has to be chosen before the press. Closing is taken away for the duration of
// the spin, and the spin button stays disabled until SetInteractable(true).
void RouletteGame::Spin() {
    SendRouletteStatus("Spinned");
    if (RouletteWheel* wheel = _rouletteWheel.Get()) wheel->SpinTo(_selectedPrizeSlot);
    if (Engine::Button* close = _closeButton.Get()) close->gameObject()->SetActive(false);
    SetInteractable(false);
}

void RouletteGame::Close() {
    if (std::function<void()> action = _onCloseAction) action();
}

// Builds the widget from plain boxes and wires the references the methods above use. Only what
// hangs under "Wheel" turns.
void RouletteGame::Build(Engine::GameObject& root) {
    using namespace WidgetBuild;
    auto* game = root.AddComponent<RouletteGame>();
    constexpr Engine::Vector2 CENTRE{0, 40};
    // The disc stays still: a turning box would be drawn as its ever larger bounding box.
    TintedBox("Disc", root.transform(), {760, 760}, CENTRE, {0.55f, 0.18f, 0.2f, 1});
    // The turning part carries the slots. It is as wide as the whole widget, so that the popup's
    // scale to the wheel's width keeps the close button on the screen.
    Engine::GameObject* turning = Element("Wheel", root.transform(), {WIDGET_WIDTH, WIDGET_WIDTH}, CENTRE);
    auto* wheel = turning->AddComponent<RouletteWheel>();
    game->_rouletteWheel = wheel;
    static const Engine::Color SLOT_COLORS[2] = {{0.95f, 0.8f, 0.25f, 1}, {0.25f, 0.55f, 0.9f, 1}};
    for (int k = 0; k < 8; ++k) {
        // Slot k + 1 sits under the needle at the angle -45 k, so it is drawn at +45 k.
        Engine::GameObject* slot = Element("Slot" + std::to_string(k + 1), turning->transform(), {10, 10});
        slot->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 45.f * static_cast<float>(k)));
        // A plain marker of the slot's colour under its amount; art would put the prize's picture here.
        Engine::Image* prize = Picture("Prize", slot->transform(), {SLOT_MARK, SLOT_MARK}, {0, SLOT_RADIUS});
        prize->SetColor(SLOT_COLORS[k % 2]);
        // Prizes and quantities are added in slot order, since SetWheelPrizes matches them by
        // index: entry 0 of both belongs to slot 1.
        wheel->wheelPrizes.push_back(prize);
        Engine::Text* amount = Label("Quantity", slot->transform(), {SLOT_TEXT_WIDTH, 56}, {0, SLOT_RADIUS});
        amount->SetFontSize(34);
        amount->SetColor({0.08f, 0.08f, 0.12f, 1});
        amount->SetText("");
        wheel->wheelQuantities.push_back(amount);
    }
    wheel->KeepUpright();
    // The needle above the wheel; it does not turn.
    Engine::GameObject* needle = TintedBox("Needle", root.transform(), {60, 90}, {0, 460}, {1, 1, 1, 1});
    Engine::Text* pointer = Label("NeedleSign", needle->transform(), {60, 90});
    pointer->SetFontSize(44);
    pointer->SetColor({0.08f, 0.08f, 0.12f, 1});
    pointer->SetText("V");
    auto makeStrip = [](Engine::Transform* parent, const std::string& name, int bulbs, float radius) {
        Engine::GameObject* stripObject = Element(name, parent, {10, 10});
        auto* strip = stripObject->AddComponent<RouletteLights>();
        for (int i = 0; i < bulbs; ++i) {
            // Sine for x and cosine for y put bulb 0 at the top and go clockwise. On the rim of 16
            // bulbs, bulb 4 lies at the far right, at x = 400 and y = 0.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(bulbs);
            Engine::GameObject* bulb =
                TintedBox("Bulb" + std::to_string(i), stripObject->transform(), {24, 24},
                          {radius * std::sin(angle), radius * std::cos(angle)}, {1, 0.95f, 0.6f, 1});
            auto* animator = bulb->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(RouletteLights::BulbController());
            strip->_lights.push_back(animator);
        }
        return strip;
    };
    // Hung on the root rather than on the turning part, so the rim's bulbs stay in place while the
    // chase runs round them.
    Engine::GameObject* rim = Element("Rim", root.transform(), {10, 10}, CENTRE);
    wheel->wheelLights.push_back(makeStrip(rim->transform(), "RimLights", 16, 400));
    wheel->needleLights = makeStrip(needle->transform(), "NeedleLights", 3, 30);
    Engine::Text* caption = nullptr;
    game->_spinButton = TextButton("SpinButton", root.transform(), {300, 120}, {0, -450}, &caption);
    caption->SetText("SPIN");
    caption->SetFontSize(52);
    caption = nullptr;
    game->_closeButton = TextButton("CloseButton", root.transform(), {100, 100}, {400, 500}, &caption);
    caption->SetText("X");
    caption->SetFontSize(52);
    auto makeReward = [&root](const std::string& name, bool withQuantity) {
        Engine::GameObject* panel =
            TintedBox(name, root.transform(), {700, 600}, {0, 0}, {0.1f, 0.1f, 0.2f, 0.95f});
        auto* reward = panel->AddComponent<RouletteReward>();
        reward->_reward = Picture("Image", panel->transform(), {260, 260}, {0, 100});
        if (withQuantity) {
            reward->_quantity = Label("Quantity", panel->transform(), {600, 80}, {0, -80});
            reward->_quantity->SetFontSize(56);
            reward->_quantity->SetColor({1, 0.85f, 0.3f, 1});
        }
        Engine::Text* claimCaption = nullptr;
        reward->claim = TextButton("ClaimButton", panel->transform(), {320, 110}, {0, -220}, &claimCaption);
        claimCaption->SetText("CLAIM");
        claimCaption->SetFontSize(44);
        reward->_claimText = claimCaption;
        // Starts hidden; ShowReward activates it later, and that enabling connects the claim
        // button.
        panel->SetActive(false);
        return reward;
    };
    wheel->rouletteReward = makeReward("RewardQuantity", true);
    makeReward("Reward", false);
}

}  // namespace VEDErire
