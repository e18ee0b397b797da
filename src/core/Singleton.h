#pragma once

#include <memory>
#include <type_traits>

#include "engine/Ref.h"

namespace kovrane {

// Has the next resetSingletons call `reset`. Registering the same function again changes nothing.
void onSingletonReset(void (*reset)());

// Forgets every singleton and every installed hook, the youngest first: at shutdown and between tests.
void resetSingletons();

// Gives T one instance, made on first use by its public default constructor. A class whose set-up calls code
// that asks for the instance again does that work in a public `onCreated`, which runs once it is published.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (T* instance = existingInstance()) return instance;
        if constexpr (std::is_base_of_v<engine::Ref, T>) {
            slot() = engine::make<T>();
        } else {
            slot() = std::make_unique<T>();
        }
        onSingletonReset(&destroyInstance);
        T* instance = existingInstance();
        if constexpr (requires { instance->onCreated(); }) instance->onCreated();
        return instance;
    }

    // The instance if there is one. Never makes it.
    static T* existingInstance() { return slot().get(); }

    // A node that is still in the scene lives on there until it is removed.
    static void destroyInstance() { slot().reset(); }

private:
    static auto& slot() {
        static std::conditional_t<std::is_base_of_v<engine::Ref, T>, engine::RefPtr<T>, std::unique_ptr<T>>
            owner;
        return owner;
    }
};

}  // namespace kovrane
