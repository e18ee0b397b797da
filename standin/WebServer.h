#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

// Serves a directory over HTTP on a free loopback port, from threads of its own. Every name under photos/ is
// answered with the directory's photo.png. Names are relative to url() and have no leading slash.
class WebServer {
public:
    explicit WebServer(std::filesystem::path directory);
    ~WebServer();

    // Ends with a slash.
    const std::string& url() const { return url_; }
    const std::filesystem::path& directory() const { return directory_; }

    // Answers this name with the content, whatever the directory holds.
    void serve(const std::string& name, std::string content);
    // Answers the photo with this id with another file of the directory.
    void servePhoto(int photoId, const std::string& file);
    // Answers the next requests for this name with 404.
    void fail(const std::string& name, int times);
    // The names asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    std::optional<std::string> answer(const std::string& name);

    const std::filesystem::path directory_;
    std::string url_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> contents_;
    std::map<std::string, std::string> photoFiles_;
    std::map<std::string, int> failures_;
    std::vector<std::string> requests_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

}  // namespace standin
