#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Text;
}

namespace VEDErire {

class RotationMotionAnimation;

// "Not network": covers the lobby while the device has no usable connection to the back end. It
// waits for the device's reachability, then probes the back end's connection check until three
// requests in a row are answered (any HTTP status counts: the server is there), and brings the
// player back: to the registration, to the login, or through a sign-in with the stored account.
class NoNetworkView : public View {
public:
    static constexpr int REQUIRED_ANSWERS = 3;
    static constexpr int MAX_ERRORS = 3;
    static constexpr int PROBE_TIMEOUT_SECONDS = 3;
    static constexpr float PROBE_INTERVAL = 0.3f;
    static constexpr const char* CHECK_PATH = "utils/check-connection";

    void Awake() override;
    void Init() override;
    void FastInit() override;
    void Localize() override;
    void ClearListeners() override {}
    void Populate(const std::vector<std::any>& /*args*/) override {}
    void Hidden(const std::string& /*type*/) override {}
    void GoBack() override;
    void OnDestroy() override;
    ~NoNetworkView() override;

    // Public members no flow calls: restart the test, or bring the player back at once.
    void OnNetworkConnectionOff();
    void OnNetworkConnectionOn();

    void AutoLoginNetworkIsBack();
    void UserLogged();
    void UnsucribeAll();

    // Which stage the test is in, for the screen's readers.
    bool Probing() const { return m_probing; }
    // Requests the current probe has sent.
    int ProbeRequests() const { return m_probeRequests; }
    bool ContentShown() const;

    Engine::Ref<Engine::Text> m_noNetworkTitle;
    Engine::Ref<Engine::Text> m_infoMessage;
    Engine::Ref<RotationMotionAnimation> m_animManager;
    Engine::RoutineHandle m_corutine_UntilActiveStatus;
    bool isThereConnection = false;

    static Engine::Template PlaceholderTemplate();

private:
    void StartTest();
    Engine::Routine UntilActiveStatus();
    void SetContent(bool shown);
    void DropUserLogged();

    std::uint64_t m_unSubscribeId = 0;
    bool m_unSubscribed = false;
    bool m_userLoggedSubscribed = false;
    bool m_probing = false;
    int m_probeRequests = 0;
};

}  // namespace VEDErire
