/*
 * Runs a popup that looks up players by typed text and lists them in a recycled scroller. Awake
 * empties the list, Init wires the field, the buttons and the social facade, and OnEnable fills
 * the list with the requests already sent. A search goes from CheckText, which unlocks the button,
 * to Search, which locks the input and asks the facade, and then to SearchFinished, which the
 * facade's event calls to unlock the input and show rows or the empty notice. Row changes go
 * through ShowRows, and SetSpinner swaps the search icon for a turning spinner.
 */
#include "Code/Account/AddFriendPopup.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/FriendItems.h"
#include "Code/Account/SocialFacade.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/RecycledList.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
    if (Engine::Button* b = button.Get()) b->SetInteractable(on);
}

SocialFacade* FriendsModel() {
    DataManager* data = AppAccess::Data();
    return data ? data->GetSocialFacade() : nullptr;
}

}  // namespace

void AddFriendsPopup::Awake() {
    ShowRows({});
    SetInteractable(_searchButton, false);
}

void AddFriendsPopup::OnEnable() {
    // The wait lets Init, if it runs in the same frame, set _socialFacade first; ShowSentRequests
    // looks the facade up itself when it is still null.
    StartRoutine(ShowSentRequestsAtEndOfFrame());
}

// Can run more than once on the same popup. The part under _initialized happens once, since a
// second pass would add the text, search and result handlers again and overwrite the ids that
// OnDestroy needs to remove them. The rest is repeated on each call.
void AddFriendsPopup::Init() {
    if (!_initialized) {
        _initialized = true;
        PopUp::Init();
        _socialFacade = FriendsModel();
        Localize();
        if (Engine::Button* search = _searchButton.Get()) search->gameObject()->SetActive(true);
        if (Engine::Image* spinner = _spinner.Get()) spinner->gameObject()->SetActive(false);
        if (Engine::InputField* field = _searchInput.Get()) {
            field->SetInteractable(true);
            m_textId = field->onValueChanged.Add([this](const std::string& text) { CheckText(text); });
        }
        if (Engine::Button* search = _searchButton.Get()) search->onClick.Add(this, &AddFriendsPopup::Search);
        if (SocialFacade* social = _socialFacade)
            m_searchId = social->OnSearchFriendsFound.Add(this, &AddFriendsPopup::SearchFinished);
    } else {
        PopUp::Init();
    }
    if (Engine::Button* close = closeButton.Get()) {
        // Removing before adding leaves one GoBack handler however often Init runs.
        close->onClick.Remove(this, &AddFriendsPopup::GoBack);
        close->onClick.Add(this, &AddFriendsPopup::GoBack);
    }
    // Text left in the field raises no change event here, so the button state is worked out from
    // it directly.
    CheckText(_searchInput ? _searchInput->text() : std::string());
    m_unSubscribe.Listen([this] {
        if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &AddFriendsPopup::GoBack);
        m_unSubscribe.Stop();
    });
    Localize();
}

void AddFriendsPopup::Localize() {
    LocalizationManager* texts = localizationManager;
    auto localized = [texts](const char* key) {
        return texts ? texts->GetLocalizedText(key) : std::string(key);
    };
    Write(_titleText, localized("#ADD_FRIEND"));
    Write(_searchPlaceholderText, localized("#SEARCH_AND_ADD_FRIENDS"));
    Write(_noResultsText, localized("#POP_ADD_FRIENDS_NO_RESULTS"));
}

void AddFriendsPopup::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &AddFriendsPopup::GoBack);
}

void AddFriendsPopup::OnDestroy() {
    // The stored facade may already be gone, so its address is first compared with the current one
    // and followed only if they match. An id of 0 means the handler was not added.
    if (SocialFacade* social = _socialFacade; social && social == FriendsModel() && m_searchId != 0)
        social->OnSearchFriendsFound.Remove(m_searchId);
    if (Engine::InputField* field = _searchInput.Get(); field && m_textId != 0)
        field->onValueChanged.Remove(m_textId);
    m_searchId = m_textId = 0;
    m_unSubscribe.Stop();
    PopUp::OnDestroy();
}

void AddFriendsPopup::CheckText(const std::string& text) {
    // The test is strictly greater, so with MIN_LENGTH_SEARCH at 2 the text "an" keeps the button
    // locked and "ann" unlocks it.
    SetInteractable(_searchButton, text.size() > MIN_LENGTH_SEARCH);
}

// Locks the field and, through SetSpinner, the button, so a second search cannot be started from
// them while one is waiting. SearchFinished unlocks both.
void AddFriendsPopup::Search() {
    if (Engine::InputField* field = _searchInput.Get()) field->SetInteractable(false);
    SetSpinner(true);
    if (SocialFacade* social = _socialFacade)
        social->SearchForFriends(_searchInput ? _searchInput->text() : "");
    ShowRows({});
}

void AddFriendsPopup::SearchFinished(bool hasResultList) {
    if (Engine::InputField* field = _searchInput.Get()) field->SetInteractable(true);
    SetSpinner(false);
    // The two arms differ in type, so the result is a temporary optional that the reference keeps
    // alive until the method returns. A missing facade therefore reads the same as no result.
    const auto& found = _socialFacade ? _socialFacade->SearchedFriends() : std::nullopt;
    if (hasResultList && found && !found->items.empty()) {
        std::vector<std::any> rows;
        for (const FriendsData& record : found->items) rows.emplace_back(record);
        ShowRows(rows);
        if (Engine::GameObject* none = _noResultsGo.Get()) none->SetActive(false);
        return;
    }
    ShowRows({});
    if (Engine::GameObject* none = _noResultsGo.Get()) none->SetActive(true);
    UtilsZuvDLL::ShowToast(localizationManager
                               ? localizationManager->GetLocalizedText("#POP_ADD_FRIENDS_NO_RESULTS")
                               : std::string("#POP_ADD_FRIENDS_NO_RESULTS"));
}

void AddFriendsPopup::SetSpinner(bool on) {
    if (on) {
        if (Engine::GameObject* icon = _searchIcon.Get()) icon->SetActive(false);
        SetInteractable(_searchButton, false);
        if (Engine::Image* spinner = _spinner.Get()) spinner->gameObject()->SetActive(true);
        // One routine at a time: a second Spin would add to the same _currentTimePassed and
        // m_spinAngle and turn the picture too fast.
        if (!_spinnerAnimation) _spinnerAnimation = StartRoutine(Spin());
        return;
    }
    // Spin loops without end, so it has to be stopped from here. Clearing the handle lets the next
    // search start a new one.
    if (_spinnerAnimation) StopRoutine(_spinnerAnimation);
    _spinnerAnimation = {};
    if (Engine::Image* spinner = _spinner.Get()) spinner->gameObject()->SetActive(false);
    if (Engine::GameObject* icon = _searchIcon.Get()) icon->SetActive(true);
    // Unlocks whatever the length of the text, which is why GoBack locks the button again
    // afterwards.
    SetInteractable(_searchButton, true);
}

Engine::Routine AddFriendsPopup::Spin() {
    _currentTimePassed = 0;
    for (;;) {
        co_await Engine::NextFrame{};
        _currentTimePassed += Engine::Time::deltaTime();
        // Turns in steps and drops the time left over. With frames of 0.02 s the sum passes 0.05
        // at the third frame, at 0.06, and the next step counts from 0 again. Twelve steps of -30
        // degrees make a full turn.
        if (_currentTimePassed >= SPIN_STEP_SECONDS) {
            _currentTimePassed = 0;
            m_spinAngle += SPIN_STEP_DEGREES;
            if (Engine::Image* spinner = _spinner.Get())
                spinner->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, m_spinAngle));
        }
    }
}

Engine::Routine AddFriendsPopup::ShowSentRequestsAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    ShowSentRequests();
}

void AddFriendsPopup::ShowSentRequests() {
    SocialFacade* social = _socialFacade ? _socialFacade : FriendsModel();
    std::vector<std::any> rows;
    if (social && social->SentRequests())
        for (const auto& [id, record] : *social->SentRequests()) rows.emplace_back(record);
    ShowRows(rows);
    // Every invited player shows as sent, whatever the model says of the record.
    if (InfiniteScroller* list = _infiniteScroller.Get())
        for (ScrollableItem* row : list->Pool())
            if (auto* item = dynamic_cast<NewFriendItem*>(row)) item->SetActiveAddFriendButton(false);
    // An earlier search may have left the notice on.
    if (Engine::GameObject* none = _noResultsGo.Get()) none->SetActive(false);
}

void AddFriendsPopup::ShowRows(const std::vector<std::any>& rows) {
    if (InfiniteScroller* list = _infiniteScroller.Get()) list->SetData(rows);
}

void AddFriendsPopup::GoBack() {
    if (Engine::InputField* field = _searchInput.Get()) {
        // Undoes the lock that Search put on the field, in case the popup closes before an answer
        // comes.
        field->SetInteractable(true);
        field->SetText("");
    }
    ShowRows({});
    SetSpinner(false);
    // Must follow SetSpinner, which unlocks the button, since the field is now empty.
    SetInteractable(_searchButton, false);
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

Engine::Template AddFriendsPopup::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        "AddFriendPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<AddFriendsPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {1040, 1700});
            panel->SetColor(BACKGROUND);
            Engine::Transform* t = panel->transform();
            popup->_titleText = WhiteText("Title", t, {760, 110}, {0, 760}, 56, "ADD FRIEND");
            popup->closeButton = FilledButton("CloseButton", t, {120, 110}, {440, 760}, SECONDARY, "X");
            Engine::Text* placeholder = nullptr;
            popup->_searchInput = TextField("SearchInput", t, {740, 120}, {-110, 600}, "search", nullptr);
            popup->_searchInput->SetCharacterLimit(FieldLimits::SEARCH);
            if (Engine::InputField* field = popup->_searchInput.Get())
                placeholder = dynamic_cast<Engine::Text*>(field->placeholder());
            popup->_searchPlaceholderText = placeholder;
            // The caption is empty because the SearchIcon child carries the word; SetSpinner can
            // then hide it while the spinner shows on the same button.
            popup->_searchButton = FilledButton("SearchButton", t, {200, 120}, {380, 600}, PRIMARY, "");
            Engine::GameObject* icon = Element("SearchIcon", popup->_searchButton->transform(), {200, 120});
            WhiteText("SearchIconLabel", icon->transform(), {200, 120}, {}, 36, "SEARCH");
            popup->_searchIcon = icon;
            Engine::Image* spinner = Picture("Spinner", popup->_searchButton->transform(), {80, 80});
            spinner->SetColor({0.95f, 0.75f, 0.2f, 1});
            // Keeps the picture from taking touches meant for the button beneath it.
            spinner->SetRaycastTarget(false);
            WhiteText("SpinnerLabel", spinner->transform(), {80, 80}, {}, 20, "...")->SetColor(FIELD_TEXT);
            spinner->gameObject()->SetActive(false);
            popup->_spinner = spinner;

            Engine::GameObject* list = Element("ResultsList", t, {1000, 1300}, {0, -110});
            popup->_infiniteScroller = MakeRecycledList(list, NewFriendItem::PlaceholderTemplate(), 12).rows;
            Engine::GameObject* none = TintedBox("NoResults", t, {900, 300}, {0, -110}, SECONDARY);
            popup->_noResultsText =
                WhiteText("NoResultsText", none->transform(), {860, 260}, {}, 44, "NO RESULTS");
            none->SetActive(false);
            popup->_noResultsGo = none;
        },
        true);
}

}  // namespace VEDErire
