#pragma once

#include <cstddef>

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// The hall's strip through which the server's message lines run from right to left, over and over.
class NoticeRun : public engine::Node {
public:
    NoticeRun();

    void onEnter() override;

private:
    void step(float seconds);
    // Where the next label begins: behind the last one, but never in view.
    float nextX() const;

    std::size_t nextLine_ = 0;
    RefPtr<engine::Node> labels_;
};

}  // namespace kovrane
