#pragma once

// What the families that take a failed call's error back from the transport share: the loading
// request such a call holds, and the answer it collects.
#include <memory>
#include <optional>
#include <string>

#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class ServerDataManager;

namespace Endpoint {

// One loading request of a call, released exactly once: with the error it announces, when the
// transport took it back itself, or when the routine ends (also when it is stopped).
class LoadingRequest {
public:
    LoadingRequest() { UIEvents::Trigger_ShowLoading(); }
    ~LoadingRequest() { Release(); }
    LoadingRequest(const LoadingRequest&) = delete;
    LoadingRequest& operator=(const LoadingRequest&) = delete;

    void Release() {
        if (m_released) return;
        m_released = true;
        UIEvents::Trigger_HideLoading(false);
    }
    // The server-error event, which takes back one loading request.
    void ReleaseWith(ErrorManager* errors, const FullLocalizedError& error) {
        if (m_released || !errors) return Release();
        m_released = true;
        errors->ReleaseError(error);
    }
    void TakenBack() { m_released = true; }

private:
    bool m_released = false;
};

// What the transport answered: nothing when it dropped the call (a repeat within a second, no
// session, maintenance), the reply text or "ERROR", or the translated error of a failed call.
struct Answer {
    std::optional<std::string> reply;
    std::optional<FullLocalizedError> error;
};

// A signed GET that takes the error back from the transport, so that the family releases it once.
Engine::Routine Get(ServerDataManager* server, std::string url, std::string query,
                    std::shared_ptr<Answer> answer);

}  // namespace Endpoint
}  // namespace VEDErire
