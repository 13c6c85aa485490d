/*
 * Builds the screens that test lobbies are filled with and gives them their recorded behaviour.
 * Each template captures one shared journal, and its build function sizes the root, draws a label
 * where there is something to see, adds the screen component and hands it the journal. From then
 * on the components write a line for the calls they receive, so the order of calls across
 * different screens can be read from a single list. A screen without a journal still works and
 * simply records nothing.
 */
#include "Tests/Code/UI/Core/TestScreens.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tests {
namespace {

// A readable box: a panel over the parent with the screen's name on it.
void LabelledBox(Engine::GameObject& root, const std::string& label) {
    // A root without a rect is not resized but still gets its label. With one, the anchors go to
    // opposite corners and the size delta to zero, so the box follows the parent's size.
    if (auto* rect = VEDErire::ScreenRoots::Rect(&root)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    VEDErire::PlaceholderScreen::Draw(root, label);
}

template <class Page>
Engine::Template PageTemplate(const char* name, std::shared_ptr<ScreenJournal> journal) {
    // The build function captures the name as a bare pointer, so the text must outlive the
    // template. TestViewTemplate captures a std::string copy instead and has no such condition.
    return Engine::Template(
        name,
        [name, journal](Engine::GameObject& root) {
            LabelledBox(root, name);
            root.AddComponent<TestPage<Page>>()->journal = journal;
        },
        true);
}

// The array is indexed by the enum's numeric value, so its order must follow
// SideMenuManager::Type: value 0 gives "MAIN" and 2 gives "CLOSE". A new kind needs its name here
// at the same position.
const char* MenuName(VEDErire::SideMenuManager::Type type) {
    static const char* const NAMES[] = {"MAIN",     "ACCOUNT",  "CLOSE",   "HELP",
                                        "LANGUAGE", "SETTINGS", "PROTIPS", "VIDEOS"};
    return NAMES[static_cast<int>(type)];
}

}  // namespace

// A line matches only when it starts with the call and a space. Asking for "Init" therefore
// returns "Init Alert" but not "FastInit Alert", and asking for "Hid" returns no "Hidden" lines.
std::vector<std::string> ScreenJournal::Of(const std::string& call) const {
    std::vector<std::string> out;
    for (const std::string& line : m_lines)
        if (line.rfind(call + " ", 0) == 0) out.push_back(line);
    return out;
}

// The base step runs first, so the journal line means that the placeholder's own Init has already
// returned.
void TestView::Init() {
    PlaceholderView::Init();
    if (journal) journal->Note("Init", Type);
}

void TestView::FastInit() {
    PlaceholderView::FastInit();
    if (journal) journal->Note("FastInit", Type);
}

void TestView::Populate(const std::vector<std::any>& args) {
    PlaceholderView::Populate(args);
    if (journal) journal->Note("Populate", Type);
}

// Noted before the base step, so this line stands ahead of whatever the step back makes other
// screens write.
void TestView::GoBack() {
    if (journal) journal->Note("GoBack", Type);
    PlaceholderView::GoBack();
}

// Replaces the base handling with a note. The line names both sides: a view of type A told about B
// writes "Hidden A saw B".
void TestView::Hidden(const std::string& type) {
    if (journal) journal->Note("Hidden", Type + " saw " + type);
}

void TestView::OnNetworkConnectionTurnedOff() {
    if (journal) journal->Note("NetworkOff", Type);
}

void TestSideMenu::Init() {
    // The listeners are cleared before they are added so that a repeated Init does not stack a
    // second set on the first.
    SideMenu::Init();
    ClearListeners();
    AddListeners();
    if (journal) journal->Note("Init", Name());
}

// Hands the closing to the manager straight away; a menu that has no manager only leaves its line
// in the journal.
void TestSideMenu::Close() {
    if (journal) journal->Note("Close", Name());
    if (sideMenuManager) sideMenuManager->HideView(true);
}

// The end of the entrance is noted as "SlidIn" and the end of the exit as "SlidOut", in both cases
// before the base class reacts to it.
void TestSideMenu::AnimationFinished(bool showing) {
    if (journal) journal->Note(showing ? "SlidIn" : "SlidOut", Name());
    SideMenu::AnimationFinished(showing);
}

std::string TestSideMenu::Name() const {
    return MenuName(type);
}

Engine::Template TestViewTemplate(const std::string& name, std::shared_ptr<ScreenJournal> journal) {
    return Engine::Template(
        name + "View",
        [name, journal](Engine::GameObject& root) {
            LabelledBox(root, name);
            root.AddComponent<TestView>()->journal = journal;
        },
        true);
}

std::vector<Engine::Template> TestPageTemplates(std::shared_ptr<ScreenJournal> journal) {
    using namespace VEDErire;
    return {PageTemplate<LayoutGames>(ViewTypes::LAYOUT_GAMES, journal),
            PageTemplate<LayoutOffers>(ViewTypes::LAYOUT_OFFERS, journal),
            PageTemplate<LayoutPlay>(ViewTypes::LAYOUT_PLAY, journal),
            PageTemplate<LayoutWallet>(ViewTypes::LAYOUT_WALLET, journal),
            PageTemplate<LayoutLeague>(ViewTypes::LAYOUT_LEAGUE, journal)};
}

Engine::Template TestSideMenuTemplate(VEDErire::SideMenuManager::Type type,
                                      std::shared_ptr<ScreenJournal> journal) {
    using VEDErire::SideMenuManager;
    const std::string name = MenuName(type);
    return Engine::Template(
        "SideMenu" + name,
        [type, name, journal](Engine::GameObject& root) {
            auto* rect = VEDErire::ScreenRoots::Rect(&root);
            auto* menu = root.AddComponent<TestSideMenu>();
            menu->type = type;
            menu->journal = journal;
            // This kind returns early: it gets no label and no back button, because the whole root
            // is itself the button.
            if (type == SideMenuManager::Type::CLOSE) {
                // The tap-to-close layer: a see-through button over the whole screen.
                if (rect) {
                    rect->SetAnchors({0, 0}, {1, 1});
                    rect->SetSizeDelta({0, 0});
                }
                auto* image = root.AddComponent<Engine::Image>();
                image->SetColor({0, 0, 0, 0});
                root.AddComponent<Engine::Button>()->SetTargetGraphic(image);
                return;
            }
            if (rect) {
                // The menu leaves the left fifth of its parent uncovered. On a parent 1080 wide it
                // starts at 216 and is 864 wide.
                rect->SetAnchors({0.2f, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            VEDErire::PlaceholderScreen::Draw(root, name);
            Engine::GameObject* back = VEDErire::ScreenRoots::CreateStretched("Back", root.transform());
            auto* backImage = back->AddComponent<Engine::Image>();
            auto* button = back->AddComponent<Engine::Button>();
            button->SetTargetGraphic(backImage);
            menu->_backButton = button;
        },
        true);
}

void TestPopup::Init() {
    PopUp::Init();
    ++inits;
    if (journal) journal->Note("Init", Type);
}

// Replaces the whole argument list on each call and does not pass it to the base class, so Text
// reads only what the latest opening supplied.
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
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match
    // is exact, so an argument stored as const char* also comes back as "".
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
            // The delay lives on the animation component, so enterDelay has no effect on a popup
            // that is not animated.
            if (animated) root.AddComponent<VEDErire::ShowPopUpAnimation>()->_delayIn = enterDelay;
        },
        true);
}

}  // namespace Tests
