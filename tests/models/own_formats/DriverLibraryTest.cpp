// The six driver libraries, each constructed through its exported class: identity text,
// engine, and the model's own answer to a command slot.
#include <GetLidarDataDll_HVW.h>
#include <GetLidarDataDll_PD06.h>
#include <GetLidarDataDll_PD06_C.h>
#include <GetLidarDataDll_RK1W_S.h>
#include <GetLidarDataDll_RK4W.h>
#include <GetLidarDataDll_TQ_v3_0.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// An ASSERT failure returns from the whole test, so the drivers after a failing one go unchecked.
TEST(OwnFormatDriverLibraries, ConstructThroughTheExportedClass)
{
    const struct {
        // Each case returns the base class pointer, so every driver is exercised only through the
        // GetLidarDataDll interface.
        std::function<std::unique_ptr<GetLidarDataDll>()> make;
        std::string version;
        int rotateStateCode;  // the message code a rotate-state request draws without a device packet
    } cases[] = {
        {[] { return std::make_unique<GetLidarDataDll_TQ_v3_0>(); }, "LidarType_TQ_v3_0_v3.5.0_2023/08/31", 10023},
        {[] { return std::make_unique<GetLidarDataDll_PD06_C>(); }, "LidarType_PD06_C_v2.5.3_2023/11/28", 10024},
        {[] { return std::make_unique<GetLidarDataDll_PD06>(); }, "LidarType_PD06_v2.5.3_2023/10/12", 10024},
        {[] { return std::make_unique<GetLidarDataDll_RK4W>(); }, "LidarType_RK4W_v1.1.0_2023/08/31", 10023},
        {[] { return std::make_unique<GetLidarDataDll_RK1W_S>(); }, "LidarType_RK1W__v1.1.0_2023/08/31", 10023},
        {[] { return std::make_unique<GetLidarDataDll_HVW>(); }, "LidarType_HVW_v1.0.0_2023/10/24", 10024},
    };
    for (const auto& c : cases) {
        NoLongWaits fast;
        // The log lives inside the loop, so each driver's messages are checked apart from the
        // others'.
        MessageLog log;
        auto driver = c.make();
        // The callback must be set before the rotate-state request, or its message would not be
        // logged.
        driver->SetCallbackMessage(&log.callback);
        EXPECT_EQ(driver->GetDllCurrentTypeVersionDate(), c.version);
        ASSERT_NE(driver->Engine(), nullptr) << c.version;
        EXPECT_FALSE(driver->SetLidarRotateState(1));
        const auto messages = log.Take();
        ASSERT_FALSE(messages.empty()) << c.version;
        // Only the last message is compared; earlier ones, if any, may carry other codes.
        EXPECT_EQ(messages.back().second, c.rotateStateCode) << c.version;
        driver->LidarStop();
        // After LidarStop the driver holds no engine, so Engine() is checked to be null.
        EXPECT_EQ(driver->Engine(), nullptr);
    }
}

}  // namespace
