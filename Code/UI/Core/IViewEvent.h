#pragma once

#include <string>

namespace VEDErire {

// The analytics event a screen raises when it opens (true) and closes (false), with its name.
// The analytics data asset implements it; a screen without one raises nothing.
class IViewEvent {
public:
    virtual ~IViewEvent() = default;
    virtual void Trigger(const std::string& viewId, bool isOpen) = 0;
};

}  // namespace VEDErire
