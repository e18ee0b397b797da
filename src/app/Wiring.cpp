#include "app/Wiring.h"

#include "core/OSocket.h"
#include "core/OState.h"
#include "model/TableHandlers.h"

namespace kovrane {

void wireApplication() {
    installConnection();
    registerConfigurationHandlers();
    registerTableHandlers();
}

}  // namespace kovrane
