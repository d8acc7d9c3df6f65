/*
 * Keeps one process-wide count of table writes, which countWrite raises.
 */
#include "TableWrites.h"

namespace cw::tablewrite {
namespace {

uint64_t writes = 0;

}  // namespace

uint64_t writesSoFar()
{
    return writes;
}

void countWrite()
{
    ++writes;
}

}  // namespace cw::tablewrite
