#pragma once

// The one-call builders of `Utils`. Each makes a widget, places it, adds it to the parent that it is given
// first and answers it, never null.
#include "ui/ButtonBuilders.h"
#include "ui/EditBoxBuilders.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
