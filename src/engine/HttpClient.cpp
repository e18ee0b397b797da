#include "engine/HttpClient.h"

#include "engine/Guard.h"
#include "engine/detail/HttpWorker.h"
#include "engine/detail/Services.h"

namespace engine {

HttpClient* HttpClient::getInstance() {
    auto& client = services().http;
    if (!client) client = std::make_unique<HttpClient>();
    return client.get();
}

HttpClient::HttpClient(HttpLimits limits) : worker_(std::make_unique<HttpWorker>(limits)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    const std::uint64_t id = nextId_++;
    callbacks_[id] = std::move(request.onResponse);
    worker_->fetch(id, request.url);
}

bool HttpClient::waitForResponses(std::chrono::milliseconds timeout) const {
    return worker_->waitUntilFinished(callbacks_.size(), timeout);
}

void HttpClient::deliverResponses() {
    if (callbacks_.empty()) return;
    for (const auto& finished : worker_->takeFinished()) {
        guarded([&] { callbacks_.extract(finished.first).mapped()(finished.second); });
    }
}

}  // namespace engine
