/*
 * Decodes a video file with FFmpeg into pictures and mono float sound, both timed from the picture
 * track's start. OpenFile starts the picture decoder; sound tracks are skipped until
 * SelectAudioTracks. AdvanceTo keeps one picture shown and one decoded ahead, CopyFrame converts
 * the shown one, and ReadAudio decodes a track up to a given time. Pictures and sound pull packets
 * through NextPacket, which queues what other selected tracks need. SeekFile resets all of this
 * together. The first message given to Fail stays, and AdvanceTo and SeekTo refuse from then on.
 */
#include "Engine/Media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>

#include "Engine/Core/Log.h"
#include "Engine/Media/ImageCodec.h"
#include "Engine/Media/MediaLibrary.h"
#include "Engine/Media/Texture2D.h"

namespace Engine {
namespace {

// Packets read ahead for one track while another is looked for. Past this the sound lies too far
// from the picture in the file to keep both without holding much of the file: the sound goes.
constexpr std::size_t MAX_QUEUED_BYTES = 16u << 20;
// Sound a first timestamp may place before or after the picture's start.
constexpr double MAX_AUDIO_OFFSET = 10;
// Times within this of a picture's start count as reaching it.
constexpr double TIME_EPSILON = 1e-6;
// The colour conversion's rows: aligned for its vector code, each with room after it, and room
// after the last.
constexpr std::size_t SCRATCH_ALIGN = 64;
constexpr std::size_t SCRATCH_PADDING = 256;

using Media::QuietLibrary;

std::string Describe(int code) {
    return Media::DescribeError(code);
}

// Callers rule out AV_NOPTS_VALUE first; it would turn into a huge negative time.
double Seconds(std::int64_t ts, AVRational base) {
    return static_cast<double>(ts) * av_q2d(base);
}

}  // namespace

struct VideoDecoder::Impl {
    struct AudioTrack {
        int stream = -1;
        AVCodecContext* codec = nullptr;
        SwrContext* resampler = nullptr;
        // What the resampler was made for; a change midway makes a new one.
        int inRate = 0;
        int inFormat = -1;
        AVChannelLayout inLayout{};
        bool selected = false;
        bool flushed = false;  // the end was told to the decoder
        // No more sound will be decoded: the track ran out, its conversion failed or DropSound
        // stopped it. Samples already pending are still handed out.
        bool ended = false;
        bool started = false;   // the first sound came (its time placed it)
        std::int64_t skip = 0;  // samples before the picture's start, still to drop
        double startAt = 0;     // where the sound starts again: 0, or the time of the last seek
        // Mono samples; those before pendingStart are spent and wait to be erased.
        std::vector<float> pending;
        std::size_t pendingStart = 0;
        // A position on the clip's timeline in samples, not a count since the last seek: SeekFile
        // sets it to the time sought.
        std::int64_t handed = 0;
    };

    // Set once by Fail and not cleared by a seek.
    std::string error;

    AVFormatContext* format = nullptr;
    int videoStream = -1;
    AVRational videoBase{1, 1};
    double zero = 0;  // the picture track's first time, which is time 0 here
    AVCodecContext* video = nullptr;
    SwsContext* scaler = nullptr;
    std::uint8_t* scratch = nullptr;
    std::size_t scratchBytes = 0;
    double fps = 0;
    double length = 0;
    std::int64_t frames = 0;

    // Packets read but not yet decoded, one queue for each stream index of the file. They are
    // owned here until NextPacket hands them out.
    std::vector<std::deque<AVPacket*>> queues;
    std::size_t queuedBytes = 0;
    // Set at the end of the file and after a failed read alike; readError is empty in the first
    // case.
    bool demuxEnded = false;
    std::string readError;

    // The picture shown, and the one decoded ahead, which counts only while nextReady is set.
    // AdvanceTo swaps the two pointers instead of copying pixels.
    AVFrame* current = nullptr;
    AVFrame* next = nullptr;
    bool nextReady = false;
    double nextTime = 0;
    bool videoFlushed = false;
    bool videoEnded = false;
    // The number of the shown picture, -1 while there is none.
    std::int64_t index = -1;
    double currentTime = 0;
    double lastEnd = 0;
    // After a seek the count of pictures starts again from the first one's time.
    bool countFromTime = false;

    std::vector<AudioTrack> audio;
    AVFrame* audioFrame = nullptr;

    // FFmpeg's free functions accept null, so this also clears up after an Open that stopped
    // halfway.
    ~Impl() {
        ClearQueues();
        for (AudioTrack& a : audio) {
            avcodec_free_context(&a.codec);
            swr_free(&a.resampler);
            av_channel_layout_uninit(&a.inLayout);
        }
        av_frame_free(&current);
        av_frame_free(&next);
        av_frame_free(&audioFrame);
        sws_freeContext(scaler);
        av_freep(&scratch);
        avcodec_free_context(&video);
        avformat_close_input(&format);
    }

    // Keeps the first message and returns false, so that callers can return its result directly.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    bool Open(const char* path) {
        if (int r = avformat_open_input(&format, path, nullptr, nullptr); r < 0)
            return Fail("cannot open the video: " + Describe(r));
        if (int r = avformat_find_stream_info(format, nullptr); r < 0)
            return Fail("cannot read the video's tracks: " + Describe(r));
        const AVCodec* codec = nullptr;
        videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (videoStream < 0 || !codec) return Fail("the file holds no picture track that can be decoded");
        AVStream* stream = format->streams[videoStream];
        const AVCodecParameters* par = stream->codecpar;
        // The same limits as for textures, checked before a decoder is set up for the picture.
        if (par->width <= 0 || par->height <= 0 || par->width > ImageCodec::MAX_SIDE ||
            par->height > ImageCodec::MAX_SIDE ||
            static_cast<std::int64_t>(par->width) * par->height > ImageCodec::MAX_PIXELS)
            return Fail("the picture size " + std::to_string(par->width) + "x" + std::to_string(par->height) +
                        " is out of range");
        video = avcodec_alloc_context3(codec);
        if (!video || avcodec_parameters_to_context(video, par) < 0)
            return Fail("cannot set up the picture decoder");
        // Packets carry times in the stream's units, and the decoder needs the unit to make sense
        // of them.
        video->pkt_timebase = stream->time_base;
        if (int r = avcodec_open2(video, codec, nullptr); r < 0)
            return Fail("cannot start the picture decoder: " + Describe(r));

        videoBase = stream->time_base;
        zero = stream->start_time != AV_NOPTS_VALUE ? Seconds(stream->start_time, videoBase) : 0;
        const AVRational rate = av_guess_frame_rate(format, stream, nullptr);
        // 0 stands for an unknown rate; each division by fps checks for it.
        fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
        // The picture track's own duration comes first, then the whole file's, which counts in
        // AV_TIME_BASE units. Without either, length stays 0.
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            length = Seconds(stream->duration, videoBase);
        else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
            length = static_cast<double>(format->duration) / AV_TIME_BASE;
        // Without a stored count it is worked out: 10 s at 25 pictures a second make 250.
        frames =
            stream->nb_frames > 0 ? stream->nb_frames : static_cast<std::int64_t>(std::llround(length * fps));

        queues.resize(format->nb_streams);
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            // The demuxer leaves out discarded streams, so sound that nobody selected fills no
            // queue.
            format->streams[i]->discard =
                static_cast<int>(i) == videoStream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
            // Tracks are numbered by their place in this list, not by stream index: with the
            // picture in stream 0, sound track 0 may be stream 1.
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                AudioTrack track;
                track.stream = static_cast<int>(i);
                audio.push_back(std::move(track));
            }
        }
        current = av_frame_alloc();
        next = av_frame_alloc();
        audioFrame = av_frame_alloc();
        if (!current || !next || !audioFrame) return Fail("out of memory");
        return true;
    }

    // A failure may leave a codec context that was never opened; the caller frees it, so that a
    // later selection starts afresh.
    bool OpenAudio(AudioTrack& track) {
        AVStream* stream = format->streams[track.stream];
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec) return false;
        track.codec = avcodec_alloc_context3(codec);
        if (!track.codec || avcodec_parameters_to_context(track.codec, stream->codecpar) < 0) return false;
        track.codec->pkt_timebase = stream->time_base;
        return avcodec_open2(track.codec, codec, nullptr) >= 0;
    }

    void ClearQueues() {
        // Freeing clears only the loop's copy of each pointer, so the queues must be emptied right
        // after.
        for (auto& queue : queues)
            for (AVPacket* p : queue) av_packet_free(&p);
        for (auto& queue : queues) queue.clear();
        queuedBytes = 0;
    }

    bool Wanted(int stream) const {
        if (stream == videoStream) return true;
        // A sound track that has ended has no reader left, and its packets would only fill the
        // queues.
        for (const AudioTrack& a : audio)
            if (a.stream == stream) return a.selected && !a.ended;
        return false;
    }

    // Ends every selected sound track that still runs and gives back its share of queuedBytes.
    // Samples already decoded stay available.
    void DropSound(const char* why) {
        bool any = false;
        for (AudioTrack& a : audio) {
            if (!a.selected || a.ended) continue;
            a.ended = true;
            any = true;
            for (AVPacket* p : queues[a.stream]) {
                queuedBytes -= static_cast<std::size_t>(p->size);
                av_packet_free(&p);
            }
            queues[a.stream].clear();
        }
        if (any) Debug::LogWarning(std::string("VideoDecoder: the sound stops: ") + why);
    }

    // The next packet of a track, reading the file on and keeping what other wanted tracks need.
    AVPacket* NextPacket(int stream) {
        for (;;) {
            auto& queue = queues[stream];
            // Queued packets come from earlier in the file than the next read, so they go first to
            // keep the track's order.
            if (!queue.empty()) {
                AVPacket* p = queue.front();
                queue.pop_front();
                queuedBytes -= static_cast<std::size_t>(p->size);
                return p;
            }
            if (demuxEnded) return nullptr;
            AVPacket* p = av_packet_alloc();
            if (!p) {
                demuxEnded = true;
                readError = "out of memory";
                return nullptr;
            }
            // A failed read ends the file like its real end does, so the pictures decoded so far
            // still show.
            if (int r = av_read_frame(format, p); r < 0) {
                av_packet_free(&p);
                demuxEnded = true;
                if (r != AVERROR_EOF) readError = Describe(r);
                return nullptr;
            }
            // The track's queue is empty here, so handing the packet out directly keeps the order.
            if (p->stream_index == stream) return p;
            if (p->stream_index < 0 || p->stream_index >= static_cast<int>(queues.size()) ||
                !Wanted(p->stream_index)) {
                av_packet_free(&p);
                continue;
            }
            // The limit covers all queues together. The packet that would pass it is freed, then
            // the sound is given up.
            if (queuedBytes + static_cast<std::size_t>(p->size) > MAX_QUEUED_BYTES) {
                av_packet_free(&p);
                DropSound("it lies too far from the picture in the file");
                // A sound track that asked has just been ended with the others, so there is
                // nothing to read on for. When the picture asked, reading goes on with the room
                // this made.
                if (stream != videoStream) return nullptr;
                continue;
            }
            queuedBytes += static_cast<std::size_t>(p->size);
            queues[p->stream_index].push_back(p);
        }
    }

    // The next picture in showing order into `frame`; false at the end or on a failure.
    bool DecodePicture(AVFrame* frame) {
        for (;;) {
            // The decoder is asked first and fed only when it answers EAGAIN, since one packet may
            // give no picture at once or several.
            int r = avcodec_receive_frame(video, frame);
            if (r == 0) return true;
            if (r == AVERROR_EOF) {
                videoEnded = true;
                return false;
            }
            if (r != AVERROR(EAGAIN)) {
                videoEnded = true;
                return Fail("cannot decode a picture: " + Describe(r));
            }
            AVPacket* p = NextPacket(videoStream);
            if (!p) {
                if (videoFlushed) {
                    videoEnded = true;
                    return false;
                }
                // An empty packet tells the decoder that the input is over, and it then gives out
                // the pictures it held back for reordering. The flag keeps this to one time.
                videoFlushed = true;
                avcodec_send_packet(video, nullptr);
                continue;
            }
            // A damaged packet is skipped, as a player would; what it held is missing from the
            // pictures, and a file that is all damage ends early, which the length check reports.
            avcodec_send_packet(video, p);
            // Sending leaves the packet with the caller, so it is freed here whether or not the
            // decoder took it.
            av_packet_free(&p);
        }
    }

    double TimeOf(const AVFrame* frame) const {
        const std::int64_t ts = frame->best_effort_timestamp;
        // A picture without a time follows the shown one by one period: after 0.40 s at 25 a
        // second comes 0.44 s.
        if (ts == AV_NOPTS_VALUE) return index < 0 ? 0 : currentTime + (fps > 0 ? 1 / fps : 0);
        return Seconds(ts, videoBase) - zero;
    }

    // Moves on to the last picture whose time is not after `seconds`, and never back. At 25 a
    // second and 0.1 s, the pictures at 0, 0.04 and 0.08 pass through `current`, and the one at
    // 0.12 waits in `next`. Ok is also the answer when the shown picture has not changed.
    Status AdvanceTo(double seconds) {
        if (!error.empty()) return Status::Failed;
        for (;;) {
            if (!nextReady && !videoEnded) {
                // After a swap this frame still holds the picture shown before; its buffers are
                // let go.
                av_frame_unref(next);
                if (DecodePicture(next)) {
                    nextReady = true;
                    nextTime = TimeOf(next);
                } else if (!error.empty()) {
                    return Status::Failed;
                }
            }
            if (!nextReady) break;
            // The first picture shows from the start, whatever its time says.
            if (index >= 0 && nextTime > seconds + TIME_EPSILON) break;
            std::swap(current, next);
            nextReady = false;
            if (countFromTime) {
                countFromTime = false;
                // Reading began at a key picture whose number is not known, so its time gives it:
                // 2.0 s at 25 a second is picture 50. Rounding takes up small errors in the time.
                index = fps > 0 ? std::max<std::int64_t>(0, std::llround(nextTime * fps)) : 0;
            } else {
                ++index;
            }
            // The first picture counts as shown from 0 even when its own time is later; an earlier
            // time is kept.
            currentTime = index == 0 ? std::min(0.0, nextTime) : nextTime;
        }
        if (videoEnded && !nextReady) {
            // The last picture keeps its full period: at 25 a second, one at 9.96 s ends at 10.0
            // s, and only from then on is the answer Ended. With an unknown rate it ends at its
            // own time.
            lastEnd = index < 0 ? 0 : currentTime + (fps > 0 ? 1 / fps : 0);
            if (seconds + TIME_EPSILON >= lastEnd) return Status::Ended;
        }
        return Status::Ok;
    }

    bool CopyFrame(Texture2D& target) {
        // Before the first AdvanceTo and right after a seek there is no picture; that is false
        // without an error.
        if (index < 0 || !current->data[0]) return false;
        // An empty target takes the picture's size; any other keeps its own and gets the picture
        // scaled to it.
        if (target.empty() && !target.Reinitialize(current->width, current->height)) return false;
        const int w = target.width(), h = target.height();
        // The context is reused while sizes and format stay the same and is replaced when a
        // picture or target differs.
        scaler = sws_getCachedContext(scaler, current->width, current->height,
                                      static_cast<AVPixelFormat>(current->format), w, h, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Fail("cannot convert the pictures to colours");
        // The scaler's vector code may write past the end of a row, so it writes into rows with
        // room to spare; they are copied into the texture bottom row first.
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        // Rounds up to the alignment with at least 64 bytes to spare: a width of 100 has rows of
        // 400 bytes and gets a stride of 512.
        const std::size_t stride = (row + SCRATCH_ALIGN + SCRATCH_ALIGN - 1) / SCRATCH_ALIGN * SCRATCH_ALIGN;
        const std::size_t bytes = stride * static_cast<std::size_t>(h) + SCRATCH_PADDING;
        // The buffer only grows, so pictures of one size share a single allocation.
        if (!scratch || scratchBytes < bytes) {
            av_freep(&scratch);
            scratch = static_cast<std::uint8_t*>(av_malloc(bytes));
            scratchBytes = scratch ? bytes : 0;
            if (!scratch) return Fail("out of memory");
        }
        std::uint8_t* planes[4] = {scratch, nullptr, nullptr, nullptr};
        int strides[4] = {static_cast<int>(stride), 0, 0, 0};
        sws_scale(scaler, current->data, current->linesize, 0, current->height, planes, strides);
        // Asked for only after the conversion, since asking already counts as a change of the
        // texture.
        std::span<std::uint8_t> pixels = target.GetPixelData();
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(h - 1 - y) * row,
                        scratch + static_cast<std::size_t>(y) * stride, row);
        return true;
    }

    // Appends the frame to the pending samples as mono floats at AUDIO_FREQUENCY, whatever rate,
    // format and layout the file uses.
    void Resample(AudioTrack& a, const AVFrame* frame) {
        if (!a.resampler || a.inRate != frame->sample_rate || a.inFormat != frame->format ||
            av_channel_layout_compare(&a.inLayout, &frame->ch_layout) != 0) {
            swr_free(&a.resampler);
            av_channel_layout_uninit(&a.inLayout);
            AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            // FFmpeg 5 takes the layouts without const, though it only reads them.
            auto* inLayout = const_cast<AVChannelLayout*>(&frame->ch_layout);
            if (swr_alloc_set_opts2(&a.resampler, &mono, AV_SAMPLE_FMT_FLT, AUDIO_FREQUENCY, inLayout,
                                    static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0,
                                    nullptr) < 0 ||
                swr_init(a.resampler) < 0) {
                swr_free(&a.resampler);
                a.ended = true;
                Debug::LogWarning("VideoDecoder: the sound cannot be converted; it stops");
                return;
            }
            // Remembered only once the resampler works, for the comparison with the next frame.
            a.inRate = frame->sample_rate;
            a.inFormat = frame->format;
            av_channel_layout_copy(&a.inLayout, &frame->ch_layout);
        }
        // An upper bound that includes samples the resampler still holds from earlier frames.
        const int room = swr_get_out_samples(a.resampler, frame->nb_samples);
        if (room <= 0) return;
        const std::size_t at = a.pending.size();
        // Room to spare after the samples asked for, as FFmpeg's vector code likes.
        a.pending.resize(at + static_cast<std::size_t>(room) + SCRATCH_PADDING);
        // Taken after the resize, which may have moved the samples.
        auto* out = reinterpret_cast<std::uint8_t*>(a.pending.data() + at);
        const int made =
            swr_convert(a.resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                        frame->nb_samples);
        // Cuts the spare room off again, so `pending` ends at the last real sample; a failed
        // conversion adds nothing.
        a.pending.resize(at + static_cast<std::size_t>(std::max(0, made)));
    }

    // Where the first sound sits against the picture's start: silence before it, or samples to drop.
    void PlaceStart(AudioTrack& a, const AVFrame* frame) {
        // Set before the timestamp is looked at, so placing happens once; sound without a time is
        // taken to begin at startAt.
        a.started = true;
        const std::int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE) return;
        const double offset = std::clamp(Seconds(ts, format->streams[a.stream]->time_base) - zero - a.startAt,
                                         -MAX_AUDIO_OFFSET, MAX_AUDIO_OFFSET);
        const auto samples = static_cast<std::int64_t>(std::llround(offset * AUDIO_FREQUENCY));
        // Sound that begins half a second late gets AUDIO_FREQUENCY / 2 zeros in front. They must
        // go in before the frame itself is resampled.
        if (samples > 0) a.pending.insert(a.pending.end(), static_cast<std::size_t>(samples), 0.0f);
        // After a seek to 5 s, sound that begins at 4.9 s has a tenth of a second to lose.
        // ReadAudio drops it as samples arrive, since one frame may hold fewer.
        if (samples < 0) a.skip = -samples;
    }

    // Decodes one more stretch of a track's sound into its pending samples.
    void DecodeSound(AudioTrack& a) {
        // Each call takes one step, either a decoded frame or a packet sent, so it may add no
        // samples; ReadAudio repeats it.
        int r = avcodec_receive_frame(a.codec, audioFrame);
        if (r == 0) {
            if (!a.started) PlaceStart(a, audioFrame);
            Resample(a, audioFrame);
            av_frame_unref(audioFrame);
            return;
        }
        if (r != AVERROR(EAGAIN)) {
            // Decoded to the end (or the decoder gave up): the track has nothing more.
            a.ended = true;
            return;
        }
        AVPacket* p = NextPacket(a.stream);
        if (!p) {
            if (a.flushed) {
                a.ended = true;
                return;
            }
            // As with the pictures, the empty packet brings out what the decoder still holds, and
            // the track ends once that is used up.
            a.flushed = true;
            avcodec_send_packet(a.codec, nullptr);
            return;
        }
        avcodec_send_packet(a.codec, p);
        av_packet_free(&p);
    }

    // Appends the samples from where the last call stopped up to `seconds`. Fewer come only when
    // the track has ended, and a track that is unknown or not selected adds nothing.
    void ReadAudio(int trackIndex, double seconds, std::vector<float>& out) {
        if (trackIndex < 0 || trackIndex >= static_cast<int>(audio.size())) return;
        AudioTrack& a = audio[static_cast<std::size_t>(trackIndex)];
        if (!a.selected) return;
        // The time is rounded as a whole position and not as a step since the last call, so
        // rounding errors do not add up over many calls.
        const auto wanted = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * AUDIO_FREQUENCY));
        auto available = [&] { return static_cast<std::int64_t>(a.pending.size() - a.pendingStart); };
        for (;;) {
            // Samples from before the picture's start are never handed out.
            if (a.skip > 0 && available() > 0) {
                const std::int64_t dropped = std::min(a.skip, available());
                a.pendingStart += static_cast<std::size_t>(dropped);
                a.skip -= dropped;
            }
            if (a.handed + available() >= wanted || a.ended) break;
            DecodeSound(a);
        }
        // The lower bound matters when `seconds` lies before what was already handed out: nothing
        // is added and nothing is taken back.
        const std::int64_t n = std::clamp<std::int64_t>(wanted - a.handed, 0, available());
        const auto begin = a.pending.begin() + static_cast<std::ptrdiff_t>(a.pendingStart);
        out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(n));
        a.pendingStart += static_cast<std::size_t>(n);
        a.handed += n;
        // Spent samples are erased once they make up at least half. With 600 of 1000 spent, 400
        // move to the front, so a move never costs more than what was used since.
        if (a.pendingStart > 0 && a.pendingStart * 2 >= a.pending.size()) {
            a.pending.erase(a.pending.begin(),
                            a.pending.begin() + static_cast<std::ptrdiff_t>(a.pendingStart));
            a.pendingStart = 0;
        }
    }

    // Back to the start of the file's reading at a time's key picture (0: the start).
    bool SeekFile(double seconds) {
        const std::int64_t start = format->streams[videoStream]->start_time;
        std::int64_t ts = start == AV_NOPTS_VALUE ? 0 : start;
        // Seconds become the stream's units: 2 s at 1/12800 s a unit are 25600, added to the
        // track's first time. Rounding down keeps the target from falling after the time asked
        // for.
        if (seconds > 0) ts += static_cast<std::int64_t>(std::floor(seconds / av_q2d(videoBase)));
        // Backward lands on a key picture at or before the target, as decoding can only begin at
        // one; AdvanceTo then decodes forward to the time itself.
        if (int r = av_seek_frame(format, videoStream, ts, AVSEEK_FLAG_BACKWARD); r < 0)
            return Fail("cannot go back to " + std::to_string(seconds) + " s: " + Describe(r));
        // Packets queued from the old place would otherwise be decoded ahead of the new ones.
        ClearQueues();
        demuxEnded = false;
        readError.clear();
        // Besides dropping old pictures, this lets a decoder that was told of the end take packets
        // again.
        avcodec_flush_buffers(video);
        av_frame_unref(current);
        av_frame_unref(next);
        nextReady = false;
        videoFlushed = false;
        videoEnded = false;
        index = -1;
        currentTime = 0;
        lastEnd = 0;
        countFromTime = seconds > 0;
        for (AudioTrack& a : audio) {
            if (a.codec) avcodec_flush_buffers(a.codec);
            // The resampler may hold samples from the old place; Resample makes a new one for the
            // next frame.
            swr_free(&a.resampler);
            a.flushed = false;
            // A track that DropSound or a failed conversion stopped is tried again from here.
            a.ended = false;
            a.started = false;
            a.skip = 0;
            a.pending.clear();
            a.pendingStart = 0;
            a.startAt = std::max(0.0, seconds);
            // ReadAudio measures from time 0, so after a seek to 5 s the first five seconds count
            // as handed out.
            a.handed = std::llround(a.startAt * AUDIO_FREQUENCY);
        }
        return true;
    }

    // No picture is shown afterwards until the next AdvanceTo.
    bool Rewind() {
        QuietLibrary();
        return SeekFile(0);
    }

    Status SeekTo(double seconds) {
        QuietLibrary();
        if (!error.empty()) return Status::Failed;
        seconds = std::max(0.0, seconds);
        // Ahead within a few pictures: decoding on is cheaper than going back to a key picture.
        const double step = fps > 0 ? 1 / fps : 0;
        // At 25 a second with the picture at 1.00 s shown, times up to 1.16 s are reached by
        // decoding on. A time before the shown picture needs a seek, since AdvanceTo cannot go
        // back.
        if (index >= 0 && seconds + TIME_EPSILON >= currentTime && seconds <= currentTime + 4 * step)
            return AdvanceTo(seconds);
        if (!SeekFile(seconds)) return Status::Failed;
        return AdvanceTo(seconds);
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because deleting an Impl needs its full type.
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::OpenFile(const std::string& path, std::string& error) {
    QuietLibrary();
    auto impl = std::make_unique<Impl>();
    if (!impl->Open(path.c_str())) {
        // The message is copied out before the half-opened Impl is destroyed on return.
        error = impl->error;
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::width() const {
    return m_impl->video->width;
}
int VideoDecoder::height() const {
    return m_impl->video->height;
}
double VideoDecoder::frameRate() const {
    return m_impl->fps;
}
double VideoDecoder::length() const {
    return m_impl->length;
}
std::int64_t VideoDecoder::frameCount() const {
    return m_impl->frames;
}
int VideoDecoder::audioTrackCount() const {
    return static_cast<int>(m_impl->audio.size());
}

// Only adds tracks: those selected before stay so, and numbers out of range or repeated are passed
// over.
void VideoDecoder::SelectAudioTracks(const std::vector<int>& tracks) {
    QuietLibrary();
    Impl& s = *m_impl;
    for (int t : tracks) {
        if (t < 0 || t >= static_cast<int>(s.audio.size())) continue;
        Impl::AudioTrack& a = s.audio[static_cast<std::size_t>(t)];
        if (a.selected) continue;
        if (!a.codec && !s.OpenAudio(a)) {
            avcodec_free_context(&a.codec);
            Debug::LogWarning("VideoDecoder: sound track " + std::to_string(t) +
                              " cannot be decoded; it stays silent");
            continue;
        }
        a.selected = true;
        a.ended = false;
        // Packets already passed over do not come back, so sound from the very start needs the
        // selection before the first AdvanceTo, or a Rewind after it.
        s.format->streams[a.stream]->discard = AVDISCARD_DEFAULT;
    }
}

VideoDecoder::Status VideoDecoder::AdvanceTo(double seconds) {
    QuietLibrary();
    return m_impl->AdvanceTo(seconds);
}

std::int64_t VideoDecoder::frameIndex() const {
    return m_impl->index;
}
double VideoDecoder::frameTime() const {
    return m_impl->currentTime;
}
// 0 until AdvanceTo has run out of pictures, and again after a seek.
double VideoDecoder::lastFrameEnd() const {
    return m_impl->lastEnd;
}

// AdvanceTo reports a file whose reading broke off as Ended, too; a text here tells that from a
// real end.
const std::string& VideoDecoder::readError() const {
    return m_impl->readError;
}

bool VideoDecoder::CopyFrame(Texture2D& target) {
    return m_impl->CopyFrame(target);
}

void VideoDecoder::ReadAudio(int track, double seconds, std::vector<float>& out) {
    QuietLibrary();
    m_impl->ReadAudio(track, seconds, out);
}

bool VideoDecoder::Rewind() {
    return m_impl->Rewind();
}

VideoDecoder::Status VideoDecoder::SeekTo(double seconds) {
    return m_impl->SeekTo(seconds);
}

// Empty while all is well. Once set it stays, even through a Rewind, so a new decoder has to be
// opened to go on.
const std::string& VideoDecoder::error() const {
    return m_impl->error;
}

}  // namespace Engine
