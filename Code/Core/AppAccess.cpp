#include "Code/Core/AppAccess.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"

namespace VEDErire::AppAccess {

ZUVManager* App() {
    return ZUVManager::Instance();
}

DataManager* Data() {
    ZUVManager* app = App();
    return app ? app->GetDataManager() : nullptr;
}

UIManager* Ui() {
    ZUVManager* app = App();
    return app ? app->GetUIManager() : nullptr;
}

Dispatcher* AppDispatcher() {
    ZUVManager* app = App();
    return app ? app->GetDispatcher() : nullptr;
}

PopsManager* Popups() {
    ZUVManager* app = App();
    return app ? app->PopsManager() : nullptr;
}

ViewsManager* Views() {
    UIManager* ui = Ui();
    return ui ? ui->viewManager() : nullptr;
}

}  // namespace VEDErire::AppAccess
