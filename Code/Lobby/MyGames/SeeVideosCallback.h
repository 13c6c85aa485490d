#pragma once

#include <functional>

namespace VEDErire {

// The "See Videos" popup takes the action it runs after the last video this way, so that a card
// hands it over without knowing the popup's class.
class ISeeVideosCallback {
public:
    virtual ~ISeeVideosCallback() = default;
    virtual void SetSeeVideosCallback(std::function<void()> callback) = 0;
};

}  // namespace VEDErire
