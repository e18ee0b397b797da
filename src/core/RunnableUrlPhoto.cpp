#include "core/RunnableUrlPhoto.h"

#include <array>

#include "core/OState.h"
#include "core/RPath0.h"
#include "core/RPhoto.h"
#include "engine/DirectoryFiles.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace kovrane {
namespace {

using engine::FileUtils;
using engine::HttpClient;
using engine::HttpResponse;

constexpr float kStepSeconds = 0.01F;
constexpr std::array kLoadingScreenImages{PathId{21}, PathId{306}, PathId{307}};
// An added file that the server lacks is asked for again only after this, so as not to flood the server.
constexpr float kAddedFileRetrySeconds = 2;

// Names come from the server, which may neither write outside the writable directory nor over the settings.
bool mayBeSavedAs(std::string_view name) {
    return FileUtils::isConfinedName(name) &&
           name.find(engine::UserDefault::kFileName) == std::string_view::npos;
}

// An entry without a dot is a folder or a placeholder.
bool needsDownload(std::string_view name, const engine::DirectoryFiles& downloads) {
    return name.find('.') != std::string_view::npos && !downloads.isFileExist(name) && mayBeSavedAs(name);
}

}  // namespace

RunnableUrlPhoto::RunnableUrlPhoto() {
    schedule(&RunnableUrlPhoto::step, kStepSeconds);
}

void RunnableUrlPhoto::startResourceDownload() {
    OState& state = *OState::getInstance();
    state.resourceListReady = !state.isMiniGameMode();
    if (state.resourceListReady) queueMissingResources();

    // What an earlier scan left in the queue joins this one; what it has in flight no longer counts.
    ++scan_;
    state.resourceFilesDone = 0;
    state.resourceFileCount = countTowardsScan(queue_) + countTowardsScan(resting_);
    state.setDownloading(state.resourceFileCount > 0);
}

int RunnableUrlPhoto::countTowardsScan(std::deque<FileSave>& files) const {
    for (FileSave& file : files) file.scan = scan_;
    return static_cast<int>(files.size());
}

void RunnableUrlPhoto::queueMissingResources() {
    const engine::DirectoryFiles downloads(FileUtils::getInstance()->getWritablePath());
    const auto queueIfMissing = [this, &downloads](std::string_view name) {
        if (needsDownload(name, downloads)) queue_.push_back({std::string(name), scan_});
    };
    // These go ahead so that the loading screen has something to show. They come again in their turn.
    for (const PathId image : kLoadingScreenImages) queueIfMissing(getPath(image));
    for (const std::string_view name : RPath0::getInstance()->entries) queueIfMissing(name);
}

void RunnableUrlPhoto::addFile(const std::string& name) {
    if (knownNames_.insert(name).second && mayBeSavedAs(name)) queue_.push_back({name, kNoScan, true});
}

void RunnableUrlPhoto::step(float elapsed) {
    clock_ += elapsed;
    while (!resting_.empty() && resting_.front().retryAt <= clock_) {
        queue_.push_back(std::move(resting_.front()));
        resting_.pop_front();
    }
    if (queue_.empty()) {
        requestPhoto();
    } else {
        requestResource();
    }
}

void RunnableUrlPhoto::requestResource() {
    const FileSave file = queue_.front();
    queue_.pop_front();
    const auto onResponse = [this, file](const HttpResponse& response) {
        onResourceResponse(file, response);
    };
    HttpClient::getInstance()->send({OState::getInstance()->resourceBaseUrl + file.name, {this, onResponse}});
}

void RunnableUrlPhoto::requestPhoto() {
    const RefPtr<OPhoto> photo = RPhoto::getInstance()->takeNextDownload();
    if (!photo) return;
    const auto onResponse = [photo](const HttpResponse& response) {
        RPhoto::getInstance()->onPhotoResponse(photo, response);
    };
    HttpClient::getInstance()->send({photo->getUrl(), {this, onResponse}});
}

void RunnableUrlPhoto::onResourceResponse(FileSave file, const HttpResponse& response) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + file.name;
    if (!response.isSucceed() || !FileUtils::writeDataToFile(response.data, path)) {
        if (file.added) {
            file.retryAt = clock_ + kAddedFileRetrySeconds;
            resting_.push_back(std::move(file));
        } else if (file.scan == scan_) {
            // A file of an earlier scan is dropped, since the later scan has queued it again if it is still
            // wanted.
            queue_.push_back(std::move(file));
        }
        return;
    }
    OState& state = *OState::getInstance();
    if (file.scan == scan_ && ++state.resourceFilesDone >= state.resourceFileCount)
        state.setDownloading(false);
}

}  // namespace kovrane
