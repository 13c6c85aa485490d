#pragma once

// Header only: the support library links the engine alone, and this listens to the platform's
// UI events (include it from the platform's tests).
#include "Code/UI/Core/UIEvents.h"

namespace Tests {

// Counts the loading blocker's requests as its callers raise them, so that a test sees whether
// every show got exactly one release. A release with no request pending is counted apart and
// takes no other caller's request, as the blocker itself ignores it.
class LoadingCounter {
public:
    LoadingCounter() {
        m_shows = VEDErire::UIEvents::OnShowLoading.Add([this] { ++m_requests; });
        m_hides = VEDErire::UIEvents::OnHideLoading.Add([this](bool all) {
            if (all)
                m_requests = 0;
            else if (m_requests > 0)
                --m_requests;
            else
                ++m_unmatched;
        });
    }
    ~LoadingCounter() {
        VEDErire::UIEvents::OnShowLoading.Remove(m_shows);
        VEDErire::UIEvents::OnHideLoading.Remove(m_hides);
    }
    LoadingCounter(const LoadingCounter&) = delete;
    LoadingCounter& operator=(const LoadingCounter&) = delete;

    // Requests outstanding now.
    int Requests() const { return m_requests; }
    // Releases that found no request: a caller released twice.
    int UnmatchedHides() const { return m_unmatched; }
    void Reset() { m_requests = m_unmatched = 0; }

private:
    int m_requests = 0;
    int m_unmatched = 0;
    Engine::Event<>::Id m_shows = 0;
    Engine::Event<bool>::Id m_hides = 0;
};

}  // namespace Tests
