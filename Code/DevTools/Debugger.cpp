/*
 * Runs the developers' overlay: a registered controller counts taps on its button, opens the
 * settings menu, applies what that menu saves, and draws the frame counter and debug line. Awake
 * registers the controller or withdraws it, DebuggerButton hands over its button in Start, and
 * TryToOpenDebugger gives a new DebuggerMenu the current values plus a callback that leads back to
 * SaveDebuggerState. DebugNetworkController works apart from them, polling the two timing lists
 * and rebuilding its rows when a length changes. Callbacks into the controller hold a Ref, so a
 * late call after it is gone does nothing.
 */
#if ZUV_DEVELOPER_TOOLS

#include "Code/DevTools/Debugger.h"

#include <cmath>
#include <cstdlib>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/DevTools/DevToolsShared.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

// A function-local static is built on first use, so it does not depend on the start-up order of
// other globals.
Engine::Ref<DebuggerController>& Registered() {
    static Engine::Ref<DebuggerController> registered;
    return registered;
}

// A value that is not in the list gives 0, so the dropdown then shows its first option.
int IndexOf(const std::vector<std::string>& options, const std::string& value) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == value) return static_cast<int>(i);
    return 0;
}

// The counterpart of Fill: index and text belong together only while both use the same option
// list. A missing dropdown or an index outside the list gives an empty string.
std::string Selected(const Engine::Dropdown* dropdown, const std::vector<std::string>& options) {
    const int index = dropdown ? dropdown->value() : -1;
    return index >= 0 && static_cast<std::size_t>(index) < options.size()
               ? options[static_cast<std::size_t>(index)]
               : std::string();
}

void Fill(Engine::Dropdown* dropdown, const std::vector<std::string>& options, const std::string& value) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Set without notifying, so filling the menu is not taken for a choice by the tester; the
    // shown caption is then refreshed by hand.
    dropdown->SetValueWithoutNotify(IndexOf(options, value));
    dropdown->RefreshShownValue();
}

}  // namespace

DebuggerController* DebuggerController::Instance() {
    return Registered().Get();
}

// Withdraws in two cases, both marked by m_destroying so that Start and OnEnable do nothing:
// without settings or below BETA the object is switched off, and a second controller destroys
// itself. Neither is registered, so Instance() keeps its earlier answer. The environment test
// compares enum numbers and so depends on the order of ENVIRONMENT.
void DebuggerController::Awake() {
    m_style = {};
    m_style.alignment = Engine::TextAnchor::LowerLeft;
    screenSize = Engine::Screen::height();
    if (!m_settings) m_settings = DevTools::AppSettings();
    if (!m_settings ||
        static_cast<int>(m_settings->Value.Environment) < static_cast<int>(ENVIRONMENT::BETA)) {
        m_destroying = true;
        gameObject()->SetActive(false);
        return;
    }
    if (DebuggerController* registered = Instance(); registered && registered != this) {
        m_destroying = true;
        Engine::Destroy(gameObject());
        return;
    }
    Registered() = this;
    Engine::DontDestroyOnLoad(gameObject());
    m_currentEnvironment = EnvironmentName(m_settings->Value.Environment);
    m_fpsON = false;
}

void DebuggerController::Start() {
    if (m_destroying) return;
    ApplyStyles();
}

void DebuggerController::ApplyStyles() {
    m_style.fontSize = m_fontSize * (screenSize / 100);
    m_style.textColor = m_fpsCounterColor;
    m_style.alignment = Engine::TextAnchor::LowerLeft;
    m_debugStyle = m_style;
    m_debugStyle.fontSize = m_debugFontSize > 0 ? m_style.fontSize / m_debugFontSize : m_style.fontSize;
}

void DebuggerController::OnEnable() {
    // A pass already held is kept, so enabling twice does not draw the text twice.
    if (m_destroying || m_guiPass) return;
    Engine::Ref<DebuggerController> self = this;
    m_guiPass = Engine::ImmediateGui::AddPass([self] {
        if (DebuggerController* controller = self.Get()) controller->OnGUI();
    });
}

void DebuggerController::OnDisable() {
    Engine::ImmediateGui::RemovePass(m_guiPass);
    m_guiPass = 0;
}

void DebuggerController::OnDestroy() {
    // A duplicate being destroyed must not clear the entry of the controller that stays.
    if (Instance() == this) Registered() = nullptr;
}

void DebuggerController::OnGUI() {
    // The counter's switch governs both texts: while it is off, the debug line is not drawn
    // either.
    if (!m_fpsON) return;
    const int height = Engine::Screen::height();
    // Lifts the debug line by one counter height, with the same whole-number arithmetic as
    // ApplyStyles: at 1920 it stands at 1920 - 19 * 12 = 1692, just above the counter at the
    // bottom edge.
    const float debugY = static_cast<float>(height - (height / 100) * m_fontSize);
    if (!debugLine.empty()) Engine::ImmediateGui::Label({0, debugY, 0, 0}, debugLine, m_debugStyle);
    Engine::ImmediateGui::Label({0, static_cast<float>(height), 0, 0}, std::to_string(m_fps), m_style);
}

// The environment is read at the moment of the call; a button set up earlier keeps its state when
// the environment changes later.
void DebuggerController::InitializeDebuggerButton(Engine::Button* button) {
    if (!button) return;
    const bool shown =
        m_settings && static_cast<int>(m_settings->Value.Environment) >= static_cast<int>(ENVIRONMENT::BETA);
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    Engine::Ref<DebuggerController> self = this;
    button->onClick.Add([self] {
        if (DebuggerController* controller = self.Get()) controller->TryToOpenDebugger();
    });
}

// The first tap starts the two-second window and later taps do not extend it. Taps at 0, 0.5 and
// 1.5 seconds open the menu; with taps at 0, 1.5 and 2.5 the count was cleared at 2, so the last
// one counts as the first of a new window.
void DebuggerController::TryToOpenDebugger() {
    ++m_currentTouches;
    if (m_currentTouches >= 3) {
        Engine::GameObject* made = m_debuggerInterface ? Engine::Instantiate(m_debuggerInterface) : nullptr;
        auto* menu = made ? made->GetComponent<DebuggerMenu>() : nullptr;
        if (!menu) return;
        ZUVManager* manager = ZUVManager::Instance();
        DataManager* data = manager ? manager->GetDataManager() : nullptr;
        Engine::Ref<DebuggerController> self = this;
        // The menu starts from the live values, so saving without a change writes back what was
        // already set.
        menu->SetCallDelegate(
            [self](const std::string& environment, const std::string& onboarding, bool fpsOn) {
                if (DebuggerController* controller = self.Get())
                    controller->SaveDebuggerState(environment, onboarding, fpsOn);
            },
            m_currentEnvironment, data ? data->CurrentOnboardingId : std::string(), m_fpsON);
        m_currentDebuggerMenu = menu;
        return;
    }
    if (!m_currentResetRoutine.IsRunning()) m_currentResetRoutine = StartRoutine(ResetTouches());
}

Engine::Routine DebuggerController::ResetTouches() {
    co_await Engine::WaitSeconds(2.f);
    m_currentTouches = 0;
}

void DebuggerController::SaveDebuggerState(const std::string& environment, const std::string& onboarding,
                                           bool fpsOn) {
    if (DebuggerMenu* menu = m_currentDebuggerMenu.Get()) {
        menu->gameObject()->SetActive(false);
        Engine::Destroy(menu->gameObject());
    }
    m_currentDebuggerMenu = nullptr;
    SetCurrentEnvironment(environment);
    ZUVManager* manager = ZUVManager::Instance();
    if (DataManager* data = manager ? manager->GetDataManager() : nullptr)
        data->CurrentOnboardingId = onboarding;
    m_fpsON = fpsOn;
    // A routine still waiting out its half second carries on when the counter is switched off and
    // on again, so a second one is started only after the first has ended.
    if (m_fpsON && !m_currentFPSCounterRoutine.IsRunning()) {
        ++m_countingStarted;
        m_currentFPSCounterRoutine = StartRoutine(CalculateFPS());
    }
}

void DebuggerController::SetCurrentEnvironment(const std::string& name) {
    // Checked before anything else, so that an unknown name neither logs the player out nor
    // replaces the current environment.
    if (!DevTools::ParseEnvironment(name)) {
        Engine::Debug::LogWarning("DebuggerController: \"" + name + "\" is no environment; nothing changes");
        return;
    }
    // A player of the old environment is logged out first, as the QA menu does.
    if (name != m_currentEnvironment) DevTools::LogOutBeforeSwitch();
    // Stored only after the comparison above, which needs the old name to tell a real switch from
    // saving the same environment again.
    m_currentEnvironment = name;
    DevTools::ApplyEnvironment(m_settings, name);
}

Engine::Routine DebuggerController::CalculateFPS() {
    while (m_fpsON) {
        const float frame = Engine::Time::unscaledDeltaTime();
        // Samples one frame every half second rather than averaging: 0.016 seconds gives 1 / 0.016
        // = 62.5, shown as 62. A frame time of 0 shows 0 instead of dividing by it.
        m_fps = frame > 0 ? static_cast<int>(1.f / frame) : 0;
        co_await Engine::WaitRealSeconds(0.5f);
    }
}

void DebuggerController::ShowDebugText(const std::string& line) {
    debugLine = line;
    StartRoutine(ClearDebugLine());
}

Engine::Routine DebuggerController::ClearDebugLine() {
    co_await Engine::WaitSeconds(2.f);
    debugLine.clear();
}

void DebuggerMenu::Start() {
    if (Engine::Button* save = m_saveButton.Get()) {
        // Cleared first, so that one press saves once whatever the button carried before.
        save->onClick.Clear();
        save->onClick.Add([this] { ButtonAction(); });
    }
    if (Engine::Toggle* fps = m_fpsToggle.Get()) fps->SetIsOnWithoutNotify(m_fpsOn);
    SetupEnvironmentDropDown();
    SetupOnBoardingDropDown();
}

void DebuggerMenu::SetupEnvironmentDropDown() {
    Fill(m_environmentDropdown.Get(), m_environmentOptions, m_environment);
}

void DebuggerMenu::SetupOnBoardingDropDown() {
    Fill(m_onBoardingDropdown.Get(), m_onBoardingOptions, m_onboarding);
}

void DebuggerMenu::ButtonAction() {
    const Engine::Toggle* fps = m_fpsToggle.Get();
    if (m_callDelegate)
        m_callDelegate(Selected(m_environmentDropdown.Get(), m_environmentOptions),
                       Selected(m_onBoardingDropdown.Get(), m_onBoardingOptions), fps && fps->isOn());
}

// Fills the widgets itself as well as storing the values, so the menu shows the right state
// whether this runs before or after Start.
void DebuggerMenu::SetCallDelegate(CallDelegate callback, const std::string& environment,
                                   const std::string& onboarding, bool fpsOn) {
    m_callDelegate = std::move(callback);
    m_environment = environment;
    m_onboarding = onboarding;
    m_fpsOn = fpsOn;
    if (Engine::Toggle* fps = m_fpsToggle.Get()) fps->SetIsOnWithoutNotify(m_fpsOn);
    SetupEnvironmentDropDown();
    SetupOnBoardingDropDown();
}

void DebuggerButton::Start() {
    Engine::Button* button = m_debuggerButton.Get();
    if (!button) return;
    // Looked up in Start because the controller registers itself in Awake; a withdrawn controller
    // is not found, and the button is hidden.
    if (DebuggerController* controller = DebuggerController::Instance())
        controller->InitializeDebuggerButton(button);
    else
        button->gameObject()->SetActive(false);
}

void DebugNetworkController::Start() {
    m_itemsInstanciated.clear();
    m_scrollRect = GetComponentInParent<Engine::ScrollRect>(true);
    ZUVManager* manager = ZUVManager::Instance();
    networkController = manager ? manager->GetNetworkController() : nullptr;
    TakeLists();
}

// The raw pointers lead into the network controller, so they are renewed through its handle before
// each use and must not be kept beyond it.
void DebugNetworkController::TakeLists() {
    NetworkController* network = networkController.Get();
    methodOne = network ? &network->CheckNetworkConnectionMethodOne : nullptr;
    methodTwo = network ? &network->CheckNetworkConnectionMethodTwo : nullptr;
}

std::int64_t DebugNetworkController::Average(const std::vector<ConnectionExecutionTime>& list) {
    if (list.empty()) return 0;
    std::int64_t sum = 0;
    for (const ConnectionExecutionTime& entry : list) sum += entry.executionTime;
    // Rounds toward zero: 10 and 15 give 25 / 2 = 12. The size is cast because dividing by an
    // unsigned number would turn the signed sum unsigned.
    return sum / static_cast<std::int64_t>(list.size());
}

void DebugNetworkController::Update() {
    TakeLists();
    const long one = methodOne ? static_cast<long>(methodOne->size()) : 0;
    const long two = methodTwo ? static_cast<long>(methodTwo->size()) : 0;
    // Only the lengths are compared, so rows are rebuilt when an entry is added or removed, not on
    // each frame.
    if (one == lengthLastOne && two == lengthLastTwo) return;
    lengthLastOne = one;
    lengthLastTwo = two;
    for (Engine::Ref<Engine::GameObject>& item : m_itemsInstanciated)
        if (Engine::GameObject* made = item.Get()) {
            // Hidden first, so that old rows stop showing at once, whenever their destruction
            // takes place. Both columns share one item list and are therefore cleared and refilled
            // together.
            made->SetActive(false);
            Engine::Destroy(made);
        }
    m_itemsInstanciated.clear();
    Fill(methodOne, methodOneRoot.Get(), countOne.Get(), MethodOneAverage.Get());
    Fill(methodTwo, methodTwoRoot.Get(), countTwo.Get(), MethodTwoAverage.Get());
}

void DebugNetworkController::Fill(const std::vector<ConnectionExecutionTime>* list, Engine::Transform* root,
                                  Engine::Text* count, Engine::Text* average) {
    // Stands in for a missing list, so that count and average still show 0.
    static const std::vector<ConnectionExecutionTime> NONE;
    const std::vector<ConnectionExecutionTime>& entries = list ? *list : NONE;
    if (root && TextTemplate)
        for (const ConnectionExecutionTime& entry : entries) {
            Engine::GameObject* made = Engine::Instantiate(TextTemplate, root);
            if (auto* text = made->GetComponentInChildren<Engine::Text>())
                text->SetText(std::to_string(entry.executionTime));
            m_itemsInstanciated.emplace_back(made);
        }
    if (count) count->SetText(std::to_string(entries.size()));
    if (average) average->SetText(std::to_string(Average(entries)));
}

void DebugNetworkController::AjustSizeContent(Engine::Transform* lastItem) {
    auto* item = dynamic_cast<Engine::RectTransform*>(lastItem);
    Engine::ScrollRect* scroll = m_scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!item || !content) return;
    const float y = item->position().y;
    const float half = item->rect().height / 2;
    content->SetSizeDelta({content->sizeDelta().x, std::abs(y + half)});
    Engine::Debug::Log("DebugNetworkController: last item y " + std::to_string(y));
    Engine::Debug::Log("DebugNetworkController: last item half height " + std::to_string(half));
    Engine::Debug::Log("DebugNetworkController: content height " + std::to_string(std::abs(y + half)));
    Engine::Debug::Log("DebugNetworkController: content y " + std::to_string(content->position().y));
    Engine::Debug::Log("DebugNetworkController: items " + std::to_string(m_itemsInstanciated.size()));
}

}  // namespace VEDErire

#endif
