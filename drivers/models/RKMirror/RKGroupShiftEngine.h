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
    void CalcGeometry(const Admitted* records, Geometry* out, size_t count) override;

private:
    // Table values at a record angle, one entry per 0.01 degree.
    struct AngleTrig {
        double cosH, sinH;
        float cosHalf[2];  // cosine of the mirror half-angle on even and on odd groups
    };

    const RKGroupShiftModel& m_Shift;
    std::vector<AngleTrig> m_Angles;
    std::vector<uint8_t> m_OddGroup;  // per channel
    std::vector<float> m_BaseSin;  // per channel: sine of its group's base angle
    std::vector<float> m_TiltSin;  // per channel: sine of its place's tilt
};
