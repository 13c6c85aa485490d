/*
 * Shows a text on the label of the same object after turning its "<br>" marks into line breaks.
 */
#include "Code/UI/Widgets/SimpleTextTemplate.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SimpleTextTemplate::SetText(const std::string& text) {
    tutorialText = GetComponent<Engine::Text>();
    Engine::Text* label = tutorialText.Get();
    if (!label) return;
    std::string shown = text;
    const std::string mark = "<br>";
    // The search resumes one past the inserted newline, so adjacent marks are both found; only the
    // exact spelling "<br>" matches.
    for (std::size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark, at + 1))
        shown.replace(at, mark.size(), "\n");
    label->SetText(std::move(shown));
}

}  // namespace VEDErire
