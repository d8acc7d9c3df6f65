// User programs and their download, against a scripted fake controller.
#include "MotionTestSupport.h"
#include "Torvik_QMC_Lib.h"

#include <algorithm>
#include <regex>

namespace motion_test {
namespace {

using namespace std::chrono_literals;

// Address byte 1 of every frame built here; the work-mode checksum adds it in.
constexpr unsigned char kAddress = 0x01;
// Parameter passed to DownloadProgram; it comes back in byte 4 of each work-mode frame.
constexpr unsigned char kParam = 0x07;

// Program line i: a relative move of axis 1 by i; byte 9 is left for the line index.
Bytes programLine(size_t i)
{
    return {0xAA, kAddress, 0x6D, 0x01, 0x00, 0x00, 0x00, 0x00, static_cast<uint8_t>(i), 0x00};
}

// Joins the lines into one buffer of 10 bytes per line, which SetUserProgram takes with a line
// count. The count is cast to unsigned char, so more than 255 lines would wrap. A failed ASSERT_EQ
// here returns only from this helper, not from the calling test.
void loadProgram(size_t lines)
{
    Bytes frames;
    for (size_t i = 0; i < lines; ++i) {
        const Bytes line = programLine(i);
        frames.insert(frames.end(), line.begin(), line.end());
    }
    ASSERT_EQ(SetUserProgram(frames.data(), static_cast<unsigned char>(lines)), 0);
}

// Frames the controller sees during a download, named as the expectations below name them.
Bytes workModeFrame(uint8_t mode)
{
    Bytes frame{0xAA, kAddress, 0x04, mode, kParam, 0x00, 0x00, 0x00, 0x01, 0x00};
    // Checksum is the 8-bit sum of bytes 1 to 8, with header 0xAA left out: mode 3 gives
    // 0x01+0x04+0x03+0x07+0x01 = 0x10, and mode 2 gives 0x0F.
    frame[9] = static_cast<uint8_t>(kAddress + 0x04 + mode + kParam + 0x01);
    return frame;
}

Bytes sentLine(size_t line)  // program line with its index in place of the checksum
{
    Bytes frame = programLine(line);
    frame[9] = static_cast<uint8_t>(line);
    return frame;
}

// Sent to address 0xFF after the last line. The fake does not answer it, so the test can only wait
// for it as a request.
const Bytes kEndFrame{0xAA, 0xFF, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Each case scripts the fake's replies and lists every frame the controller must receive,
// work-mode switches included, together with DownloadProgram's result.
struct DownloadCase {
    const char* name;
    size_t lines;
    std::vector<Reply> replies;  // after the work-mode reply; then every request gets status 0
    std::vector<Bytes> expectedFrames;
    int expectedResult;
};

Reply resend(uint8_t line)
{
    // Status 2 makes the download go back to the given line and send on from there.
    return Reply::withStatus(2, line);
}

std::vector<Bytes> endlessResends()
{
    std::vector<Bytes> frames{workModeFrame(3)};
    for (int i = 0; i < 10; ++i)
        frames.push_back(sentLine(0));
    frames.push_back(workModeFrame(2));
    return frames;
}

const std::vector<DownloadCase>& downloadCases()
{
    static const std::vector<DownloadCase> cases = {
        {"EmptyProgram", 0, {}, {workModeFrame(3), kEndFrame}, 0},
        {"ResendOnStatusTwo", 3, {Reply::ok(), resend(0)},
         {workModeFrame(3), sentLine(0), sentLine(1), sentLine(0), sentLine(1), sentLine(2), kEndFrame}, 0},
        {"RefusedLine", 2, {Reply::withStatus(7)}, {workModeFrame(3), sentLine(0), workModeFrame(2)}, 7},
        {"ShortReply", 2, {Reply::cutShort(5)}, {workModeFrame(3), sentLine(0), workModeFrame(2)}, 1},
        {"SilentController", 2, {Reply::silence()}, {workModeFrame(3), sentLine(0), workModeFrame(2)}, 1},
        {"AskedForTheLineAfterTheLast", 2, {resend(2)}, {workModeFrame(3), sentLine(0), kEndFrame}, 0},
        {"AskedPastTheEnd", 2, {Reply::ok(), resend(5)},
         {workModeFrame(3), sentLine(0), sentLine(1), workModeFrame(2)}, 4},
        {"EndlessResendsAreGivenUp", 1, std::vector<Reply>(10, resend(0)), endlessResends(), 4},
    };
    return cases;
}

class Download : public MotionTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(Download, SendsTheLinesTheControllerAsksFor)
{
    const DownloadCase& c = GetParam();
    FakeController& controller = connect();
    loadProgram(c.lines);
    // This first reply answers the switch to mode 3; the case's own replies start with the first
    // program line.
    std::vector<Reply> script{Reply::ok()};  // the work-mode switch
    script.insert(script.end(), c.replies.begin(), c.replies.end());
    controller.script(script);

    EXPECT_EQ(DownloadProgram(kAddress, kParam, 0), c.expectedResult);
    // DownloadProgram can return before the fake has read the unanswered end frame, so the
    // requests are awaited before they are compared.
    controller.waitForRequests(c.expectedFrames.size(), kAnswerWait);  // the end frame gets no reply
    EXPECT_EQ(controller.requests(), c.expectedFrames);
    // take() empties the recorded sleeps, so the 800 ms settle is searched for only among this
    // download's waits.
    const auto waits = sleeps_.take();
    EXPECT_NE(std::find(waits.begin(), waits.end(), 800ms), waits.end()) << "settle after the mode switch";
}

// Each case name becomes the test name, so it must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Scripts, Download, ::testing::ValuesIn(downloadCases()),
                         [](const ::testing::TestParamInfo<DownloadCase>& info) { return info.param.name; });

using Program = MotionTest;

TEST_F(Program, SuccessfulDownloadClosesTheDebugLogAndTheNextReplacesIt)
{
    FakeController& controller = connect();
    loadProgram(1);
    for (size_t download = 1; download <= 2; ++download) {
        // Each download makes three requests: the mode switch, the line and the end frame. The
        // second reply puts 01 02 03 04 into bytes 5 to 8.
        controller.script({Reply::ok(), Reply::ok(0, 0x01020304)});
        ASSERT_EQ(DownloadProgram(kAddress, kParam, 0), 0);
        // Request counts add up across the loop, hence 3 and then 6.
        ASSERT_TRUE(controller.waitForRequests(3 * download, kAnswerWait));
    }
    // regex_match must match the whole file, so one header with one [1] entry shows that the
    // second successful download replaced the first. The received checksum 0x78 is
    // 0x01+0x6D+0x01+0x02+0x03+0x04.
    const std::regex expected(
        "\\.{27}\\d+\xC4\xEA\\d+\xD4\xC2\\d+\xC8\xD5\\d+\xCA\xB1\\d+\xB7\xD6\\d+\xC3\xEB\\.{25}\n"
        "\\[1\\] Begin Download user program\\.{21}\n"
        "   SendData: aa 01 6d 01 00 00 00 00 00 00 \n"
        "ReceiveData: aa 01 6d 00 00 01 02 03 04 78 \n");
    const std::string text = readFile(LogTail::pathOf("Qmc_Debug.log"));
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(Program, DebugLogStaysOpenAfterAFailureAndTheNextDownloadAppends)
{
    FakeController& controller = connect();
    loadProgram(1);
    controller.script({Reply::ok(), Reply::withStatus(7)});
    ASSERT_EQ(DownloadProgram(kAddress, kParam, 0), 7);
    // LogTail is taken after the failed download, so only what the next download adds is compared:
    // an entry with no new header line.
    LogTail log("Qmc_Debug.log");
    controller.script({Reply::ok(), Reply::ok()});
    ASSERT_EQ(DownloadProgram(kAddress, kParam, 0), 0);
    EXPECT_EQ(log.appended(),
              "[1] Begin Download user program.....................\n"
              "   SendData: aa 01 6d 01 00 00 00 00 00 00 \n"
              "ReceiveData: aa 01 6d 00 00 00 00 00 00 6e \n");
}

TEST_F(Program, WithoutPortTheDownloadFailsAfterTheFirstLineOrAtTheEnd)
{
    // No connect() here, so no port is open.
    loadProgram(1);
    EXPECT_EQ(DownloadProgram(kAddress, kParam, 0), 1) << "the first line's reply falls short";
    // An empty program leaves only the end frame to write, and writing it fails with 4.
    SetUserProgram(nullptr, 0);
    sleeps_.take();
    EXPECT_EQ(DownloadProgram(kAddress, kParam, 0), 4) << "the end frame cannot be written";
    // The second download must sleep exactly twice for 800 ms and for nothing else.
    EXPECT_EQ(sleeps_.take(), (std::vector<std::chrono::milliseconds>{800ms, 800ms}));
}

TEST_F(Program, RecordingLeftOnAppendsTheModeSwitchAsTheLastLine)
{
    FakeController& controller = connect();
    CloseExecuteCommand();
    BeginRecordProgram();
    ASSERT_EQ(SetMotorSpeed(kAddress, 1, 0x41200000), 0);
    ASSERT_TRUE(controller.requests().empty());

    EXPECT_EQ(DownloadProgram(kAddress, kParam, 0), 0);
    controller.waitForRequests(4, kAnswerWait);
    Bytes modeSwitchAsLine = workModeFrame(3);
    modeSwitchAsLine[9] = 1;
    EXPECT_EQ(controller.requests(),
              (std::vector<Bytes>{workModeFrame(3), {0xAA, 0x01, 0x6B, 0x01, 0x00, 0x41, 0x20, 0x00, 0x00, 0x00},
                                  modeSwitchAsLine, kEndFrame}));
    // The same call that was only recorded before must now reach the fake as a fifth request.
    EXPECT_EQ(SetMotorSpeed(kAddress, 1, 0x41200000), 0);
    EXPECT_TRUE(controller.waitForRequests(5, kAnswerWait)) << "the download left the execute switch on";
}

TEST_F(Program, RecordedPasswordChangeIsMaskedInBothLogs)
{
    FakeController& controller = connect();
    CloseExecuteCommand();
    BeginRecordProgram();
    ASSERT_EQ(ChangeUserPasswd(kAddress, 0x123456, 0xABCDEF), 0);
    EndRecordProgram();
    LogTail traffic("SericalComInfo.log");
    // The reply also carries both passwords, in bytes 4 to 9, so replies must be masked as well as
    // requests.
    controller.script({Reply::ok(), Reply::bytes({0xAA, 0x01, 0x47, 0x00, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF})});
    ASSERT_EQ(DownloadProgram(kAddress, kParam, 0), 0);
    ASSERT_TRUE(controller.waitForRequests(3, kAnswerWait));

    // The frame on the wire keeps both passwords in bytes 3 to 8; only the logs hide them.
    EXPECT_EQ(controller.requests()[1], (Bytes{0xAA, 0x01, 0x47, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF, 0x00}));
    // The download log may start afresh, so it is read whole.
    for (const std::string& log : {traffic.appended(), readFile(LogTail::pathOf("Qmc_Debug.log"))}) {
        EXPECT_EQ(log.find("12 34 56"), std::string::npos) << log;
        EXPECT_EQ(log.find("ab cd ef"), std::string::npos) << log;
        // The final 00 is the line index in byte 9, which is not masked.
        EXPECT_NE(log.find("aa 01 47 ** ** ** ** ** ** 00 \n"), std::string::npos) << log;
    }
}

TEST_F(Program, ProgramOfMoreThan200FramesIsRefusedAndTheOldOneKept)
{
    FakeController& controller = connect();
    loadProgram(1);
    const Bytes tooLong(201 * 10, 0xAA);
    // 201 frames are refused with 5, and the one-line program loaded before is the one downloaded.
    EXPECT_EQ(SetUserProgram(tooLong.data(), 201), 5);

    controller.script({Reply::ok(), Reply::ok()});
    ASSERT_EQ(DownloadProgram(kAddress, kParam, 0), 0);
    controller.waitForRequests(3, kAnswerWait);
    EXPECT_EQ(controller.requests(), (std::vector<Bytes>{workModeFrame(3), sentLine(0), kEndFrame}));
}

}  // namespace
}  // namespace motion_test
