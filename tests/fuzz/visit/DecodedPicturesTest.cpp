#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "tests/fuzz/DecodedPictures.h"
#include "tests/support/EngineTest.h"

namespace kovrane::fuzz {
namespace {

using engine::FileUtils;
using engine::Image;
using engine::RefPtr;

class Remembering : public engine::EngineTest {
protected:
    Remembering() { Image::useMemoryForTest(&pictures_); }
    ~Remembering() override { Image::useMemoryForTest(nullptr); }

private:
    DecodedPictures pictures_;
};

TEST_F(Remembering, APictureIsSharedUntilItsFileIsWrittenAnew) {
    const std::string file = writeImage("remembered.png", {4, 4}, {255, 0, 0, 255});
    const RefPtr<Image> first = Image::createWithFile(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Image::createWithFile(file)->getBitmap(), first->getBitmap());

    // The same size, so that only the file's time tells the two apart; on some file systems two writes in a
    // row get the same time, which a later write cannot.
    const auto firstWritten = std::filesystem::last_write_time(file);
    writeImage("remembered.png", {4, 4}, {0, 0, 255, 255});
    std::filesystem::last_write_time(file, firstWritten + std::chrono::seconds(1));
    const RefPtr<Image> rewritten = Image::createWithFile(file);
    ASSERT_NE(rewritten, nullptr);
    EXPECT_EQ(rewritten->getPixel(1, 1).b, 255);
    EXPECT_EQ(first->getPixel(1, 1).r, 255);
    EXPECT_EQ(Image::createWithData(FileUtils::getInstance()->getDataFromFile(file))->getBitmap(),
              rewritten->getBitmap());
    // An empty download is remembered as no picture like any other, and a missing file is none.
    for (int times = 0; times < 2; ++times) EXPECT_EQ(Image::createWithData({}), nullptr);
    EXPECT_EQ(Image::createWithFile(writableDirectory() + "missing.png"), nullptr);
}

}  // namespace
}  // namespace kovrane::fuzz
