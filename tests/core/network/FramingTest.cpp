#include <gmock/gmock.h>

#include "core/FrameCutter.h"
#include "core/ServerAddress.h"

namespace kovrane {
namespace {

using engine::Data;

TEST(FrameCutter, YieldsTheSameFramesHoweverTheStreamIsSplit) {
    Data stream{0, 0, 0, 6, 1, 2, 0, 0, 0, 4, 0, 0, 0, 5, 3, 0, 0, 1, 4};
    stream.resize(stream.size() + 256, 9);
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameCutter cutter;
        std::vector<Data> frames;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            cutter.append(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
            while (const auto frame = cutter.next()) frames.push_back(*frame);
        }
        ASSERT_EQ(frames, (std::vector<Data>{{1, 2}, {3}, Data(256, 9)})) << "in pieces of " << piece;
    }
}

TEST(FrameCutter, BreaksOnAnImpossibleLengthAndWaitsOnAHugeOne) {
    const std::pair<Data, bool> cases[] = {{{0, 0, 0, 0}, true},
                                           {{0, 0, 0, 3}, true},
                                           {{0x80, 0, 0, 0}, true},
                                           {{0xFF, 0xFF, 0xFF, 0xFF}, true},
                                           {{0x7F, 0xFF, 0xFF, 0xFF}, false}};
    for (const auto& [length, breaks] : cases) {
        SCOPED_TRACE(testing::PrintToString(length));
        const Data good{0, 0, 0, 5, 7};
        FrameCutter cutter;
        for (const Data& bytes : {good, length, good}) cutter.append(bytes);
        EXPECT_EQ(cutter.next(), Data{7});
        EXPECT_FALSE(cutter.next());
        EXPECT_EQ(cutter.isBroken(), breaks);
    }
}

TEST(ServerAddress, IsADottedQuadWithAnOptionalPort) {
    EXPECT_EQ(parseServerAddress("10.0.0.255"), (ServerAddress{"10.0.0.255", 10600}));
    EXPECT_EQ(parseServerAddress("127.0.0.1:65535"), (ServerAddress{"127.0.0.1", 65535}));
    for (const char* text :
         {"", "localhost", "1.2.3", "1.2.3.4.5", "1.2..4", "1.2.3.256", "1.2.3.04", "1.2.3.-4", " 1.2.3.4",
          "1.2.3.4:", "1.2.3.4:0", "1.2.3.4:65536", "1.2.3.4:80x", ":80"}) {
        EXPECT_FALSE(parseServerAddress(text)) << text;
    }
}

}  // namespace
}  // namespace kovrane
