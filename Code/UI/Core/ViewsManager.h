#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VEDErire {

// A pooled full-screen view, named by its type; m_owner is the view it returns to.
struct View {
    std::string type;
    std::string m_owner;
    bool visible = false;
};

// Opens the lobby's views by name and keeps the history. The views' contents come with the screens.
class ViewsManager {
public:
    // The pooled view of that type, made on first use.
    View* GetView(const std::string& type);
    // Hides the current view and shows the one of that type.
    void OpenView(const std::string& type, bool isNew = false, bool clearFriendId = true);
    // Hides the current view; nothing is on screen afterwards.
    void ForceClose();
    const std::string& CurrentType() const { return currentType; }

    View* currentView = nullptr;
    std::string currentType;
    std::vector<std::string> history;

private:
    std::map<std::string, std::unique_ptr<View>> m_views;
};

}  // namespace VEDErire
