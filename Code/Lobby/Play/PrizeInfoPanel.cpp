/*
 * Builds placeholder prize rows for single positions and for ranges of positions, and switches
 * their parts on and off. Each template creates the widgets and stores references to them in the
 * row component; the setters later act through those references. Hiding deactivates a whole
 * object, so anything parented to it disappears as well. The special prize picture starts inactive
 * in both rows, while the texts start visible.
 */
#include "Code/Lobby/Play/PrizeInfoPanel.h"

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/SpecialPrizeItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// An element that was not assigned is passed over, so a row may lack some of its parts.
template <class T>
void Show(const Engine::Ref<T>& element, bool shown) {
    if (T* e = element.Get()) e->gameObject()->SetActive(shown);
}

// White on the row's dark band; dark on a position's light icon.
Engine::Text* RowLabel(const char* name, Engine::Transform* parent, float width, float x, const char* text,
                       bool onIcon = false) {
    Engine::Text* label = WidgetBuild::Label(name, parent, {width, 70}, {x, 0});
    label->SetFontSize(26);
    label->SetText(text);
    label->SetColor(onIcon ? Engine::Color::Black() : Engine::Color::White());
    return label;
}

// The border is an image on the prize's own object, 80 wide, and the picture of 70 on top leaves a
// rim of 5 on each side. The label is a child too, so one switch covers all three.
SpecialPrizeItem* PicturePrize(Engine::Transform* parent, float x) {
    Engine::GameObject* go = WidgetBuild::Element("SpecialPrize", parent, {80, 80}, {x, 0});
    auto* prize = go->AddComponent<SpecialPrizeItem>();
    prize->_border = go->AddComponent<Engine::Image>();
    prize->_prizeImage = WidgetBuild::Picture("Picture", go->transform(), {70, 70});
    Engine::Text* label = WidgetBuild::Label("Label", go->transform(), {80, 30}, {0, -50});
    label->SetFontSize(18);
    label->SetText("PRIZE");
    label->SetColor(Engine::Color::White());
    // Stays hidden until SetEnableSpecialPrize(true) on the row.
    go->SetActive(false);
    return prize;
}

}  // namespace

// Places are measured from the middle of a row 800 wide, so they run from -400 to 400; the last
// text, 220 wide at 280, ends at 390. The special prize covers -260 to -180, inside the first
// prize text's -270 to -50. Each has its own switch, so a caller that wants one alone must set
// both.
Engine::Template PrizeInfoPanel::PlaceholderTemplate() {
    return Engine::Template(
        "PrizeInfoPanel",
        [](Engine::GameObject& root) {
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({800, 90});
            root.AddComponent<Engine::Image>()->SetColor({0.12f, 0.14f, 0.24f, 1});
            auto* row = root.AddComponent<PrizeInfoPanel>();
            Engine::Transform* t = root.transform();
            row->_positionIcon = WidgetBuild::Picture("PositionIcon", t, {70, 70}, {-350, 0});
            // The number is a child of the icon and moves and hides with it.
            RowLabel("Position", row->_positionIcon->transform(), 70, 0, "1", true);
            row->_specialPrize = PicturePrize(t, -220);
            row->_firstPrizeText = RowLabel("FirstPrize", t, 220, -160, "FIRST PRIZE");
            row->_separatorCupText = RowLabel("SeparatorCup", t, 40, -50, "+");
            row->_cupPrizeText = RowLabel("CupPrize", t, 160, 60, "CUPS");
            row->_separatorSecondText = RowLabel("SeparatorSecond", t, 40, 160, "+");
            row->_secondPrizeText = RowLabel("SecondPrize", t, 220, 280, "2ND PRIZE");
        },
        true);
}

// Covers the three prize texts and the two separators. The position icon and the special prize
// keep their state, so the latter needs its own call.
void PrizeInfoPanel::EnableAllElements(bool enable) {
    SetEnableFirstPrize(enable);
    SetEnableCupSeparator(enable);
    SetEnableCupPrize(enable);
    SetEnableSecondSeparator(enable);
    SetEnableSecondPrize(enable);
}

void PrizeInfoPanel::SetEnableFirstPrize(bool enable) {
    Show(_firstPrizeText, enable);
}

// Separators do not follow the prizes beside them: a row showing just its first prize needs both
// separators switched off by the caller.
void PrizeInfoPanel::SetEnableCupSeparator(bool enable) {
    Show(_separatorCupText, enable);
}

void PrizeInfoPanel::SetEnableCupPrize(bool enable) {
    Show(_cupPrizeText, enable);
}

void PrizeInfoPanel::SetEnableSecondSeparator(bool enable) {
    Show(_separatorSecondText, enable);
}

void PrizeInfoPanel::SetEnableSecondPrize(bool enable) {
    Show(_secondPrizeText, enable);
}

void PrizeInfoPanel::SetEnableSpecialPrize(bool enable) {
    Show(_specialPrize, enable);
}

// Shows a range such as 4 - 10, with a connector between two icons. The special prize and the
// prize text share the centre x = 150, so they are alternatives; the initial state, text on and
// picture off, equals SetEnableSpecialPrize(false).
Engine::Template OtherPrizeInfoPanel::PlaceholderTemplate() {
    return Engine::Template(
        "OtherPrizeInfoPanel",
        [](Engine::GameObject& root) {
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({800, 90});
            root.AddComponent<Engine::Image>()->SetColor({0.12f, 0.14f, 0.24f, 1});
            auto* row = root.AddComponent<OtherPrizeInfoPanel>();
            Engine::Transform* t = root.transform();
            row->_positionIcon1 = WidgetBuild::Picture("PositionIcon1", t, {70, 70}, {-350, 0});
            row->_firstPositionText =
                RowLabel("FirstPosition", row->_positionIcon1->transform(), 70, 0, "4", true);
            row->_connectorText = RowLabel("Connector", t, 40, -290, "-");
            row->_positionIcon2 = WidgetBuild::Picture("PositionIcon2", t, {70, 70}, {-230, 0});
            row->_secondPositionText =
                RowLabel("SecondPosition", row->_positionIcon2->transform(), 70, 0, "10", true);
            row->_specialPrize = PicturePrize(t, 150);
            row->_prizeText = RowLabel("Prize", t, 300, 150, "PRIZE");
        },
        true);
}

// Changes the number alone; whether it is seen depends on SetEnableSecondPosition.
void OtherPrizeInfoPanel::SetSecondPosition(int position) {
    if (Engine::Text* text = _secondPositionText.Get()) text->SetText(std::to_string(position));
}

// The second number needs no switch of its own, being a child of the second icon in the template.
// Switched off, the row reads as the single position 4 instead of 4 - 10.
void OtherPrizeInfoPanel::SetEnableSecondPosition(bool enable) {
    Show(_connectorText, enable);
    Show(_positionIcon2, enable);
}

// Swaps picture and text in one call, unlike the single-position row, where the text has to be
// switched separately.
void OtherPrizeInfoPanel::SetEnableSpecialPrize(bool enable) {
    Show(_specialPrize, enable);
    Show(_prizeText, !enable);
}

}  // namespace VEDErire
