#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

class InfiniteScroller;
class SocialFacade;

// The popup "Add Friend": searches players by a text of three characters or more and sends them
// friend requests. Each time it shows, its list starts with the players already invited.
class AddFriendsPopup : public PopUp {
public:
    static constexpr std::size_t MIN_LENGTH_SEARCH = 2;
    // The spinner turns a step of SPIN_STEP_DEGREES every SPIN_STEP_SECONDS.
    static constexpr float SPIN_STEP_SECONDS = 0.05f;
    static constexpr float SPIN_STEP_DEGREES = -30.0f;

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _searchPlaceholderText;
    Engine::Ref<Engine::Text> _noResultsText;
    Engine::Ref<Engine::InputField> _searchInput;
    Engine::Ref<Engine::Button> _searchButton;
    Engine::Ref<Engine::GameObject> _searchIcon;
    Engine::Ref<Engine::Image> _spinner;
    Engine::Ref<InfiniteScroller> _infiniteScroller;
    Engine::Ref<Engine::GameObject> _noResultsGo;

    static Engine::Template PlaceholderTemplate();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Init() override;
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    void ClearListeners() override;
    void Localize() override;

    bool IsSpinning() const { return static_cast<bool>(_spinnerAnimation); }
    float SpinnerAngle() const { return m_spinAngle; }

private:
    void CheckText(const std::string& text);
    void Search();
    void SearchFinished(bool hasResultList);
    void SetSpinner(bool on);
    void ShowSentRequests();
    void ShowRows(const std::vector<std::any>& rows);
    Engine::Routine Spin();
    Engine::Routine ShowSentRequestsAtEndOfFrame();

    SocialFacade* _socialFacade = nullptr;
    Engine::RoutineHandle _spinnerAnimation;
    float _currentTimePassed = 0;
    float m_spinAngle = 0;
    bool _initialized = false;
    Engine::Event<bool>::Id m_searchId = 0;
    Engine::Event<const std::string&>::Id m_textId = 0;
    UnSubscribeListener m_unSubscribe;
};

}  // namespace VEDErire
