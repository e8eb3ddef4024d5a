// Any bytes give the same frames however they are cut, and the frames encode to the bytes they came from.
#include "platform/frame.h"
#include "require.h"

namespace tavo::fuzz {
namespace {

// The reader is drained after each piece, so a frame comes out as soon as its last byte is in.
// Frames found before corruption are kept.
std::vector<Frame> framesOf(const QByteArray& stream, qsizetype step) {
    FrameReader reader;
    std::vector<Frame> frames;
    for (qsizetype at = 0; at < stream.size() && !reader.corrupt(); at += step) {
        reader.append(stream.mid(at, step));
        while (auto frame = reader.next())
            frames.push_back(std::move(*frame));
    }
    return frames;
}

void check(const QByteArray& stream) {
    const std::vector<Frame> frames = framesOf(stream, stream.size());
    // The pieces are 1 to 13 bytes long: a stream of 30 bytes is cut every 1 + 30 % 13 = 5 bytes.
    require(frames == framesOf(stream, 1 + stream.size() % 13), "the cuts do not matter");

    QByteArray encoded;
    for (const Frame& frame : frames) {
        encoded += frame.encode();
        for (const QString& text : {frame.text(), frame.textAfterFlag()})
            require(joinFields(splitFields(text)) == text, "fields join to their text");
    }
    // A prefix is all that can be asked for, since the stream may end in an incomplete or corrupt
    // frame.
    require(stream.startsWith(encoded), "frames encode as they came");
}

} // namespace
} // namespace tavo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tavo::fuzz::check(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
