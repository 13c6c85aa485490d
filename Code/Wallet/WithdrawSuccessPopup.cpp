/*
 * Builds and runs the popup shown once a withdrawal is registered: a message panel in front of
 * falling notes. The template creates the widgets and stores references to them in the popup. Init
 * then prepares the note animation, and Populate fills in the texts and wires the confirm button
 * to GoBack. Notes handed to UpdateAnimList are kept in a list, so GoBack can destroy them before
 * the base popup closes.
 */
#include "Code/Wallet/WithdrawSuccessPopup.h"

#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/Wallet/AnimPanelWithdraw.h"
#include "Code/Wallet/WithdrawLooks.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Green notes in three shades from spawn points above the panel, falling past its foot; the last
// spawn point, target and colour are spares the draws leave out.
void BuildMoneyAnimation(Engine::GameObject& root, SuccessfulWithdrawPopUp& popup) {
    using namespace WidgetBuild;
    Engine::GameObject* area = Element("MoneyAnimation", root.transform(), {1080, 1920});
    Stretch(area);
    auto* anim = area->AddComponent<AnimPanelWithdraw>();
    anim->itemTemplate = Engine::Template(
        "FlyingNote",
        [](Engine::GameObject& item) {
            if (Engine::RectTransform* rect = RectOf(&item)) rect->SetSizeDelta({110, 64});
            auto* image = item.AddComponent<Engine::Image>();
            item.AddComponent<AnimItem>()->image = image;
        },
        true);
    anim->realMoneySpriteList = {Engine::Sprite::Create("withdraw-note", {110, 64})};
    anim->colors = {{0.3f, 0.75f, 0.35f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.45f, 0.85f, 0.5f, 1}, {1, 1, 1, 1}};
    // Positions are offsets from the area's centre. At a height of 1920 the edges lie at 960 and
    // -960, so a note starts 40 units above the top and ends 140 below the bottom.
    for (float x : {-400.f, 0.f, 400.f, 0.f})
        anim->spawnPoints.emplace_back(RectOf(Element("NoteSpawn", area->transform(), {10, 10}, {x, 1000})));
    for (float x : {-300.f, 300.f, 0.f, 0.f})
        anim->targetsList.emplace_back(RectOf(Element("NoteTarget", area->transform(), {10, 10}, {x, -1100})));
    popup._animPanelTV = anim;
}

}  // namespace

void SuccessfulWithdrawPopUp::Init() {
    AlertPopup::Init();
    // Emptied before SetUp, since clearing afterwards would drop any item registered during the
    // setup.
    _itemList.clear();
    if (AnimPanelWithdraw* anim = _animPanelTV.Get()) anim->SetUp();
}

void SuccessfulWithdrawPopUp::Populate(const std::vector<std::any>&) {
    if (Engine::Button* button = _confirmButton.Get()) {
        // Clearing first keeps a single handler when Populate runs again; otherwise one press
        // would call GoBack twice.
        button->onClick.Clear();
        button->onClick.Add(this, &SuccessfulWithdrawPopUp::GoBack);
    }
    SetLabel(_titleText.Get(), Localized("#POP_WITHDRAW_DONE", true));
    SetLabel(_descriptionText.Get(), Localized("#WITHDROW_SUCCESS_MESSAGE", false));
    SetLabel(_confirmButtonText.Get(), Localized("#DONE", true));
    UIEvents::Trigger_HideLoading(true);
}

// A null item is ignored, so the list starts out with real objects only; an item may still
// disappear later, which is why GoBack checks each reference again.
void SuccessfulWithdrawPopUp::UpdateAnimList(Engine::GameObject* item) {
    if (item) _itemList.emplace_back(item);
}

void SuccessfulWithdrawPopUp::GoBack() {
    // The animation stops before its notes are destroyed, so it isn't left running on objects that
    // are going away. The base GoBack comes last, after the list is emptied, and a repeated call
    // finds nothing more to destroy.
    if (AnimPanelWithdraw* anim = _animPanelTV.Get()) anim->StopAnim();
    for (const Engine::Ref<Engine::GameObject>& item : _itemList)
        if (Engine::GameObject* object = item.Get()) Engine::Destroy(object);
    _itemList.clear();
    AlertPopup::GoBack();
}

Engine::Template SuccessfulWithdrawPopUp::MakeTemplate() {
    return Engine::Template(
        "SuccessfulWithdrawPopUp",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<SuccessfulWithdrawPopUp>();
            // Built ahead of Panel, so that where children draw in order the notes pass behind the
            // message.
            BuildMoneyAnimation(root, *popup);
            Engine::Image* panel = Picture("Panel", root.transform(), {860, 700});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            Engine::Transform* t = panel->transform();
            popup->_titleText = Label("Title", t, {760, 100}, {0, 250});
            popup->_descriptionText = Label("Description", t, {780, 220}, {0, 40});
            Engine::Text* caption = nullptr;
            popup->_confirmButton = TextButton("ConfirmButton", t, {420, 130}, {0, -230}, &caption);
            // Relies on TextButton putting an Image on the button's own object.
            popup->_confirmButton->gameObject()->GetComponent<Engine::Image>()->SetColor(
                {0.2f, 0.45f, 0.9f, 1});
            popup->_confirmButtonText = caption;
            caption = nullptr;
            // The button reaches 420 across and 340 up, 10 units inside the panel's half sizes of
            // 430 and 350.
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {370, 290}, &caption);
            caption->SetText("X");
            // Runs last because it works from the root, when all the labels are in place.
            WithdrawLooks::ReadableLabels(root, 34);
        },
        true);
}

}  // namespace VEDErire
