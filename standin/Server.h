#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "standin/Configuration.h"
#include "standin/Link.h"
#include "standin/Timeline.h"
#include "standin/WebServer.h"
#include "standin/Wire.h"

namespace standin {

// One subject of the protocol. Its constructor takes the server and registers its requests with Server::on;
// Services.cpp lists them all.
class Service {
public:
    virtual ~Service() = default;

    // A new connection has taken the place of the last; nobody is logged in on it yet.
    virtual void onConnected() {}
    // The time to push the lists that the hall is drawn from; the login record follows.
    virtual void onLoggingIn() {}
    // The login record has been sent.
    virtual void onLoggedIn() {}
    virtual void onLoggedOut() {}
};

struct ServerOptions {
    // 0 picks a free port.
    int port = 0;
    // Decides every shuffle.
    unsigned seed = 1;
    // Files are then served only through WebServer::get, without a socket or a thread.
    bool servesFilesInProcess = false;
    // Without a port the server takes requests only through take() and sends only where sendTo() says.
    bool listens = true;
};

// The stand-in for the game server, for one client at a time. Apart from serving files it acts only inside
// poll() and advance(), on the caller's thread.
class Server {
public:
    using Handler = std::function<void(Reader& payload)>;

    explicit Server(const ServerOptions& options = {});
    ~Server();

    int port() const { return link_.port(); }
    // In the form that KOVRANE_SERVER takes.
    std::string address() const;

    // Accepts, answers every request that has arrived, and writes. No time passes.
    void poll();
    // Polls, then lets time pass for the timed steps and for a client that has gone silent.
    void advance(double seconds);

    void push(CommandId id, const Bytes& payload = {});

    // For a client in the same thread: every later frame goes to `tap` in place of the link, and the client's
    // requests come through take().
    void sendTo(std::function<void(const Bytes& frame)> tap) { tap_ = std::move(tap); }
    void take(const Request& request) { handle(request); }

    // The record of requests, pings included, over all connections.
    const std::vector<Request>& requests() const { return requests_; }
    // The payloads of the recorded requests with this id, oldest first.
    std::vector<Bytes> payloads(CommandId id) const;
    bool received(CommandId id) const { return !payloads(id).empty(); }
    // Throws std::out_of_range when there was none.
    Bytes lastPayload(CommandId id) const;
    void clearRequests() { requests_.clear(); }
    // Switches the record off for long runs.
    void stopRecording() { isRecording_ = false; }

    // Sets a request's usual handler. A request that is too short for its handler is dropped.
    void on(CommandId request, Handler handler);
    // These three put the usual handler aside until restore().
    void replace(CommandId request, Handler handler);
    void answerWith(CommandId request, CommandId reply, Bytes payload = {});
    void mute(CommandId request);
    void restore(CommandId request);

    template <class T>
    T& add() {
        auto service = std::make_unique<T>(*this);
        T& added = *service;
        services_.push_back(std::move(service));
        return added;
    }

    template <class T>
    T& get() const {
        for (const auto& service : services_) {
            if (auto* found = dynamic_cast<T*>(service.get())) return *found;
        }
        throw std::logic_error("the service has not been added");
    }

    // Calls one of the Service hooks on every service, in the order of their adding.
    void announce(void (Service::*event)());

    // Stalling, dropping, fragmenting, raw bytes and the counts of frames.
    Link& link() { return link_; }
    WebServer& web() { return web_; }
    Configuration& config() { return config_; }
    Timeline& timeline() { return timeline_; }
    std::mt19937& random() { return random_; }
    // Goes out with every later frame; the client sends it back in its requests.
    void setEcho(int echo) { echo_ = echo; }

private:
    void handle(const Request& request);

    Link link_;
    WebServer web_;
    Configuration config_;
    Timeline timeline_;
    std::mt19937 random_;
    int echo_ = 0;
    bool isRecording_ = true;
    std::function<void(const Bytes& frame)> tap_;
    // With KOVRANE_FRAME_DUMP naming a directory, every frame is also written to a file of its own there.
    std::unique_ptr<std::ofstream> dump_;
    std::vector<Request> requests_;
    std::map<CommandId, Handler> handlers_;
    std::map<CommandId, Handler> replacements_;
    std::vector<std::unique_ptr<Service>> services_;
};

// Adds every service of the stand-in.
void addServices(Server& server);

}  // namespace standin
