#pragma once
// The writes of the process into the lidar's parameters and tables, counted, and the age of
// a window's copy of the device packet in those writes.
//
// A configuration packet is the device packet with the fields of one write replaced, so one
// built over a copy that came before another write puts back what that write changed (a
// range table written from a file, undone by a PD reflectivity table written next). A write
// built over a copy goes out only while no write was counted since the copy's packet was
// received; otherwise it waits for the lidar's next device packet, which reports the lidar
// after that write.
//
// Counted: every send of a packet built over a device packet (the calibration bench's table
// packets, the NV advanced form's writes, the settings and advanced windows' writes, the
// factory reset), the IP change, and the end of a paced table run; a send of which no
// datagram left counts nothing. While a paced table run is on, no copy is current: a device
// packet that comes during the run may not show its table yet.
//
// A packet's age is the count when the driver received it, not when a window sees it: the
// windows get it queued, and a write may go out in between. Writes are counted and ages
// read on the GUI thread; the relay stamps receipts on the driver's thread.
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

// The relay received a device packet into `packet` (its copy for the windows): the writes
// counted by then are its age, until the windows have all had it and it is forgotten.
void stampDevicePacketReceipt(const unsigned char* packet);
void forgetDevicePacketReceipt(const unsigned char* packet);

class DevicePacketAge {
public:
    // A device packet came: it shows every write counted before the driver received it (a
    // packet the relay did not stamp: every write counted so far).
    void reported(const unsigned char* packet = nullptr);
    // A device packet came, no write was counted since it was received, and no paced table
    // run is on.
    bool current() const;
    // No device packet came yet.
    bool none() const { return !writesAtReport_; }
    // Counts a write of the holder that its next writes build over as it was sent (so that
    // they keep it): the holder's copy stays current for them, and only for them.
    void countOwnWriteBuiltOn();
    // When the copy is not current: a box that says the write waits for the lidar's next
    // device packet (the one after the table's end, while a table goes out), and true.
    // Nothing may be sent or saved after it.
    bool refusesWrite(QWidget* parent) const;
    // Why a write waits, and why a query of the tables the lidar holds waits: the lidar has
    // not reported since the last write, or a table is going out.
    static QString awaitedText();
    static QString queryAwaitedText();

private:
    std::optional<uint64_t> writesAtReport_;
};

}  // namespace cw
