#pragma once

namespace VEDErire {

// The forced-update prompt: OK quits the app and opens the store page.
class VersionUpdater {
public:
    void Show() { m_quiting = true; }
    // Runs when the app quits.
    void OnQuit() { m_quiting = false; }
    bool quiting() const { return m_quiting; }

private:
    bool m_quiting = false;
};

}  // namespace VEDErire
