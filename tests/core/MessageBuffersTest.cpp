#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using engine::Data;
using testing::ElementsAre;
using testing::IsEmpty;

using MessageBuffers = CoreTest;

TEST_F(MessageBuffers, FieldsAreWrittenBigEndianAndCutToTheirWidth) {
    const Data raw{7, 8};
    const std::pair<DataOutChim, Data> cases[] = {
        {DataOutChim::of(Byte{0x1FF}, Byte{true}), {0xFF, 1}},
        {DataOutChim::of(Int16{256}, Int16{-1}, Int16{0x12345}), {1, 0, 0xFF, 0xFF, 0x23, 0x45}},
        {DataOutChim::of(Int32{-2}), {0xFF, 0xFF, 0xFF, 0xFE}},
        {DataOutChim::of("", std::string("a\0b", 3)), {0, 0, 0, 3, 'a', 0, 'b'}},
        {DataOutChim::of(NumberText{-5}, NumberText{42.9}), {0, 1, '0', 0, 2, '4', '2'}},
        {DataOutChim::of(RawBytes{raw}, DataOutChim::of(Byte{9})), {7, 8, 9}},
    };
    for (const auto& [payload, bytes] : cases) EXPECT_EQ(payload.getBytes(), bytes);
}

TEST_F(MessageBuffers, WhatWasWrittenIsReadBack) {
    const Data text{'2', '.', '5', 'x'};
    DantaInChim in = message(Byte{200}, Byte{200}, Int16{-300}, Int32{INT32_MIN}, "tên", NumberText{1e13},
                             " +12.5e1 m", "none", RawBytes{text}, "ab");
    EXPECT_EQ(in.readByte(), -56);
    EXPECT_EQ(in.readUnsignedByte(), 200);
    EXPECT_EQ(in.readShort(), -300);
    EXPECT_EQ(in.readInt(), INT32_MIN);
    EXPECT_EQ(in.readString(), "tên");
    EXPECT_EQ(in.readDouble(), 1e13);
    EXPECT_EQ(in.readDouble(), 125);
    EXPECT_EQ(in.readDouble(), 0);
    EXPECT_EQ(in.readFloat(), 2.5f);
    EXPECT_THAT(in.readBlock(), ElementsAre('a', 'b'));
    EXPECT_EQ(in.getRemaining(), 0);
    EXPECT_FALSE(in.ranShort());
}

TEST_F(MessageBuffers, AShortReadConsumesNothingAndIsRemembered) {
    DantaInChim in(Data{1, 2, 3});
    EXPECT_EQ(in.readInt(), -1);
    EXPECT_EQ(in.readFloat(), -1);
    EXPECT_THAT(in.readBytes(4), IsEmpty());
    EXPECT_THAT(in.readBytes(-1), IsEmpty());
    EXPECT_EQ(in.readShort(), 0x0102);
    EXPECT_TRUE(in.ranShort());
    EXPECT_EQ(in.readShort(), -1);
    EXPECT_EQ(in.readByte(), 3);
    EXPECT_EQ(in.readUnsignedByte(), 0xFF);
}

TEST_F(MessageBuffers, AStringThatIsNotAllThereThrows) {
    for (const Data& bytes : {Data{}, Data{0}, Data{0, 3, 'a', 'b'}, Data{0x80, 0, 'a'}}) {
        DantaInChim in(bytes);
        EXPECT_THROW(in.readString(), std::out_of_range);
        EXPECT_EQ(in.getRemaining(), std::ssize(bytes));
    }
}

TEST_F(MessageBuffers, AListEndsWithTheMessageWhateverItsCountClaims) {
    DantaInChim in = message(Int32{4}, Int32{5}, Int16{6});
    EXPECT_THAT(in.readList(-1, &DantaInChim::readInt), IsEmpty());
    EXPECT_THAT(in.readList(INT32_MAX, &DantaInChim::readInt), ElementsAre(4, 5));
    EXPECT_TRUE(in.ranShort());
}

TEST_F(MessageBuffers, RewindingReadsTheSameFieldsAgain) {
    DantaInChim in(Data{1, 2, 3});
    in.readByte();
    in.markPosition();
    in.readInt();
    in.readShort();
    in.rewindToMark();
    EXPECT_FALSE(in.ranShort());
    EXPECT_EQ(in.readByte(), 2);
}

TEST_F(MessageBuffers, CompactingDiscardsOnlyABufferThatHasBeenRead) {
    DantaInChim in(Data{1});
    in.compact();
    EXPECT_EQ(in.readByte(), 1);
    in.compact();
    in.append(Data{2});
    in.seek(0);
    EXPECT_EQ(in.readByte(), 2);
}

TEST_F(MessageBuffers, ARequestWithAnOverlongStringIsNotSent) {
    send(Command::SendChat, Byte{5}, std::string(65536, 'a'));
    EXPECT_THAT(sent(), IsEmpty());
    send(Command::SendChat, Byte{5}, std::string(65535, 'a'));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].payload.size(), 1u + 2 + 65535);
}

}  // namespace
}  // namespace kovrane
