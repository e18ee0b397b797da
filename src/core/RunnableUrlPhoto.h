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

    // Fetches one further file, once a run, and keeps asking for it after a pause while it does not come. It
    // counts towards the progress of a later scan that finds it still waiting.
    void addFile(const std::string& name);
    bool isKnown(const std::string& name) const { return knownNames_.contains(name); }

private:
    // A file to fetch, and the scan whose progress it counts towards.
    struct FileSave {
        std::string name;
        int scan;
        bool added = false;
        // When an added file that was refused may be asked for again.
        float retryAt = 0;
    };
    static constexpr int kNoScan = -1;

    // Gives each waiting file of the scan that is starting its place in the progress, and answers how many
    // there are.
    int countTowardsScan(std::deque<FileSave>& files) const;

    void queueMissingResources();
    void step(float);
    void requestResource();
    void requestPhoto();
    void onResourceResponse(FileSave file, const engine::HttpResponse& response);

    std::set<std::string> knownNames_;
    std::deque<FileSave> queue_;
    // Added files that were refused, until their pause is over.
    std::deque<FileSave> resting_;
    float clock_ = 0;
    int scan_ = 0;
};

}  // namespace kovrane
