#include "app/Wiring.h"

#include "core/OSocket.h"
#include "core/OState.h"

namespace kovrane {

void wireApplication() {
    installConnection();
    registerConfigurationHandlers();
}

}  // namespace kovrane
