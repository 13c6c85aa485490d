/*
 * Turns RGBA pictures into an MP4 file through FFmpeg. Open() checks the settings, reserves the
 * output file and sets up encoder and MP4 writer; after that each Add() converts one picture into
 * a single reused frame, sends it to the encoder and lets Drain() pass finished packets on to the
 * file. Finish() flushes the encoder, writes the trailer and closes the file, in that order. The
 * first error sticks in Impl and refuses further frames, and an Impl destroyed before Finish() has
 * succeeded deletes its file.
 */
#include "Engine/Media/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Engine/Media/ImageCodec.h"
#include "Engine/Media/MediaLibrary.h"

namespace Engine {
namespace {

// A new empty file of our own in the temporary folder; empty when none can be made.
std::string MakeOutputFile(std::string& error) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    std::string name = (folder / "zuv-video-XXXXXX.mp4").string();
    // mkstemps() overwrites the X characters in place, so it needs a writable, null-terminated
    // copy; the 4 is the length of the ".mp4" suffix it must leave alone.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = mkstemps(buffer.data(), 4);
    if (fd < 0) {
        error = "cannot make a file in " + folder.string();
        return {};
    }
    close(fd);
    return buffer.data();
}

// RGBA rows bottom first to the encoder's planes top first, so that the picture stands upright:
// BT.601 studio range, as the decoder's conversion back reads it; each colour sample is the mean
// of its 2 x 2 pixels. Written out by hand, as it runs for every frame and beats the library's
// general converter.
void ToYuv420(const std::uint8_t* rgba, int width, int height, AVFrame& out) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; y += 2) {
        // Rows are taken in pairs from the end of the buffer: with a height of 4, y = 0 reads rows
        // 3 and 2, y = 2 reads rows 1 and 0. Both loops step by two, so an odd size would read
        // outside the buffer; Open() refuses those.
        const std::uint8_t* upper = rgba + static_cast<std::size_t>(height - 1 - y) * stride;
        const std::uint8_t* lower = upper - stride;
        std::uint8_t* luma0 = out.data[0] + static_cast<std::ptrdiff_t>(y) * out.linesize[0];
        std::uint8_t* luma1 = luma0 + out.linesize[0];
        std::uint8_t* cb = out.data[1] + static_cast<std::ptrdiff_t>(y / 2) * out.linesize[1];
        std::uint8_t* cr = out.data[2] + static_cast<std::ptrdiff_t>(y / 2) * out.linesize[2];
        for (int x = 0; x < width; x += 2) {
            const std::uint8_t* a = upper + x * 4;
            const std::uint8_t* b = lower + x * 4;
            auto luma = [](const std::uint8_t* p) {
                // Weights in 256ths, with 128 added to round: white gives (220 * 255 + 128) >> 8 =
                // 219, plus 16 is 235; black gives 16.
                return static_cast<std::uint8_t>(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
            };
            luma0[x] = luma(a);
            luma0[x + 1] = luma(a + 4);
            luma1[x] = luma(b);
            luma1[x + 1] = luma(b + 4);
            const int r = a[0] + a[4] + b[0] + b[4];
            const int g = a[1] + a[5] + b[1] + b[5];
            const int bl = a[2] + a[6] + b[2] + b[6];
            // The sums hold four pixels, so the shift is 10 (256 * 4) and the rounding term 512.
            // Pure blue has bl = 1020: (112 * 1020 + 512) >> 10 = 112, plus 128 is 240. The
            // weights of each line add up to 0, so greys land on 128.
            cb[x / 2] = static_cast<std::uint8_t>(((-38 * r - 74 * g + 112 * bl + 512) >> 10) + 128);
            cr[x / 2] = static_cast<std::uint8_t>(((112 * r - 94 * g - 18 * bl + 512) >> 10) + 128);
        }
    }
}

}  // namespace

// Owns the FFmpeg objects. Add() and Finish() rely on a successful Open(); Create() hands out no
// encoder otherwise.
struct VideoEncoder::Impl {
    std::string error;
    std::string path;
    std::string codecName;
    int width = 0, height = 0;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    // In ticks of the codec's time base; -1 lets the first frame sit at tick 0.
    std::int64_t lastPts = -1;
    int frames = 0;
    bool headerWritten = false;
    bool finished = false;

    ~Impl() {
        Close();
        // Given up before the end: the half file goes.
        if (!finished && !path.empty()) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    }

    // Can run twice, as the destructor calls it again after Finish(): the FFmpeg free functions
    // null the pointers they are given, and `format` is cleared by hand. The file handle goes
    // before the context, which would not close it.
    void Close() {
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
    }

    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    bool Open(const Settings& s) {
        if (s.width <= 0 || s.height <= 0 || s.width > ImageCodec::MAX_SIDE ||
            s.height > ImageCodec::MAX_SIDE ||
            static_cast<std::int64_t>(s.width) * s.height > ImageCodec::MAX_PIXELS)
            return Fail("the size " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                        " is out of range");
        if (s.width % 2 || s.height % 2)
            return Fail("the size " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                        " is not even");
        // Written as a negation so that NaN, which fails every such comparison, is refused too.
        if (!(s.frameRate > 0 && s.frameRate <= 1000))
            return Fail("the frame rate " + std::to_string(s.frameRate) + " is out of range");
        if (s.audioSampleRate != 0 || s.audioChannelCount != 0) return Fail("the writer records no sound");
        if (s.videoBitRate <= 0) return Fail("the bit rate must be positive");
        width = s.width;
        height = s.height;
        path = MakeOutputFile(error);
        if (path.empty()) return false;

        if (int r = avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()); r < 0 || !format)
            return Fail("cannot make an MP4 writer: " + Media::DescribeError(r));
        const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
        if (!encoder) encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!encoder) return Fail("the library has no video encoder");
        codecName = encoder->name;
        stream = avformat_new_stream(format, nullptr);
        codec = avcodec_alloc_context3(encoder);
        picture = av_frame_alloc();
        packet = av_packet_alloc();
        if (!stream || !codec || !picture || !packet) return Fail("out of memory");

        // One tick is one frame: 30 gives a rate of 30/1 and a time base of 1/30, 29.97 gives
        // 2997/100 and 100/2997.
        const AVRational rate = av_d2q(s.frameRate, 100000);
        codec->width = width;
        codec->height = height;
        codec->framerate = rate;
        codec->time_base = av_inv_q(rate);
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->bit_rate = s.videoBitRate;
        // Seconds to frames: 2 s at 30 frames per second is 60. An interval of 0 gives 1, which
        // makes every picture a key frame.
        codec->gop_size = std::max(1, static_cast<int>(std::lround(s.keyFrameInterval * s.frameRate)));
        codec->max_b_frames = 0;
        // One core: the encoder runs beside the frame loop, on a worker of its own.
        codec->thread_count = 1;
        // MP4 keeps the codec's set-up data in the file's header instead of the stream, and the
        // encoder has to know this before avcodec_open2().
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (codecName == "libx264") {
            av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
            av_opt_set(codec->priv_data, "tune", "zerolatency", 0);
        }
        if (int r = avcodec_open2(codec, encoder, nullptr); r < 0)
            return Fail("cannot start the video encoder: " + Media::DescribeError(r));
        if (avcodec_parameters_from_context(stream->codecpar, codec) < 0)
            return Fail("cannot describe the video track");
        stream->time_base = codec->time_base;
        stream->avg_frame_rate = rate;

        picture->format = codec->pix_fmt;
        picture->width = width;
        picture->height = height;
        if (av_frame_get_buffer(picture, 0) < 0) return Fail("out of memory");

        if (int r = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE); r < 0)
            return Fail("cannot write " + path + ": " + Media::DescribeError(r));
        // The index at the front, so that the video plays while it downloads.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "+faststart", 0);
        const int r = avformat_write_header(format, &options);
        av_dict_free(&options);
        if (r < 0) return Fail("cannot start the MP4 file: " + Media::DescribeError(r));
        headerWritten = true;
        return true;
    }

    // Hands the encoder's packets to the file; false on a write failure.
    bool Drain() {
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants another picture first, EOF that it is fully flushed;
            // both end the drain without an error.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return Fail("cannot encode a picture: " + Media::DescribeError(r));
            // avformat_write_header() may replace the time base Open() asked for, so codec ticks
            // are converted: with a stream base of 1/15360, tick 1 at 30 frames per second becomes
            // 512.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int w = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            if (w < 0) return Fail("cannot write the video: " + Media::DescribeError(w));
        }
    }

    bool Add(std::span<const std::uint8_t> rgba, double seconds) {
        if (!error.empty()) return false;
        if (finished) return Fail("the video is already finished");
        const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        if (rgba.size() != expected)
            return Fail("a frame of " + std::to_string(rgba.size()) + " bytes for " + std::to_string(width) +
                        "x" + std::to_string(height) + " RGBA pixels");
        // Rounds to the nearest tick. At 30 frames per second 0.03 s is tick 1 (0.9); a next frame
        // at 0.04 s is also tick 1 (1.2) and is refused, although its time is later.
        const std::int64_t pts = std::llround(seconds / av_q2d(codec->time_base));
        if (!std::isfinite(seconds) || seconds < 0 || pts <= lastPts)
            return Fail("the time stamp " + std::to_string(seconds) +
                        " s does not come after the last frame's");
        // The encoder may still hold a reference to the last picture's buffer; the frame then gets
        // a new one, so the conversion does not write over pixels in use.
        if (av_frame_make_writable(picture) < 0) return Fail("out of memory");
        ToYuv420(rgba.data(), width, height, *picture);
        picture->pts = pts;
        lastPts = pts;
        if (int r = avcodec_send_frame(codec, picture); r < 0)
            return Fail("cannot encode a picture: " + Media::DescribeError(r));
        ++frames;
        return Drain();
    }

    std::string Finish() {
        if (finished) return error.empty() ? path : std::string();
        if (!error.empty()) return {};
        if (frames == 0) {
            Fail("no frame was committed");
            return {};
        }
        // A null frame starts the flush: the encoder gives up what it still holds, and Drain()
        // then runs until EOF.
        if (int r = avcodec_send_frame(codec, nullptr); r < 0) {
            Fail("cannot end the video: " + Media::DescribeError(r));
            return {};
        }
        if (!Drain()) return {};
        if (int r = av_write_trailer(format); r < 0) {
            Fail("cannot end the MP4 file: " + Media::DescribeError(r));
            return {};
        }
        // Closed here and not left to Close(), because the last buffered bytes are written now and
        // a full disk may show only in this result.
        if (int r = avio_closep(&format->pb); r < 0) {
            Fail("cannot write " + path + ": " + Media::DescribeError(r));
            return {};
        }
        Close();
        // Set last: until here the destructor treats the file as given up and deletes it.
        finished = true;
        return path;
    }
};

VideoEncoder::VideoEncoder(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
VideoEncoder::~VideoEncoder() = default;

std::unique_ptr<VideoEncoder> VideoEncoder::Create(const Settings& settings, std::string& error) {
    Media::QuietLibrary();
    auto impl = std::make_unique<Impl>();
    // On failure `impl` goes out of scope, which frees what Open() had made and removes its file.
    if (!impl->Open(settings)) {
        error = impl->error;
        return nullptr;
    }
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(impl)));
}

bool VideoEncoder::AddFrame(std::span<const std::uint8_t> rgba, double seconds) {
    Media::QuietLibrary();
    return m_impl->Add(rgba, seconds);
}

std::string VideoEncoder::Finish() {
    Media::QuietLibrary();
    return m_impl->Finish();
}

const std::string& VideoEncoder::error() const {
    return m_impl->error;
}

std::string VideoEncoder::codecName() const {
    return m_impl->codecName;
}

int VideoEncoder::framesWritten() const {
    return m_impl->frames;
}

}  // namespace Engine
