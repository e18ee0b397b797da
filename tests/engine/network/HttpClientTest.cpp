#include "engine/HttpClient.h"

#include <gmock/gmock.h>

#include "standin/Link.h"
#include "standin/WebServer.h"
#include "tests/support/Eventually.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    // `meanwhile` plays the server's part where the stand-in's is too well behaved.
    HttpResponse get(
        const std::string& url, const std::function<void()>& meanwhile = [] {}) {
        std::optional<HttpResponse> answer;
        client.send({url, [&](const HttpResponse& response) { answer = response; }});
        meanwhile();
        EXPECT_TRUE(client.waitForResponses(kTestPatience));
        EXPECT_FALSE(answer) << "answered outside deliverResponses";
        client.deliverResponses();
        return answer.value();
    }

    HttpResponse getRaw(const std::string& reply) {
        return get(rawUrl, [&] {
            ASSERT_TRUE(eventually([&] { return raw.accept(); }));
            raw.send({reply.begin(), reply.end()});
            raw.flush();
        });
    }

    static std::string text(const HttpResponse& response) {
        return {response.data.begin(), response.data.end()};
    }

    standin::WebServer web{"/nonexistent"};
    standin::Link raw{0};
    const std::string rawUrl = "http://127.0.0.1:" + std::to_string(raw.port()) + "/";
    HttpClient client{{.parallelTransfers = 2, .bodyBytes = 1000}};
};

TEST_F(Http, AnswersEveryRequestWithItsOwnBodyThoughFewRunAtOnce) {
    std::map<std::string, std::string> served, fetched;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "file " + std::to_string(i);
        web.serve(name, served[name] = std::string(i, '\0') + name);
        client.send(
            {web.url() + name, [&, name](const HttpResponse& response) { fetched[name] = text(response); }});
    }
    EXPECT_EQ(client.pendingCount(), 40u);
    ASSERT_TRUE(client.waitForResponses(kTestPatience));
    client.deliverResponses();
    EXPECT_EQ(fetched, served);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(Http, BadAddressesAndOversizedBodiesFail) {
    web.serve("fits", std::string(1000, 'x'));
    web.serve("too-big", std::string(1001, 'x'));
    EXPECT_TRUE(get(web.url() + "fits").isSucceed());
    EXPECT_EQ(get(web.url() + "absent").statusCode, 404);
    for (const std::string& url : std::vector<std::string>{"", "a.png", "file:///etc/passwd", "http://[",
                                                           "http://127.0.0.1:1/", web.url() + "too-big"}) {
        const HttpResponse response = get(url);
        EXPECT_EQ(response.statusCode, 0) << url;
        EXPECT_TRUE(response.data.empty()) << url;
    }
}

TEST(LocalHttp, AnswersAtTheNextDeliveryAndOnlyWebAddresses) {
    std::vector<std::string> asked;
    HttpClient::useLocalServerForTest([&](const std::string& url) {
        asked.push_back(url);
        return HttpResponse{200, {'o', 'k'}};
    });
    HttpClient client;
    HttpClient::useLocalServerForTest(nullptr);
    std::map<std::string, HttpResponse> answers;
    for (const std::string url : {"http://127.0.0.1:9/a b.png", "file:///etc/passwd"}) {
        client.send({url, [&answers, url](const HttpResponse& response) { answers[url] = response; }});
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(client.waitForResponses(0ms));
    client.deliverResponses();
    EXPECT_THAT(asked, testing::ElementsAre("http://127.0.0.1:9/a%20b.png"));
    EXPECT_TRUE(answers["http://127.0.0.1:9/a b.png"].isSucceed());
    EXPECT_EQ(answers["file:///etc/passwd"].statusCode, 0);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(Http, FollowsRedirectsToTheWebOnly) {
    const auto redirectTo = [&](const std::string& url) {
        return getRaw("HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + url +
                      "\r\n\r\n");
    };
    web.serve("moved", "here");
    EXPECT_EQ(text(redirectTo(web.url() + "moved")), "here");
    EXPECT_EQ(redirectTo("file:///etc/hostname").statusCode, 0);
}

TEST_F(Http, ASilentServerTimesOutAndHoldsUpNeitherOthersNorQuitting) {
    client.send({rawUrl, {}});
    web.serve("quick", "yes");
    std::string quick;
    client.send({web.url() + "quick", [&](const HttpResponse& response) { quick = text(response); }});
    EXPECT_TRUE(eventually([&] {
        client.deliverResponses();
        return quick == "yes";
    }));
    EXPECT_EQ(client.pendingCount(), 1u);

    HttpClient impatient({.patience = 1s});
    int status = -1;
    impatient.send({rawUrl, [&](const HttpResponse& response) { status = response.statusCode; }});
    ASSERT_TRUE(impatient.waitForResponses(kTestPatience));
    impatient.deliverResponses();
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace engine
