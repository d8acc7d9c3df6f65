// Each driver library loads and constructs its model through the exported constructor,
// linked as the integration library links it: the shared libraries only.
#include <GetLidarDataDll_GZ03.h>
#include <GetLidarDataDll_RK120.h>
#include <GetLidarDataDll_RK16.h>
#include <GetLidarDataDll_RK64.h>
#include <GetLidarDataDll_VQ126S3.h>
#include <GetLidarDataDll_VQ128S2.h>
#include <GetLidarDataDll_VQ128S2_R_300.h>
#include <GetLidarDataDll_VQ1S3.h>
#include <GetLidarDataDll_VQ1S3_3.h>
#include <GetLidarDataDll_VQ1S3_B.h>
#include <GetLidarDataDll_VQ6S3.h>
#include <GetLidarDataDll_VQ6S3A.h>
#include <Sleep.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Returns a factory that heap-allocates the concrete driver through its exported constructor; the
// caller owns the raw pointer and wraps it in a unique_ptr, so the destructor runs at the end of
// each loop pass.
template <class Driver>
std::function<GetLidarDataDll*()> Make()
{
    return [] { return new Driver; };
}

TEST(DriverLibraries, EachExportedConstructorBuildsItsModel)
{
    // The no-op hook makes any sleep inside construction or LidarStop return at once. The previous
    // hook is kept and put back after the loop.
    const cw::SleepHook previous = cw::setSleepHook([](std::chrono::milliseconds) {});
    // Each entry pairs the exact text that GetDllCurrentTypeVersionDate must return with the
    // factory for that model.
    const std::pair<const char*, std::function<GetLidarDataDll*()>> models[] = {
        {"LidarType_VQ6S3A_v1.0.0_2023/08/31", Make<GetLidarDataDll_VQ6S3A>()},
        {"LidarType_VQ6S3_v1.0.0_2023/08/31", Make<GetLidarDataDll_VQ6S3>()},
        {"LidarType_VQ128S2_R_300_v1.1.1_2024/05/10", Make<GetLidarDataDll_VQ128S2_R_300>()},
        {"LidarType_VQ128S2_v1.1.0_2024/05/10", Make<GetLidarDataDll_VQ128S2>()},
        {"LidarType_VQ1S3_v1.0.0_2023/08/31", Make<GetLidarDataDll_VQ1S3>()},
        {"LidarType_VQ1S3_B_v1.0.0_2024/01/05", Make<GetLidarDataDll_VQ1S3_B>()},
        {"LidarType_VQ126S3_v1.0.0_2023/08/31", Make<GetLidarDataDll_VQ126S3>()},
        {"LidarType_VQ1S3_3_v1.0.0_2023/09/07", Make<GetLidarDataDll_VQ1S3_3>()},
        {"LidarType_GZ03_v1.0.0_2024/01/11", Make<GetLidarDataDll_GZ03>()},
        {"LidarType_RK120_v1.1.0_2023/08/31", Make<GetLidarDataDll_RK120>()},
        {"LidarType_RK64_v1.1.0_2023/08/31", Make<GetLidarDataDll_RK64>()},
        {"LidarType_RK16_v3.1.0_2023/08/31", Make<GetLidarDataDll_RK16>()},
    };
    for (const auto& [version, make] : models) {
        // The driver is destroyed at the end of each pass, after LidarStop has already been called
        // on it.
        std::unique_ptr<GetLidarDataDll> driver(make());
        // Through the base class's virtual table, as the integration library calls it.
        GetLidarDataDll& base = *driver;
        EXPECT_EQ(base.GetDllCurrentTypeVersionDate(), version);
        // A new driver has its engine, and LidarStop must release it, as the null check below
        // shows.
        EXPECT_NE(base.Engine(), nullptr) << version;
        // Choosing echo mode 0 must succeed on a new driver before any data has arrived.
        EXPECT_TRUE(base.SetEcho_SingleOrDouble(0)) << version;
        base.LidarStop();
        EXPECT_EQ(base.Engine(), nullptr) << version;
    }
    // Restored here so later tests see the hook they had before.
    cw::setSleepHook(previous);
}

}  // namespace
