#pragma once

#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire::RecordScreen {

class Assembler;
class JsonSaver;
class Queue;
class Recorder;
class Uploader;
class ZuvDealer;

// Builds the MP4 recording rig when it starts: the dealer and the catalogue on its own object,
// one child per stage. In the app it is the video-encoding module the launcher creates under the
// manager, so the rig lives for the whole run.
class RecordScreenVideo : public Engine::Behaviour, public IModule {
public:
    static Engine::Template MakeTemplate();

    void Start() override;
    void SetEnviroment(ENVIRONMENT, BUILD_TYPE) override {}

    ZuvDealer* dealer() const { return m_dealer.Get(); }
    JsonSaver* jsonSaver() const { return m_jsonSaver.Get(); }
    Assembler* assembler() const { return m_assembler.Get(); }
    Recorder* recorder() const { return m_recorder.Get(); }
    Uploader* uploader() const { return m_uploader.Get(); }
    Queue* queue() const { return m_queue.Get(); }

private:
    Engine::Ref<ZuvDealer> m_dealer;
    Engine::Ref<JsonSaver> m_jsonSaver;
    Engine::Ref<Assembler> m_assembler;
    Engine::Ref<Recorder> m_recorder;
    Engine::Ref<Uploader> m_uploader;
    Engine::Ref<Queue> m_queue;
};

}  // namespace VEDErire::RecordScreen
