#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// The hot-matches panel over the bottom bar. This least form holds what the bottom bar calls:
// it is shown with its display frequency and closed; its rows come with the play blocks.
class OpponentFinderPanel : public Engine::Behaviour {
public:
    // Starts showing the panel every afterGameFreq seconds.
    void Show(int afterGameFreq);
    // Hides the panel (at once when fast).
    void Close(bool fast);

    bool IsShown() const { return m_shown; }
    int Frequency() const { return m_frequency; }

private:
    bool m_shown = false;
    int m_frequency = 0;
};

}  // namespace VEDErire
