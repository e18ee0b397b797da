#pragma once

#include <memory>

#include "core/Singleton.h"

namespace kovrane {

// The way a layer reaches a later one. The earlier layer declares `class Shell : public Seam<Shell>` with
// virtual operations that do nothing and calls them through `Shell::get()`; src/app, or a test, installs the
// subclass that does the work.
template <class Interface>
class Seam {
public:
    virtual ~Seam() = default;

    static Interface& get() {
        static Interface unconnected;
        return installed() ? *installed() : unconnected;
    }

    template <class Implementation, class... Args>
    static Implementation& install(Args&&... args) {
        installed() = std::make_unique<Implementation>(std::forward<Args>(args)...);
        onSingletonReset(&uninstall);
        return static_cast<Implementation&>(*installed());
    }

private:
    static void uninstall() { installed().reset(); }

    static std::unique_ptr<Interface>& installed() {
        static std::unique_ptr<Interface> implementation;
        return implementation;
    }
};

}  // namespace kovrane
