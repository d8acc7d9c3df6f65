// The model type table: every type string opens its driver library with its facts; other
// spellings and values are refused.
#include "IntegrationTestSupport.h"

#include <GetLidarDataDll.h>
#include <LidarIntegration.h>
#include <LidarTypeTable.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// One expected row: the type string, the driver's class name, then the values compared against
// m_ChannelCount, m_ChannelGroupSize, m_HAngleMin, m_HAngleMax, m_DataFormatCode, m_SelectShowXY
// and m_bColorbarSupported.
struct ExpectedType {
    const char* typeString;
    const char* library;  // the class the driver object must be of
    int channels, group, hMin, hMax, family, xy;
    bool colour;
};

// The 43 rows in value order.
const ExpectedType kTypes[] = {
    {"GetLidarDataType_RK16x1", "GetLidarDataDll_RK16x1", 16, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK128x1", "GetLidarDataDll_RK128x1", 128, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK128S1", "GetLidarDataDll_RK128S1", 128, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK256", "GetLidarDataDll_RK256", 256, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ128S2", "GetLidarDataDll_VQ128S2", 128, 4, 0, 180, 1, 0, true},
    {"GetLidarDataType_VQ128S2_R_300", "GetLidarDataDll_VQ128S2_R_300", 128, 4, 0, 180, 1, 0, true},
    {"GetLidarDataType_VQ126S3", "GetLidarDataDll_VQ126S3", 126, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ12S3", "GetLidarDataDll_VQ12S3", 12, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ1S3", "GetLidarDataDll_VQ1S3", 1, 1, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ1S3_B", "GetLidarDataDll_VQ1S3_B", 1, 1, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ1S3_3", "GetLidarDataDll_VQ1S3_3", 3, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ3S3", "GetLidarDataDll_VQ3S3", 3, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ6S3", "GetLidarDataDll_VQ6S3", 6, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQ6S3A", "GetLidarDataDll_VQ6S3A", 6, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_VQPD3", "GetLidarDataDll_VQPD3", 36, 3, 0, 180, 1, 0, false},
    {"GetLidarDataType_WD64S1", "GetLidarDataDll_WD64S1", 128, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_WD64S1_A", "GetLidarDataDll_WD64S1_A", 64, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK64W", "GetLidarDataDll_WD64S1", 128, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK1W", "GetLidarDataDll_RK1W_S", 8, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK1W_B", "GetLidarDataDll_RK1W_B", 1, 1, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK1W_C", "GetLidarDataDll_RK1W", 1, 1, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK4W", "GetLidarDataDll_RK4W", 4, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_QD500_View_V1", "GetLidarDataDll_NV128", 4, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_HRB500_S", "GetLidarDataDll_NV128", 4, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_NV_S1S2", "GetLidarDataDll_NV128", 4, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_NV_S3", "GetLidarDataDll_NV_S3", 4, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_JF01", "GetLidarDataDll_JF01", 4, 4, 0, 360, 5, 0, true},
    {"GetLidarDataType_PD06", "GetLidarDataDll_PD06", 4, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_PD06_C", "GetLidarDataDll_PD06_C", 4, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_NV500W", "GetLidarDataDll_NV500", 8, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_NV51", "GetLidarDataDll_NV51", 8, 4, -60, 60, 3, 0, true},
    {"GetLidarDataType_WNT4", "GetLidarDataDll_WNT4", 8, 1, -60, 60, 3, 0, true},
    {"GetLidarDataType_RK16", "GetLidarDataDll_RK16", 16, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK32", "GetLidarDataDll_RK32", 32, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK32_WideAngle", "GetLidarDataDll_RK32_WideAngle", 32, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK64", "GetLidarDataDll_RK64", 64, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK120", "GetLidarDataDll_RK120", 120, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_RK128", "GetLidarDataDll_RK128", 128, 4, 0, 180, 1, 0, false},
    {"GetLidarDataType_TQ_v3_0", "GetLidarDataDll_TQ_v3_0", 32, 4, 0, 360, 0, 0, false},
    {"GetLidarDataType_TQ_v4_0", "GetLidarDataDll_TQ_v4_0", 32, 4, 0, 360, 0, 0, false},
    {"GetLidarDataType_HVW", "GetLidarDataDll_HVW", 32, 4, 0, 360, 4, 0, false},
    {"GetLidarDataType_GZ05", "GetLidarDataDll_GZ05", 5, 1, -10, 10, 1, 1, false},
    {"GetLidarDataType_GZ03", "GetLidarDataDll_GZ03", 3, 1, -10, 10, 1, 1, false},
};
// Breaks the build if a row is added or lost, keeping each row's index equal to the type value the
// test checks it against.
static_assert(sizeof(kTypes) / sizeof(kTypes[0]) == 43, "one row per model type");

// Returns the runtime class of the driver through the C++ ABI demangler. If demangling fails, the
// raw typeid name is returned, which matches no expected library, so the comparison fails.
std::string dynamicClassName(const GetLidarDataDll& driver)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which the unique_ptr releases with std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(driver).name(), nullptr, nullptr, &status),
                                                std::free);
    // status 0 means success; any other status leaves no usable name, so the raw name is used
    // instead.
    return status == 0 ? name.get() : typeid(driver).name();
}

// TearDown stops the integration while the wait and box seams are still in place; members are
// destroyed only afterwards.
class TypeTableTest : public ::testing::Test {
protected:
    void TearDown() override { integration.stoptRun(); }
    NoLongWaits noWaits;  // a driver's stop waits 2 s otherwise
    BoxLog boxes;
    LidarIntegration integration;
};

// For each value 0–42, the map must return that value for the row's string. Choosing by string
// must then set the type, create the driver and set every fact, with no box along the way.
TEST_F(TypeTableTest, EveryTypeStringOpensItsLibraryWithItsFacts)
{
    ASSERT_EQ(g_LidarTypeMap.size(), 43u);
    for (int value = 0; value < 43; ++value) {
        const ExpectedType& expected = kTypes[value];
        SCOPED_TRACE(expected.typeString);
        // at() throws for a missing string, which fails the test.
        ASSERT_EQ(g_LidarTypeMap.at(expected.typeString), value);
        ASSERT_TRUE(integration.initClassLidarType(std::string(expected.typeString)));
        EXPECT_EQ(integration.m_LidarType, value);
        ASSERT_NE(g_pLidarDriver, nullptr);
        // Compared by class name, because some types share a driver class: three rows use
        // GetLidarDataDll_NV128, and RK64W uses GetLidarDataDll_WD64S1.
        EXPECT_EQ(dynamicClassName(*g_pLidarDriver), expected.library);
        EXPECT_EQ(integration.m_ChannelCount, expected.channels);
        EXPECT_EQ(integration.m_ChannelGroupSize, expected.group);
        EXPECT_EQ(integration.m_HAngleMin, expected.hMin);
        EXPECT_EQ(integration.m_HAngleMax, expected.hMax);
        EXPECT_EQ(integration.m_DataFormatCode, expected.family);
        EXPECT_EQ(integration.m_SelectShowXY, expected.xy);
        EXPECT_EQ(integration.m_bColorbarSupported, expected.colour);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Lookup is exact. A trailing space, changed case, the library name and an empty string each fail
// with one Warning box "Tips" / "Do not Find". Each leaves the driver, type and channel count from
// the earlier choice in place.
TEST_F(TypeTableTest, OtherSpellingsAreNotFoundAndKeepTheCurrentChoice)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_VQ128S2")));
    GetLidarDataDll* current = g_pLidarDriver;
    for (const char* typeName : {"GetLidarDataType_RK16 ", "getlidardatatype_rk16", "GetLidarDataType_rk16",
                                 "GetLidarDataDll_RK16", ""}) {
        SCOPED_TRACE(typeName);
        // Cleared per spelling, so each spelling must produce its own single box.
        boxes.boxes.clear();
        EXPECT_FALSE(integration.initClassLidarType(std::string(typeName)));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].kind, cw::seam::BoxKind::Warning);
        EXPECT_EQ(boxes.boxes[0].title, "Tips");
        EXPECT_EQ(boxes.boxes[0].text, "Do not Find");
        EXPECT_EQ(g_pLidarDriver, current);
        EXPECT_EQ(integration.m_LidarType, GetLidarDataType_VQ128S2);
        EXPECT_EQ(integration.m_ChannelCount, 128);
    }
    // The string form clears the colour-table flag before the lookup.
    EXPECT_FALSE(integration.m_bColorbarSupported);
}

// The values -1, 43 and 1000 fall outside the table. Each is refused and leaves the GZ03 driver
// and facts in place.
TEST_F(TypeTableTest, ValuesOutsideTheTableAreRefused)
{
    ASSERT_TRUE(integration.initClassLidarType(GetLidarDataType_GZ03));
    GetLidarDataDll* current = g_pLidarDriver;
    for (int value : {-1, 43, 1000}) {
        // The cast forces an out-of-range int into the enum type to reach the value overload.
        EXPECT_FALSE(integration.initClassLidarType(static_cast<_NV_LIDAR_TYPE>(value)));
        EXPECT_EQ(g_pLidarDriver, current);
        EXPECT_EQ(integration.m_LidarType, GetLidarDataType_GZ03);
        EXPECT_EQ(integration.m_HAngleMin, -10);
    }
}

// The value overload leaves an already-set colour flag alone, while the string overload clears it
// before the lookup. RK16 therefore ends with the flag false only when chosen by string.
TEST_F(TypeTableTest, ColourFlagFollowsTheStringChoiceOnly)
{
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_VQ128S2")));
    EXPECT_TRUE(integration.m_bColorbarSupported);
    // The value form keeps a flag that is already set...
    ASSERT_TRUE(integration.initClassLidarType(GetLidarDataType_RK16));
    EXPECT_TRUE(integration.m_bColorbarSupported);
    // ...the string form clears it first.
    ASSERT_TRUE(integration.initClassLidarType(std::string("GetLidarDataType_RK16")));
    EXPECT_FALSE(integration.m_bColorbarSupported);
}

}  // namespace
