/*
 * Turns a window family into three freshly allocated, parentless windows bundled in ModelWindows,
 * which the caller then owns. Several families reuse other families' classes: WD64S1 takes the
 * RK128x1 advanced and About windows, RK128 takes the RK16 settings window, and TQ_v3_0 takes the
 * TQ_v4_0 About window. The restricted flag matters only to the NV family.
 */
#include "ModelWindowFactory.h"

#include "About.h"
#include "InteractionMuchSetInit.h"
#include "dialogs/RK/About_RK16.h"
#include "dialogs/RK/AdvancedParameteSet_RK128.h"
#include "dialogs/RK/AdvancedParameteSet_RK16.h"
#include "dialogs/RK/AdvancedParameteSet_RK64.h"
#include "dialogs/GZ/AdvancedParameteSet_GZ0.h"
#include "dialogs/GZ/InteractionMuchSet_GZ0.h"
#include "dialogs/RK/InteractionMuchSet_RK16.h"
#include "dialogs/HVW/InteractionMuchSet_HVW.h"
#include "dialogs/RK/InteractionMuchSet_RK64.h"
#include "dialogs/RK/InteractionMuchSet_WD64S1.h"
#include "dialogs/NV/ACWPSettingUI.h"
#include "dialogs/NV/InteractionMuchSet_NV.h"
#include "dialogs/RK128x1/About_RK128x1.h"
#include "dialogs/RK128x1/AdvancedParameteSet_RK128x1.h"
#include "dialogs/RK128x1/InteractionMuchSet_RK128x1.h"
#include "dialogs/TQ/About_TQ_v4_0.h"
#include "dialogs/TQ/AdvancedParameteSet_TQ_v3_0.h"
#include "dialogs/TQ/AdvancedParameteSet_TQ_v4_0.h"
#include "dialogs/TQ/InteractionMuchSet_TQ_v3_0.h"
#include "dialogs/TQ/InteractionMuchSet_TQ_v4_0.h"

// Each family's windows are built by their own work; until a class exists its pointer
// stays empty, which the integration object and the main window treat as "no such window".
ModelWindows createModelWindows(LidarWindowSet windows, bool restrictedMode)
{
    // All three pointers start null, so a case that skips one leaves that window absent.
    ModelWindows created;
    // There is no default case, so a value outside the enum returns an all-null bundle.
    switch (windows) {
    case LidarWindowSet::RK128x1:
        created.settings = new InteractionMuchSet_RK128x1;
        created.advanced = new AdvancedParameteSet_RK128x1;
        created.about = new About_RK128x1;
        break;
    case LidarWindowSet::WD64S1:
        created.settings = new InteractionMuchSet_WD64S1;
        // WD64S1 models keep their own settings window but share the RK128x1 advanced window.
        created.advanced = new AdvancedParameteSet_RK128x1;
        created.about = new About_RK128x1;
        break;
    case LidarWindowSet::NV:
        created.settings = new InteractionMuchSet_NV;
        // With restrictedMode on, advanced stays null and only the settings and About windows
        // exist.
        if (!restrictedMode)  // the factory form is not part of a restricted build
            created.advanced = new ACWPSettingUI;
        created.about = new About_RK128x1;
        break;
    case LidarWindowSet::RK16:
        created.settings = new InteractionMuchSet_RK16;
        created.advanced = new AdvancedParameteSet_RK16;
        created.about = new About_RK16;
        break;
    case LidarWindowSet::RK64:
        created.settings = new InteractionMuchSet_RK64;
        created.advanced = new AdvancedParameteSet_RK64;
        created.about = new About_RK16;
        break;
    case LidarWindowSet::RK128:
        // RK128 shares the RK16 settings and About classes; only its advanced window differs from
        // RK16's.
        created.settings = new InteractionMuchSet_RK16;
        created.advanced = new AdvancedParameteSet_RK128;
        created.about = new About_RK16;
        break;
    case LidarWindowSet::TQ_v3_0:
        created.settings = new InteractionMuchSet_TQ_v3_0;
        created.advanced = new AdvancedParameteSet_TQ_v3_0;
        // Both TQ families use the same About class.
        created.about = new About_TQ_v4_0;
        break;
    case LidarWindowSet::TQ_v4_0:
        created.settings = new InteractionMuchSet_TQ_v4_0;
        created.advanced = new AdvancedParameteSet_TQ_v4_0;
        created.about = new About_TQ_v4_0;
        break;
    case LidarWindowSet::HVW:
        created.settings = new InteractionMuchSet_HVW;  // no advanced window
        created.about = new About_RK128x1;
        break;
    case LidarWindowSet::GZ:
        // GZ gets its own settings and advanced windows, with the common RK128x1 About window.
        created.settings = new InteractionMuchSet_GZ0;
        created.advanced = new AdvancedParameteSet_GZ0;
        created.about = new About_RK128x1;
        break;
    }
    // Returned by value; the caller must delete or parent the windows, as nothing here keeps them.
    return created;
}
