/*
 * Detects, decodes and encodes PNG and JPEG images held in memory, using libpng's simplified
 * interface and libjpeg. Sizes are checked from the header before pixel memory is taken, and
 * encoders check the pixel buffer before a library reads it. libjpeg reports errors by a long
 * jump, so its calls sit in ReadJpegRows and WriteJpeg, while the buffers they fill belong to
 * their callers. The decoders assign the output image only once everything has succeeded, so a
 * failed decode leaves it as it was.
 */
#include "Engine/Media/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace Engine {
namespace {

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Takes 64-bit values so that both int and the libraries' unsigned sizes fit unchanged. The
// product is reached only when both sides are within MAX_SIDE, so it can't overflow. Both limits
// matter: 16384x4096 is exactly MAX_PIXELS and passes, while 16384x16384 has allowed sides but too
// many pixels.
bool CheckSize(std::int64_t width, std::int64_t height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "image has no pixels";
        return false;
    }
    if (width > ImageCodec::MAX_SIDE || height > ImageCodec::MAX_SIDE ||
        width * height > ImageCodec::MAX_PIXELS) {
        error = "image is too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    return true;
}

// The encoders walk the buffer by pointer with no further bounds checks, so its size must match
// exactly: a 2x2 image needs 16 bytes. The size check comes first so that no negative side is cast
// to an unsigned type.
bool CheckImage(const ImageCodec::Image& image, std::string& error) {
    if (!CheckSize(image.width, image.height, error)) return false;
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "pixel buffer does not match the image size";
        return false;
    }
    return true;
}

// libjpeg reports errors by calling error_exit, which must not return. We jump back to the
// caller's setjmp; only C frames of libjpeg are skipped, and nothing in them needs unwinding.
struct JpegError {
    // Must stay the first member. libjpeg knows only the address of this part, and the callbacks
    // cast that address back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char firstWarning[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (corrupt data, premature end) are kept rather than printed; a decode with any of them
// counts as damaged.
void JpegEmitMessage(j_common_ptr info, int level) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    if (level >= 0) return;  // trace messages
    // Only the first warning's text is kept, but all are counted.
    if (err->manager.num_warnings++ == 0) (*info->err->format_message)(info, err->firstWarning);
}

void InitJpegError(JpegError& err) {
    // Fills in the whole manager, so it must run before the two handlers are replaced, or it would
    // put the defaults back.
    jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegErrorExit;
    err.manager.emit_message = JpegEmitMessage;
    err.message[0] = 0;
    err.firstWarning[0] = 0;
}

// What the setjmp functions below fill. It lives in the caller's frame so that nothing a jump
// skips over or leaves in a register is read afterwards.
struct JpegRows {
    std::vector<std::uint8_t> samples;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t components = 0;
    // Set for both CMYK and YCCK files; samples then holds four components per pixel instead of
    // three.
    bool cmyk = false;
    bool adobeInverted = false;
};

// The encoder's counterpart of JpegRows. EncodeJpeg sizes the row, reads the finished bytes and
// frees the buffer.
struct JpegOutput {
    std::vector<std::uint8_t> row;
    unsigned char* buffer = nullptr;  // malloc'd by libjpeg
    unsigned long size = 0;
};

bool ReadJpegRows(std::span<const std::uint8_t> bytes, JpegRows& rows, std::string& error) {
    jpeg_decompress_struct info;
    JpegError err;
    InitJpegError(err);
    info.err = &err.manager;
    // setjmp returns 0 when first called and 1 when JpegErrorExit jumps back. It must come before
    // the first libjpeg call, since an error there would otherwise jump to a point never set.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("JPEG data is damaged: ") + err.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Runs between reading the header and starting the decompressor, so an oversized image costs
    // no pixel memory.
    if (!CheckSize(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    rows.cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but has no conversion from CMYK to RGB, so DecodeJpeg does that
    // last step itself.
    info.out_color_space = rows.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    rows.width = info.output_width;
    rows.height = info.output_height;
    rows.components = static_cast<std::size_t>(info.output_components);
    rows.samples.resize(rows.width * rows.height * rows.components);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the
        // row: at 100 RGB pixels per row, scanline 2 starts at byte 600.
        JSAMPROW row = rows.samples.data() +
                       static_cast<std::size_t>(info.output_scanline) * rows.width * rows.components;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    rows.adobeInverted = info.saw_Adobe_marker;
    // Read after finishing, so warnings from the end of the data count too. libjpeg merely warns
    // about a file cut short and fills in the rest, and this check is what refuses it.
    const bool damaged = err.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (damaged) {
        error = std::string("JPEG data is damaged: ") + err.firstWarning;
        return false;
    }
    return true;
}

// Needs an image that passed CheckImage and an output.row of width * 3 bytes. The row is allocated
// by the caller so that a jump out of libjpeg skips no destructor here.
bool WriteJpeg(const ImageCodec::Image& source, int quality, JpegOutput& output, std::string& error) {
    jpeg_compress_struct info;
    JpegError err;
    InitJpegError(err);
    info.err = &err.manager;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        error = std::string("JPEG encoding failed: ") + err.message;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output.buffer, &output.size);
    info.image_width = static_cast<JDIMENSION>(source.width);
    info.image_height = static_cast<JDIMENSION>(source.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t width = static_cast<std::size_t>(source.width);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* src =
            source.rgba.data() + static_cast<std::size_t>(info.next_scanline) * width * 4;
        // Packs four bytes per pixel into three, leaving out alpha: pixel 2 is read from bytes 8
        // to 10 and written to bytes 6 to 8.
        for (std::size_t x = 0; x < width; ++x) {
            output.row[x * 3 + 0] = src[x * 4 + 0];
            output.row[x * 3 + 1] = src[x * 4 + 1];
            output.row[x * 3 + 2] = src[x * 4 + 2];
        }
        JSAMPROW rowPointer = output.row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

// Goes by the leading bytes alone. The length is tested before each comparison, so short or empty
// input gives Unknown without reading past its end.
ImageCodec::Format ImageCodec::DetectFormat(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), PNG_SIGNATURE, 8) == 0) return Format::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

bool ImageCodec::Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    switch (DetectFormat(bytes)) {
        case Format::Png:
            return DecodePng(bytes, out, error);
        case Format::Jpeg:
            return DecodeJpeg(bytes, out, error);
        default:
            error = bytes.empty() ? "no image data" : "data is neither PNG nor JPEG";
            return false;
    }
}

bool ImageCodec::DecodePng(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("PNG header is damaged: ") + image.message;
        png_image_free(&image);
        return false;
    }
    if (!CheckSize(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which works from the format. Whatever the file stores,
    // libpng then converts it to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = std::string("PNG data is damaged: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    png_image_free(&image);
    return true;
}

bool ImageCodec::DecodeJpeg(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    JpegRows decoded;
    if (!ReadJpegRows(bytes, decoded, error)) return false;

    const std::size_t count = decoded.width * decoded.height;
    const std::size_t components = decoded.components;
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* src = decoded.samples.data() + i * components;
        std::uint8_t* dst = rgba.data() + i * 4;
        if (decoded.cmyk) {
            // Adobe writes CMYK inverted; either way r = (1 - c)(1 - k) in straight terms.
            int c = src[0], m = src[1], y = src[2], k = src[3];
            // Brings both conventions to "255 means no ink", after which a product gives the
            // colour. With straight values c = 51 and k = 0, these become 204 and 255, and red is
            // 204 * 255 / 255 = 204.
            if (!decoded.adobeInverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
            dst[0] = static_cast<std::uint8_t>(c * k / 255);
            dst[1] = static_cast<std::uint8_t>(m * k / 255);
            dst[2] = static_cast<std::uint8_t>(y * k / 255);
        } else {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
        // JPEG carries no alpha, so each pixel is made opaque.
        dst[3] = 255;
    }
    out.width = static_cast<int>(decoded.width);
    out.height = static_cast<int>(decoded.height);
    out.rgba = std::move(rgba);
    return true;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& source, std::string& error) {
    if (!CheckImage(source, error)) return {};
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A first pass with no buffer tells the size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encoding failed: ") + image.message;
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encoding failed: ") + image.message;
        return {};
    }
    // The second pass stores the number of bytes really written in size, so the buffer is cut to
    // that length.
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& source, int quality, std::string& error) {
    if (!CheckImage(source, error)) return {};
    JpegOutput output;
    output.row.resize(static_cast<std::size_t>(source.width) * 3);
    std::vector<std::uint8_t> bytes;
    if (WriteJpeg(source, std::clamp(quality, 1, 100), output, error))
        bytes.assign(output.buffer, output.buffer + output.size);
    // libjpeg allocated this with malloc, so it is released with free, and only after its bytes
    // have been copied.
    std::free(output.buffer);
    return bytes;
}

}  // namespace Engine
