/*
 * Checks that frames encoded into one byte stream come out of FrameReader unchanged, and that it
 * recognizes lengths it cannot accept.
 */
#include "platform/frame.h"
#include "support/test.h"

namespace tavo {
namespace {

TEST(Frame, ArrivesWholeHoweverTheStreamIsCut) {
    const std::vector sent{Frame::withText(1011, "甲+&%41"), Frame{3, {}}, Frame::withFlag(-1000, true, "好")};
    QByteArray stream;
    for (const Frame& frame : sent)
        stream += frame.encode();

    // Cuts the stream into pieces of each size, from single bytes to the whole at once.
    for (qsizetype step = 1; step <= stream.size(); ++step) {
        FrameReader reader;
        std::vector<Frame> received;
        for (qsizetype at = 0; at < stream.size(); at += step) {
            reader.append(stream.mid(at, step));
            // One piece can complete several frames, so the reader is emptied before the next
            // piece is added.
            while (auto frame = reader.next())
                received.push_back(*frame);
        }
        EXPECT_EQ(received, sent) << step;
    }
}

TEST(Frame, AnImpossibleLengthMakesTheStreamCorrupt) {
    // Read with the low byte first, 01000004 is 67108865 and is refused, while 00000004 is
    // 67108864 and is accepted. The accepted one yields no frame yet, since five bytes are far too
    // few.
    for (const auto& [length, corrupt] : {std::pair{"ffffffff", true}, {"01000004", true}, {"00000004", false}}) {
        FrameReader reader;
        reader.append(QByteArray::fromHex(length) + QByteArray(5, '\0'));
        EXPECT_EQ(reader.corrupt(), corrupt) << length;
        EXPECT_FALSE(reader.next());
    }
}

TEST(Frame, AReplyWithoutPayloadIsAFailureWithoutText) {
    EXPECT_FALSE(Frame().flag());
    EXPECT_TRUE(Frame().textAfterFlag().isEmpty());
}

} // namespace
} // namespace tavo
