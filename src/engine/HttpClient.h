#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Callback.h"
#include "engine/Data.h"

namespace engine {

struct HttpResponse {
    // 0 when no complete answer came: a bad address, no connection, a time-out or too large a body.
    int statusCode = 0;
    Data data;

    bool isSucceed() const { return statusCode == 200; }
};

// A GET request: `send({url, {this, &Banner::onImageResponse}})`.
struct HttpRequest {
    std::string url;
    Callback<const HttpResponse&> onResponse;
};

struct HttpLimits {
    std::size_t parallelTransfers = 6;
    std::size_t bodyBytes = 32 << 20;
    // For connecting, and for a transfer during which nothing arrives.
    std::chrono::seconds patience{15};
    std::chrono::seconds wholeTransfer{300};
};

class HttpWorker;

// Fetches http and https addresses in the background, a few at a time and starting in the order asked. Every
// request is answered exactly once, on the main thread and never from within `send`.
class HttpClient {
public:
    static HttpClient* getInstance();

    explicit HttpClient(HttpLimits limits = {});
    // Abandons unanswered requests.
    ~HttpClient();

    void send(HttpRequest request);

    // Requests whose callback has not run yet.
    std::size_t pendingCount() const { return callbacks_.size(); }
    // Blocks until the next pollPlatform can answer every pending request, so that a test with a stepped
    // clock knows in which frame they arrive. False if that took longer than `timeout`.
    bool waitForResponses(std::chrono::milliseconds timeout) const;

    // The work of pollPlatform.
    void deliverResponses();

    // Clients made from now on send no request over the network: this answers each at once, and the
    // answer arrives at the next pollPlatform. nullptr goes back to the network.
    using LocalServer = std::function<HttpResponse(const std::string& url)>;
    static void useLocalServerForTest(LocalServer server);

private:
    std::map<std::uint64_t, Callback<const HttpResponse&>> callbacks_;
    std::uint64_t nextId_ = 0;
    LocalServer localServer_;
    std::map<std::uint64_t, HttpResponse> localAnswers_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
