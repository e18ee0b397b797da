#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"

namespace engine {

// Something to call later on behalf of a target. The target is held weakly, so a call after its death does
// nothing, and it is kept alive while the call runs, so the call may remove it from the scene.
//
//     {this, &Hall::onLogout}            a member function, with the arguments or with none
//     {this, [this, id] { join(id); }}   a lambda, with the arguments or with none
//     [] { requestRanking(); }           a lambda that needs no target; it must not capture `this`
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class F>
    Callback(T* target, F function)
        : target_(static_cast<const Ref*>(target)),
          object_(const_cast<void*>(static_cast<const void*>(target))),
          hasTarget_(true) {
        // A member function is handed its object at the call, so that it captures no more than itself and
        // fits within the function without an allocation.
        if constexpr (!std::is_member_function_pointer_v<F>) {
            function_ = adapt(std::move(function));
        } else if constexpr (std::is_invocable_v<F, T*, Args...>) {
            function_ = [function](void* object, Args... args) {
                (static_cast<T*>(object)->*function)(std::forward<Args>(args)...);
            };
        } else {
            function_ = [function](void* object, Args...) { (static_cast<T*>(object)->*function)(); };
        }
    }

    template <class F>
    requires(!std::is_same_v<F, Callback> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
        Callback(F function)
        : function_(adapt(std::move(function))) {}

    // Whether a call would reach anyone.
    explicit operator bool() const { return function_ && (!hasTarget_ || target_); }

    void operator()(Args... args) const {
        if (!*this) return;
        const RefPtr<const Ref> keepAlive = target_.lock();
        // The call may replace or destroy this callback, so it runs on a copy.
        const Function function = function_;
        function(object_, args...);
    }

private:
    // Takes the target's object, or null for a call without one.
    using Function = std::function<void(void*, Args...)>;

    template <class F>
    static Function adapt(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return [function = std::move(function)](void*, Args... args) mutable {
                function(std::forward<Args>(args)...);
            };
        } else {
            return [function = std::move(function)](void*, Args...) mutable { function(); };
        }
    }

    Function function_;
    WeakPtr<const Ref> target_;
    void* object_ = nullptr;
    bool hasTarget_ = false;
};

}  // namespace engine
