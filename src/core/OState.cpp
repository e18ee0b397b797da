#include "core/OState.h"

#include <algorithm>
#include <stdexcept>

#include "core/ConfigurationReader.h"
#include "core/Dispatcher.h"
#include "core/RunnableUrlPhoto.h"
#include "core/StorageKeys.h"
#include "core/Types.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"

namespace kovrane {
namespace {

bool isHour(int value) {
    return value >= 0 && value <= 24;
}

// How much wider than the design the window's shape is.
float horizontalStretch() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const Size frame = view ? view->getFrameSize() : kDesignSize;
    return (frame.width / frame.height) / (kDesignSize.width / kDesignSize.height);
}

}  // namespace

OState::OState() {
    const engine::UserDefault* stored = engine::UserDefault::getInstance();
    savedHelloNumber = static_cast<std::int8_t>(stored->getIntegerForKey(key::kHelloNumber));
    savedHelloText = stored->getStringForKey(key::kHelloText, "0");

    const float stretch = horizontalStretch();
    screenScaleX = std::min(1.0f, 1 / stretch);
    screenScaleY = std::min(1.0f, stretch);
}

void OState::loadFromServer(DantaInChim& message) {
    try {
        if (message.readFlag()) {
            readConfiguration(message, *this);
            miniGameMode_ = false;
        } else {
            miniGameMode_ = true;
        }
        applyServerHour(serverHour, true);
    } catch (const std::out_of_range&) {
        // A configuration that is cut off still counts, or the client would say hello for ever.
    }
    RunnableUrlPhoto::getInstance()->startResourceDownload();
    configured = true;
}

void OState::readCommand4418(DantaInChim& message) {
    message.readInt();  // A counter that this client does not show.
    hallNumber = message.readInt();
}

void OState::applyServerHour(int hour, bool apply) {
    serverHour = hour;
    if (!apply) return;
    if (miniGameMode_) {
        restrictToMiniGames();
    } else if (isHour(hourWindowStart) && isHour(hourWindowEnd)) {
        // The window does not wrap round midnight: one that ends before it starts never opens.
        const bool isOpen = hour >= hourWindowStart && hour <= hourWindowEnd;
        shopEnabled = isOpen && shopEnabledInWindow;
        paymentEnabled = isOpen && paymentEnabledInWindow;
        paymentTab3Enabled = false;
    }
}

void OState::restrictToMiniGames() {
    paymentEnabled = paymentTab3Enabled = true;
    paymentTab1Enabled = paymentTab2Enabled = false;
    taiNoXiuEnabled = shopEnabled = guildEnabled = friendsEnabled = false;
}

void registerConfigurationHandlers() {
    Dispatcher::getInstance()->on(Command::ServerConfig, &OState::loadFromServer);
    Dispatcher::getInstance()->on(Command::Message4418, &OState::readCommand4418);
}

}  // namespace kovrane
