/*
 * Ties an address and an icon to the image and button on the same object, and on a click rewrites
 * the address to https before opening it. The click handler is removed on destruction, so the
 * button is not left calling an item that is gone.
 */
#include "Code/UI/Widgets/RssButtonItem.h"

#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void RssButtonItem::SetUp(const std::string& url, const Engine::Sprite& icon) {
    m_url = url;
    if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(icon);
    if (auto* button = GetComponent<Engine::Button>()) {
        // Removing first keeps a repeated SetUp from opening the page twice on one click.
        button->onClick.Remove(this, &RssButtonItem::GoToURL);
        button->onClick.Add(this, &RssButtonItem::GoToURL);
    }
}

std::string RssButtonItem::SecureAddress(const std::string& url) {
    if (url.find("http") == std::string::npos) return "https://" + url;
    if (url.find("https") != std::string::npos) return url;
    // Copies the text and swaps the scheme on the way: "http:" comes out as "https:".
    std::string secure;
    for (std::size_t i = 0; i < url.size();) {
        if (url.compare(i, 4, "http") == 0) {
            secure += "https";
            i += 4;
        } else {
            secure += url[i++];
        }
    }
    return secure;
}

void RssButtonItem::GoToURL() {
    m_url = SecureAddress(m_url);
    // The address comes from outside the app: only a web page goes to the browser.
    if (m_url != "https://") ExternalLinkOpener::Open(m_url);
}

void RssButtonItem::OnDestroy() {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.Remove(this, &RssButtonItem::GoToURL);
}

}  // namespace VEDErire
