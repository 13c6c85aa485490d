#pragma once

#include "Games/Kits/Presenter/Singleton.h"

namespace QNU {

// The game's managers: one live instance per T, found in the scene or made on an object named
// "Controller"; they live with the game scene.
template <class T>
class Singleton : public Kits::Presenter::Singleton<T> {
public:
    static constexpr const char* SINGLETON_NAME = "Controller";

    Singleton() { this->_DestroyOnLoad = true; }
};

}  // namespace QNU
