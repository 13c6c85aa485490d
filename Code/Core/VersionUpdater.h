#pragma once

namespace VEDErire {

class DataManager;

// The forced-update prompt, shown when the server says this version is too old: an alert that
// only its OK closes, and OK quits the app; on the way out the store page opens.
class VersionUpdater {
public:
    static constexpr const char* TITLE = "#UPDATE_AVAILABLE";
    static constexpr const char* TEXT = "#UPDATE_REQUIRED";
    static constexpr const char* BUTTON = "#UPDATE";

    // Takes the app manager's data manager.
    VersionUpdater();
    explicit VersionUpdater(DataManager* data);
    ~VersionUpdater();
    VersionUpdater(const VersionUpdater&) = delete;
    VersionUpdater& operator=(const VersionUpdater&) = delete;

    // Needs the lobby's popups; without them only a log line is written and nothing is armed.
    void Show();
    // The app quits: after the prompt, the store page of the app configuration opens.
    void OnQuit();
    bool quiting() const { return m_quiting; }

    DataManager* dataManager = nullptr;

private:
    // The prompt's OK answer.
    void QuitApplication();
    void StopListening();

    bool m_quiting = false;
};

}  // namespace VEDErire
