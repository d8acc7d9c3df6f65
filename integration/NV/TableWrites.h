#pragma once
// The table writes of the process, counted: a table packet built over the device packet
// when it is sent, a paced table run when it starts and again when it ends. A device packet
// reports the tables the lidar holds now only when no write was counted since it came, so a
// write that keeps the other channels as the lidar reported them waits for such a packet.
// GUI thread only.
#include <cstdint>

namespace cw::tablewrite {

uint64_t writesSoFar();
void countWrite();

}  // namespace cw::tablewrite
