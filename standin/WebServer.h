#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace standin {

// Serves a directory over HTTP on a free loopback port, from threads of its own. Every name under photos/ is
// answered with the directory's photo.png. Names are relative to url() and have no leading slash.
class WebServer {
public:
    // In process, nothing listens, and only get() answers.
    enum class Reach { Loopback, InProcess };

    explicit WebServer(std::filesystem::path directory, Reach reach = Reach::Loopback);
    ~WebServer();

    // What a request for this name is answered with over HTTP, apart from a stall; nothing means 404.
    std::optional<std::string> get(const std::string& name) { return answer(name); }

    // Ends with a slash.
    const std::string& url() const { return url_; }
    const std::filesystem::path& directory() const { return directory_; }

    // Answers this name with the content, whatever the directory holds.
    void serve(const std::string& name, std::string content);
    // Answers the photo with this id with another file of the directory.
    void servePhoto(int photoId, const std::string& file);
    // Answers the next requests for this name with 404.
    void fail(const std::string& name, int times);
    // Sends only so many bytes of the next answer to this name, and then holds it open without a word
    // until the client hangs up or the server stops.
    void stall(const std::string& name, std::size_t bytesSent);
    // Whether an answer to this name is being held open.
    bool isStalled(const std::string& name) const;
    // The names asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    std::optional<std::string> answer(const std::string& name);
    void sendStalled(const std::string& name, std::string content, std::size_t bytesSent,
                     httplib::Response& response);

    const std::filesystem::path directory_;
    std::string url_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> contents_;
    std::map<std::string, std::string> photoFiles_;
    std::map<std::string, int> failures_;
    std::map<std::string, std::size_t> stalls_;
    std::set<std::string> stalled_;
    std::atomic<bool> isStopping_ = false;
    std::vector<std::string> requests_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

}  // namespace standin
