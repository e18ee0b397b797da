#include "standin/Server.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "standin/DataTables.h"

namespace standin {
namespace {

// One file for each server that a process runs, named so that the servers of parallel tests do not meet.
std::unique_ptr<std::ofstream> openDump() {
    const char* directory = std::getenv("KOVRANE_FRAME_DUMP");
    if (!directory || !*directory) return nullptr;
    static int servers = 0;
    std::filesystem::create_directories(directory);
    const std::string name = std::to_string(getpid()) + "-" + std::to_string(++servers) + ".frames";
    return std::make_unique<std::ofstream>(std::filesystem::path(directory) / name, std::ios::binary);
}

}  // namespace

Server::Server(const ServerOptions& options)
    : link_(options.listens ? options.port : Link::kNoPort),
      web_(servedDirectory(),
           options.servesFilesInProcess ? WebServer::Reach::InProcess : WebServer::Reach::Loopback),
      config_(Configuration::standard(web_.url())),
      random_(options.seed),
      dump_(openDump()) {
    addServices(*this);
}

Server::~Server() {
    // A service may use those that were added before it.
    while (!services_.empty()) services_.pop_back();
}

std::string Server::address() const {
    return "127.0.0.1:" + std::to_string(port());
}

void Server::poll() {
    while (true) {
        const std::optional<Request> request = link_.receive();
        if (!request) break;
        handle(*request);
    }
    if (link_.accept()) announce(&Service::onConnected);
    link_.flush();
}

void Server::advance(double seconds) {
    poll();
    link_.passTime(seconds);
    timeline_.advance(seconds);
}

void Server::push(CommandId id, const Bytes& payload) {
    Bytes frame = serverFrame(id, payload, echo_);
    if (dump_) dump_->write(reinterpret_cast<const char*>(frame.data()), std::ssize(frame)).flush();
    if (tap_) return tap_(frame);
    link_.send(std::move(frame));
}

std::vector<Bytes> Server::payloads(CommandId id) const {
    std::vector<Bytes> found;
    for (const Request& request : requests_) {
        if (request.id == id.value) found.push_back(request.payload);
    }
    return found;
}

Bytes Server::lastPayload(CommandId id) const {
    const std::vector<Bytes> found = payloads(id);
    if (found.empty()) throw std::out_of_range("request " + std::to_string(id.value) + " never arrived");
    return found.back();
}

void Server::on(CommandId request, Handler handler) {
    handlers_[request] = std::move(handler);
}

void Server::replace(CommandId request, Handler handler) {
    replacements_[request] = std::move(handler);
}

void Server::answerWith(CommandId request, CommandId reply, Bytes payload) {
    replace(request, [this, reply, payload = std::move(payload)](Reader&) { push(reply, payload); });
}

void Server::mute(CommandId request) {
    replace(request, [](Reader&) {});
}

void Server::restore(CommandId request) {
    replacements_.erase(request);
}

void Server::announce(void (Service::*event)()) {
    for (const auto& service : services_) std::invoke(event, *service);
}

void Server::handle(const Request& request) {
    if (isRecording_) requests_.push_back(request);
    const auto& handlers = replacements_.contains(request.id) ? replacements_ : handlers_;
    const auto found = handlers.find(request.id);
    if (found == handlers.end()) return;

    // A copy, because a handler may replace itself.
    const Handler handler = found->second;
    Reader payload = request.reader();
    try {
        handler(payload);
    } catch (const std::out_of_range& error) {
        std::cerr << "stand-in: dropped request " << request.id << ": " << error.what() << '\n';
    }
}

}  // namespace standin
