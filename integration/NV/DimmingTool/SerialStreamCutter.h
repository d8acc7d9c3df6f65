#pragma once
// Cuts the dimming board's serial byte stream into its messages, whatever the pieces the
// port delivers them in. One buffer, read from its front:
//   A5 5A ... (95 bytes, FA FB at 93)  control or status reply
//   FF EE ... (85 bytes, FA FB at 83)  calibration reply
//   AA 11 BB body CC 22 DD             waveform frame (ends at the first end marker)
// A message split across reads waits for its rest; every complete message of a read is
// cut; bytes that begin no message are dropped, and each run of them is reported once.
// Pure: no port, no signal; the serial link hands the results on.
#include <QByteArray>
#include <QString>

#include <vector>

namespace cw::dimming {

class SerialStreamCutter {
public:
    struct Output {
        enum class Kind {
            ControlReply,      // bytes: the 95-byte reply
            CalibrationReply,  // bytes: the 85-byte reply
            Waveform,          // bytes: the whole frame, start and end marker included
            Status,            // text: "查询成功！", "标识错误" or "数据错误"
        };
        Kind kind;
        QByteArray bytes;
        QString text;

        // The waveform payload handed to the tools: the body and the end marker.
        QByteArray payload() const { return bytes.mid(3); }
    };

    // A frame that has not ended within this many bytes is dropped.
    static constexpr int kBufferLimit = 100000;

    std::vector<Output> feed(const QByteArray& chunk);
    void clear();
    int buffered() const { return m_buffer.size(); }

private:
    enum class Step { Cut, Wait };
    Step cutAtFront(std::vector<Output>& out);
    Step cutReply(std::vector<Output>& out, int size, Output::Kind kind);
    void dropUnknown(std::vector<Output>& out);
    void reportUnknown(std::vector<Output>& out);

    QByteArray m_buffer;
    int m_offset = 0;          // start of the unread bytes in m_buffer
    int m_endSearchFrom = 0;   // where the open frame's end marker is searched next, from its start
    bool m_inUnknown = false;  // a run of unknown bytes has been reported
};

}  // namespace cw::dimming
