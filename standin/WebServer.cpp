#include "standin/WebServer.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace standin {

namespace {
constexpr int kWorkers = 4;
constexpr int kNotFound = 404;
constexpr const char* kContentType = "application/octet-stream";
constexpr auto kStallGlance = std::chrono::milliseconds(10);
// No request for it leaves the process.
constexpr const char* kInProcessUrl = "http://127.0.0.1:9/";
}  // namespace

WebServer::WebServer(std::filesystem::path directory, Reach reach)
    : directory_(std::move(directory)), http_(std::make_unique<httplib::Server>()) {
    if (reach == Reach::InProcess) {
        url_ = kInProcessUrl;
        return;
    }
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that is kept open would hold a worker, and the destructor with it, for seconds.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    http_->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        std::optional<std::string> content = answer(name);
        std::unique_lock lock(mutex_);
        const auto stall = stalls_.find(name);
        if (content && stall != stalls_.end()) {
            const std::size_t bytesSent = stall->second;
            stalls_.erase(stall);
            lock.unlock();
            sendStalled(name, std::move(*content), bytesSent, response);
        } else if (content) {
            response.set_content(*content, kContentType);
        } else {
            response.status = kNotFound;
        }
    });

    const auto listener = std::make_shared<int>(-1);
    http_->set_socket_options([listener](int socket) { *listener = socket; });
    const int port = http_->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("cannot open a port for the resource files");
    // The library's own backlog of five overflows when the client fetches a thousand files.
    listen(*listener, SOMAXCONN);
    url_ = "http://127.0.0.1:" + std::to_string(port) + "/";

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Stopping has no effect on a server that has not started yet.
    while (!http_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    if (!thread_.joinable()) return;
    isStopping_ = true;
    http_->stop();
    thread_.join();
}

void WebServer::serve(const std::string& name, std::string content) {
    const std::scoped_lock lock(mutex_);
    contents_[name] = std::move(content);
}

void WebServer::servePhoto(int photoId, const std::string& file) {
    const std::scoped_lock lock(mutex_);
    photoFiles_["photos/" + std::to_string(photoId) + ".png"] = file;
}

void WebServer::fail(const std::string& name, int times) {
    const std::scoped_lock lock(mutex_);
    failures_[name] = times;
}

void WebServer::stall(const std::string& name, std::size_t bytesSent) {
    const std::scoped_lock lock(mutex_);
    stalls_[name] = bytesSent;
}

bool WebServer::isStalled(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    return stalled_.contains(name);
}

void WebServer::sendStalled(const std::string& name, std::string content, std::size_t bytesSent,
                            httplib::Response& response) {
    const std::size_t size = content.size();
    const auto provide = [this, name, content = std::move(content), bytesSent](
                             std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset < bytesSent)
            return sink.write(content.data() + offset, std::min(bytesSent, content.size()) - offset);
        {
            const std::scoped_lock lock(mutex_);
            stalled_.insert(name);
        }
        while (!isStopping_ && sink.is_writable()) std::this_thread::sleep_for(kStallGlance);
        const std::scoped_lock lock(mutex_);
        stalled_.erase(name);
        return false;
    };
    response.set_content_provider(size, kContentType, provide);
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::optional<std::string> WebServer::answer(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(name);
    if (int& failures = failures_[name]; failures > 0) {
        --failures;
        return std::nullopt;
    }
    if (const auto found = contents_.find(name); found != contents_.end()) return found->second;
    if (name.starts_with('/') || name.find("..") != std::string::npos) return std::nullopt;

    std::filesystem::path file = directory_ / (name.starts_with("photos/") ? "photo.png" : name);
    if (const auto found = photoFiles_.find(name); found != photoFiles_.end())
        file = directory_ / found->second;
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace standin
