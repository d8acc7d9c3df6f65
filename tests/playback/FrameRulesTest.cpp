// The frame-boundary rule per family, the HVW block test and assembly, and the frame index
// counting the frames of generated captures.
#include "PcapFixtures.h"

#include <FrameBoundaryRule.h>
#include <HvwBlockAssembler.h>
#include <PcapFrameIndex.h>

#include <gtest/gtest.h>

using namespace cw::playback;
using fixture::Bytes;

namespace {
// Feeds the payloads in order through one rule, so state kept between calls applies, and adds each
// true result as 1.
int boundaries(FrameBoundaryRule& rule, const std::vector<Bytes>& payloads)
{
    int count = 0;
    for (const auto& p : payloads)
        count += rule.isBoundary(p.data(), p.size());
    return count;
}
}  // namespace

TEST(FrameBoundaryRule, MarksPerFamily)
{
    // The type name can decide over the family: GZ03 under family 1 makes each of three unmarked
    // datagrams a boundary.
    struct Case {
        const char* name;
        int family;
        const char* typeName;
        std::vector<Bytes> payloads;
        int expected;
    } cases[] = {
        {"family 1 mark", 1, "GetLidarDataType_RK16", {fixture::markPayload(true, 14), fixture::markPayload(false)}, 1},
        {"family 1 mark off the record grid", 1, "GetLidarDataType_RK16", {fixture::markPayload(true, 15)}, 0},
        {"family 1 mark at 1197 (shared limit 1199)", 1, "GetLidarDataType_RK16", {fixture::markPayload(true, 1197, 1212)}, 1},
        {"family 1 FF EE never ends", 1, "GetLidarDataType_RK16", {fixture::tqPayload(100, 50)}, 0},
        {"family 3 five-byte mark", 3, "GetLidarDataType_NV_S3", {fixture::nvPayload(true), fixture::nvPayload(false)}, 1},
        {"family 3 three bytes are no mark", 3, "GetLidarDataType_NV_S3", {fixture::markPayload(true, 70)}, 0},
        {"GZ0: every datagram ends a frame", 1, "GetLidarDataType_GZ03",
         {fixture::markPayload(false), fixture::markPayload(false), fixture::markPayload(false)}, 3},
        {"mark cut by the payload end is not read", 1, "GetLidarDataType_RK16", {Bytes{0xFF, 0xAA}}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rule per case, so no state carries over from the case before.
        FrameBoundaryRule rule(c.family, c.typeName);
        EXPECT_EQ(boundaries(rule, c.payloads), c.expected);
    }
}

TEST(FrameBoundaryRule, TqAzimuthFallsBackInsideOrBetweenDatagrams)
{
    FrameBoundaryRule rule(kFamilyTq, "GetLidarDataType_TQ_v3_0");
    // Azimuths that only rise, within and across the two datagrams, end no frame.
    EXPECT_FALSE(rule.isBoundary(fixture::tqPayload(100, 200).data(), 1206));
    EXPECT_FALSE(rule.isBoundary(fixture::tqPayload(210, 300).data(), 1206));
    EXPECT_TRUE(rule.isBoundary(fixture::tqPayload(35000, 100).data(), 1206));  // inside the datagram
    // The raw 100 that ended the payload reads back as 1.0, so the values are hundredths of a
    // degree.
    EXPECT_FLOAT_EQ(rule.lastTqAzimuth(), 1.0f);
    EXPECT_TRUE(rule.isBoundary(fixture::tqPayload(50, 300).data(), 1206));  // between datagrams
    // After the 300 that ended the previous payload, 50 would be a fall, but a payload shorter
    // than 1206 bytes is not read at all.
    EXPECT_FALSE(rule.isBoundary(fixture::tqPayload(50, 300).data(), 1000));  // too short: not read
    rule.reset();
    EXPECT_FLOAT_EQ(rule.lastTqAzimuth(), -1.0f);
}

TEST(FrameBoundaryRule, Jf01AzimuthWrapsAcrossBlocksAndDatagrams)
{
    FrameBoundaryRule rule(kFamilyJf01, "GetLidarDataType_JF01");
    EXPECT_FALSE(rule.isBoundary(fixture::jf01Payload({100, 200, 300}).data(), 1206));
    EXPECT_TRUE(rule.isBoundary(fixture::jf01Payload({35990, 36000}).data(), 1206));  // from 0 (block 4..)
    // Rising from 359.90 to 359.95 within one payload is no boundary.
    EXPECT_FALSE(rule.isBoundary(fixture::jf01Payload({35990, 35995}).data(), 1206));
    // 0 after 359.95 on the next datagram's first block.
    Bytes wrap = fixture::jf01Payload({10, 20});
    EXPECT_TRUE(rule.isBoundary(wrap.data(), wrap.size()));
    // Reset forgets the 359.95 carried from the payload before.
    rule.reset();
    EXPECT_TRUE(rule.isBoundary(fixture::jf01Payload({35100}).data(), 1206));  // 351 - (-0.001) > 350
}

TEST(HvwBlock, BoundaryWhereTheVerticalScanTurnsOver)
{
    // hvwBlockHasBoundary takes only a pointer, so it reads a block of a fixed size; the fixture
    // builds one block with and one without the turnover.
    EXPECT_TRUE(hvwBlockHasBoundary(fixture::hvwBlock(true, 0).data()));
    EXPECT_FALSE(hvwBlockHasBoundary(fixture::hvwBlock(false, 0).data()));
}

TEST(HvwBlock, AssemblesForwardAndBackwardAndDropsOverflow)
{
    const Bytes block = fixture::hvwBlock(true, 7);
    const auto frames = fixture::hvwBlockFrames(block);
    // The fixture spreads one block over 41 frames.
    ASSERT_EQ(frames.size(), 41u);
    std::vector<HvwPiece> pieces;
    for (const auto& f : frames)
        pieces.push_back(*extractHvwPiece(fixture::recordOf(f)));

    HvwBlockAssembler forward;
    forward.restart(1);
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        ASSERT_EQ(forward.add(pieces[i]), HvwBlockAssembler::Result::Pending);
    ASSERT_EQ(forward.add(pieces.back()), HvwBlockAssembler::Result::BlockReady);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), forward.block()));

    HvwBlockAssembler backward;
    // Direction -1: the same pieces arrive in reverse order and still rebuild the identical block.
    backward.restart(-1);
    for (size_t i = pieces.size(); i-- > 1;)
        ASSERT_EQ(backward.add(pieces[i]), HvwBlockAssembler::Result::Pending);
    ASSERT_EQ(backward.add(pieces[0]), HvwBlockAssembler::Result::BlockReady);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), backward.block()));

    // 41 large pieces before the closing one would pass 56,280 bytes: the block is dropped
    // and the next one assembles cleanly.
    HvwBlockAssembler overflow;
    overflow.restart(1);
    // Adding pieces[0] a second time puts 41 pieces before the closing one instead of 40.
    overflow.add(pieces[0]);
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        overflow.add(pieces[i]);
    EXPECT_EQ(overflow.add(pieces.back()), HvwBlockAssembler::Result::Dropped);
    EXPECT_EQ(overflow.droppedBlocks(), 1);
    // No restart() after the drop: the next full sequence is still accepted as a new block.
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        overflow.add(pieces[i]);
    EXPECT_EQ(overflow.add(pieces.back()), HvwBlockAssembler::Result::BlockReady);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), overflow.block()));
}

TEST(PcapFrameIndex, CountsFramesPerFamilyInMixedTraffic)
{
    using fixture::udpFrame;
    const std::vector<fixture::Frame> standard = {
        udpFrame(fixture::deviceInfoPayload(), 2369),      // not counted
        udpFrame(fixture::markPayload(false)),
        udpFrame(fixture::markPayload(true, 7), 2368, 1),  // VLAN-tagged frame end
        fixture::arpFrame(),
        udpFrame(fixture::commandPayload(), 50000),        // the program's own configuration packet
        udpFrame(Bytes(100, 0xFF)),                        // wire length 142: not a lidar datagram
        udpFrame(fixture::markPayload(true, 0)),
        udpFrame(fixture::markPayload(false)),
    };
    const auto path = fixture::writePcap("mixed", standard);
    std::vector<int> progress;
    // The progress callback returns true to let indexing go on.
    const auto result = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16", [&](int value) {
        progress.push_back(value);
        return true;
    });
    EXPECT_TRUE(result.ok);
    // Two frame marks: the VLAN-tagged one and the one made with markPayload(true, 0).
    EXPECT_EQ(result.frameCount, 2);
    // Only the four mark payloads count as data datagrams; the device packet, ARP frame, command
    // packet and the 100-byte payload are left out.
    EXPECT_EQ(result.dataDatagrams, 4);
    // Here the last progress value equals the data datagram count.
    EXPECT_EQ(progress.back(), 4);

    const auto gz = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_GZ03");
    // The same file under GZ03 makes each of the four data datagrams a frame end.
    EXPECT_EQ(gz.frameCount, 4);

    std::vector<fixture::Frame> hvw;
    // Four blocks of 41 frames give 164 datagrams; the two blocks with a turnover give two frames.
    for (bool boundary : {false, true, false, true})
        for (const auto& f : fixture::hvwBlockFrames(fixture::hvwBlock(boundary, 0)))
            hvw.push_back(f);
    const auto hvwResult = indexPcapFrames(fixture::writePcap("hvw", hvw), kFamilyHvw, "GetLidarDataType_HVW");
    EXPECT_TRUE(hvwResult.ok);
    EXPECT_EQ(hvwResult.frameCount, 2);
    EXPECT_EQ(hvwResult.dataDatagrams, 164);
}

TEST(PcapFrameIndex, EmptyCancelledAndRefusedFiles)
{
    // A capture of only the file header is no error and holds zero frames.
    const auto headerOnly = fixture::writePcap("header_only", {});
    auto result = indexPcapFrames(headerOnly, kFamilyStandard, "GetLidarDataType_RK16");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.frameCount, 0);

    const auto path = fixture::writePcap("cancel", {fixture::udpFrame(fixture::markPayload(true)),
                                                    fixture::udpFrame(fixture::markPayload(true))});
    // The callback answers false once progress reaches 2, which cancels: the result is not ok and
    // frameCount reads 0.
    result = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16", [](int value) { return value < 2; });
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.frameCount, 0);

    result = indexPcapFrames("/nonexistent.pcap", kFamilyStandard, "GetLidarDataType_RK16");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.empty());

    // 24 + 12,640 + 5 = 12,669 bytes give 10 records past the 24-byte pcap file header; the 5
    // trailing bytes make no eleventh.
    EXPECT_EQ(estimatedRecordCount(24 + 1264 * 10 + 5, kFamilyStandard), 10);
    // 24 + 3 × 1434 = 4,326 bytes estimate exactly 3 records for HVW.
    EXPECT_EQ(estimatedRecordCount(24 + 1434 * 3, kFamilyHvw), 3);
    // 10 bytes, less than the file header, estimate no record.
    EXPECT_EQ(estimatedRecordCount(10, kFamilyHvw), 0);
}
