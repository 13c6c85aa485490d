/*
 * Fills a missions panel from a Missions record and builds the panel's object tree.
 * SetUpMissionsPanel writes the texts, starts the countdown, hands one mission to each row and
 * then decides whether the completed panel covers the set. The template wires the references that
 * this method relies on, and both the popup and the offers section instantiate it. Completion also
 * raises ShowSharePanel on the data manager, which MissionsPanel reads when it decides whether its
 * section exists.
 */
#include "Code/Offers/MissionsContainer.h"

#include <algorithm>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"

namespace VEDErire {

// Can be called again with a newer record: rows are shown or hidden afresh and the completed panel
// is switched both ways. References that aren't set are skipped, which is how a panel without a
// subtitle works.
void MissionsContainer::SetUpMissionsPanel(const Missions& missionConfig, bool isInPopUp) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
    auto userText = [&](const std::vector<Localization>& texts) {
        // Server texts have no key to fall back on, so without localization they come out empty,
        // while keyText below shows the key.
        return localization ? localization->OutsideChooser().Get(texts) : std::string();
    };
    auto keyText = [&](const char* key) { return localization ? localization->GetLocalizedText(key) : key; };

    if (_titleText) _titleText->SetText(userText(missionConfig.title));
    if (_subtitleText) _subtitleText->SetText(userText(missionConfig.subtitle));
    if (_timerTitleText) _timerTitleText->SetText(keyText("#MISSIONS_TIME_LEFT"));

    if (std::optional<Engine::DateTime> end = InvariantText::ToDate(missionConfig.expirationDate)) {
        // The record's date is converted to local time before it is given to the countdown.
        if (_chrono) _chrono->SetCountDownByEndDateTime(end->ToLocalTime(), true, false, false);
    } else {
        Log::Show("MissionsContainer: the missions have no readable expiration date", Log::LogType::WARNING);
    }

    const std::vector<MissionData>& missions = missionConfig.missionsData;
    // Walks the rows, not the missions: with three missions the row at index 3 is hidden, and
    // missions past the fourth are not shown.
    for (int i = 0; i < MISSION_COUNT; ++i) {
        MissionItem* item = _missionItems[i].Get();
        if (!item) continue;
        const bool present = i < static_cast<int>(missions.size());
        item->gameObject()->SetActive(present);
        if (present) item->Initialize(missions[i], isInPopUp);
    }

    // The size test comes first because begin() + MISSION_COUNT would run past the end of a
    // shorter list. It also means that three claimed missions out of three do not count as
    // complete; with five, only the first four are checked.
    const bool allClaimed =
        missions.size() >= MISSION_COUNT && std::all_of(missions.begin(), missions.begin() + MISSION_COUNT,
                                                        [](const MissionData& m) { return m.claimed; });
    if (allClaimed) {
        // Only ever raised here: a later record with unclaimed missions leaves the flag as it is.
        if (DataManager* data = app ? app->GetDataManager() : nullptr) data->ShowSharePanel = true;
        if (_completedTitleText) _completedTitleText->SetText(keyText("#MISSIONS_COMPLETED_TITLE"));
        if (_completedDescriptionText)
            _completedDescriptionText->SetText(keyText("#MISSIONS_COMPLETED_DESCRIPTION"));
    }
    // Set outside the branch so that a reused panel hides its completed state again when new
    // missions come.
    if (_completedPanel) _completedPanel->SetActive(allClaimed);
}

// The instance is left inactive, so whoever instantiates it must call SetActive(true) once it is
// placed, as MissionsPanel and MissionsPopup do.
Engine::Template MakeMissionsContainerTemplate(bool withSubtitle) {
    return Engine::Template(
        "MissionsContainer",
        [withSubtitle](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // Built inactive so that the components wake with their references in place.
            root.SetActive(false);
            auto* panel = root.AddComponent<MissionsContainer>();
            Engine::Transform* t = root.transform();
            const Engine::Color white = Engine::Color::White();
            panel->_titleText = FitLabel("Title", t, {600, 80}, {0, 500}, 44, "", white);
            if (withSubtitle)
                panel->_subtitleText = FitLabel("Subtitle", t, {600, 60}, {0, 430}, 30, "", white);
            panel->_timerTitleText =
                FitLabel("TimerTitle", t, {300, 50}, {-150, 360}, 28, "TIME LEFT", white);
            // The countdown component sits on the same object as the label that shows it.
            panel->_chrono =
                FitLabel("Countdown", t, {300, 50}, {150, 360}, 28, "00:00:00", {1, 0.85f, 0.2f, 1})
                    ->gameObject()
                    ->AddComponent<Chrono>();
            for (int i = 0; i < MissionsContainer::MISSION_COUNT; ++i) {
                Engine::GameObject* row = Engine::Instantiate(MissionItem::PlaceholderTemplate(), t);
                row->SetName("Mission" + std::to_string(i));
                // Rows are 170 units apart going down from 220, which gives y = 220, 50, -120 and
                // -290.
                if (Engine::RectTransform* rt = RectOf(row))
                    rt->SetAnchoredPosition({0, 220.f - 170.f * static_cast<float>(i)});
                panel->_missionItems[i] = row->GetComponent<MissionItem>();
            }
            Engine::GameObject* completed = Element("CompletedPanel", t, {600, 300});
            completed->AddComponent<Engine::Image>();
            panel->_completedPanel = completed;
            panel->_completedTitleText = Label("Title", completed->transform(), {560, 80}, {0, 60});
            panel->_completedDescriptionText =
                Label("Description", completed->transform(), {560, 120}, {0, -40});
            // Hidden until SetUpMissionsPanel finds all four missions claimed.
            completed->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
