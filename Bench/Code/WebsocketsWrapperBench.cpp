#include <benchmark/benchmark.h>

#include <string>

#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/Application.h"

namespace {

// One pushed balance change as the channel handles it: the frame read into its record, handed by the
// socket manager to the wrapper, routed by kind to the one listener of that kind. No network: the
// connection is never polled, and the log is silent, as in production.
void BM_WebsocketsRouteMessageToListener(benchmark::State& state) {
    // Owns the connection's poller; no frame is stepped, so nothing is sent or received.
    Engine::Application app;
    VEDErire::WebsocketsWrapper wrapper(VEDErire::WebsocketsEndpoints{"127.0.0.1:9", "", "", ""});
    wrapper.Connect({{"GameId", "g"}}, VEDErire::ENVIRONMENT::SAND_BOX);
    // Listeners of other kinds are there too, as in the app.
    for (auto type : {VEDErire::MessageType::playerFakeBalanceChange, VEDErire::MessageType::matchesPending,
                      VEDErire::MessageType::playerExperienceLevelChange})
        wrapper.AddListener(type, [](const VEDErire::IMessage&) {});
    double real = 0;
    wrapper.AddListener(VEDErire::MessageType::playerRealBalanceChange, [&real](const VEDErire::IMessage& m) {
        real += static_cast<const VEDErire::RealBalanceChange&>(m).balance.real;
    });
    const std::string frame =
        R"({"action":"playerRealBalanceChange","timeStamp":1767225600123,)"
        R"("balance":{"real":125.5,"fake":300,"bonus":10.25,"stars":12,"gems":0,"totalGems":0,"currency":"EUR"}})";
    for (auto _ : state) {
        auto message = VEDErire::WebSocketTransport::ParseFrame(frame);
        wrapper.Manager()->OnPacket(*message);
    }
    benchmark::DoNotOptimize(real);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.size()));
}
BENCHMARK(BM_WebsocketsRouteMessageToListener)->Unit(benchmark::kMicrosecond);

}  // namespace
