#pragma once

namespace VEDErire {

class DataManager;
class Dispatcher;
class PopsManager;
class UIManager;
class ViewsManager;
class ZUVManager;

// The app manager and the parts the lobby's screens ask it for, each null while the app manager
// (or that part of it) is missing: one place for what every screen file would write again.
namespace AppAccess {

ZUVManager* App();
DataManager* Data();
UIManager* Ui();
Dispatcher* AppDispatcher();
PopsManager* Popups();
ViewsManager* Views();

}  // namespace AppAccess
}  // namespace VEDErire
