#pragma once
// How far the benches' axes may be sent. Every value that becomes a turntable or rail move
// is checked against these twice: by the form or file that asks for it (so a run does not
// start and the field is named) and where every move passes (MotorSDK, ServoDriver), so
// that nothing else can send a move the axis cannot make.
#include "RailServoFrame.h"

#include <cmath>

namespace movelimit {

// Turntables: a relative move, a position or a programme step, in the turntable's units
// (the forms call them degrees). One turn either way holds every step a bench makes: jog
// and sweep steps end at 99.99, a run steps by half the spot gap or by a share of the spots'
// span and returns by what it stepped, in parts of at most a turn. Beyond it a value is a slip or a damaged file.
constexpr double kTurntableTravel = 360.0;
// The speed fields end at 99.99; the benches' own moves run at 3 and 4.
constexpr double kTurntableTopSpeed = 100.0;
// How near its target a standing turntable counts as there: the arrival tolerance the
// benches have always polled with. The controller reports positions as floats, whose
// rounding at a few hundred units (3e-5) and over a handful of moves stays far inside it.
constexpr double kTurntableArrivalTolerance = 0.03;
// Rail positions and distances, mm: the two value bytes of a rail frame.
constexpr int kRailEnd = rail::kMaxValue;

inline bool turntableTravelFits(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kTurntableTravel;
}

// A turntable read at `position` stands at `target`.
inline bool turntableAt(double position, double target)
{
    return std::fabs(target - position) <= kTurntableArrivalTolerance;
}

inline bool turntableSpeedFits(double value)
{
    return std::isfinite(value) && value >= 0 && value <= kTurntableTopSpeed;
}

inline bool railPositionFits(long long value)
{
    return value >= 0 && value <= kRailEnd;
}

}  // namespace movelimit
