// The pcap record reader and the datagram extractor on well-formed, foreign and broken
// input, and a fuzz run over random and truncated files.
#include "PcapFixtures.h"

#include <FrameBoundaryRule.h>
#include <HvwBlockAssembler.h>
#include <LidarDatagram.h>
#include <PcapFrameIndex.h>
#include <PcapRecordReader.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace cw::playback;
using fixture::Bytes;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string writeBytes(const std::string& name, const Bytes& bytes)
{
    // Each name gets its own fresh directory, so different cases never delete each other's files,
    // while reusing a name replaces the earlier file.
    const std::string path = fixture::tempDir("raw_" + name) + "/" + name + ".pcap";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

void put32(Bytes& b, size_t at, uint32_t v, bool bigEndian)
{
    // Writes v in the chosen byte order: with bigEndian the most significant byte comes first,
    // otherwise it comes last.
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// A hand-made file: global header with the given magic, then one record per payload.
Bytes handMadeFile(uint32_t magic, bool bigEndian, const std::vector<fixture::Frame>& frames)
{
    // Builds the 24-byte global header: the magic at offset 0, version and time-zone fields left
    // zero, snap length 262144 at 16 and link type 1 (Ethernet) at 20. The readable cases below
    // expect the reader to accept the zero version.
    Bytes b(24, 0);
    put32(b, 0, magic, bigEndian);
    put32(b, 16, 262144, bigEndian);
    put32(b, 20, 1, bigEndian);
    for (const auto& f : frames) {
        // Each 16-byte record header keeps zero timestamps and holds only the captured length at
        // offset 8 and the wire length at offset 12, in the file's byte order.
        Bytes h(16, 0);
        put32(h, 8, uint32_t(f.bytes.size()), bigEndian);
        put32(h, 12, f.wireLength, bigEndian);
        b.insert(b.end(), h.begin(), h.end());
        b.insert(b.end(), f.bytes.begin(), f.bytes.end());
    }
    return b;
}

std::vector<uint32_t> wireLengths(const std::string& path, PcapReadStatus* last = nullptr)
{
    // When open fails, the result is an empty list and *last is left untouched.
    PcapRecordReader reader;
    std::vector<uint32_t> lengths;
    if (!reader.open(path))
        return lengths;
    PcapRecord record;
    PcapReadStatus status;
    // Collects records until the first status other than Record, which is then handed back through
    // last.
    while ((status = reader.next(record)) == PcapReadStatus::Record)
        lengths.push_back(record.wireLength);
    if (last)
        *last = status;
    return lengths;
}

}  // namespace

TEST(PcapRecordReader, ReadsLibpcapFilesRecordByRecord)
{
    const auto path = fixture::writePcap(
        "plain", {fixture::udpFrame(fixture::markPayload(false)), fixture::arpFrame(),
                  fixture::udpFrame(fixture::deviceInfoPayload(), 2369, 1)});
    PcapReadStatus last{};
    // The lengths are 14 + 28 + 1206 = 1248 for the plain frame, 1250 for the ARP filler and 1252
    // for the frame with one tag. The ARP frame still counts as a record even though no datagram
    // comes out of it.
    EXPECT_EQ(wireLengths(path, &last), (std::vector<uint32_t>{1248, 1250, 1252}));
    EXPECT_EQ(last, PcapReadStatus::End);
}

TEST(PcapRecordReader, ByteOrderAndTimeStampVariants)
{
    const std::vector<fixture::Frame> frames = {fixture::udpFrame(fixture::markPayload(true))};
    struct Case {
        const char* name;
        uint32_t magic;
        bool bigEndian;
        bool readable;
        const char* message;
    } cases[] = {
        {"micro_le", 0xA1B2C3D4, false, true, ""},
        {"nano_le", 0xA1B23C4D, false, true, ""},
        {"micro_be", 0xA1B2C3D4, true, true, ""},
        {"nano_be", 0xA1B23C4D, true, true, ""},
        {"pcapng", 0x0A0D0D0A, false, false, "pcapng files are not supported: save the capture in the pcap format"},
        {"garbage", 0x12345678, false, false, "Not a pcap file: unknown magic number"},
    };
    // The microsecond and nanosecond magics, in both byte orders, must all read the same single
    // 1248-byte record. The pcapng section-header magic and an unknown value must each be refused
    // with their own message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = writeBytes(c.name, handMadeFile(c.magic, c.bigEndian, frames));
        PcapRecordReader reader;
        ASSERT_EQ(reader.open(path), c.readable);
        EXPECT_EQ(reader.errorMessage(), c.message);
        if (c.readable)
            EXPECT_EQ(wireLengths(path), std::vector<uint32_t>{1248});
        // The frame index opens the same file, so it succeeds exactly when the reader did and
        // finds one frame in the single marked datagram.
        const auto index = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16");
        EXPECT_EQ(index.ok, c.readable);
        EXPECT_EQ(index.frameCount, c.readable ? 1 : 0);
    }
}

TEST(PcapRecordReader, RefusesShortAndMissingFiles)
{
    PcapRecordReader reader;
    // Ten bytes are fewer than the 24-byte global header, so the magic is never judged.
    EXPECT_FALSE(reader.open(writeBytes("short", Bytes(10, 0xD4))));
    EXPECT_EQ(reader.errorMessage(), "Not a pcap file: shorter than the pcap file header");
    EXPECT_FALSE(reader.open("/nonexistent/file.pcap"));
    EXPECT_NE(reader.errorMessage().find("cannot be opened"), std::string::npos);
}

TEST(PcapRecordReader, StopsAtBrokenRecordsWithoutReadingPastThem)
{
    const auto good = fixture::udpFrame(fixture::markPayload(true));
    // Two identical 1248-byte records make a file of 24 + 2 × (16 + 1248) = 2552 bytes.
    const Bytes whole = handMadeFile(0xA1B2C3D4, false, {good, good});

    // The last record cut short: the first one is read, the second reported as truncated.
    PcapReadStatus last{};
    // Cutting 100 bytes leaves the second record's header intact but its data 100 bytes short.
    Bytes cut(whole.begin(), whole.end() - 100);
    EXPECT_EQ(wireLengths(writeBytes("cut", cut), &last).size(), 1u);
    EXPECT_EQ(last, PcapReadStatus::Truncated);
    // A record header cut short.
    Bytes cutHeader(whole.begin(), whole.begin() + 24 + 16 + long(good.bytes.size()) + 7);
    // The file keeps the first record plus only 7 of the next record header's 16 bytes.
    EXPECT_EQ(wireLengths(writeBytes("cut_header", cutHeader), &last).size(), 1u);
    EXPECT_EQ(last, PcapReadStatus::Truncated);
    // A stored length beyond the limit, and one beyond the file.
    Bytes oversized = whole;
    // Offset 24 + 16 + 1248 + 8 is the second record's captured length. 262145 is one above the
    // 262144 limit, so the first record still reads and the second is reported as Oversized
    // without being read.
    put32(oversized, 24 + 16 + good.bytes.size() + 8, 262145, false);
    EXPECT_EQ(wireLengths(writeBytes("oversized", oversized), &last).size(), 1u);
    EXPECT_EQ(last, PcapReadStatus::Oversized);
    Bytes beyond = whole;
    // The first record's captured length, at 24 + 8, becomes 200000. That is inside the limit but
    // past the end of the 2552-byte file, so not even the first record is returned.
    put32(beyond, 24 + 8, 200000, false);
    EXPECT_EQ(wireLengths(writeBytes("beyond", beyond), &last).size(), 0u);
    EXPECT_EQ(last, PcapReadStatus::Truncated);

    // The index tolerates a cut tail: it keeps the complete first record and reports the loss in a
    // message instead of failing.
    const auto index = indexPcapFrames(writeBytes("cut2", cut), kFamilyStandard, "GetLidarDataType_RK16");
    EXPECT_TRUE(index.ok);
    EXPECT_EQ(index.frameCount, 1);
    EXPECT_EQ(index.message.english(), "The pcap file ends inside a record: the last record was left out");
}

TEST(PcapRecordReader, SeeksBackToRememberedRecords)
{
    const auto path = fixture::writePcap("seek", {fixture::udpFrame(fixture::markPayload(false)),
                                                  fixture::udpFrame(fixture::deviceInfoPayload(), 2369, 2)});
    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(path));
    PcapRecord record;
    ASSERT_EQ(reader.next(record), PcapReadStatus::Record);
    // After the first record, position() is where the second record's header starts; the test uses
    // it as a seek target.
    const uint64_t second = reader.position();
    ASSERT_EQ(reader.next(record), PcapReadStatus::Record);
    // Two VLAN tags add 8 bytes: 1248 + 8 = 1256.
    EXPECT_EQ(record.wireLength, 1256u);
    // Offset 24 is the first record, right after the global header.
    ASSERT_TRUE(reader.seek(24));
    ASSERT_EQ(reader.next(record), PcapReadStatus::Record);
    EXPECT_EQ(record.wireLength, 1248u);
    ASSERT_TRUE(reader.seek(second));
    ASSERT_EQ(reader.next(record), PcapReadStatus::Record);
    // A record reports the offset it was read from, which equals the remembered seek target.
    EXPECT_EQ(record.position, second);
    // Seeks past the end of the file and into the global header are both refused.
    EXPECT_FALSE(reader.seek(reader.endPosition() + 1));
    EXPECT_FALSE(reader.seek(10));
}

TEST(LidarDatagram, ExtractionChecksEveryHeaderAndLength)
{
    const Bytes payload = fixture::markPayload(false);
    struct Case {
        const char* name;
        fixture::Frame frame;
        bool accepted;
    };
    auto udpTooLong = fixture::udpFrame(payload);
    // In an untagged frame, bytes 38 and 39 are the UDP length field (14 + 20 + 4). 0x0500 = 1280
    // exceeds the 1214 UDP bytes the frame holds.
    udpTooLong.bytes[38] = 0x05, udpTooLong.bytes[39] = 0x00;  // 1280 > captured
    auto udpTooShort = fixture::udpFrame(payload);
    // A UDP length of 4 is shorter than the 8-byte UDP header itself.
    udpTooShort.bytes[38] = 0, udpTooShort.bytes[39] = 4;
    auto badIhl = fixture::udpFrame(payload);
    // IHL 4 means a 16-byte IPv4 header, below the 20-byte minimum.
    badIhl.bytes[14] = 0x44;
    auto cutCapture = fixture::udpFrame(payload);
    cutCapture.bytes.resize(100);  // snap length shorter than the frame
    auto wireTooShort = fixture::udpFrame(payload);
    // One byte less than the 1248 bytes captured.
    wireTooShort.wireLength = 1247;
    auto wireTooLong = fixture::udpFrame(payload);
    // The "largest" case builds a 1304-byte frame (14 + 28 + 1262) that is accepted, so 1305 is
    // one byte beyond it.
    wireTooLong.wireLength = 1305;
    const Case cases[] = {
        {"plain", fixture::udpFrame(payload), true},
        {"vlan", fixture::udpFrame(payload, 2368, 1), true},
        {"qinq", fixture::udpFrame(payload, 2368, 2), true},
        {"largest", fixture::udpFrame(Bytes(1262, 1)), true},
        {"tcp", fixture::udpFrame(payload, 2368, 0, 6), false},
        {"arp", fixture::arpFrame(), false},
        {"udp_length_beyond_capture", udpTooLong, false},
        {"udp_length_below_header", udpTooShort, false},
        {"ihl_below_20", badIhl, false},
        {"capture_cut", cutCapture, false},
        {"wire_1247", wireTooShort, false},
        {"wire_1305", wireTooLong, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = extractLidarDatagram(fixture::recordOf(c.frame));
        ASSERT_EQ(d.has_value(), c.accepted);
        if (c.accepted) {
            // An accepted datagram's payload must end exactly at the last captured byte, whatever
            // tags come before it.
            EXPECT_EQ(d->payload + d->length, c.frame.bytes.data() + c.frame.bytes.size());
        }
    }
}

TEST(LidarDatagram, KindsByTheFirstBytes)
{
    EXPECT_EQ(classifyPayload(fixture::deviceInfoPayload().data(), 1206), DatagramKind::Device);
    Bytes zeroLed = fixture::deviceInfoPayload();
    zeroLed[0] = 0x00;
    // With byte 0 set to zero the payload still counts as a device payload, so that byte takes no
    // part in the match.
    EXPECT_EQ(classifyPayload(zeroLed.data(), 1206), DatagramKind::Device);
    // Changing the last marker byte from 0x55 turns the payload into plain data.
    zeroLed[7] = 0x54;
    EXPECT_EQ(classifyPayload(zeroLed.data(), 1206), DatagramKind::Data);
    EXPECT_EQ(classifyPayload(fixture::commandPayload().data(), 1206), DatagramKind::Command);
    // Seven bytes are too few for the eight-byte marker, so the same bytes count as data.
    EXPECT_EQ(classifyPayload(fixture::deviceInfoPayload().data(), 7), DatagramKind::Data);
}

// Random bytes, random mutations of a valid capture and truncations of it, read and
// extracted in every family and behind every playable link type; the sanitizers catch
// any read or write past a buffer.
TEST(PcapFuzz, RandomAndTruncatedFilesNeverOverrun)
{
    std::vector<fixture::Frame> frames = {
        fixture::udpFrame(fixture::markPayload(true)), fixture::udpFrame(fixture::deviceInfoPayload(), 2369, 1),
        fixture::udpFrame(fixture::tqPayload(100, 200)), fixture::udpFrame(Bytes(20, 0xFF)), fixture::arpFrame()};
    // Adds the pieces of a block with a vertical turn-over, so the HVW assembler also meets
    // damaged pieces.
    for (const auto& f : fixture::hvwBlockFrames(fixture::hvwBlock(true, 1)))
        frames.push_back(f);
    // Written once through libpcap and read back, this file is the starting point that every
    // iteration damages.
    const Bytes valid = readFile(fixture::writePcap("fuzz_seed", frames));
    const std::string dir = fixture::tempDir("fuzz");

    // The fixed seed makes the 1500 cases the same on every run, so a failure can be replayed.
    std::mt19937 random(12345);
    const int iterations = 1500;
    for (int i = 0; i < iterations; ++i) {
        Bytes bytes = valid;
        // i % 3 picks the damage. Case 0 cuts the file anywhere, even inside the global header.
        // Case 1 changes up to 64 bytes within the first 1501 and may then cut the file, always
        // keeping the global header. Case 2 keeps the global header and follows it with up to 4000
        // random bytes.
        switch (i % 3) {
        case 0:  // truncation
            bytes.resize(std::uniform_int_distribution<size_t>(0, valid.size())(random));
            break;
        case 1: {  // mutations, headers included
            const int count = std::uniform_int_distribution<int>(1, 64)(random);
            for (int m = 0; m < count; ++m) {
                const size_t at = std::uniform_int_distribution<size_t>(0, std::min<size_t>(bytes.size() - 1, 1500))(random);
                bytes[at] = uint8_t(random());
            }
            if (random() % 2)
                bytes.resize(std::uniform_int_distribution<size_t>(24, bytes.size())(random));
            break;
        }
        default: {  // random records behind a valid header
            bytes.resize(24);
            const size_t size = std::uniform_int_distribution<size_t>(0, 4000)(random);
            for (size_t k = 0; k < size; ++k)
                bytes.push_back(uint8_t(random()));
        }
        }
        // Every link header the extractors know meets the same damage.
        static const uint32_t kLinkTypes[] = {1, 0, 101, 108, 113, 228, 276};
        // Files shorter than 24 bytes have no link-type field to set; they are still written and
        // left for the reader's open to judge.
        if (bytes.size() >= 24)
            put32(bytes, 20, kLinkTypes[(i / 3) % 7], false);
        // Every iteration overwrites the same file, truncating the previous content.
        const std::string path = dir + "/case.pcap";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));

        PcapRecordReader reader;
        // A refused file is an acceptable outcome; only files that open are read.
        if (!reader.open(path))
            continue;
        PcapRecord record;
        int records = 0;
        // Two assemblers, restarted with 1 and -1, take the same pieces. Each is restarted after a
        // complete block so it keeps accepting pieces.
        HvwBlockAssembler forward, backward;
        forward.restart(1);
        backward.restart(-1);
        for (int family : {0, 1, 3, 5}) {
            // Each family rereads the file from the first record.
            reader.seek(24);
            FrameBoundaryRule rule(family, family == 1 ? "GetLidarDataType_GZ03" : "x");
            // records is never reset between families, so the whole case stops after 100000
            // records even if the reader kept returning records.
            while (reader.next(record) == PcapReadStatus::Record && records < 100000) {
                ++records;
                // Every record goes through both the plain UDP extractor and the lidar extractor,
                // and then through the boundary rule, so each parser sees the damaged lengths.
                if (auto d = extractUdpPayload(record))
                    rule.isBoundary(d->payload, d->length);
                if (auto d = extractLidarDatagram(record))
                    rule.isBoundary(d->payload, d->length);
                if (auto piece = extractHvwPiece(record)) {
                    if (forward.add(*piece) == HvwBlockAssembler::Result::BlockReady) {
                        // The result is ignored; the call only has to read the assembled block.
                        hvwBlockHasBoundary(forward.block());
                        forward.restart(1);
                    }
                    if (backward.add(*piece) == HvwBlockAssembler::Result::BlockReady)
                        backward.restart(-1);
                }
            }
        }
        // Whatever was read, the reader's position must never pass the end of the file.
        EXPECT_LE(reader.position(), reader.endPosition());
    }
}
