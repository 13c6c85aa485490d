#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <optional>
#include <string>
#include <vector>

#include "Code/DevTools/UserList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

class SO_VedErireSettings;
class UsersAdminTool;

// The QA team's hidden menu: three clicks on an invisible button open a panel with the player's
// data, the server environment, the test accounts and a few switches. It exists only outside
// production and outside test builds, and lives across scenes once made.
class SecretMenu : public Engine::Behaviour {
public:
    static constexpr const char* LAST_ENVIRONMENT = "lastEnvironment";
    static constexpr const char* FILE_NAME = "users.json";
    static constexpr const char* ZUVUSERS = "ZUVUSERS";
    static constexpr const char* SHOW_OFFERS = "ShowOffers";
    static constexpr const char* SHOW_ONBOARDING = "ShowOnboarding";
    // The users folder inside the app's private data folder.
    static constexpr const char* USERS_FOLDER = "ZUVFAKE";
    static constexpr const char* CACHE_FOLDER = "cache";

    // The menu with its panel, on a canvas of its own above the lobby.
    static Engine::Template MakeTemplate();

    void Awake() override;
    void Start() override;

    void ClickActivate();
    void SetTexts();
    void SetCurrentEnvironment(const std::string& name);
    void SetupEnvironmentDropDown();
    void OnEnvironmentChanged(int index);
    void SetupPlayersDropDown(bool readJson);
    void ClosePanel();
    void SetPlayerOnLoginView();
    void ChangeShowOffer(bool on);
    void ChangeShowOnboarding(bool on);
    void GoNextDay();
    void ShowLog();
    void OpenUserAdminTool();
    // False when the file could not be read or written.
    bool ReadJson(std::string path);
    void ReadFile();
    void WriteFile();
    void UpdateView();
    void LoadDataFromKeyChain();
    void WritedDataOnKeychain();
    void AddNewUser(const std::string& name, const std::string& pass, const std::string& environment);
    void DeleteUser(const std::string& name, const std::string& pass);
    void SetDataOnFile();

    // The folder the users file is kept in.
    static std::string UsersFolder();
    std::string SelectedEnvironment() const;
    // The users of an environment, in list order.
    std::vector<UserPass> UsersOf(const std::string& environment) const;
    const std::optional<UserList>& listOfPlayers() const { return _listOfPlayers; }
    const std::string& currentEnvironment() const { return _currentEnvironment; }

    Engine::Ref<Engine::GameObject> _secretPanel;
    Engine::Ref<Engine::Button> _activateButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _nextDayButton;
    Engine::Ref<Engine::Button> _showLogButton;
    Engine::Ref<Engine::Button> _loadButton;
    Engine::Ref<Engine::Button> _writeButton;
    Engine::Ref<Engine::Button> _usersAdmin;
    Engine::Ref<Engine::Dropdown> _environmentDropdown;
    Engine::Ref<Engine::Dropdown> _playersDropdown;
    std::vector<std::string> _environmentOptions;
    std::string _environment;
    std::string _currentEnvironment;
    Engine::Ref<UsersAdminTool> _usersAdminPanel;
    Engine::Ref<Engine::Toggle> _showOffer;
    Engine::Ref<Engine::Toggle> _showOnboarding;
    Engine::Ref<Engine::Text> _nickname;
    Engine::Ref<Engine::Text> _email;
    Engine::Ref<Engine::Text> _playerId;
    Engine::Ref<Engine::Text> _deviceInfo;
    // The build settings; the platform manager's when none is given.
    SO_VedErireSettings* _settings = nullptr;
    std::string _customPath;
    int _numberOfClicks = 0;

private:
    // Writes the list to a file; false when it cannot.
    bool WriteJson(const std::string& path) const;

    std::optional<UserList> _listOfPlayers;
    bool m_destroying = false;
};

}  // namespace VEDErire

#endif
