#pragma once

#include <deque>
#include <set>
#include <string>

#include "core/Singleton.h"
#include "engine/HttpClient.h"
#include "engine/Node.h"

namespace kovrane {

// The download queue. It starts one request a step: first for the resource files that the writable directory
// lacks, keeping OState's progress up to date, then for RPhoto's pictures.
class RunnableUrlPhoto : public engine::Node, public Singleton<RunnableUrlPhoto> {
public:
    RunnableUrlPhoto();

    // Queues what the path table names and the writable directory lacks, and starts the progress anew.
    void startResourceDownload();

    // Fetches one further file, once a run. It plays no part in the progress, and is given up after a few
    // tries.
    void addFile(const std::string& name);
    bool isKnown(const std::string& name) const { return knownNames_.contains(name); }

private:
    // A file to fetch, and the scan whose progress it counts towards.
    struct FileSave {
        std::string name;
        int scan;
        int failures = 0;
    };
    static constexpr int kNoScan = -1;

    void queueMissingResources();
    void step(float);
    void requestResource();
    void requestPhoto();
    void onResourceResponse(FileSave file, const engine::HttpResponse& response);

    std::set<std::string> knownNames_;
    std::deque<FileSave> queue_;
    int scan_ = 0;
};

}  // namespace kovrane
