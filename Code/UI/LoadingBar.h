#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

class ZUVManager;

// The progress bar of the lobby's start and of a game's download. The lobby's bar fills its second
// half with the share of start-up server calls answered, then plays the lobby music and goes.
class LoadingBar : public Engine::Behaviour {
public:
    // A labelled bar with its slider, its percentage and its downloading texts.
    static Engine::Template PlaceholderTemplate();
    // "12 %": the nearest whole percentage, halves to even.
    static std::string PercentageText(float value);
    static int RoundHalfToEven(double value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts empty: no fade-in and no first half at start.
    void InitializeToZero() { _initializeInZero = true; }
    // The lobby-entry bar: the start-up calls fill it.
    void AddEnterZuvEvents();
    // The downloading text or the percentage text, never both.
    void ShowText(bool isDownloading);
    // Download progress, 0 to 1.
    void SetPercentage(float percentage);
    // Fills and goes.
    void CloseLoadingBar();

    bool IsEnterZuvBar() const { return _isEnterZuv; }
    bool IsShowingDownloadText() const;
    // The bar's value, 0 to 1.
    float Value() const { return m_value; }
    const std::string& PercentageLabel() const;
    const std::string& DownloadingLabel() const;
    float TotalCalls() const { return _totalCalls; }
    float LoadedCalls() const { return _currentLoadedCalls; }

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Text> _downloadingText;
    Engine::Ref<Engine::Text> _percentageText;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _timeToDespawn = 0.5f;

private:
    void SetCallbacks();
    void RemoveCallbacks();
    void AddSimulatedPercentage();
    void CloseOnError();
    void DestroyLoadingBar();
    void LoadFirstHalf();
    void SetOnUiManager();
    void UpdateCounter(float value);
    void DoValueToAnimation(float toValue, float animationTime, std::function<void()> onComplete = {});
    bool OnboardingCompleted() const;

    float _totalCalls = 1;
    float _currentLoadedCalls = 0;
    bool _initializeInZero = false;
    bool _isEnterZuv = false;
    bool m_destroying = false;
    bool m_callbacksSet = false;
    float m_value = 0;
    double timeMeasure = -1;
    Engine::Ref<ZUVManager> _zuvManager;
    Engine::Event<>::Id m_initializedListener = 0;
    std::string m_emptyLabel;
};

}  // namespace VEDErire
