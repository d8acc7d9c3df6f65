/*
 * Keeps the frame ring's slot cursor inside its 20 slots whatever stack count a driver sends, and
 * merges the slots in use into one new cloud.
 */
#include "FrameRing.h"

#include <algorithm>

FrameRing::FrameRing()
{
    resetClouds();
}

int FrameRing::usableStack(int stackCount)
{
    return std::clamp(stackCount, 1, kSlots);
}

int FrameRing::usableModelStack(int stackCount)
{
    return std::clamp(stackCount, 0, kSlots - 1);
}

int FrameRing::advance(int stackCount)
{
    if (stackCount <= 1) {
        m_Index = 0;
        return m_Index;
    }
    ++m_Index;
    // ">=" and not "==": a stack count that shrank below the position restarts the cycle.
    if (m_Index >= usableStack(stackCount))
        m_Index = 0;
    return m_Index;
}

int FrameRing::advanceModelSlot(int stackCount)
{
    const int stack = usableModelStack(stackCount);
    // A model stack of 0 returns the cursor as it is.
    if (stack < 1)
        return m_Index;
    ++m_Index;
    // The model cycle skips slot 0: stack 3 from index 0 gives 1, 2, 3, 1, 2, and so on.
    if (m_Index > stack)
        m_Index = 1;
    return m_Index;
}

void FrameRing::setIndex(int index)
{
    m_Index = std::clamp(index, 0, kSlots - 1);
}

void FrameRing::resetClouds()
{
    for (auto& slot : m_Slots)
        slot.reset(new Cloud);
}

FrameRing::Cloud::Ptr FrameRing::merged(int stackCount) const
{
    Cloud::Ptr cloud(new Cloud);
    const int stack = usableStack(stackCount);
    for (int slot = 0; slot < stack; ++slot) {
        // A null slot is skipped rather than dereferenced.
        if (m_Slots[static_cast<size_t>(slot)])
            *cloud += *m_Slots[static_cast<size_t>(slot)];
    }
    return cloud;
}
