/*
 * Runs a deck of tutorial pages from creation to closing. Start instantiates the templates, gives
 * each page its number, wires its buttons and registers it as a state, then builds the dots and
 * shows page 0. Every page change goes through ShowPage, which moves the state machine, the dots
 * and the listeners together. Entering and leaving a state simply switches the page's object on
 * and off. Page list, parents and templates have to be set before Start, which reads them once.
 */
#include "Games/Kits/Tutorial/QuickTutorialController.h"

#include <string>

#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Button.h"
#include "Code/UI/WidgetBuild.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Kits {

// Fills _pagesParent, _pageCounter and _dotTemplate, which Start and MakeCounter read, so it has
// to run before Start.
void QuickTutorialController::LayOut(Engine::Transform* canvas, float counterY) {
    namespace WB = VEDErire::WidgetBuild;
    Engine::GameObject* holder = WB::Element("Pages", canvas, {0, 0});
    WB::Stretch(holder);
    _pagesParent = holder->transform();
    Engine::GameObject* counter = WB::Element("PageCounter", canvas, {300, 40}, {0, counterY});
    auto* row = counter->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(24);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With expansion and size control off, the dots keep their template's size and stay grouped
    // instead of being spread over the 300-wide row.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    _pageCounter = counter->transform();
    _dotTemplate = PageIndicator::PlaceholderTemplate();
}

void Page::OnEnter() {
    gameObject()->SetActive(true);
}

void Page::OnExit() {
    gameObject()->SetActive(false);
}

void QuickTutorialController::Start() {
    Engine::Transform* parent = _pagesParent ? _pagesParent.Get() : transform();
    for (const Engine::Template& pageTemplate : pages) {
        Engine::GameObject* object = Engine::Instantiate(pageTemplate, parent);
        Page* page = object ? object->GetComponent<Page>() : nullptr;
        if (!page) {
            Engine::Debug::LogWarning("QuickTutorialController: the page " + pageTemplate.name() +
                                      " has no page component; left out");
            if (object) Engine::Destroy(object);
            continue;
        }
        // Numbered by pages kept, not by template: if the second of three templates has no Page,
        // the others get 0 and 1. The number has to be set before the page joins the machine,
        // because GetID is built from it and ShowPage selects by that text.
        page->SetID(static_cast<int>(m_pages.size()));
        if (Engine::Button* next = page->Next.Get())
            next->onClick.Add(this, &QuickTutorialController::NextPage);
        if (Engine::Button* previous = page->Previous.Get())
            previous->onClick.Add(this, &QuickTutorialController::PreviousPage);
        if (Engine::Button* close = page->Close.Get())
            close->onClick.Add(this, &QuickTutorialController::FinishQuickTutorial);
        // Pages start hidden; OnEnter shows the one that becomes current.
        object->SetActive(false);
        m_pages.emplace_back(page);
        // The pages belong to the scene; the machine only points at them.
        m_pagesController.Add(std::shared_ptr<VEDErire::IState>(std::shared_ptr<void>(), page));
    }
    // Comes after the loop because the number of dots is the number of pages kept, and before
    // ShowPage so that the first page can light its dot.
    MakeCounter();
    if (!m_pages.empty()) ShowPage(0);
    onInitScroll.Invoke();
}

void QuickTutorialController::MakeCounter() {
    // A ready-made counter template wins over the row from LayOut. With neither, the deck runs
    // without dots, and the users of m_pageCounter check for null.
    if (m_pageCounterTemplate) {
        Engine::GameObject* made = Engine::Instantiate(m_pageCounterTemplate, transform());
        m_pageCounter = made ? made->GetComponent<PageCounter>() : nullptr;
    } else if (_dotTemplate && _pageCounter) {
        PageCounter* counter = _pageCounter->gameObject()->GetComponent<PageCounter>();
        if (!counter) counter = _pageCounter->gameObject()->AddComponent<PageCounter>();
        counter->m_pointTemplate = _dotTemplate;
        m_pageCounter = counter;
    }
    if (PageCounter* counter = m_pageCounter.Get()) counter->Init(PageCount(), 0);
}

void QuickTutorialController::Update() {
    if (!m_closed) m_pagesController.Update();
}

Page* QuickTutorialController::PageAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return nullptr;
    return m_pages[static_cast<std::size_t>(index)].Get();
}

PageDot* QuickTutorialController::DotAt(int index) const {
    PageCounter* counter = m_pageCounter.Get();
    return counter ? counter->PointAt(index) : nullptr;
}

void QuickTutorialController::ShowPage(int index) {
    if (!PageAt(index)) return;
    // m_current starts at -1, so the first ShowPage(0) counts as a change and raises
    // onPageChanged. Showing the same page again sets the state and dots but raises nothing.
    const bool changed = index != m_current;
    m_current = index;
    m_pagesController.SetState(std::to_string(index));
    if (PageCounter* counter = m_pageCounter.Get()) counter->SetActive(index);
    if (changed) onPageChanged.Invoke(index);
}

void QuickTutorialController::NextPage() {
    // With four pages, 2 + 1 < 4 goes on to page 3, while 3 + 1 < 4 fails and closes. An empty
    // deck (-1 + 1 < 0) closes as well.
    if (m_current + 1 < static_cast<int>(m_pages.size()))
        ShowPage(m_current + 1);
    else
        FinishQuickTutorial();
}

void QuickTutorialController::PreviousPage() {
    if (m_current > 0) ShowPage(m_current - 1);
}

void QuickTutorialController::FinishQuickTutorial() {
    if (m_closed) return;
    // Set before the callback runs, so a callback that calls back into this method returns at
    // once.
    m_closed = true;
    if (onClose) {
        onClose();
        return;
    }
    CloseScreen();
}

void QuickTutorialController::CloseScreen() {
    if (!_unloadScene) {
        Engine::Destroy(gameObject());
        return;
    }
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    // The platform hides the tutorial itself when it has the rules available; otherwise this
    // object's own scene is unloaded, or just the object destroyed if it has no scene.
    if (manager && manager->HasGamesRulesAvailable()) {
        manager->HideQuickTutorial();
        return;
    }
    // Opened by name over the game: it goes the way it came.
    if (Engine::Scene* scene = gameObject()->scene())
        Engine::SceneManager::UnloadSceneAsync(scene->name());
    else
        Engine::Destroy(gameObject());
}

}  // namespace Kits
