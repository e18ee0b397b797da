#include "core/RunnableUrlPhoto.h"

#include <array>

#include "core/OState.h"
#include "core/RPath0.h"
#include "core/RPhoto.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace kovrane {
namespace {

using engine::FileUtils;
using engine::HttpClient;
using engine::HttpResponse;

constexpr float kStepSeconds = 0.01F;
constexpr std::array kLoadingScreenImages{PathId{21}, PathId{306}, PathId{307}};
constexpr int kTriesForAddedFile = 3;

// Names come from the server, which may neither write outside the writable directory nor over the settings.
bool mayBeSavedAs(const std::string& name) {
    return FileUtils::isConfinedName(name) && name.find(engine::UserDefault::kFileName) == std::string::npos;
}

// An entry without a dot is a folder or a placeholder.
bool needsDownload(const std::string& name) {
    return name.find('.') != std::string::npos && mayBeSavedAs(name) && !isInWritablePath(name);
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
    state.resourceFileCount = state.resourceFilesDone = 0;
    for (FileSave& file : queue_) {
        if (file.scan == kNoScan) continue;
        file.scan = scan_;
        ++state.resourceFileCount;
    }
    state.setDownloading(state.resourceFileCount > 0);
}

void RunnableUrlPhoto::queueMissingResources() {
    const auto queueIfMissing = [this](const std::string& name) {
        if (needsDownload(name)) queue_.push_back({name, scan_});
    };
    // These go ahead so that the loading screen has something to show. They come again in their turn.
    for (const PathId image : kLoadingScreenImages) queueIfMissing(getPath(image));
    for (const std::string& name : RPath0::getInstance()->entries) queueIfMissing(name);
}

void RunnableUrlPhoto::addFile(const std::string& name) {
    if (knownNames_.insert(name).second && mayBeSavedAs(name)) queue_.push_back({name, kNoScan});
}

void RunnableUrlPhoto::step(float) {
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
        // A file of an earlier scan is dropped, since the later scan has queued it again if it is still
        // wanted.
        const bool retry = file.scan == kNoScan ? ++file.failures < kTriesForAddedFile : file.scan == scan_;
        if (retry) queue_.push_back(std::move(file));
        return;
    }
    OState& state = *OState::getInstance();
    if (file.scan == scan_ && ++state.resourceFilesDone >= state.resourceFileCount)
        state.setDownloading(false);
}

}  // namespace kovrane
