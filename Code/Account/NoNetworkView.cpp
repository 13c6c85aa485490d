/*
 * Runs the screen shown while the connection is lost, and decides where the player goes once it
 * returns. Init shows the content and starts one routine, which first waits for the device to
 * report a network and then probes the back end. When the probe succeeds, AutoLoginNetworkIsBack
 * picks registration, login or a silent sign-in. In the last case the content stays up until the
 * OnUserLogged event arrives. Two flags record which global events are subscribed, so that each
 * handler is added once and removed once.
 */
#include "Code/Account/NoNetworkView.h"

#include <memory>

#include "Code/Account/RegisterView.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Animations/RotationKeepers.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::Data;
using AppAccess::Ui;
using AppAccess::Views;

// Turns each backslash followed by the letter n into a real line break. The search resumes one
// past the replaced spot, which now holds a single character.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void NoNetworkView::Awake() {
    SetContent(false);
}

void NoNetworkView::SetContent(bool shown) {
    // Only the content object is switched, through the animation that sits on it. The root with
    // this view stays as it is, and without an animation nothing changes.
    if (RotationMotionAnimation* anim = m_animManager.Get()) anim->gameObject()->SetActive(shown);
}

bool NoNetworkView::ContentShown() const {
    const RotationMotionAnimation* anim = m_animManager.Get();
    return anim && anim->gameObject()->activeSelf();
}

void NoNetworkView::Init() {
    View::Init();
    // Init can run again on the same view; the flag keeps a second handler from being added and
    // the first id from being lost.
    if (!m_unSubscribed) {
        m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsucribeAll(); });
        m_unSubscribed = true;
    }
    SetContent(true);
    Localize();
    if (UIManager* ui = uiManager) ui->HideAllUI();
    if (ViewsManager* views = viewsManager) views->ShowAllSafeArea();
    if (RotationMotionAnimation* anim = m_animManager.Get()) anim->StartAnimation();
    // Cleared before the routine starts, so that the test begins with the device's reachability
    // and not with an old result.
    isThereConnection = false;
    StartTest();
}

void NoNetworkView::FastInit() {
    // Restarts the test alone; content, texts and the rest of the UI are left as they are.
    isThereConnection = false;
    StartTest();
}

void NoNetworkView::OnNetworkConnectionOff() {
    isThereConnection = false;
    StartTest();
}

void NoNetworkView::OnNetworkConnectionOn() {
    AutoLoginNetworkIsBack();
}

void NoNetworkView::Localize() {
    LocalizationManager* texts = localizationManager;
    if (Engine::Text* title = m_noNetworkTitle.Get())
        title->SetText(texts ? texts->GetLocalizedText("#NO_NETWORK", true) : std::string());
    if (Engine::Text* info = m_infoMessage.Get())
        info->SetText(texts ? WithLineBreaks(texts->GetLocalizedText("#NO_NETWORK_INFO")) : std::string());
}

void NoNetworkView::StartTest() {
    // Stops a test already under way, so two probes never count side by side or bring the player
    // back twice.
    StopAllRoutines();
    m_probing = false;
    m_probeRequests = 0;
    m_corutine_UntilActiveStatus = StartRoutine(UntilActiveStatus());
}

Engine::Routine NoNetworkView::UntilActiveStatus() {
    for (;;) {
        // The device's own reachability first: no request goes out while it reports none.
        while (!isThereConnection) {
            ZUVManager* manager = ZUVManager::Instance();
            NetworkController* controller = manager ? manager->GetNetworkController() : nullptr;
            if (controller) {
                // The answer arrives through the callback, so the loop starts a check, waits for
                // the end of the frame and reads the flag again.
                StartRoutine(controller->CheckNetworkUntilActiveStatus(
                    [this](bool reachable) { isThereConnection = reachable; }));
            } else {
                isThereConnection =
                    Engine::Reachability::Current() != Engine::NetworkReachability::NotReachable;
            }
            co_await Engine::EndOfFrame{};
        }

        // Then the back end's connection check: three answers in a row bring the player back;
        // three network errors in all give up this probe and start over.
        DataManager* data = dataManager ? dataManager : Data();
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        const std::string url = (server ? server->BASE_API_URL() : std::string()) + CHECK_PATH;
        int good = 0;
        int bad = 0;
        m_probing = true;
        m_probeRequests = 0;
        bool back = false;
        for (;;) {
            std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
            request->SetTimeout(PROBE_TIMEOUT_SECONDS);
            // One request is one try: never sent again on a reused connection.
            request->SetSingleUseConnection(true);
            ++m_probeRequests;
            co_await request->SendWebRequest();
            // Any HTTP status is an answer; only the transport failing is an error.
            if (request->result() == Engine::WebRequest::Result::ConnectionError) {
                // An error resets the run of answers, but answers never reset the errors. Answer,
                // answer, error, answer, answer, answer succeeds with bad at 1; error, answer,
                // answer, error, answer, error gives up with bad at 3.
                good = 0;
                ++bad;
            } else {
                ++good;
            }
            request->Dispose();
            // Leaves only the inner loop with back still false, so the outer loop goes round
            // again.
            if (bad == MAX_ERRORS) break;
            if (good == REQUIRED_ANSWERS) {
                back = true;
                break;
            }
            co_await Engine::WaitSeconds(PROBE_INTERVAL);
        }
        // Cleared before the player is moved on, so readers no longer see a probe; the request
        // count keeps its last value until the next one.
        m_probing = false;
        if (back) {
            AutoLoginNetworkIsBack();
            co_return;
        }
        Engine::Debug::Log("NoNetworkView: the back end is not answering; waiting for the network again");
    }
}

void NoNetworkView::AutoLoginNetworkIsBack() {
    ViewsManager* views = viewsManager ? viewsManager : Views();
    UIManager* ui = uiManager ? uiManager : Ui();
    DataManager* data = dataManager ? dataManager : Data();
    // A registration in progress wins over any stored account: the player returns to that form,
    // and no sign-in is tried.
    if (dynamic_cast<RegisterView*>(Owner())) {
        if (views) views->OpenRegister(this);
        SetOwner(nullptr);
        return;
    }
    // A silent sign-in needs a refresh token or a player id, and no confirmation pending. A player
    // id alone is enough; a token with a pending confirmation still leads to the login.
    if (!data || (!data->hasRefreshToken() && !data->hasPlayerId()) || data->hasPendingConfirm()) {
        if (views) views->ForceClose();
        if (ui) ui->HideAllUI();
        if (data) data->LogOut();
        ZuvEvents::ZuvExit();
        if (views) views->OpenLogin(false, false, this);
    } else {
        // Any earlier subscription goes first, so UserLogged runs once per sign-in. The new one is
        // in place before ReLogin, so a login reported during that call is not missed.
        DropUserLogged();
        EventsManager::OnUserLogged.Add(this, &NoNetworkView::UserLogged);
        m_userLoggedSubscribed = true;
        if (ui) ui->ReLogin();
    }
    // Forgets who opened the view, so a later loss of connection is not routed by an old owner.
    SetOwner(nullptr);
}

void NoNetworkView::UserLogged() {
    // One-shot: later logins, unrelated to a lost connection, must not touch this screen. The rest
    // undoes Init's hiding of the UI.
    DropUserLogged();
    SetContent(false);
    if (UIManager* ui = uiManager ? uiManager : Ui()) ui->ShowAllUI();
    UIEvents::Trigger_HideLoading(false);
}

void NoNetworkView::DropUserLogged() {
    if (!m_userLoggedSubscribed) return;
    EventsManager::OnUserLogged.Remove(this, &NoNetworkView::UserLogged);
    m_userLoggedSubscribed = false;
}

void NoNetworkView::GoBack() {
    // Stops the motion only; the running test goes on and can still bring the player back.
    if (RotationMotionAnimation* anim = m_animManager.Get()) anim->StopAnimation();
}

void NoNetworkView::UnsucribeAll() {
    if (m_unSubscribed) {
        EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
        m_unSubscribed = false;
    }
    DropUserLogged();
}

void NoNetworkView::OnDestroy() {
    // The routine uses this view's members, so it is stopped before the subscriptions and the base
    // class are taken down.
    StopAllRoutines();
    if (RotationMotionAnimation* anim = m_animManager.Get()) anim->StopAnimation();
    UnsucribeAll();
    View::OnDestroy();
}

NoNetworkView::~NoNetworkView() {
    // Covers a view destroyed without OnDestroy; after OnDestroy both flags are false and nothing
    // is removed twice. The handlers point at this object, so none may outlive it.
    if (m_unSubscribed) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    if (m_userLoggedSubscribed) EventsManager::OnUserLogged.Remove(this, &NoNetworkView::UserLogged);
}

// ---------------------------------------------------------------- template

Engine::Template NoNetworkView::PlaceholderTemplate() {
    // Builds the screen in code: a root with the background and the view, and below it the content
    // with mark, title and message. The view sits on the root because hiding the content must not
    // switch off the view itself.
    return Engine::Template(
        "Not networkView",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0.11f, 0.13f, 0.25f, 1});
            Engine::GameObject* content = Element("Content", root.transform(), {1000, 1200});
            Engine::Image* mark = Picture("TurningMark", content->transform(), {220, 220}, {0, 300});
            mark->SetColor({0.95f, 0.75f, 0.2f, 1});
            mark->gameObject()->AddComponent<ConstantRotateAnim>()->zRotation = 2;
            // A child of the mark, so the label turns with it.
            Label("MarkLabel", mark->transform(), {220, 80})->SetText("NO SIGNAL");
            Engine::Text* title = Label("Title", content->transform(), {900, 120}, {0, 60});
            title->SetFontSize(56);
            title->SetColor(Engine::Color::White());
            Engine::Text* info = Label("Info", content->transform(), {900, 300}, {0, -180});
            info->SetColor(Engine::Color::White());
            // The content holds the texts: only the mark turns.
            auto* anim = content->AddComponent<RotationMotionAnimation>();
            auto* view = root.AddComponent<NoNetworkView>();
            view->m_noNetworkTitle = title;
            view->m_infoMessage = info;
            view->m_animManager = anim;
            // The view's Awake ran before its fields were set.
            content->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
