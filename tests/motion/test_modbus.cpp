// Modbus RTU requests and the raw I/O exports, against a fake slave on a pseudo-terminal.
// Expected CRCs were worked out apart from the library (CRC-16/MODBUS, low byte first).
#include "MotionTestSupport.h"
#include "Sleep.h"
#include "Torvik_QMC_Lib.h"

#include <cstring>
#include <functional>

namespace motion_test {
namespace {

using namespace std::chrono_literals;

// One export call per case, with the exact bytes the fake slave must receive, its scripted answer
// and the expected raw result.
struct ModbusCase {
    const char* name;
    // Float exports go through bitsOf, so results compare as exact bit patterns.
    std::function<uint32_t()> call;  // the export's result as raw bits
    Bytes request;
    Reply reply;
    uint32_t expectedResult;
    bool replyLogged;  // only a reply of exactly the length read is logged
};

// Modbus function 4 at start register 0x0100 for two registers; the ReadLong and ReadFloat cases
// share it.
const Bytes kReadLongRequest{0x01, 0x04, 0x01, 0x00, 0x00, 0x02, 0x70, 0x37};
// Function 1 for one coil at address 5.
const Bytes kReadCoilRequest{0x01, 0x01, 0x00, 0x05, 0x00, 0x01, 0xED, 0xCB};
// Echo of a two-register write at 0x0010, shared by the WriteLong and WriteFloat replies.
const Bytes kWriteLongReply{0x01, 0x10, 0x00, 0x10, 0x00, 0x02, 0x40, 0x0D};

const std::vector<ModbusCase>& modbusCases()
{
    // In a register pair the first register is the low half: data 00 01 00 02 reads as 0x00020001,
    // and 0x12345678 is written as 56 78 12 34. The ReadShort reply is decoded (0x1234) but not
    // logged, because its 7 bytes are fewer than the 9 read. Coil value 1 goes out as FF 00, and a
    // write with no reply still returns 0.
    static const std::vector<ModbusCase> cases = {
        {"ReadLongLowRegisterFirst", [] { return uint32_t(Modbus_ReadLong(1, 0x0100)); }, kReadLongRequest,
         Reply::bytes({0x01, 0x04, 0x04, 0x00, 0x01, 0x00, 0x02, 0x2B, 0x85}), 0x00020001, true},
        {"ReadFloat", [] { return bitsOf(Modbus_ReadFloat(1, 0x0100)); }, kReadLongRequest,
         Reply::bytes({0x01, 0x04, 0x04, 0x00, 0x00, 0x3F, 0x80, 0xEB, 0xD4}), 0x3F800000, true},
        {"ReadLongWithoutReplyReadsZero", [] { return uint32_t(Modbus_ReadLong(1, 0x0100)); }, kReadLongRequest,
         Reply::silence(), 0, false},
        {"ReadShortWaitsForNineBytesOfSeven", [] { return uint32_t(Modbus_ReadShort(2, 0x0010)); },
         {0x02, 0x04, 0x00, 0x10, 0x00, 0x01, 0x30, 0x3C}, Reply::bytes({0x02, 0x04, 0x02, 0x12, 0x34, 0xF0, 0x47}),
         0x1234, false},
        {"ReadCoilOn", [] { return uint32_t(Modbus_ReadCoil(1, 5)); }, kReadCoilRequest,
         Reply::bytes({0x01, 0x01, 0x01, 0x01, 0x90, 0x48}), 1, false},
        {"ReadCoilOff", [] { return uint32_t(Modbus_ReadCoil(1, 5)); }, kReadCoilRequest,
         Reply::bytes({0x01, 0x01, 0x01, 0x00, 0x51, 0x88}), 0, false},
        // Without a reply the coil address's low byte is what byte 3 holds.
        {"ReadCoilSilentOddAddress", [] { return uint32_t(Modbus_ReadCoil(1, 5)); }, kReadCoilRequest,
         Reply::silence(), 1, false},
        {"ReadCoilSilentAddressEndingInZero", [] { return uint32_t(Modbus_ReadCoil(1, 0x0100)); },
         {0x01, 0x01, 0x01, 0x00, 0x00, 0x01, 0xFC, 0x36}, Reply::silence(), 0, false},
        {"WriteCoil", [] { return uint32_t(Modbus_WriteCoil(1, 5, 1)); },
         {0x01, 0x05, 0x00, 0x05, 0xFF, 0x00, 0x9C, 0x3B},
         Reply::bytes({0x01, 0x05, 0x00, 0x05, 0xFF, 0x00, 0x9C, 0x3B}), 0, true},
        {"WriteShort", [] { return uint32_t(Modbus_WriteShort(1, 0x20, 0xBEEF)); },
         {0x01, 0x10, 0x00, 0x20, 0x00, 0x01, 0x02, 0xBE, 0xEF, 0x91, 0x1C},
         Reply::bytes({0x01, 0x10, 0x00, 0x20, 0x00, 0x01, 0x00, 0x03}), 0, true},
        {"WriteLongLowHalfFirst", [] { return uint32_t(Modbus_WriteLong(1, 16, 0x12345678)); },
         {0x01, 0x10, 0x00, 0x10, 0x00, 0x02, 0x04, 0x56, 0x78, 0x12, 0x34, 0x6E, 0x45},
         Reply::bytes(kWriteLongReply), 0, true},
        {"WriteFloat", [] { return uint32_t(Modbus_WriteFloat(1, 16, 1.0f)); },
         {0x01, 0x10, 0x00, 0x10, 0x00, 0x02, 0x04, 0x00, 0x00, 0x3F, 0x80, 0xE2, 0xF3},
         Reply::bytes(kWriteLongReply), 0, true},
        {"WriteWithoutReplyStillReturnsZero", [] { return uint32_t(Modbus_WriteLong(1, 16, 0x12345678)); },
         {0x01, 0x10, 0x00, 0x10, 0x00, 0x02, 0x04, 0x56, 0x78, 0x12, 0x34, 0x6E, 0x45}, Reply::silence(), 0, false},
    };
    return cases;
}

class ModbusRequest : public MotionTest, public ::testing::WithParamInterface<ModbusCase> {};

TEST_P(ModbusRequest, SendsTheRequestWithItsCrcAndDecodesTheReply)
{
    const ModbusCase& c = GetParam();
    FakeController& slave = connect();
    slave.script({c.reply});
    LogTail log("SericalComInfo.log");

    EXPECT_EQ(c.call(), c.expectedResult);
    // Every case, the silent ones included, must produce exactly one request.
    ASSERT_TRUE(slave.waitForRequests(1, kAnswerWait));
    EXPECT_EQ(slave.requests(), std::vector<Bytes>{c.request});
    // answerTo gives the bytes the fake actually sent for this request, so the expected
    // ReceiveData line matches the wire.
    const Bytes reply = c.reply.answerTo(c.request);
    // The LogTail taken before the call limits the check to this call's lines: always SendData,
    // and ReceiveData only when replyLogged.
    EXPECT_EQ(log.appended(),
              "SendData: " + hex(c.request) + "\n" + (c.replyLogged ? "ReceiveData: " + hex(reply) + "\n" : ""));
}

INSTANTIATE_TEST_SUITE_P(Exports, ModbusRequest, ::testing::ValuesIn(modbusCases()),
                         [](const ::testing::TestParamInfo<ModbusCase>& info) { return info.param.name; });

using ModbusWithoutPort = MotionTest;

TEST_F(ModbusWithoutPort, NothingIsWrittenOrWaitedFor)
{
    LogTail log("SericalComInfo.log");
    // With no port no read may wait, so the monotonic clock is compared for equality before and
    // after.
    const auto start = cw::monotonicNow();
    EXPECT_EQ(Modbus_WriteShort(1, 0x20, 0xBEEF), 0);
    EXPECT_EQ(Modbus_ReadLong(1, 0x0100), 0);
    EXPECT_TRUE(Modbus_ReadCoil(1, 5));
    SendModbusData(kReadLongRequest.data(), static_cast<int>(kReadLongRequest.size()));
    unsigned char buffer[8];
    // The length goes in as the buffer size and must come back 0 when nothing was read.
    unsigned int length = sizeof buffer;
    EXPECT_EQ(ReadModbusData(buffer, &length), 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(cw::monotonicNow(), start) << "no read waited";
    EXPECT_EQ(log.appended(), "");
}

using RawIo = MotionTest;

TEST_F(RawIo, ReadReportsAFullReplyAsOneAndAShortOneByItsCount)
{
    FakeController& controller = connect();
    const Bytes request{0xAA, 0x01, 0x76, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78};
    // The first answer stops after 6 bytes; the second is a full 10-byte reply holding 0x3F800000.
    controller.script({Reply::cutShort(6), Reply::ok(0, 0x3F800000)});

    LogTail shortLog("SericalComInfo.log");
    SendModbusData(request.data(), static_cast<int>(request.size()));
    unsigned char buffer[10] = {};
    unsigned int length = 8;
    // A short read returns its byte count (6) and sets the length to 0.
    EXPECT_EQ(ReadModbusData(buffer, &length), 6);
    EXPECT_EQ(length, 0u);
    // Only the request is logged when the reply falls short.
    EXPECT_EQ(shortLog.appended(), "SendData: " + hex(request) + "\n");

    LogTail fullLog("SericalComInfo.log");
    SendModbusData(request.data(), static_cast<int>(request.size()));
    length = 10;
    // A full read returns 1, sets the length to the 10 bytes received and logs the reply.
    EXPECT_EQ(ReadModbusData(buffer, &length), 1);
    EXPECT_EQ(length, 10u);
    const Bytes reply(buffer, buffer + 10);
    EXPECT_EQ(reply, Reply::ok(0, 0x3F800000).answerTo(request));
    EXPECT_EQ(fullLog.appended(), "SendData: " + hex(request) + "\nReceiveData: " + hex(reply) + "\n");
}

}  // namespace
}  // namespace motion_test
