#pragma once

namespace kovrane {

class DantaInChim;
class OState;

// Reads what follows the configuration's status byte into the state and the text and path tables. It throws
// where a string is cut off, leaving what it has read so far in place.
void readConfiguration(DantaInChim& message, OState& state);

}  // namespace kovrane
