#if ZUV_DEVELOPER_TOOLS

#include "Code/DevTools/SecretMenu.h"

#include <filesystem>
#include <system_error>

#include "Code/Account/LoginView.h"
#include "Code/Core/AppleKeychainManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/DevTools/DevToolsShared.h"
#include "Code/DevTools/UsersAdminTool.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/FileDialogs.h"
#include "Engine/Native/LogConsole.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

namespace fs = std::filesystem;

// The menu that lives; a later one made with another scene gives way to it.
Engine::Ref<SecretMenu>& Living() {
    static Engine::Ref<SecretMenu> living;
    return living;
}

void Rebind(Engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* shown = text.Get()) shown->SetText(value);
}

}  // namespace

std::string SecretMenu::UsersFolder() {
    return Engine::DataFolder::Resolve(USERS_FOLDER);
}

void SecretMenu::Awake() {
    _listOfPlayers.reset();
    if (_environmentOptions.empty())
        _environmentOptions.assign(DevTools::ENVIRONMENT_OPTIONS.begin(),
                                   DevTools::ENVIRONMENT_OPTIONS.end());
    if (!_settings) _settings = DevTools::AppSettings();
    SecretMenu* living = Living().Get();
    const bool another = living && living != this;
    // Without the build's settings the menu cannot tell a production build: it stays away.
    const bool hidden =
        !_settings || _settings->Value.Environment == ENVIRONMENT::PRODUCTION || _settings->Value.IsTestBuild;
    if (another || hidden) {
        m_destroying = true;
        Engine::Destroy(gameObject());
        return;
    }
    Living() = this;
    Engine::DontDestroyOnLoad(gameObject());
    _currentEnvironment = EnvironmentName(_settings->Value.Environment);
    Engine::LogConsole::Prepare();
}

void SecretMenu::Start() {
    if (m_destroying) return;
    Rebind(_activateButton.Get(), [this] { ClickActivate(); });
    Rebind(_closeButton.Get(), [this] { ClosePanel(); });
    Rebind(_nextDayButton.Get(), [this] { GoNextDay(); });
    Rebind(_showLogButton.Get(), [this] { ShowLog(); });
    Rebind(_loadButton.Get(), [this] { LoadDataFromKeyChain(); });
    Rebind(_usersAdmin.Get(), [this] { OpenUserAdminTool(); });
    if (Engine::Dropdown* environments = _environmentDropdown.Get()) {
        environments->onValueChanged.Clear();
        environments->onValueChanged.Add([this](int index) { OnEnvironmentChanged(index); });
    }
    const std::string last = Engine::Preferences::GetString(LAST_ENVIRONMENT);
    if (!last.empty()) SetCurrentEnvironment(last);
    SetupEnvironmentDropDown();
    SetupPlayersDropDown(true);
    if (Engine::Toggle* offers = _showOffer.Get()) {
        offers->SetIsOnWithoutNotify(Engine::Preferences::GetInt(SHOW_OFFERS) == 0);
        offers->onValueChanged.Clear();
        offers->onValueChanged.Add([this](bool on) { ChangeShowOffer(on); });
    }
    if (Engine::Toggle* onboarding = _showOnboarding.Get()) {
        onboarding->SetIsOnWithoutNotify(Engine::Preferences::GetInt(SHOW_ONBOARDING) == 0);
        onboarding->onValueChanged.Clear();
        onboarding->onValueChanged.Add([this](bool on) { ChangeShowOnboarding(on); });
    }
}

void SecretMenu::ClickActivate() {
    if (++_numberOfClicks < 3) return;
    _numberOfClicks = 0;
    if (Engine::GameObject* panel = _secretPanel.Get()) panel->SetActive(true);
    SetTexts();
}

void SecretMenu::SetTexts() {
    ZUVManager* manager = ZUVManager::Instance();
    if (DataManager* data = manager ? manager->GetDataManager() : nullptr) {
        const PlayerData& player = data->GetPlayerData();
        SetText(_nickname, player.nickname);
        SetText(_email, player.email);
        SetText(_playerId, player.playerId);
    }
    if (manager) SetText(_deviceInfo, manager->GetDeviceData());
    Rebind(_loadButton.Get(), [this] { ReadFile(); });
    Rebind(_writeButton.Get(), [this] { WriteFile(); });
}

void SecretMenu::SetCurrentEnvironment(const std::string& name) {
    if (name == _currentEnvironment) return;
    if (!DevTools::ParseEnvironment(name)) {
        Engine::Debug::LogWarning("SecretMenu: \"" + name + "\" is no environment; nothing changes");
        return;
    }
    DevTools::LogOutBeforeSwitch();
    DevTools::ApplyEnvironment(_settings, name);
    _currentEnvironment = name;
    Engine::Preferences::SetString(LAST_ENVIRONMENT, name);
    Engine::Preferences::Save();
}

void SecretMenu::SetupEnvironmentDropDown() {
    Engine::Dropdown* dropdown = _environmentDropdown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(_environmentOptions);
    const std::string current = _settings ? EnvironmentName(_settings->Value.Environment) : "";
    for (std::size_t i = 0; i < _environmentOptions.size(); ++i)
        if (_environmentOptions[i] == current) dropdown->SetValueWithoutNotify(static_cast<int>(i));
    dropdown->RefreshShownValue();
    _environment = SelectedEnvironment();
}

void SecretMenu::OnEnvironmentChanged(int) {
    _environment = SelectedEnvironment();
    // The list in hand is the one on file: a picked file's list is never written back there.
    SetupPlayersDropDown(false);
}

std::string SecretMenu::SelectedEnvironment() const {
    const Engine::Dropdown* dropdown = _environmentDropdown.Get();
    if (!dropdown) return _currentEnvironment;
    const int index = dropdown->value();
    return index >= 0 && static_cast<std::size_t>(index) < _environmentOptions.size()
               ? _environmentOptions[static_cast<std::size_t>(index)]
               : std::string();
}

std::vector<UserPass> SecretMenu::UsersOf(const std::string& environment) const {
    std::vector<UserPass> users;
    if (_listOfPlayers)
        for (const UserPass& user : _listOfPlayers->users)
            if (user.Environment == environment) users.push_back(user);
    return users;
}

void SecretMenu::SetupPlayersDropDown(bool readJson) {
    if (readJson) ReadJson(UsersFolder());
    Engine::Dropdown* dropdown = _playersDropdown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    std::vector<std::string> names;
    for (const UserPass& user : UsersOf(SelectedEnvironment())) names.push_back(user.Name);
    dropdown->AddOptions(names);
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

void SecretMenu::ClosePanel() {
    SetCurrentEnvironment(SelectedEnvironment());
    SetPlayerOnLoginView();
    if (Engine::GameObject* panel = _secretPanel.Get()) panel->SetActive(false);
}

void SecretMenu::SetPlayerOnLoginView() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    if (!views || views->CurrentType() != "Login") return;
    auto* login = dynamic_cast<LoginView*>(views->Current());
    const Engine::Dropdown* players = _playersDropdown.Get();
    if (!login || !players) return;
    const std::vector<UserPass> users = UsersOf(SelectedEnvironment());
    const int index = players->value();
    if (index < 0 || static_cast<std::size_t>(index) >= users.size()) return;
    const UserPass& user = users[static_cast<std::size_t>(index)];
    if (Engine::InputField* email = login->emailField.Get()) email->SetText(user.Name);
    if (Engine::InputField* pass = login->passField.Get()) pass->SetText(user.Pass);
}

void SecretMenu::ChangeShowOffer(bool on) {
    Engine::Preferences::SetInt(SHOW_OFFERS, on ? 0 : 1);
    Engine::Preferences::Save();
}

void SecretMenu::ChangeShowOnboarding(bool on) {
    Engine::Preferences::SetInt(SHOW_ONBOARDING, on ? 0 : 1);
    Engine::Preferences::Save();
}

void SecretMenu::GoNextDay() {
    Log::Show("SecretMenu: next-day test line");
    Log::Show("SecretMenu: next-day test error, to check that errors reach the monitoring service",
              Log::LogType::ERROR);
}

void SecretMenu::ShowLog() {
    Engine::LogConsole::Open();
}

void SecretMenu::OpenUserAdminTool() {
    UsersAdminTool* admin = _usersAdminPanel.Get();
    if (!admin) return;
    admin->gameObject()->SetActive(true);
    admin->SetPlayers(_listOfPlayers, SelectedEnvironment(), this);
}

bool SecretMenu::ReadJson(std::string path) {
    if (!_customPath.empty()) path = _customPath;
    if (path.find(".json") == std::string::npos) {
        std::error_code error;
        fs::create_directories(path, error);
        if (!fs::is_directory(path, error)) {
            Engine::Debug::LogWarning("SecretMenu: the users folder cannot be made");
            return false;
        }
        path = (fs::path(path) / FILE_NAME).string();
        if (!fs::exists(path, error) && !Engine::DataFolder::WriteFileAtomic(path, std::string_view()))
            return false;
    }
    std::optional<std::string> text = Engine::DataFolder::ReadText(path);
    if (!text) {
        Engine::Debug::LogWarning("SecretMenu: the users file cannot be read");
        return false;
    }
    _listOfPlayers = UserList::FromStoredJson(*text);
    return true;
}

void SecretMenu::ReadFile() {
    if (ReadJson(UsersFolder())) {
        SetupPlayersDropDown(false);
        return;
    }
    if (Engine::FilePicker::IsBusy()) return;
    Engine::Ref<SecretMenu> self = this;
    Engine::FilePicker::PickFile(".json", [self](const std::string& path) {
        SecretMenu* menu = self.Get();
        if (!menu) return;
        if (path.empty()) {
            Engine::Debug::Log("Operation cancelled");
            return;
        }
        menu->_customPath = path;
        Engine::Debug::Log("Picked file: " + path);
        menu->ReadJson(path);
        menu->SetupPlayersDropDown(false);
    });
}

bool SecretMenu::WriteJson(const std::string& path) const {
    std::optional<std::string> json = (_listOfPlayers ? *_listOfPlayers : UserList{}).ToStoredJson();
    return json && Engine::DataFolder::WriteFileAtomic(path, *json);
}

void SecretMenu::WriteFile() {
    if (WriteJson((fs::path(UsersFolder()) / FILE_NAME).string())) return;
    const std::string cache = Engine::DataFolder::Resolve(std::string(CACHE_FOLDER) + "/" + FILE_NAME);
    if (!WriteJson(cache)) {
        Engine::Debug::LogError("SecretMenu: the users file cannot be written anywhere");
        return;
    }
    Engine::Ref<SecretMenu> self = this;
    Engine::FileExport::ExportFile(cache, [self](bool completed) {
        if (SecretMenu* menu = self.Get(); menu && completed) menu->UpdateView();
    });
}

void SecretMenu::UpdateView() {
    SetupPlayersDropDown(false);
    if (UsersAdminTool* admin = _usersAdminPanel.Get())
        admin->SetPlayers(_listOfPlayers, SelectedEnvironment(), this);
}

void SecretMenu::LoadDataFromKeyChain() {
    Engine::Ref<SecretMenu> self = this;
    AppleKeychainWrapper().FindKeychainValue(
        ZUVUSERS, false, [self](const std::string& value, AppleKeychainWrapper::KeychainPluginError error) {
            SecretMenu* menu = self.Get();
            if (!menu || error != AppleKeychainWrapper::KeychainPluginError::noUnexpectedError) return;
            if (std::optional<UserList> list = UserList::FromStoredJson(value))
                menu->_listOfPlayers = std::move(list);
        });
}

void SecretMenu::WritedDataOnKeychain() {
    std::optional<std::string> json = (_listOfPlayers ? *_listOfPlayers : UserList{}).ToStoredJson();
    if (!json) return;
    AppleKeychainWrapper().StoreValueInKeychain(
        ZUVUSERS, *json, false, [](AppleKeychainWrapper::KeychainPluginError error) {
            if (error == AppleKeychainWrapper::KeychainPluginError::noUnexpectedError)
                Engine::Debug::Log("Writing data correct");
            else
                Engine::Debug::Log("Error writing data " + std::to_string(static_cast<int>(error)));
        });
}

void SecretMenu::AddNewUser(const std::string& name, const std::string& pass,
                            const std::string& environment) {
    if (!_listOfPlayers) _listOfPlayers.emplace();
    _listOfPlayers->users.push_back({name, pass, environment});
    SetDataOnFile();
}

void SecretMenu::DeleteUser(const std::string& name, const std::string& pass) {
    if (_listOfPlayers) {
        auto& users = _listOfPlayers->users;
        auto found = std::find_if(users.begin(), users.end(), [&](const UserPass& user) {
            return user.Name == name && user.Pass == pass;
        });
        if (found != users.end()) users.erase(found);
    }
    SetDataOnFile();
}

void SecretMenu::SetDataOnFile() {
    WriteFile();
    UpdateView();
}

}  // namespace VEDErire

#endif
