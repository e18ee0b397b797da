#pragma once

#include "core/Singleton.h"
#include "core/Types.h"
#include "engine/Layer.h"

namespace kovrane {

// A layer for animations over a whole table. It is empty, as emotions are picked in the quick chat.
class ChatAnimate : public engine::Layer, public Singleton<ChatAnimate> {
public:
    ChatAnimate() { setContentSize(kDesignSize); }
};

}  // namespace kovrane
