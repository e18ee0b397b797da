#include "engine/Browser.h"

#include "tests/engine/platform/PlatformFixture.h"

namespace engine {
namespace {

using Browser = PlatformFixture;

TEST_F(Browser, OpensWebAddressesOnly) {
    for (const char* url :
         {"", "http://", "file:///etc/passwd", "/usr/bin/id", "--help", "javascript:alert(1)", "example.org",
          " http://example.org", "http://example.org/\nid"}) {
        EXPECT_FALSE(openURL(url)) << url;
    }
    EXPECT_TRUE(openURL("http://example.org/?a=1&b=$(id)"));
    EXPECT_TRUE(openURL("HTTPS://example.org/two words"));
    EXPECT_THAT(openedURLs(),
                testing::ElementsAre("http://example.org/?a=1&b=$(id)", "HTTPS://example.org/two%20words"));
}

}  // namespace
}  // namespace engine
