#pragma once
// The writes of the process into the lidar's parameters and tables, counted, and the age of
// a window's copy of the device packet in those writes.
//
// A configuration packet is the device packet with the fields of one write replaced, so one
// built over a copy that came before another write puts back what that write changed (a
// range table written from a file, undone by a PD reflectivity table written next). A write
// built over a copy goes out only while no write was counted since the copy came; otherwise
// it waits for the lidar's next device packet, which reports the lidar after that write.
//
// Counted: every send of a packet built over a device packet (the calibration bench's table
// packets, the NV advanced form's writes, the settings and advanced windows' writes, the
// factory reset), the IP change, and the end of a paced table run; a send of which no
// datagram left counts nothing. While a paced table run is on, no copy is current: a device
// packet that comes during the run may not show its table yet. GUI thread only.
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

namespace cw {

uint64_t writesSoFar();
void countWrite();
// A paced table run into the lidar: on from its start until its end, which counts as a
// write when any of its datagrams left.
void startWriteRun();
void endWriteRun(bool anySent);

class DevicePacketAge {
public:
    // A device packet came: it shows every write counted so far.
    void reported();
    // A device packet came, no write was counted since, and no paced table run is on.
    bool current() const;
    // No device packet came yet.
    bool none() const { return !writesAtReport_; }
    // Counts a write of the holder that its next writes build over as it was sent (so that
    // they keep it): the holder's copy stays current for them, and only for them.
    void countOwnWriteBuiltOn();
    // When the copy is not current: a box that says the write waits for the lidar's next
    // device packet, and true. Nothing may be sent or saved after it.
    bool refusesWrite(QWidget* parent) const;
    static QString awaitedText();

private:
    std::optional<uint64_t> writesAtReport_;
};

}  // namespace cw
