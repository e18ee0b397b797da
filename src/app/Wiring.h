#pragma once

namespace kovrane {

// Registers every message handler and fills every seam. resetSingletons undoes it.
void wireApplication();

}  // namespace kovrane
