#include "core/Hd4.h"

#include <gtest/gtest.h>

namespace kovrane {
namespace {

TEST(Md5, MatchesKnownDigestsAroundTheBlockBoundary) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"mật khẩu", "8b7c6c38e83316a8c738441782229fc4"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {std::string(65, 'x'), "1bc932052302d074bdec39795fe00cf6"},
        {std::string(200, 'x'), "30a83621ce5422fbdfdd539777458c78"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(md5Hex(text), digest) << text;
}

TEST(Md5, HashesInPiecesAndFinishesOnce) {
    Hd4 hasher;
    hasher.update("a");
    hasher.update("bc");
    EXPECT_EQ(hasher.hexDigest(), "");
    EXPECT_EQ(hasher.finalize().finalize().hexDigest(), md5Hex("abc"));
}

}  // namespace
}  // namespace kovrane
