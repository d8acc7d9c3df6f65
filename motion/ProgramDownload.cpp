#include "ProgramDownload.h"

#include "MotionLibrary.h"
#include "Sleep.h"
#include "Status.h"

#include <algorithm>

namespace motion {
namespace {

class Download {
public:
    Download(MotionLibrary& library, uint8_t address, uint8_t param)
        : library_(library)
        , address_(address)
        , param_(param)
    {
    }

    int run()
    {
        std::lock_guard<std::recursive_mutex> guard(library_.link.lock());
        library_.link.setExecute(true);
        library_.link.transact(workModeRequest(address_, kDownloadMode, param_));
        cw::sleepFor(kDownloadSettle);

        // Read after the mode switch: with recording on, that frame became the last line.
        const UserProgram& program = library_.link.program();
        const size_t lineCount = program.size();
        library_.downloadLog.openIfClosed();
        library_.downloadLog.write("[" + std::to_string(lineCount) + "] Begin Download user program"
                                   + std::string(21, '.') + "\n");

        const size_t maxSends = kMaxSendsPerLine * std::max<size_t>(lineCount, 1);
        size_t sends = 0;
        size_t next = 0;
        while (next < lineCount) {
            if (++sends > maxSends)
                return restoreWorkMode(status::kDownloadUnfinished);
            CommandFrame reply{};
            if (!exchange(program.line(next), next, reply))
                return restoreWorkMode(status::kShortReply);
            const uint8_t lineStatus = reply[frame::kStatus];
            if (lineStatus == frame::kStatusOk)
                ++next;
            else if (lineStatus == frame::kStatusResendLine)
                next = reply[frame::kResultByte];
            else
                return restoreWorkMode(lineStatus);
        }
        if (next > lineCount)  // the controller asked for a line past the end
            return restoreWorkMode(status::kDownloadUnfinished);

        const CommandFrame end = endOfProgramFrame();
        if (library_.ports.hasOpenPort() && library_.ports.writeComData(end.data(), end.size())) {
            library_.downloadLog.close();  // the next download starts a fresh log
            return status::kOk;
        }
        cw::sleepFor(kDownloadSettle);
        return restoreWorkMode(status::kNoPort);  // the end frame could not be written
    }

private:
    static constexpr uint8_t kDownloadMode = 3;
    static constexpr uint8_t kNormalMode = 2;

    // Sends program line `index` (its index in place of the checksum) and reads the
    // reply; false when the reply fell short.
    bool exchange(const CommandFrame& line, size_t index, CommandFrame& reply)
    {
        CommandFrame sent = line;
        sent[frame::kChecksum] = static_cast<uint8_t>(index);
        // Only the password fields are masked; the line index stays readable.
        const Redaction masked = requestRedaction(sent);
        if (library_.ports.hasOpenPort())
            library_.ports.writeComData(sent.data(), sent.size(), masked);
        library_.downloadLog.write("   SendData: " + hexBytes(sent.data(), sent.size(), masked) + "\n");

        const bool complete = library_.ports.read(reply.data(), reply.size()) == reply.size();
        if (complete)
            library_.ports.logReceived(reply.data(), reply.size(), replyRedaction(sent));
        library_.downloadLog.write("ReceiveData: " + hexBytes(reply.data(), reply.size(), replyRedaction(sent))
                                   + "\n");
        return complete;
    }

    int restoreWorkMode(int result)
    {
        library_.link.transact(workModeRequest(address_, kNormalMode, param_));
        return result;
    }

    MotionLibrary& library_;
    const uint8_t address_;
    const uint8_t param_;
};

}  // namespace

int downloadProgram(MotionLibrary& library, uint8_t address, uint8_t param)
{
    return Download(library, address, param).run();
}

}  // namespace motion
