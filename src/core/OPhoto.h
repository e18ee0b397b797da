#pragma once

#include <cstdint>
#include <string>

#include "engine/Data.h"
#include "engine/Ref.h"

namespace kovrane {

// One player's picture, wanted or downloaded.
class OPhoto : public engine::Ref {
public:
    // Settled means downloaded or given up.
    enum class State : std::uint8_t { FirstTry, SecondTry, ThirdTry, Settled };

    OPhoto(double id, int server) : id_(id), server_(server) {}

    double getId() const { return id_; }
    // The digits of the id's whole part.
    std::string getIdText() const;
    int getServer() const { return server_; }
    // Where the picture is downloaded from.
    std::string getUrl() const;

    // Empty until a download has succeeded.
    const engine::Data& getData() const { return data_; }
    void setData(engine::Data data) { data_ = std::move(data); }

    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    // The download steps spent waiting for another try, over all tries.
    int getWaitTicks() const { return waitTicks_; }
    void addWaitTick() { ++waitTicks_; }

private:
    double id_;
    int server_;
    engine::Data data_;
    State state_ = State::FirstTry;
    int waitTicks_ = 0;
};

}  // namespace kovrane
