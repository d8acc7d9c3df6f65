#pragma once
// Converts a pcap file into PCD files: a PCD recording for as many frames as the frame
// index counted, fed by the frames that one playback decodes. When the playback yields
// fewer frames, the end of the input finishes the recording, and the report says how
// many files were written.
#include "PcdFrameRecorder.h"

#include <RepeatedFrameFilter.h>
#include <UserText.h>

#include <string>

namespace cw::playback {

class PcapToPcdConversion {
public:
    explicit PcapToPcdConversion(PcdFrameRecorder& recorder) : m_Recorder(recorder) {}

    // Starts the recording; false when the file has no frame, no folder was given or a
    // recording is still running (the conversion then does not start).
    bool begin(const std::string& folder, const std::string& typeName, int frameCount);

    // A decoded frame of the playback. Frames after the last requested one, and the repeat
    // of the last frame that the driver shows at the end of the playback, are ignored.
    void onFrame(const ::FramePtr& frame);

    // The playback has ended and the driver has published its last frame.
    void onInputEnded();

    bool isRunning() const { return m_Running; }

private:
    PcdFrameRecorder& m_Recorder;
    cw::RepeatedFrameFilter m_Repeats;
    bool m_Running = false;
};

// The closing message of a conversion.
cw::UserText conversionSummary(const PcdRecordingReport& report);

}  // namespace cw::playback
