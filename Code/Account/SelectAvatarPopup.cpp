/*
 * Builds a grid of avatar cells from the avatar database, marks the current one and announces the
 * player's pick through a UI event. Init builds the grid once, while Populate supplies the index
 * to mark; both end in MarkCurrent, so either may run first. A tap on a cell raises the event with
 * that cell's database index and then closes the popup. The remembered index falls back to -1 on
 * closing or disabling, so a choice does not carry over to the next opening.
 */
#include "Code/Account/SelectAvatarPopup.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AvatarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SelectAvatarPopup::Init() {
    PopUp::Init();
    // A database that is already set is kept; the image service is asked only when there is none.
    if (!avatarDatabase && dataManager)
        if (ImageService* images = dataManager->GetImageService()) avatarDatabase = images->avatarDatabase();
    Localize();
    if (Engine::Button* close = closeButton.Get()) {
        // Clearing first keeps a repeated Init from stacking handlers, which would run GoBack
        // several times per tap.
        close->onClick.Clear();
        close->onClick.Add([this] { GoBack(); });
    }
    if (!m_built) Build();
    MarkCurrent();
}

void SelectAvatarPopup::Localize() {
    if (Engine::Text* title = titleLabel.Get(); title && localizationManager)
        title->SetText(localizationManager->GetLocalizedText("#POP_CHOOSE_DEFAULT_PLAYER_ICON_TITLE_TEXT"));
}

void SelectAvatarPopup::Build() {
    Engine::RectTransform* content = deployContent.Get();
    if (!content || !cellTemplate || !avatarDatabase) return;
    // Set only after the checks above, so a call that lacked the container, template or database
    // can be repeated by a later Init.
    m_built = true;
    const int count = avatarDatabase->Lenght();
    const int rows = count / COLUMNS;
    // Fewer than three avatars still get one row.
    const float f = 1.0f / static_cast<float>(rows > 0 ? rows : 1);
    float grow = 25;
    float lastHeight = 0;
    int row = 0;
    for (int k = 0; k < count; ++k) {
        const int column = k % COLUMNS;
        Engine::GameObject* cell = Engine::Instantiate(cellTemplate, content);
        if (!cell) continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
            // Anchors are fractions of the container. With six avatars in three columns f is 0.5,
            // so k = 4 (column 1, row 1) spans 0.35 to 0.65 across and 0.5 to 0.975 in height.
            rect->SetAnchors({0.025f + 0.325f * column, f * row},
                             {0.325f * (column + 1), f * (row + 1) - 0.05f * f});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        if (auto* image = cell->GetComponent<Engine::Image>()) {
            if (std::optional<Engine::Sprite> sprite = avatarDatabase->GetAvatar(k))
                image->SetSprite(*sprite);
            image->SetPreserveAspect(false);
        }
        if (auto* button = cell->GetComponent<Engine::Button>())
            button->onClick.Add([this, k] { SelectAvatar(k); });
        // Added even when the cell has no AvatarItem, so that list positions keep matching avatar
        // indices; MarkCurrent skips the null entries.
        avatarList.emplace_back(cell->GetComponent<AvatarItem>());
        if (column == COLUMNS - 1) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform()))
                lastHeight = rect->rect().height;
            grow += lastHeight + 30;
            ++row;
        }
    }
    // One row height is taken off the sum. Two rows 475 high give 25 + 505 + 505 - 475 = 560 of
    // extra height.
    if (row > 0) grow -= lastHeight;
    Engine::Vector2 size = content->sizeDelta();
    content->SetSizeDelta({size.x, size.y + grow});
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsubscribeAll(); });
}

void SelectAvatarPopup::MarkCurrent() {
    // A negative index means no avatar was passed, and the first one is marked instead.
    const int marked = m_customAvatarIndex < 0 ? 0 : m_customAvatarIndex;
    for (std::size_t i = 0; i < avatarList.size(); ++i)
        if (AvatarItem* item = avatarList[i].Get()) item->SetSelected(static_cast<int>(i) == marked);
}

void SelectAvatarPopup::Populate(const std::vector<std::any>& args) {
    m_customAvatarIndex = -1;
    if (!args.empty())
        if (const int* index = std::any_cast<int>(&args[0])) m_customAvatarIndex = *index;
    MarkCurrent();
}

void SelectAvatarPopup::SelectAvatar(int index) {
    UIEvents::Trigger_AvatarChoosen(index);
    GoBack();
}

void SelectAvatarPopup::GoBack() {
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
    m_customAvatarIndex = -1;
}

void SelectAvatarPopup::OnDisable() {
    m_customAvatarIndex = -1;
}

void SelectAvatarPopup::OnDestroy() {
    // The handler captures this, so it must be removed before the popup is gone; an id of 0 means
    // nothing was subscribed.
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    PopUp::OnDestroy();
}

Engine::Template SelectAvatarPopup::PlaceholderTemplate() {
    return Engine::Template(
        "SelectAvatarPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            using namespace AccountWidgets;
            Stretch(&root);
            auto* popup = root.AddComponent<SelectAvatarPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {900, 1300});
            panel->SetColor(BACKGROUND);
            Engine::Transform* t = panel->transform();
            popup->titleLabel = WhiteText("Title", t, {700, 100}, {0, 570}, 44, "CHOOSE AN AVATAR");
            popup->closeButton = FilledButton("CloseButton", t, {110, 110}, {370, 570}, SECONDARY, "X");
            Engine::GameObject* content = Element("Content", t, {860, 1000}, {0, -40});
            popup->deployContent = RectOf(content);
            popup->cellTemplate = Engine::Template(
                "AvatarCell",
                [](Engine::GameObject& cell) {
                    auto* image = cell.AddComponent<Engine::Image>();
                    image->SetColor({0.7f, 0.72f, 0.8f, 1});
                    cell.AddComponent<Engine::Button>()->SetTargetGraphic(image);
                    Engine::GameObject* border =
                        TintedBox("SelectedBorder", cell.transform(), {0, 0}, {}, {0.95f, 0.75f, 0.2f, 0.5f});
                    Stretch(border);
                    // The border covers the whole cell, so it must not catch the taps meant for
                    // the button beneath.
                    if (auto* i = border->GetComponent<Engine::Image>()) i->SetRaycastTarget(false);
                    border->SetActive(false);
                    cell.AddComponent<AvatarItem>()->m_selectedBorder = border;
                },
                true);
        },
        true);
}

}  // namespace VEDErire
