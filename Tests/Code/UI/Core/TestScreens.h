#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/PlaceholderView.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopupHandOver.h"
#include "Code/UI/Core/SideMenu.h"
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

// A view that writes its calls into the journal; its back button steps back through the manager.
class TestView : public VEDErire::PlaceholderView {
public:
    void Init() override;
    void FastInit() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void OnNetworkConnectionTurnedOff() override;

    std::shared_ptr<ScreenJournal> journal;
};

// One of the five page classes, writing its Init and FastInit into the journal.
template <class Page>
class TestPage : public Page {
public:
    void Init() override {
        Page::Init();
        if (journal) journal->Note("Init", this->Type);
    }
    void FastInit() override {
        Page::FastInit();
        if (journal) journal->Note("FastInit", this->Type);
    }

    std::shared_ptr<ScreenJournal> journal;
};

// A side menu that writes its calls into the journal and closes itself at once when asked.
class TestSideMenu : public VEDErire::SideMenu {
public:
    void Init() override;
    void Close() override;
    void AnimationFinished(bool showing) override;

    std::string Name() const;
    std::shared_ptr<ScreenJournal> journal;
};

Engine::Template TestViewTemplate(const std::string& name, std::shared_ptr<ScreenJournal> journal);
// The five pages, in page order.
std::vector<Engine::Template> TestPageTemplates(std::shared_ptr<ScreenJournal> journal);
// A side menu of that kind with a back button; CLOSE makes the full-screen tap-to-close layer.
Engine::Template TestSideMenuTemplate(VEDErire::SideMenuManager::Type type,
                                      std::shared_ptr<ScreenJournal> journal);

// A labelled placeholder popup; animated ones enter and leave with ShowPopUpAnimation, waiting
// enterDelay seconds before the entrance.
Engine::Template TestPopupTemplate(const std::string& name, std::shared_ptr<ScreenJournal> journal,
                                   bool animated = false, float enterDelay = 0);

}  // namespace Tests
