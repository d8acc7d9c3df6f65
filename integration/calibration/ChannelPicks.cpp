/*
 * Grows the two point arrays to eight channels when shorter, and holds the one process-wide
 * instance.
 */
#include "ChannelPicks.h"

void ChannelPicks::ensureChannels()
{
    if (allChannelX.size() < kChannels)
        allChannelX.resize(kChannels);
    if (allChannelY.size() < kChannels)
        allChannelY.resize(kChannels);
}

ChannelPicks& ChannelPicks::shared()
{
    static ChannelPicks picks;
    return picks;
}
