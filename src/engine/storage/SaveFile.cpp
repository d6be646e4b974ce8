/*
 * Turns JSON objects into text and back, with gzip in between if asked, and leaves the files to
 * Disk. Compress and Decompress set up a zlib stream and share the loop in Drain. Read reports
 * trouble by exceptions, Store by its result.
 */
#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Disk.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int gzipWindow = MAX_WBITS + 16;  ///< The 16 asks zlib for a gzip header and checksum.

// The stream points into the string, which must outlive it. The fields not named are zero, which
// makes zlib use its own allocator.
z_stream StreamOver(const std::string& input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = uInt(input.size())};
}

/// Runs `step` until the stream ends. Nothing if it is damaged, cut short or swells beyond the largest file.
std::optional<std::string> Drain(z_stream& stream, int (*step)(z_streamp, int), int flush) {
    std::string output;
    int status = Z_OK;
    // Z_OK means that there is more to come. Input that is cut short ends the loop with
    // Z_BUF_ERROR instead of Z_STREAM_END. At 16,384 bytes a chunk, the limit is reached after 256
    // full chunks.
    while (status == Z_OK && output.size() < Disk::maxFileBytes) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        output.append(chunk, sizeof chunk - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

std::optional<std::string> Compress(const std::string& text) {
    z_stream stream = StreamOver(text);
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::optional<std::string> bytes = Drain(stream, deflate, Z_FINISH);
    // Frees zlib's state whether or not Drain succeeded.
    deflateEnd(&stream);
    return bytes;
}

std::optional<std::string> Decompress(const std::string& bytes) {
    z_stream stream = StreamOver(bytes);
    // With this window, inflate accepts gzip data only, so plain text fails here.
    if (inflateInit2(&stream, gzipWindow) != Z_OK) return {};
    std::optional<std::string> text = Drain(stream, inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
    return text;
}

}  // namespace

Json SaveFile::Read(const std::string& name, Compression compression) {
    std::optional<std::string> content = Disk::Instance->Read(name);
    if (!content) return Json::object();
    if (compression == Compression::gzip) content = Decompress(*content);
    // A missing file has returned already, so nothing here means that Decompress failed.
    if (!content) throw std::runtime_error("cannot be decompressed");
    Json image = ParseJson(*content);
    if (!image.is_object()) throw std::runtime_error("holds no object");
    return image;
}

bool SaveFile::Store(const std::string& name, const Json& image, Compression compression) {
    // The text is one compact line. Invalid UTF-8 is replaced, where the default handler would
    // throw.
    std::optional<std::string> content = image.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (compression == Compression::gzip) content = Compress(*content);
    if (!content) Log::Warning("Could not compress {}", name);
    return content && Disk::Instance->Replace(name, *content);
}
