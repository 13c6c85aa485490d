/*
 * Runs the forced-update prompt in two stages. Show puts up the alert, sets m_quiting and
 * subscribes to the alert's OK event; that OK asks the application to quit, and OnQuit then opens
 * the store page if the flag is set. The subscription is dropped in OnQuit and in the destructor.
 */
#include "Code/Core/VersionUpdater.h"

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/Application.h"

namespace VEDErire {

VersionUpdater::VersionUpdater() {
    if (ZUVManager* app = ZUVManager::Instance()) dataManager = app->GetDataManager();
}

VersionUpdater::VersionUpdater(DataManager* data) : dataManager(data) {}

VersionUpdater::~VersionUpdater() {
    // The event was given a pointer to this object, which must not stay registered after the
    // object is gone.
    StopListening();
}

void VersionUpdater::Show() {
    ZUVManager* app = ZUVManager::Instance();
    PopsManager* pops = app ? app->PopsManager() : nullptr;
    if (!pops) {
        // Armed without a prompt, the next alert of any kind would quit the app.
        Log::Show("VersionUpdater: no lobby UI; the forced-update prompt is not shown",
                  Log::LogType::WARNING);
        return;
    }
    pops->ShowAlertPopup(TITLE, TEXT, BUTTON, false);
    m_quiting = true;
    // Once, however many errors asked for the prompt.
    StopListening();
    UIEvents::OnAlertOk.Add(this, &VersionUpdater::QuitApplication);
}

void VersionUpdater::QuitApplication() {
    // m_quiting stays set here, because OnQuit still has to read it.
    if (Engine::Application::Exists()) Engine::Application::Current().Quit();
}

void VersionUpdater::OnQuit() {
    if (!m_quiting) return;
    // Cleared before anything else, so a second call returns early and opens no second page.
    m_quiting = false;
    StopListening();
    const ConfigAppData* config = dataManager ? dataManager->AppConfig() : nullptr;
    if (!config || config->storeUrl.empty()) {
        Log::Show("VersionUpdater: no store address in the app configuration; no store page opens",
                  Log::LogType::WARNING);
        return;
    }
    ExternalLinkOpener::Open(config->storeUrl);
}

void VersionUpdater::StopListening() {
    UIEvents::OnAlertOk.Remove(this, &VersionUpdater::QuitApplication);
}

}  // namespace VEDErire
