#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// A link button: an icon that opens its address in the browser, always over https.
class RssButtonItem : public Engine::Behaviour {
public:
    // Keeps the address, shows the icon in the item's own image and wires the item's own button.
    void SetUp(const std::string& url, const Engine::Sprite& icon);
    // The address over https ("http" becomes "https"; an address without "http" gets "https://"
    // in front), kept and opened unless nothing is left but "https://".
    void GoToURL();
    // The address as GoToURL rewrites it.
    static std::string SecureAddress(const std::string& url);

    void OnDestroy() override;

    std::string m_url;
};

}  // namespace VEDErire
