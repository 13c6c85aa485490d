#include "Code/UI/Core/ViewsManager.h"

namespace VEDErire {

View* ViewsManager::GetView(const std::string& type) {
    auto& slot = m_views[type];
    if (!slot) {
        slot = std::make_unique<View>();
        slot->type = type;
    }
    return slot.get();
}

void ViewsManager::OpenView(const std::string& type, bool /*isNew*/, bool /*clearFriendId*/) {
    if (currentView) currentView->visible = false;
    currentView = GetView(type);
    currentView->visible = true;
    currentType = type;
    history.push_back(type);
}

void ViewsManager::ForceClose() {
    if (currentView) currentView->visible = false;
    currentView = nullptr;
    currentType.clear();
}

}  // namespace VEDErire
