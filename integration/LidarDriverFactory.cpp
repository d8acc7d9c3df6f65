/*
 * Maps a driver library name to a function that constructs that driver, and creates the driver on
 * request. Each entry pairs the library name with a template constructor for the matching class.
 * The second group of entries is compiled in only for the models whose CW_HAVE_DRIVER_ macro the
 * build defines. createLidarDriver scans the table and hands the caller ownership of the new
 * object.
 */
#include "LidarDriverFactory.h"

#include <GetLidarDataDll.h>
#include <StandinDrivers.h>

// The drivers of this system; the build defines CW_HAVE_DRIVER_<model> for each library
// that exists, so a tree where one is still missing builds and simply cannot open it.
#ifdef CW_HAVE_DRIVER_TQ_v3_0
#include <GetLidarDataDll_TQ_v3_0.h>
#endif
#ifdef CW_HAVE_DRIVER_PD06_C
#include <GetLidarDataDll_PD06_C.h>
#endif
#ifdef CW_HAVE_DRIVER_PD06
#include <GetLidarDataDll_PD06.h>
#endif
#ifdef CW_HAVE_DRIVER_RK4W
#include <GetLidarDataDll_RK4W.h>
#endif
#ifdef CW_HAVE_DRIVER_RK1W_S
#include <GetLidarDataDll_RK1W_S.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ6S3A
#include <GetLidarDataDll_VQ6S3A.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ6S3
#include <GetLidarDataDll_VQ6S3.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ128S2_R_300
#include <GetLidarDataDll_VQ128S2_R_300.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ128S2
#include <GetLidarDataDll_VQ128S2.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ1S3
#include <GetLidarDataDll_VQ1S3.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ1S3_B
#include <GetLidarDataDll_VQ1S3_B.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ126S3
#include <GetLidarDataDll_VQ126S3.h>
#endif
#ifdef CW_HAVE_DRIVER_VQ1S3_3
#include <GetLidarDataDll_VQ1S3_3.h>
#endif
#ifdef CW_HAVE_DRIVER_RK16
#include <GetLidarDataDll_RK16.h>
#endif
#ifdef CW_HAVE_DRIVER_RK120
#include <GetLidarDataDll_RK120.h>
#endif
#ifdef CW_HAVE_DRIVER_RK64
#include <GetLidarDataDll_RK64.h>
#endif
#ifdef CW_HAVE_DRIVER_HVW
#include <GetLidarDataDll_HVW.h>
#endif
#ifdef CW_HAVE_DRIVER_GZ03
#include <GetLidarDataDll_GZ03.h>
#endif


namespace {

// One table row: the library name that callers look up, and the function that builds its driver.
struct DriverConstructor {
    const char* library;
    GetLidarDataDll* (*create)();
};

// One instance per driver class; each returns a new driver as its base pointer, owned by the
// caller.
template <class Driver>
GetLidarDataDll* construct()
{
    return new Driver;
}

// For example, CW_DRIVER(RK16) expands to {"GetLidarDataDll_RK16",
// &construct<GetLidarDataDll_RK16>}, so the name string and the class always come from the same
// token.
#define CW_DRIVER(model) {"GetLidarDataDll_" #model, &construct<GetLidarDataDll_##model>}

// Entries of the first group are always present. Each later entry needs its header, included above
// under the same macro, or the build fails.
const DriverConstructor kConstructors[] = {
    // The libraries outside this system (stand-ins).
    CW_DRIVER(RK16x1), CW_DRIVER(RK128x1), CW_DRIVER(RK128S1), CW_DRIVER(RK256), CW_DRIVER(VQ12S3),
    CW_DRIVER(VQ3S3), CW_DRIVER(VQPD3), CW_DRIVER(WD64S1), CW_DRIVER(WD64S1_A), CW_DRIVER(RK1W),
    CW_DRIVER(RK1W_B), CW_DRIVER(NV128), CW_DRIVER(NV_S3), CW_DRIVER(JF01), CW_DRIVER(NV500), CW_DRIVER(NV51),
    CW_DRIVER(WNT4), CW_DRIVER(RK32), CW_DRIVER(RK32_WideAngle), CW_DRIVER(RK128), CW_DRIVER(TQ_v4_0),
    CW_DRIVER(GZ05),
    // The libraries of this system.
#ifdef CW_HAVE_DRIVER_TQ_v3_0
    CW_DRIVER(TQ_v3_0),
#endif
#ifdef CW_HAVE_DRIVER_PD06_C
    CW_DRIVER(PD06_C),
#endif
#ifdef CW_HAVE_DRIVER_PD06
    CW_DRIVER(PD06),
#endif
#ifdef CW_HAVE_DRIVER_RK4W
    CW_DRIVER(RK4W),
#endif
#ifdef CW_HAVE_DRIVER_RK1W_S
    CW_DRIVER(RK1W_S),
#endif
#ifdef CW_HAVE_DRIVER_VQ6S3A
    CW_DRIVER(VQ6S3A),
#endif
#ifdef CW_HAVE_DRIVER_VQ6S3
    CW_DRIVER(VQ6S3),
#endif
#ifdef CW_HAVE_DRIVER_VQ128S2_R_300
    CW_DRIVER(VQ128S2_R_300),
#endif
#ifdef CW_HAVE_DRIVER_VQ128S2
    CW_DRIVER(VQ128S2),
#endif
#ifdef CW_HAVE_DRIVER_VQ1S3
    CW_DRIVER(VQ1S3),
#endif
#ifdef CW_HAVE_DRIVER_VQ1S3_B
    CW_DRIVER(VQ1S3_B),
#endif
#ifdef CW_HAVE_DRIVER_VQ126S3
    CW_DRIVER(VQ126S3),
#endif
#ifdef CW_HAVE_DRIVER_VQ1S3_3
    CW_DRIVER(VQ1S3_3),
#endif
#ifdef CW_HAVE_DRIVER_RK16
    CW_DRIVER(RK16),
#endif
#ifdef CW_HAVE_DRIVER_RK120
    CW_DRIVER(RK120),
#endif
#ifdef CW_HAVE_DRIVER_RK64
    CW_DRIVER(RK64),
#endif
#ifdef CW_HAVE_DRIVER_HVW
    CW_DRIVER(HVW),
#endif
#ifdef CW_HAVE_DRIVER_GZ03
    CW_DRIVER(GZ03),
#endif
};

#undef CW_DRIVER

}  // namespace

std::unique_ptr<GetLidarDataDll> createLidarDriver(const std::string& driverLibrary)
{
    // A linear, case-sensitive exact match; the first equal name wins. A name with no entry gives
    // nullptr.
    for (const DriverConstructor& entry : kConstructors)
        if (driverLibrary == entry.library)
            return std::unique_ptr<GetLidarDataDll>(entry.create());
    return nullptr;
}
