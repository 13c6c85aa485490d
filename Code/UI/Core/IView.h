#pragma once

#include <any>
#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace VEDErire {

// What views and popups offer the screens that open them: the positional argument list, the back
// step and the network notices.
class IView {
public:
    virtual ~IView() = default;
    virtual void ClearListeners() = 0;
    // The opener's arguments in their fixed order; numbers and flags boxed as values.
    virtual void Populate(const std::vector<std::any>& args) = 0;
    virtual void GoBack() = 0;
    virtual int NetworkConnectionStatus() const = 0;
    virtual void SetNetworkConnectionStatus(int status) = 0;
    virtual void OnNetworkConnectionTurnedOn() = 0;
    virtual void OnNetworkConnectionTurnedOff() = 0;
};

// Something whose texts follow the player's language.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void Localize() = 0;
};

// The screen that opened another one. Reads as none once that screen's object is destroyed, so
// a kept owner never dangles.
class OwnerRef {
public:
    OwnerRef() = default;
    OwnerRef(IView* view);
    IView* Get() const { return m_view && (!m_tracked || !m_life.expired()) ? m_view : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IView* m_view = nullptr;
    bool m_tracked = false;
    std::weak_ptr<const void> m_life;
};

}  // namespace VEDErire
