#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace VEDErire {

// The UI framework's static events: the loading blocker and the alert answers.
class UIEvents {
public:
    using AlertOK = std::function<void()>;

    // Raised with every show request of the loading blocker.
    static inline Engine::Event<> OnShowLoading;
    // Raised with every release; true when all requests were cleared at once.
    static inline Engine::Event<bool> OnHideLoading;
    // The player pressed OK on the alert popup.
    static inline Engine::Event<> OnAlertOk;

    // Adds one request to the loading blocker.
    static void Trigger_ShowLoading();
    // Releases one request, or every request when unLockHide is true.
    static void Trigger_HideLoading(bool unLockHide);
    static void Trigger_AlertOk();

    // Requests the blocker holds now. Each show needs exactly one release.
    static int LoadingRequests();
    // Releases that found no request to release: a caller released twice.
    static int UnmatchedHides();
    // Forgets the count between tests; the event handlers stay.
    static void ResetLoadingForTests();
};

}  // namespace VEDErire
