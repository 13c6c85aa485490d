#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Code/UI/Widgets/PlayItemBase.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LayoutPlay;
class LocalizationManager;
class PopUp;
class PopsManager;
class ViewsManager;
class ZUVManager;
struct FullLocalizedError;
struct GeolocationData;
struct TournamentModeData;

// The last block of the play list: a button to enter a tournament code (which adds a private
// tournament or event and scrolls the list to it) and one to the friends screen.
class LayoutPlayFooter : public PlayItemBase {
public:
    static constexpr float FOCUS_TIME = 0.3f;

    // Two labelled buttons.
    static Engine::Template PlaceholderTemplate();

    void Localize() override;
    // The first start: the app's services, the geolocation record, the play tab among the
    // parents, and the two buttons wired.
    void Start() override;
    void OnDestroy() override;

    // The code button: the input popup for a player with an e-mail, else the registration road.
    void OpenCodeEntry();
    // The input popup's answer.
    void OnCodeEntered(const std::string& code);
    // The friends button.
    void OpenFriends();

    Engine::Ref<Engine::Text> _matchCodeText;
    Engine::Ref<Engine::Text> _howPlayText;
    Engine::Ref<Engine::Button> _matchCodeButton;
    Engine::Ref<Engine::Button> _howPlayButton;

    const std::string& CurrentCode() const { return _currentCode; }
    const std::shared_ptr<TournamentModeData>& TournamentAdded() const { return _tournamentAdded; }
    bool ListensForInput() const { return m_inputListener != 0; }
    bool ListensForServerErrors() const { return m_serverErrorListener != 0; }

private:
    void TakeServices();
    void ShowRegisterPrompt();
    void GoToRegister();
    void AddCode();
    void OnCodeAdded(bool success, std::shared_ptr<TournamentModeData> record);
    void OnServerError(const FullLocalizedError& error);
    void FocusOnAdded();
    void StopListeningInput();
    void StopListeningServerErrors();
    std::string Localized(const std::string& key, bool upper) const;

    LocalizationManager* _localizationManager = nullptr;
    ZUVManager* _zuvManager = nullptr;
    PopsManager* _popsManager = nullptr;
    ViewsManager* _viewsManager = nullptr;
    DataManager* _dataManager = nullptr;
    GeolocationData* _geolocation = nullptr;
    std::shared_ptr<TournamentModeData> _tournamentAdded;
    Engine::Ref<LayoutPlay> _layoutPlay;
    std::string _currentCode;

    std::uint64_t m_inputListener = 0;
    Engine::Ref<PopUp> m_inputPopup;
    std::uint64_t m_inputCloseListener = 0;
    std::uint64_t m_serverErrorListener = 0;
    Engine::Ref<PopUp> m_addedAlert;
    std::uint64_t m_addedAlertCloseListener = 0;
    // Answers that arrive after the footer has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
