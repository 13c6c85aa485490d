#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Code/Core/FiniteStateMachine.h"

namespace Engine {
class Transform;
}

namespace Kits {

class Page;
class PageCounter;
class PageDot;

// The quick tutorial's page controller: creates the pages of its list in order, one shown at a time
// as the state of its page machine, wires their buttons (the last page's next closes) and keeps the
// page counter's dots in step. Closing hands back to the platform, or without it unloads the
// screen's own scene; a deck that is not its scene's only removes itself.
class QuickTutorialController : public Engine::Behaviour {
public:
    std::vector<Engine::Template> pages;
    Engine::Ref<Engine::Transform> _pagesParent;
    // One dot is made for each page from this template, under the counter.
    Engine::Template _dotTemplate;
    Engine::Ref<Engine::Transform> _pageCounter;
    // A ready dot row (its root carries a PageCounter), made under the controller; optional.
    Engine::Template m_pageCounterTemplate;
    // Closing unloads the scene; otherwise only the deck goes.
    bool _unloadScene = true;
    // Replaces the default close when set.
    std::function<void()> onClose;
    // Raised once the pages are made and the first is shown.
    Engine::Event<> onInitScroll;
    // Raised with the page on screen whenever it changes.
    Engine::Event<int> onPageChanged;

    // The pages' holder over the whole canvas and the dots' row under the box, counterY below
    // the middle.
    void LayOut(Engine::Transform* canvas, float counterY);

    void Start() override;
    void Update() override;

    void ShowPage(int index);
    void NextPage();
    void PreviousPage();
    // Closes once, by onClose when it is set, else by CloseScreen.
    void FinishQuickTutorial();
    // Hands back to the platform, or without it unloads the screen's own scene.
    void CloseScreen();

    int CurrentPage() const { return m_current; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    Page* PageAt(int index) const;
    PageDot* DotAt(int index) const;
    PageCounter* Counter() const { return m_pageCounter.Get(); }
    bool IsClosed() const { return m_closed; }

private:
    void MakeCounter();

    std::vector<Engine::Ref<Page>> m_pages;
    Engine::Ref<PageCounter> m_pageCounter;
    VEDErire::FiniteStateMachine m_pagesController;
    int m_current = -1;
    bool m_closed = false;
};

}  // namespace Kits
