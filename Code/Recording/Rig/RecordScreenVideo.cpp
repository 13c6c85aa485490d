/*
 * Builds the recording rig and wires it: two shared services on this object and four stages as
 * child objects, joined by plain pointers. The recorder subscribes to the dealer's events in its
 * own Start and skips that without a dealer, so the pointers have to be set before that Start
 * runs. The references stored at the end serve the header's getters.
 */
#include "Code/Recording/Rig/RecordScreenVideo.h"

#include "Code/Recording/Rig/Assembler.h"
#include "Code/Recording/Rig/JsonSaver.h"
#include "Code/Recording/Rig/Queue.h"
#include "Code/Recording/Rig/Recorder.h"
#include "Code/Recording/Rig/Uploader.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire::RecordScreen {

Engine::Template RecordScreenVideo::MakeTemplate() {
    return Engine::Template("Module_VideoEncoder",
                            [](Engine::GameObject& root) { root.AddComponent<RecordScreenVideo>(); });
}

void RecordScreenVideo::Start() {
    // A live dealer means the rig is already built; going on would add a second set of components
    // and children.
    if (m_dealer.Get()) return;
    Engine::GameObject* self = gameObject();
    auto* dealer = self->AddComponent<ZuvDealer>();
    auto* saver = self->AddComponent<JsonSaver>();
    auto* assembler = Engine::GameObject::Create("[assembling]", transform())->AddComponent<Assembler>();
    auto* recorder = Engine::GameObject::Create("[recording]", transform())->AddComponent<Recorder>();
    auto* uploader = Engine::GameObject::Create("[uploading]", transform())->AddComponent<Uploader>();
    auto* queue = Engine::GameObject::Create("[Queue]", transform())->AddComponent<Queue>();
    saver->SetZuvDealer(dealer);
    recorder->SetZuvDealer(dealer);
    // The recorder gives a finished recording to this queue; without one it destroys the
    // recording.
    recorder->SetQueue(queue);
    recorder->SetJsonSaver(saver);
    uploader->SetZuvDealer(dealer);
    queue->SetZuvDealer(dealer);
    queue->SetUploader(uploader);
    queue->SetAssembler(assembler);
    queue->SetJsonSaver(saver);
    m_dealer = Engine::Ref<ZuvDealer>(dealer);
    m_jsonSaver = Engine::Ref<JsonSaver>(saver);
    m_assembler = Engine::Ref<Assembler>(assembler);
    m_recorder = Engine::Ref<Recorder>(recorder);
    m_uploader = Engine::Ref<Uploader>(uploader);
    m_queue = Engine::Ref<Queue>(queue);
}

}  // namespace VEDErire::RecordScreen
