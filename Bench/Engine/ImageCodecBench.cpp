/*
 * Times PNG and JPEG decoding and PNG encoding on one generated 512 x 512 picture. The decoders'
 * input is encoded once before the loop, so only the decoding is timed.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Engine/Media/ImageCodec.h"

namespace {

// Builds an opaque RGBA picture whose channels follow x, y and their XOR, the same on every run.
// Values wrap at 256, so the pattern repeats: column 300 has red 44.
Engine::ImageCodec::Image Picture(int side) {
    Engine::ImageCodec::Image image{side, side,
                                    std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Widened before multiplying so that a large side cannot overflow int. At side 512,
            // pixel (3, 2) starts at byte 4108 and holds 3, 2, 1, 255.
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = 255;
        }
    return image;
}

// A 512x512 card picture, the size the lobby downloads most.
void BM_DecodePng512(benchmark::State& state) {
    std::string error;
    const auto bytes = Engine::ImageCodec::EncodePng(Picture(512), error);
    Engine::ImageCodec::Image out;
    for (auto _ : state) benchmark::DoNotOptimize(Engine::ImageCodec::Decode(bytes, out, error));
    // Throughput counts the compressed bytes, not the 1048576 bytes of decoded pixels.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg512(benchmark::State& state) {
    std::string error;
    const auto bytes = Engine::ImageCodec::EncodeJpeg(Picture(512), 85, error);
    Engine::ImageCodec::Image out;
    for (auto _ : state) benchmark::DoNotOptimize(Engine::ImageCodec::Decode(bytes, out, error));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeJpeg512)->Unit(benchmark::kMillisecond);

void BM_EncodePng512(benchmark::State& state) {
    const auto image = Picture(512);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(Engine::ImageCodec::EncodePng(image, error));
}
BENCHMARK(BM_EncodePng512)->Unit(benchmark::kMillisecond);

}  // namespace
