#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/HttpClient.h"

namespace engine {

// The thread that runs HttpClient's transfers. It knows requests by number only and never sees a callback.
class HttpWorker {
public:
    using Responses = std::map<std::uint64_t, HttpResponse>;

    explicit HttpWorker(HttpLimits limits);
    ~HttpWorker();

    void fetch(std::uint64_t id, const std::string& url);
    Responses takeFinished();
    bool waitUntilFinished(std::size_t count, std::chrono::milliseconds timeout);

private:
    struct Job {
        std::uint64_t id;
        std::string url;
    };
    class Transfer;

    void run();
    bool startWaitingJobs();
    bool collectFinished();
    void finish(std::uint64_t id, HttpResponse response);

    const HttpLimits limits_;
    CURLM* multi_;
    // Only the worker's thread touches these.
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;

    std::mutex mutex_;
    std::condition_variable progressed_;
    std::deque<Job> waiting_;
    Responses finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
