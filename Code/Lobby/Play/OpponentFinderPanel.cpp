#include "Code/Lobby/Play/OpponentFinderPanel.h"

namespace VEDErire {

void OpponentFinderPanel::Show(int afterGameFreq) {
    m_frequency = afterGameFreq;
    m_shown = true;
}

void OpponentFinderPanel::Close(bool /*fast*/) {
    m_shown = false;
}

}  // namespace VEDErire
