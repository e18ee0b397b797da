#include "engine/HttpClient.h"

#include "engine/Guard.h"
#include "engine/detail/HttpWorker.h"
#include "engine/detail/Services.h"
#include "engine/detail/WebAddress.h"

namespace engine {
namespace {

HttpClient::LocalServer& localServer() {
    static HttpClient::LocalServer server;
    return server;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    auto& client = services().http;
    if (!client) client = std::make_unique<HttpClient>();
    return client.get();
}

HttpClient::HttpClient(HttpLimits limits) : localServer_(localServer()) {
    if (!localServer_) worker_ = std::make_unique<HttpWorker>(limits);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    const std::uint64_t id = nextId_++;
    callbacks_[id] = std::move(request.onResponse);
    if (localServer_) {
        const std::optional<std::string> address = asWebAddress(request.url);
        localAnswers_[id] = address ? localServer_(*address) : HttpResponse{};
    } else {
        worker_->fetch(id, request.url);
    }
}

bool HttpClient::waitForResponses(std::chrono::milliseconds timeout) const {
    return !worker_ || worker_->waitUntilFinished(callbacks_.size(), timeout);
}

void HttpClient::deliverResponses() {
    if (callbacks_.empty()) return;
    for (const auto& finished : worker_ ? worker_->takeFinished() : std::exchange(localAnswers_, {})) {
        guarded([&] { callbacks_.extract(finished.first).mapped()(finished.second); });
    }
}

void HttpClient::useLocalServerForTest(LocalServer server) {
    localServer() = std::move(server);
}

}  // namespace engine
