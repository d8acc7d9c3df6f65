/*
 * Seeds a writable, process-wide set of build switches from the CMake values.
 */
#include "BuildSwitches.h"

BuildSwitches shippedBuildSwitches()
{
    return BuildSwitches{CW_BUILD_UNBRANDED != 0, CW_BUILD_RESTRICTED != 0, CW_BUILD_ALIAS != 0};
}

BuildSwitches& buildSwitches()
{
    static BuildSwitches switches = shippedBuildSwitches();
    return switches;
}
