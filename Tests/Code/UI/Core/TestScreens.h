#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopupHandOver.h"
#include "Engine/Core/Scene.h"

namespace Tests {

// What the test screens were asked to do, in order, as "Init Alert", "Populate Confirm".
class ScreenJournal {
public:
    void Note(const std::string& call, const std::string& screen) { m_lines.push_back(call + " " + screen); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    // The lines of one call ("Init"), in order.
    std::vector<std::string> Of(const std::string& call) const;

private:
    std::vector<std::string> m_lines;
};

// A popup that writes its calls into the journal and keeps its last argument list. Its back
// button does what most dialogs do: the base step (the close event), then the manager's back step.
class TestPopup : public VEDErire::PopUp,
                  public VEDErire::IConfirmSuccessful,
                  public VEDErire::IWalletGoBack {
public:
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Localize() override {}
    void ClearListeners() override {}
    void SetConfirmSuccessful(std::function<void()> action) override {
        confirmSuccessful = std::move(action);
    }
    void SetWalletGoBack(std::function<void()> goBack) override { walletGoBack = std::move(goBack); }

    // The text at a place of the last argument list ("" when it is not text).
    std::string Text(std::size_t index) const;

    std::shared_ptr<ScreenJournal> journal;
    std::vector<std::any> args;
    std::function<void()> confirmSuccessful;
    std::function<void()> walletGoBack;
    int inits = 0;
};

// A labelled placeholder popup; animated ones enter and leave with ShowPopUpAnimation, waiting
// enterDelay seconds before the entrance.
Engine::Template TestPopupTemplate(const std::string& name, std::shared_ptr<ScreenJournal> journal,
                                   bool animated = false, float enterDelay = 0);

}  // namespace Tests
