#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Code/Server/Sockets/MessageFactory.h"
#include "Code/Server/Sockets/SocketManager.h"

namespace {

// A pushed record of a typical size: a few strings and numbers besides the base fields.
struct BalanceNote : VEDErire::MessageRecord<BalanceNote> {
    std::string playerId;
    double real = 0;
    double bonus = 0;
    int32_t playerLevel = 0;
    ZUV_RECORD(BalanceNote, action, timeStamp, playerId, real, bonus, playerLevel)
};

// One incoming text frame as the transport handles it: read its kind, build its record, hand it to
// the manager, which passes it to one listener. No network; the log is silent, as in production.
void BM_SocketParseAndDispatchFrame(benchmark::State& state) {
    auto previous =
        VEDErire::MessageFactory::Register<BalanceNote>(VEDErire::MessageType::playerRealBalanceChange);
    auto manager =
        std::make_shared<VEDErire::SocketManager>("wss://push.invalid/prod", VEDErire::SocketOptions{});
    manager->GetSocket();
    int64_t seen = 0;
    manager->OnMessageReceived.Add([&seen](const VEDErire::IMessage& m) { seen += m.GetTimeStamp() != 0; });
    const std::string frame =
        R"({"action":"playerRealBalanceChange","timeStamp":1767225600123,"playerId":"pl-8f2e51c0a9",)"
        R"("real":125.5,"bonus":10.25,"playerLevel":12})";
    for (auto _ : state) {
        auto message = VEDErire::WebSocketTransport::ParseFrame(frame);
        manager->OnPacket(*message);
    }
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.size()));
    VEDErire::MessageFactory::Register(VEDErire::MessageType::playerRealBalanceChange, std::move(previous));
}
BENCHMARK(BM_SocketParseAndDispatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
