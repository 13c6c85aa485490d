#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Transform;
}

namespace Kits {

class Page;
class PageDot;

// The quick tutorial's page controller: creates the pages of its list in order, one shown at a time,
// wires their buttons (the last page's next closes) and keeps the page counter's dots in step.
// Closing hands back to the platform, or without it unloads the screen's own scene.
class QuickTutorialController : public Engine::Behaviour {
public:
    std::vector<Engine::Template> pages;
    Engine::Ref<Engine::Transform> _pagesParent;
    // One dot is made for each page from this template, under the counter.
    Engine::Template _dotTemplate;
    Engine::Ref<Engine::Transform> _pageCounter;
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
    bool IsClosed() const { return m_closed; }

private:
    std::vector<Engine::Ref<Page>> m_pages;
    std::vector<Engine::Ref<PageDot>> m_dots;
    int m_current = -1;
    bool m_closed = false;
};

}  // namespace Kits
