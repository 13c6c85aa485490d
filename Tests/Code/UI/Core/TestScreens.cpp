#include "Tests/Code/UI/Core/TestScreens.h"

#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tests {
namespace {

// A readable box: a panel with the screen's name on it.
void LabelledBox(Engine::GameObject& root, const std::string& label) {
    if (auto* rect = VEDErire::ScreenRoots::Rect(&root)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    root.AddComponent<Engine::Image>()->SetColor({0.15f, 0.2f, 0.3f, 1});
    Engine::GameObject* text = VEDErire::ScreenRoots::CreateStretched("Label", root.transform());
    auto* caption = text->AddComponent<Engine::Text>();
    caption->SetText(label);
    caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
    caption->SetRaycastTarget(false);
}

}  // namespace

std::vector<std::string> ScreenJournal::Of(const std::string& call) const {
    std::vector<std::string> out;
    for (const std::string& line : m_lines)
        if (line.rfind(call + " ", 0) == 0) out.push_back(line);
    return out;
}

void TestPopup::Init() {
    PopUp::Init();
    ++inits;
    if (journal) journal->Note("Init", Type);
}

void TestPopup::Populate(const std::vector<std::any>& arguments) {
    args = arguments;
    if (journal) journal->Note("Populate", Type);
}

void TestPopup::GoBack() {
    if (journal) journal->Note("GoBack", Type);
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

std::string TestPopup::Text(std::size_t index) const {
    if (index >= args.size()) return {};
    if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
    return {};
}

Engine::Template TestPopupTemplate(const std::string& name, std::shared_ptr<ScreenJournal> journal,
                                   bool animated, float enterDelay) {
    return Engine::Template(
        name + "Popup",
        [name, journal, animated, enterDelay](Engine::GameObject& root) {
            LabelledBox(root, name);
            root.AddComponent<TestPopup>()->journal = journal;
            if (animated) root.AddComponent<VEDErire::ShowPopUpAnimation>()->_delayIn = enterDelay;
        },
        true);
}

}  // namespace Tests
