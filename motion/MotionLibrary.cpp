/*
 * Hands out one MotionLibrary, built on the first call and shared by all callers.
 */
#include "MotionLibrary.h"

namespace motion {

MotionLibrary& library()
{
    static MotionLibrary instance;
    return instance;
}

}  // namespace motion
