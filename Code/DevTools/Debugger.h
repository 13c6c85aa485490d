#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Code/DevTools/DevToolsShared.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/ImmediateGui.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class ScrollRect;
class Text;
class Toggle;
class Transform;
}  // namespace Engine

namespace VEDErire {

class DebuggerMenu;
class NetworkController;
class SO_VedErireSettings;
struct ConnectionExecutionTime;

// The developers' overlay of beta and development builds: three quick taps on the debugger button
// open a small settings menu (server environment, onboarding variant, frame counter), and the
// frame counter and a short-lived debug line are drawn as on-screen text. One instance, kept
// across scenes.
class DebuggerController : public Engine::Behaviour {
public:
    static DebuggerController* Instance();
    // The controller with the menu it opens.
    static Engine::Template MakeTemplate();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitializeDebuggerButton(Engine::Button* button);
    void TryToOpenDebugger();
    void SaveDebuggerState(const std::string& environment, const std::string& onboarding, bool fpsOn);
    void SetCurrentEnvironment(const std::string& name);
    void ShowDebugText(const std::string& line);
    // Applies size and colour to both text styles again, as the editor does after an edit.
    void ApplyStyles();

    SO_VedErireSettings* m_settings = nullptr;
    Engine::Template m_debuggerInterface;
    Engine::Color m_fpsCounterColor{1, 1, 0.2f, 1};
    int m_fontSize = 12;
    int m_debugFontSize = 5;
    int m_currentTouches = 0;
    Engine::RoutineHandle m_currentResetRoutine;
    Engine::RoutineHandle m_currentFPSCounterRoutine;
    bool m_destroying = false;
    std::string m_currentEnvironment;
    bool m_fpsON = false;
    Engine::Ref<DebuggerMenu> m_currentDebuggerMenu;
    int m_fps = 0;
    Engine::GUIStyle m_style;
    Engine::GUIStyle m_debugStyle;
    int screenSize = 0;
    std::string debugLine;

    // How many counting routines have been started (one, however often the menu is saved).
    int countingRoutinesStarted() const { return m_countingStarted; }

private:
    Engine::Routine ResetTouches();
    Engine::Routine CalculateFPS();
    Engine::Routine ClearDebugLine();
    void OnGUI();

    int m_guiPass = 0;
    int m_countingStarted = 0;
};

// The debugger's settings menu.
class DebuggerMenu : public Engine::Behaviour {
public:
    using CallDelegate =
        std::function<void(const std::string& environment, const std::string& onboarding, bool fpsOn)>;

    static Engine::Template MakeTemplate();

    void Start() override;
    void SetupEnvironmentDropDown();
    void SetupOnBoardingDropDown();
    void ButtonAction();
    void SetCallDelegate(CallDelegate callback, const std::string& environment, const std::string& onboarding,
                         bool fpsOn);

    Engine::Ref<Engine::Dropdown> m_environmentDropdown;
    Engine::Ref<Engine::Dropdown> m_onBoardingDropdown;
    Engine::Ref<Engine::Toggle> m_fpsToggle;
    Engine::Ref<Engine::Button> m_saveButton;
    CallDelegate m_callDelegate;
    std::string m_environment;
    std::string m_onboarding;
    bool m_fpsOn = false;
    std::vector<std::string> m_environmentOptions{DevTools::ENVIRONMENT_OPTIONS.begin(),
                                                  DevTools::ENVIRONMENT_OPTIONS.end()};
    std::vector<std::string> m_onBoardingOptions{"", "X001", "X004", "X005"};
};

// Hands its button to the debugger when there is one; without one the button stays hidden.
class DebuggerButton : public Engine::Behaviour {
public:
    static Engine::Template MakeTemplate();
    void Start() override;

    Engine::Ref<Engine::Button> m_debuggerButton;
};

// The network timing panel: the measured durations of the two connection checks, with their
// counts and averages.
class DebugNetworkController : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void AjustSizeContent(Engine::Transform* lastItem);

    // A handle: the platform manager, and its network controller, may go before the panel does.
    Engine::Ref<NetworkController> networkController;
    // The controller's two lists, taken afresh each frame; none once it is gone.
    const std::vector<ConnectionExecutionTime>* methodOne = nullptr;
    const std::vector<ConnectionExecutionTime>* methodTwo = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> m_itemsInstanciated;
    // -1 until first shown, so that empty lists show their zeros.
    long lengthLastOne = -1;
    long lengthLastTwo = -1;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> methodOneRoot;
    Engine::Ref<Engine::Transform> methodTwoRoot;
    Engine::Template TextTemplate;
    Engine::Ref<Engine::Text> MethodOneAverage;
    Engine::Ref<Engine::Text> MethodTwoAverage;
    Engine::Ref<Engine::Text> countOne;
    Engine::Ref<Engine::Text> countTwo;

    // The average of the durations in whole numbers; 0 for an empty list.
    static std::int64_t Average(const std::vector<ConnectionExecutionTime>& list);

private:
    void TakeLists();
    void Fill(const std::vector<ConnectionExecutionTime>* list, Engine::Transform* root, Engine::Text* count,
              Engine::Text* average);
};

}  // namespace VEDErire

#endif
