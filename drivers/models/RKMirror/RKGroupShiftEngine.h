#pragma once
// RK120 and RK64: fixed tilts, and a mirror half-angle shifted one way for even groups of
// channels and the other way for odd ones. Their datagrams carry the time of day too.
#include "RKEngine.h"

#include <array>
#include <vector>

// Plain constant data, like every model table (see VQMember.h).
struct RKGroupShiftModel {
    RKModel model;
    int groupSize;
    double baseStart;            // base angle of group 0, degrees
    double basePerGroup;         // degrees from one group to the next
    std::array<double, 6> tilts; // degrees, one per place in a group (groupSize used)
    double halfAngleShift;       // degrees added to H / 2 on even groups, taken off on odd ones
};

class RKGroupShiftEngine : public RKEngine {
public:
    explicit RKGroupShiftEngine(const RKGroupShiftModel& model);

protected:
    // Single echo carries hour, minute and second; dual echo the second only.
    void CompleteDevTime(const uint8_t* packet, bool dualEcho) override;
    Geometry CalcPointXYZ(int slot, float hAngle, float distance1, float distance2) override;

private:
    const RKGroupShiftModel& m_Shift;
    std::vector<float> m_BaseSin;  // per channel: sine of its group's base angle
    std::vector<float> m_TiltSin;  // per channel: sine of its place's tilt
};
