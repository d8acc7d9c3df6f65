#pragma once
// The ring of recent frames that the main window shows on top of each other. A driver
// says with every frame how many frames to stack; the ring has 20 slots and its position
// never leaves them, whatever number a driver sends.
#include <PointInfo.h>

#include <array>

class FrameRing {
public:
    static constexpr int kSlots = 20;
    using Cloud = pcl::PointCloud<PointInfo>;

    FrameRing();

    // Two-cloud form: the slot for the next frame. Stack counts of 1 or less use slot 0;
    // larger ones cycle through slots 0 .. stack - 1 (at most 20 slots).
    int advance(int stackCount);
    // Three-cloud form: slot 0 keeps the all-points cloud, slots 1 .. stack keep the latest
    // model clouds (at most 19 of them). Returns the slot for the model cloud.
    int advanceModelSlot(int stackCount);

    // The number of slots a stack count can use in the two-cloud form (1 to 20).
    static int usableStack(int stackCount);
    // The same for the three-cloud form, whose slot 0 is taken (0 to 19).
    static int usableModelStack(int stackCount);

    int index() const { return m_Index; }
    void setIndex(int index);
    Cloud::Ptr& operator[](int slot) { return m_Slots.at(static_cast<size_t>(slot)); }
    const Cloud::Ptr& operator[](int slot) const { return m_Slots.at(static_cast<size_t>(slot)); }

    // Every slot gets its own new empty cloud.
    void resetClouds();
    // A new cloud holding the first stack slots in order (slot 0 first).
    Cloud::Ptr merged(int stackCount) const;

private:
    std::array<Cloud::Ptr, kSlots> m_Slots;
    int m_Index = 0;
};
