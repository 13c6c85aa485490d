#pragma once

#include <memory>
#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

class DataManager;
class EditProfilePopup;
class LocalizationManager;
class OnBoardingTutorial;
class PopsManager;
class ViewsManager;
struct FullLocalizedError;

// The guest profile: a nickname proposed by the server, the profile popup in onboarding mode,
// then the guest account. The nickname is asked for once per step object, however often the
// sequence enters the step again.
class TransparentSignUpStepNewAvatar : public IState {
public:
    static constexpr const char* ID = "TransparentLoginNewAvatar";

    explicit TransparentSignUpStepNewAvatar(OnBoardingTutorial* tutorial);
    ~TransparentSignUpStepNewAvatar() override;

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    // The profile popup's continue and log-in buttons.
    void ContinueTo();
    void GoToLogIn();

    bool AskedForNickname() const { return _askForNickname; }
    EditProfilePopup* ProfilePopup() const { return _profilePopup.Get(); }

private:
    void OnNickname(bool success, const std::string& nickname, const std::string& country);
    void ShowProfile();
    void OnSignUp(bool success, bool connectivityError);
    void OnServerError(const FullLocalizedError& error);
    void ShowStepError();
    void Leave();

    OnBoardingTutorial* _tutorial;
    ViewsManager* _viewsManager = nullptr;
    DataManager* _dataManager = nullptr;
    PopsManager* _popsManager = nullptr;
    LocalizationManager* _localizationManager = nullptr;
    bool _letZuvManagerShowVersionUpdater = false;
    Engine::Ref<EditProfilePopup> _profilePopup;
    bool _askForNickname = false;
    std::string _country;
    // Answers that arrive after the step is gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
