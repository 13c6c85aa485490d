#pragma once

#include <climits>
#include <string>
#include <vector>

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class NavigationBarItem;

// The bottom bar with the five page buttons. Its selection is the only record of the current
// page: the views manager goes back to the page it marks. This least form holds the buttons, the
// page change on a tap and the marking; the analytics, badges and panels come with the shell.
class LayoutNavigator : public LayoutItem {
public:
    // GetItemShown when no button is selected.
    static constexpr int NONE_SHOWN = INT_MIN;

    LayoutNavigator() { itemType = LayoutManager::Type::NAVIGATION; }

    // A placeholder bar with a labelled button per page, in page order.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void UnSuscribe() override;
    void ClearListeners() override;
    void Localize() override;
    void UpdateLanguage() override;
    void OnDestroy() override;
    ~LayoutNavigator() override;

    // A tap on button index: a page not selected opens and is marked.
    void NavItemClick(int index);
    // Marks button index as the selected one and every other as not.
    void LayoutItemShown(int index);
    // The first selected button, or NONE_SHOWN.
    int GetItemShown() const;
    NavigationBarItem* GetNavigationItem(const std::string& layoutType) const;

    std::vector<Engine::Ref<NavigationBarItem>> navItem;
    float AnimDuration = 0.1f;

private:
    void StopListeningToPages();

    bool m_listening = false;
};

}  // namespace VEDErire
