#include "engine/UserDefault.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Guard.h"
#include "engine/detail/Services.h"

namespace engine {
namespace {

using nlohmann::json;

template <class Number>
Number narrow(double value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    auto& settings = services().settings;
    if (!settings)
        settings = std::make_unique<UserDefault>(FileUtils::getInstance()->getWritablePath() + kFileName);
    return settings.get();
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {
    if (!FileUtils::getInstance()->isFileExist(path_) || load()) return;
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".damaged", ignored);
}

UserDefault::~UserDefault() {
    // A store that cannot be written at the end loses its last changes, rather than ending the program.
    guarded([this] { flush(); });
}

bool UserDefault::load() {
    const json file = json::parse(FileUtils::getInstance()->getDataFromFile(path_), nullptr, false);
    if (!file.is_object()) return false;
    for (const auto& [key, value] : file.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number()) values_[key] = value.get<double>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
    return true;
}

void UserDefault::flush() {
    if (!changed_) return;
    json file = json::object();
    for (const auto& [key, stored] : values_) {
        std::visit([&entry = file[key]](const auto& value) { entry = value; }, stored);
    }
    const std::string text = file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    changed_ = !FileUtils::writeDataToFile(Data(text.begin(), text.end()), path_);
}

template <class T>
T UserDefault::get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void UserDefault::set(const std::string& key, Stored value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) const {
    return narrow<int>(get<double>(key, fallback));
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) const {
    return narrow<float>(get<double>(key, fallback));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, static_cast<double>(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    if (std::isfinite(value)) set(key, static_cast<double>(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

}  // namespace engine
