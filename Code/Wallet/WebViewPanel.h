#pragma once

#include <functional>
#include <string>

#include "Code/UI/Widgets/DisplayHelpers.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// Pages at addresses the server hands over load only over https; anything else opens nothing.
bool IsSecurePageAddress(const std::string& url);

// The app's in-app web view (over Engine::InAppWebView): one page at a time, fitted to a
// rectangle of the screen. While it is open the popups manager drops popup requests.
class WebView : public Engine::Behaviour {
public:
    // Creates the view when needed, fits it to the rectangle, flags it open and loads the page; the
    // routine ends once the page has loaded (and, in wallet mode, its page script has run), after
    // `opened`. An address that is not https opens nothing and ends at once without `opened`.
    Engine::Routine Open(std::string url, Engine::RectTransform* rect, std::function<void()> opened,
                         bool isWallet);
    // Clears the open flag and hides the view; closing a closed view does nothing.
    void Close();
    bool IsOpen() const { return m_open; }

    void OnDestroy() override;

private:
    bool m_open = false;
    int m_generation = 0;
};

}  // namespace VEDErire
