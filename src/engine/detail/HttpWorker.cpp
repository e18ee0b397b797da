#include "engine/detail/HttpWorker.h"

#include <cstdlib>
#include <utility>

#include "engine/detail/WebAddress.h"

namespace engine {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;
// New work and shutting down wake the thread, so an idle one may sleep long.
constexpr int kLongestSleepMs = 60'000;

// A proxy cannot reach a server on this machine.
std::string hostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    const std::string hosts = configured ? configured : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1," + hosts;
}

}  // namespace

// One running request and the body received so far.
class HttpWorker::Transfer {
public:
    Transfer(CURLM* multi, const Job& job, const HttpLimits& limits)
        : id_(job.id), bodyLimit_(limits.bodyBytes), multi_(multi) {
        curl_easy_setopt(easy_, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Quitting must not wait for a name server.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.patience.count()));
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.patience.count()));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(limits.wholeTransfer.count()));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    std::uint64_t id() const { return id_; }
    CURL* handle() const { return easy_; }

    HttpResponse takeResponse() {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_)};
    }

private:
    // Taking fewer bytes than offered fails the transfer.
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body_.size() + count > self.bodyLimit_) return 0;
        self.body_.insert(self.body_.end(), bytes, bytes + count);
        return count;
    }

    std::uint64_t id_;
    std::size_t bodyLimit_;
    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    Data body_;
};

HttpWorker::HttpWorker(HttpLimits limits) : limits_(limits) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void HttpWorker::fetch(std::uint64_t id, const std::string& url) {
    std::optional<std::string> address = asWebAddress(url);
    if (!address) return finish(id, {});
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({id, std::move(*address)});
    }
    curl_multi_wakeup(multi_);
}

HttpWorker::Responses HttpWorker::takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool HttpWorker::waitUntilFinished(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return progressed_.wait_for(lock, timeout, [&] { return finished_.size() >= count; });
}

void HttpWorker::run() {
    while (startWaitingJobs()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        // A finished transfer makes room for a waiting job, which must not be slept on.
        if (!collectFinished()) curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

// Answers false once the worker is to stop.
bool HttpWorker::startWaitingJobs() {
    const std::lock_guard lock(mutex_);
    for (; !waiting_.empty() && transfers_.size() < limits_.parallelTransfers; waiting_.pop_front()) {
        auto transfer = std::make_unique<Transfer>(multi_, waiting_.front(), limits_);
        CURL* handle = transfer->handle();
        transfers_[handle] = std::move(transfer);
    }
    return !stopping_;
}

// Answers whether any transfer had finished.
bool HttpWorker::collectFinished() {
    bool any = false;
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        const auto entry = transfers_.extract(message->easy_handle);
        Transfer& transfer = *entry.mapped();
        finish(transfer.id(), message->data.result == CURLE_OK ? transfer.takeResponse() : HttpResponse{});
        any = true;
    }
    return any;
}

void HttpWorker::finish(std::uint64_t id, HttpResponse response) {
    const std::lock_guard lock(mutex_);
    finished_[id] = std::move(response);
    progressed_.notify_all();
}

}  // namespace engine
