/*
 * Counts the requests for the loading blocker and raises the UI events. The count changes before
 * its event is raised, so a handler reading LoadingRequests sees the new value: after two shows
 * and one plain hide it reads 1.
 */
#include "Code/UI/UIEvents.h"

#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {
int s_loadingRequests = 0;
int s_unmatchedHides = 0;
}  // namespace

void UIEvents::Trigger_ShowLoading() {
    ++s_loadingRequests;
    OnShowLoading.Invoke();
}

void UIEvents::Trigger_HideLoading(bool unLockHide) {
    if (unLockHide) {
        // Drops all requests at once, so a later plain release by one of those callers counts as
        // unmatched.
        s_loadingRequests = 0;
    } else if (s_loadingRequests > 0) {
        --s_loadingRequests;
    } else {
        // Never below zero: a second release must not eat the next caller's request.
        ++s_unmatchedHides;
        Engine::Debug::LogWarning("UIEvents: the loading indicator was released with no request pending");
    }
    // Raised even for an unmatched release, so handlers can't take it as proof that a request
    // ended.
    OnHideLoading.Invoke(unLockHide);
}

void UIEvents::Trigger_AlertOk() {
    OnAlertOk.Invoke();
}

int UIEvents::LoadingRequests() {
    return s_loadingRequests;
}

int UIEvents::UnmatchedHides() {
    return s_unmatchedHides;
}

void UIEvents::ResetLoadingForTests() {
    s_loadingRequests = 0;
    s_unmatchedHides = 0;
}

}  // namespace VEDErire
