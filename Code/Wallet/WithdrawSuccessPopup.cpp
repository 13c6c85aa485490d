#include "Code/Wallet/WithdrawSuccessPopup.h"

#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/WithdrawLooks.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// A note's own rise, hosted on the note so that it ends with it.
class RisingNote : public Engine::Behaviour {
public:
    void Update() override {
        if (auto* rect = WidgetBuild::RectOf(gameObject())) {
            Engine::Vector2 at = rect->anchoredPosition();
            at.y += 400.f * Engine::Time::deltaTime();
            rect->SetAnchoredPosition(at);
        }
    }
};

}  // namespace

void AnimPanelWithdraw::SetUp(SuccessfulWithdrawPopUp* owner) {
    m_owner = owner;
    m_running = true;
    StopAllRoutines();
    StartRoutine(Spawn());
}

Engine::Routine AnimPanelWithdraw::Spawn() {
    for (int i = 0; i < NOTES && m_running; ++i) {
        Engine::Image* note = WidgetBuild::Picture("Note", transform(), {90, 50},
                                                   {static_cast<float>((i * 137) % 700 - 350), -300});
        note->SetColor({0.3f, 0.75f, 0.35f, 1});
        WidgetBuild::Label("Label", note->transform(), {90, 50})->SetText("$");
        note->gameObject()->AddComponent<RisingNote>();
        if (SuccessfulWithdrawPopUp* owner = m_owner.Get()) owner->UpdateAnimList(note->gameObject());
        co_await Engine::WaitSeconds(SPAWN_INTERVAL);
    }
}

void AnimPanelWithdraw::StopAnim() {
    m_running = false;
    StopAllRoutines();
}

void AnimPanelWithdraw::StopItem(Engine::GameObject* item) {
    if (!item) return;
    if (auto* note = item->GetComponent<RisingNote>()) note->SetEnabled(false);
}

void SuccessfulWithdrawPopUp::Init() {
    AlertPopup::Init();
    if (AnimPanelWithdraw* anim = _animPanelTV.Get()) anim->SetUp(this);
    _itemList.clear();
}

void SuccessfulWithdrawPopUp::Populate(const std::vector<std::any>&) {
    if (Engine::Button* button = _confirmButton.Get()) {
        button->onClick.Clear();
        button->onClick.Add(this, &SuccessfulWithdrawPopUp::GoBack);
    }
    SetLabel(_titleText.Get(), Localized("#POP_WITHDRAW_DONE", true));
    SetLabel(_descriptionText.Get(), Localized("#WITHDROW_SUCCESS_MESSAGE", false));
    SetLabel(_confirmButtonText.Get(), Localized("#DONE", true));
    UIEvents::Trigger_HideLoading(true);
}

void SuccessfulWithdrawPopUp::UpdateAnimList(Engine::GameObject* item) {
    if (item) _itemList.emplace_back(item);
}

void SuccessfulWithdrawPopUp::GoBack() {
    if (AnimPanelWithdraw* anim = _animPanelTV.Get()) anim->StopAnim();
    for (const Engine::Ref<Engine::GameObject>& item : _itemList)
        if (Engine::GameObject* object = item.Get()) {
            AnimPanelWithdraw::StopItem(object);
            Engine::Destroy(object);
        }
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
            Engine::GameObject* anim = Element("MoneyAnimation", root.transform(), {900, 900});
            popup->_animPanelTV = anim->AddComponent<AnimPanelWithdraw>();
            Engine::Image* panel = Picture("Panel", root.transform(), {860, 700});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            Engine::Transform* t = panel->transform();
            popup->_titleText = Label("Title", t, {760, 100}, {0, 250});
            popup->_descriptionText = Label("Description", t, {780, 220}, {0, 40});
            Engine::Text* caption = nullptr;
            popup->_confirmButton = TextButton("ConfirmButton", t, {420, 130}, {0, -230}, &caption);
            popup->_confirmButton->gameObject()->GetComponent<Engine::Image>()->SetColor(
                {0.2f, 0.45f, 0.9f, 1});
            popup->_confirmButtonText = caption;
            caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {370, 290}, &caption);
            caption->SetText("X");
            WithdrawLooks::ReadableLabels(root, 34);
        },
        true);
}

}  // namespace VEDErire
