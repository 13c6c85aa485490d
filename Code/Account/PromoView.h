#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

class PromoScrollController;

// "Promo": three promotional pages that turn under a running timer bar, with a sign-in and a
// skip button. When the timer runs out or the player skips, OnPromoFinishedOrSkipped is raised
// and whoever showed the view goes on.
class PromoView : public View {
public:
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> m_title1, m_desc1, m_title2, m_desc2, m_title3, m_desc3;
    Engine::Ref<Engine::Text> m_sign, m_skip;
    Engine::Ref<Engine::Image> gameIcon;
    Engine::Ref<Engine::Text> gameTitle;
    Engine::Ref<Engine::RectTransform> contentRectTransform, viewPort;
    Engine::Ref<PromoScrollController> promoScrollController;
    int pages = 3;
    Engine::Ref<Engine::Button> goLoginButton, skipButton;
    Engine::Ref<Engine::Slider> timerSlider;
    float totalSeconds = 9;
    float intervalTimer = 1;
    float m_currentValue = 0;
    Engine::Event<> OnPromoFinishedOrSkipped;

    void Populate(const std::vector<std::any>& /*args*/) override {}
    void GoBack() override {}
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override;
    // Any view hidden, this one included, stops the timer.
    void Hidden(const std::string& type) override;
    void OnDestroy() override;

    void Skip();
    void GoLogin();
    void UnsucribeAll();
    bool TimerRunning() const { return m_timer.IsRunning(); }

private:
    void StartTimer();
    void StopTimer();
    void Finish();
    static Engine::Routine Timer(Engine::Ref<PromoView> self, float total, float interval);

    Engine::RoutineHandle m_timer;
    UnSubscribeListener m_unSubscribe;
    std::uint64_t m_viewHiddenId = 0;
    bool m_listeningViewHidden = false;
};

}  // namespace VEDErire
