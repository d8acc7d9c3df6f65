#pragma once
// Creates the settings, advanced-parameter and About windows of a model type: the one
// place where each family's window classes are plugged in.
#include "LidarTypeTable.h"

class About;
class InteractionMuchSetInit;

struct ModelWindows {
    InteractionMuchSetInit* settings = nullptr;
    InteractionMuchSetInit* advanced = nullptr;  // none for HVW; none for the NV family when restricted
    About* about = nullptr;
};

// Windows are created without parent and hidden, settings first, then advanced, then About.
ModelWindows createModelWindows(LidarWindowSet windows, bool restrictedMode);
