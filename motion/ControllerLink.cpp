#include "ControllerLink.h"

#include "ByteOrder.h"
#include "SerialPorts.h"
#include "Sleep.h"
#include "Status.h"

namespace motion {

ControllerLink::ControllerLink(SerialPorts& ports)
    : ports_(ports)
{
}

void ControllerLink::beginRecording()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    program_.clear();
    recording_ = true;
}

int ControllerLink::setProgram(const uint8_t* frames, size_t count)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return program_.assign(frames, count) ? status::kOk : status::kProgramTooLong;
}

bool ControllerLink::readReply(const CommandFrame& request, CommandFrame& reply)
{
    // A line that keeps sending frames of other commands gives no answer to this one: a
    // transaction with no answer lasts one read time-out, whatever comes meanwhile.
    const auto deadline = cw::monotonicNow() + SerialLine::totalTimeout(reply.size());
    for (;;) {
        reply.fill(0);
        if (ports_.read(reply.data(), reply.size(), deadline) < reply.size())
            return false;
        ports_.logReceived(reply.data(), reply.size(), replyRedaction(request));
        if (answersRequest(request, reply))
            return true;
    }
}

int ControllerLink::transact(const CommandFrame& request, const ResultSink& onResult)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    CommandFrame transmit = request;
    transmit[frame::kChecksum] = frameChecksum(transmit);

    // A full program keeps its 200 frames; the frame that does not fit is not recorded.
    const bool recorded = !recording_ || program_.append(transmit);
    if (!execute_) {
        cw::sleepFor(kCommandPause);
        return recorded ? status::kOk : status::kProgramTooLong;
    }

    if (!ports_.hasOpenPort())
        return status::kNoPort;
    if (!ports_.writeComData(transmit.data(), transmit.size(), requestRedaction(transmit)))
        return status::kNoPort;

    CommandFrame reply{};
    if (!readReply(transmit, reply))
        return reply[frame::kStatus];  // 0 when fewer than four bytes came
    if (reply[frame::kStatus] != frame::kStatusOk)
        return reply[frame::kStatus];

    if (onResult)
        onResult(reply[frame::kResultByte], cw::be32(&reply[frame::kValue]));
    cw::sleepFor(kCommandPause);
    return status::kOk;
}

}  // namespace motion
