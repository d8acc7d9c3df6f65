// The display text of a frame: variant text and echo text by type string and frame values.
#include <FrameDisplayText.h>

#include <gtest/gtest.h>

namespace {

// Each row gives a type string, the return mode, the sub-type and the line set, plus the display
// text expected for those values.
struct DisplayCase {
    const char* typeName;
    int returnMode, subType, lineSet;
    const char* expected;
};

// Rows with a sub-type of -1 expect only the echo text. The TQ rows use their own echo table:
// return mode 2 gives Single there, while the common table gives Double. The last row's lowercase
// "nv" does not match NV_S3, so only the common echo text is expected.
const DisplayCase kCases[] = {
    // Common echo table.
    {"GetLidarDataType_RK16", 2, -1, 0, " --Double Echo Version"},
    {"GetLidarDataType_RK16", 1, -1, 0, " --Single Echo Version"},
    {"GetLidarDataType_RK16", -1, -1, 0, " --Single Echo Version"},
    {"GetLidarDataType_VQ128S2", 4, -1, 0, " --Single Echo Version -XYZI"},
    {"GetLidarDataType_VQ128S2", 18, -1, 0, " --Double_2 Echo Version"},
    {"GetLidarDataType_VQ128S2", 17, -1, 0, " --Single_2 Echo Version"},
    // NV_S1S2 and NV_S3: variant by sub-type; only the S3 adds the display mode.
    {"GetLidarDataType_NV_S1S2", 2, 1, 1, " --128-Q --Double Echo Version"},
    {"GetLidarDataType_NV_S3", 2, 1, 1, " --144-Q -- 1 Laminated display --Double Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 5, 0, " --128-R --Single Echo Version"},
    {"GetLidarDataType_NV_S3", 1, 5, 0, " --144-R -- 0 Single  frame display --Single Echo Version"},
    {"GetLidarDataType_NV_S3", 2, 64, 1, " --400-Line -- 1 Laminated display --Double Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 65, 0, " --320-Line --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 0, 0, " --180-R --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 4, 0, " --25D --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 70, 0, " --200-Line --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 94, 0, " --Calibration mode --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 130, 0, " --RoadTest 6000 RPM --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 132, 0, " --Custom Mode 2 --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, 192, 0, " --PD --Single Echo Version"},
    {"GetLidarDataType_NV_S1S2", 1, -1, 0, " --Single Echo Version"},
    {"GetLidarDataType_NV_S3", 1, 6, 7, " --Single Echo Version"},
    {"GetLidarDataType_NV_S3", 1, 2, 3, " --180-S -- 3 Odd-frame display --Single Echo Version"},
    // NV500W and PD06: the display mode is the sub-type.
    {"GetLidarDataType_NV500W", 1, 7, 0, " --Single Echo Version"},
    {"GetLidarDataType_NV500W", 2, 2, 0, " -- 2 Even-frame display --Double Echo Version"},
    {"GetLidarDataType_PD06", 1, 1, 1, " -- 1 Laminated display --Single Echo Version"},
    {"GetLidarDataType_PD06_C", 1, 1, 1, " --Single Echo Version"},
    // TQ: own echo table and variants.
    {"GetLidarDataType_TQ_v3_0", 2, 16, 0, " --TQ16 --Single Echo Version"},
    {"GetLidarDataType_TQ_v4_0", 2, 32, 0, " --TQ32 --Single Echo Version"},
    {"GetLidarDataType_TQ_v3_0", 57, 33, 0, " --TQ32 3.3 --Double Echo Version"},
    {"GetLidarDataType_TQ_v4_0", 64, 6, 0, " --Z301 --Calibration Version"},
    {"GetLidarDataType_TQ_v3_0", 57, 93, 0, " --RK32R_ --Double Echo Version"},
    {"GetLidarDataType_TQ_v3_0", 1, 10, 0, " --Single Echo Version"},
    // Case-sensitive substring test.
    {"GetLidarDataType_nv_S3", 2, 1, 1, " --Double Echo Version"},
};

TEST(FrameDisplayTextTest, TextByTypeAndFrameValues)
{
    for (const DisplayCase& c : kCases) {
        // The trace names the type, the return mode and the sub-type, so a failing row can be
        // found in the table. The line set is not part of the trace.
        SCOPED_TRACE(std::string(c.typeName) + " " + std::to_string(c.returnMode) + " " + std::to_string(c.subType));
        // The Latin-1 type string becomes a QString, and the result is compared as a std::string,
        // so gtest prints both texts when they differ.
        EXPECT_EQ(frameDisplayText(QString::fromLatin1(c.typeName), c.returnMode, c.subType, c.lineSet).toStdString(),
                  c.expected);
    }
}

}  // namespace
