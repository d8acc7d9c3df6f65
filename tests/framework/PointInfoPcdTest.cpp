// PCD files written from PointInfo clouds: field order, record layout and exact round trip.
#include <PointInfo.h>

#include <pcl/io/pcd_io.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Every field of the five points varies with the index, and the second echo differs from the
// first. A swapped, dropped or shifted field in the file therefore shows up as a mismatch.
pcl::PointCloud<PointInfo> DualEchoCloud()
{
    pcl::PointCloud<PointInfo> cloud;
    for (int i = 0; i < 5; ++i) {
        PointInfo p{};
        p.x = 1.25f * i;
        p.y = -0.5f - i;
        p.z = 0.001f * i;
        p.r = uint8_t(10 + i), p.g = uint8_t(20 + i), p.b = uint8_t(30 + i), p.a = 255;
        p.Channel = uint8_t(100 + i);
        p.H_angle = 12.34f + i;
        p.V_angle = -15.0f + i;
        p.Distance = 3.5f + i;
        p.Intensity = uint8_t(200 + i);
        p.Distance2 = 7.25f + i;     // second echo differs from the first
        p.Intensity2 = uint8_t(50 + i);
        // The microsecond steps on a value near 1.7e9 need a double. A float keeps only about
        // seven significant digits and would lose them.
        p.Mtimestamp_nsce = 1715072592.123456789 + i * 1e-6;
        cloud.push_back(p);
    }
    return cloud;
}

TEST(PointInfoPcd, BinaryRoundTripKeepsEveryField)
{
    const auto cloud = DualEchoCloud();
    const std::string path = ::testing::TempDir() + "pointinfo_roundtrip.pcd";
    ASSERT_EQ(pcl::io::savePCDFileBinary(path, cloud), 0);

    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The header is everything before the "DATA binary" marker. The FIELDS, SIZE and TYPE lines
    // are searched for in it.
    const std::string header = text.str().substr(0, text.str().find("DATA binary"));
    EXPECT_NE(header.find("FIELDS x y z r g b rgb Channel H_angle V_angle Distance Intensity Distance2 Intensity2 "
                          "Mtimestamp_nsce\n"),
              std::string::npos)
        << header;
    // The sizes sum to 46 (4+4+4+1+1+1+4+1+4+4+4+1+4+1+8), which is the packed record length
    // checked below.
    EXPECT_NE(header.find("SIZE 4 4 4 1 1 1 4 1 4 4 4 1 4 1 8\n"), std::string::npos) << header;
    // The colour float is registered as a float; PCL's writer labels the packed colour "U".
    EXPECT_NE(header.find("TYPE F F F U U U U U F F F U F U F\n"), std::string::npos) << header;

    // Records are packed at 46 bytes with the fields back to back in the order above.
    const std::string all = text.str();
    // Binary records start right after the line break that ends the DATA line.
    const size_t data = all.find('\n', all.find("DATA binary")) + 1;
    ASSERT_EQ(all.size() - data, 46u * cloud.size());
    // Offsets follow from the SIZE line: x at 0, r at 12, the rgb float at 15, Channel at 19, and
    // the timestamp at 38 after 4+4+4+1 bytes of echo fields from 33.
    const char* record = all.data() + data + 46;  // second point
    float x;
    uint8_t rgbBytes[4];
    double stamp;
    std::memcpy(&x, record + 0, 4);
    std::memcpy(rgbBytes, record + 15, 4);
    std::memcpy(&stamp, record + 38, 8);
    EXPECT_EQ(x, cloud[1].x);
    EXPECT_EQ(uint8_t(record[12]), cloud[1].r);
    EXPECT_EQ(uint8_t(record[19]), cloud[1].Channel);
    // The packed colour is stored low byte first as b, g, r, a, matching PCL's rgba layout on a
    // little-endian machine.
    EXPECT_EQ(rgbBytes[0], cloud[1].b);  // the float "rgb" is the bytes b, g, r, a
    EXPECT_EQ(rgbBytes[1], cloud[1].g);
    EXPECT_EQ(rgbBytes[2], cloud[1].r);
    EXPECT_EQ(rgbBytes[3], cloud[1].a);
    EXPECT_EQ(stamp, cloud[1].Mtimestamp_nsce);

    pcl::PointCloud<PointInfo> back;
    // Binary storage keeps exact bits, so every field, the double timestamp included, is compared
    // with exact equality rather than a tolerance.
    ASSERT_EQ(pcl::io::loadPCDFile(path, back), 0);
    ASSERT_EQ(back.size(), cloud.size());
    for (size_t i = 0; i < cloud.size(); ++i) {
        const PointInfo& a = cloud[i];
        const PointInfo& b = back[i];
        EXPECT_EQ(b.x, a.x);
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(b.z, a.z);
        // Comparing rgba as one value covers r, g, b and a together.
        EXPECT_EQ(b.rgba, a.rgba);
        EXPECT_EQ(b.Channel, a.Channel);
        EXPECT_EQ(b.H_angle, a.H_angle);
        EXPECT_EQ(b.V_angle, a.V_angle);
        EXPECT_EQ(b.Distance, a.Distance);
        EXPECT_EQ(b.Intensity, a.Intensity);
        EXPECT_EQ(b.Distance2, a.Distance2);
        EXPECT_EQ(b.Intensity2, a.Intensity2);
        EXPECT_EQ(b.Mtimestamp_nsce, a.Mtimestamp_nsce);
    }
    std::remove(path.c_str());
}

// loadPCDFile matches columns by field name, so a file carrying only x, y, z and Distance still
// loads. Only those fields are checked: the second row gives x = 5 and Distance = 8.
TEST(PointInfoPcd, FileLackingFieldsStillLoads)
{
    const std::string path = ::testing::TempDir() + "pointinfo_partial.pcd";
    std::ofstream(path) << "# .PCD v0.7\nVERSION 0.7\nFIELDS x y z Distance\nSIZE 4 4 4 4\nTYPE F F F F\n"
                           "COUNT 1 1 1 1\nWIDTH 2\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS 2\nDATA ascii\n"
                           "1 2 3 4\n5 6 7 8\n";
    pcl::PointCloud<PointInfo> back;
    ASSERT_EQ(pcl::io::loadPCDFile(path, back), 0);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].x, 5.0f);
    EXPECT_EQ(back[1].Distance, 8.0f);
    std::remove(path.c_str());
}

}  // namespace
