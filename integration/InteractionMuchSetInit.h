#pragma once
// Base of every per-model settings window, advanced-parameter window and NV advanced form.
// It keeps the last device packet and the outgoing configuration packet, sends that packet
// to the lidar, checks the addresses typed in a form, writes the packet logs, holds the
// access-code prompt and the picked angle windows, and carries the refresh flags and the
// virtual operations through which the integration object drives the windows. It shows
// nothing itself.
#include "CodeDialog.h"
#include "DevicePacketAge.h"
#include "LidarCommandPacket.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

// Horizontal and vertical angle limits in degrees; the defaults make an empty window that
// any picked point widens.
struct AngleRange {
    float hMin = 9999.0f;
    float hMax = -999.0f;
    float vMin = 9999.0f;
    float vMax = -9999.0f;
};

class InteractionMuchSetInit : public QWidget {
    Q_OBJECT
public:
    static constexpr size_t kPacketSize = 1206;
    using Packet = std::array<unsigned char, kPacketSize>;

    explicit InteractionMuchSetInit(QWidget* parent = nullptr);
    ~InteractionMuchSetInit() override;

    virtual void setLidarType(int lidarType, QString displayName);
    virtual void setOffLineMode(bool offLine);
    virtual void showSelectAngleRange(int);
    virtual void retranslate();

    // The send of one configuration packet. True when the whole packet left; the socket is
    // closed again before this returns.
    bool SendPacketToLidar(const unsigned char* packet, const char* ip, int length, int port);
    // Two lower-case hex digits (MAC addresses).
    static QString ByteToHex(int value);
    // Checks of the four dotted parts of a typed address; a refusal shows its text in a box
    // titled "warning" and returns false. A part that is no decimal number is refused.
    bool CheckLidarIP(const QString& a, const QString& b, const QString& c, const QString& d);
    bool CheckDestIP(const QString& a, const QString& b, const QString& c, const QString& d);
    bool CheckNtpIP(const QString& a, const QString& b, const QString& c, const QString& d);
    // Opens root + typeName + "/" + date + "/" + typeName + "__" + time + "__" + tag + ".ini"
    // for appending ("D:/" roots map to the result root). True when the file is open.
    bool OpenPacketLog(QString root, QString typeName, QString tag);
    // Writes the 1206 bytes to the open packet log and closes it. True when they reached
    // the file (false as well when no log was open).
    bool WritePacketLog(const unsigned char* packet);
    // Reads the process-wide switches of config.ini in the program folder.
    void ReadConfigIni();

    // What a window's write handler asks of the base.
    struct ConfigurationWrite {
        std::function<bool()> addressesOk;                  // the form's address checks
        // The form's field checks, made after the "Before" log; a refusal keeps refreshDone.
        std::function<bool()> fieldsOk;
        std::function<void(unsigned char* packet)> writeFields;  // the changed fields
        int sendCount = 2;
        int pauseMs = 200;                                  // after each send
        // When not empty, the sends in their order (with their byte 50 and pauses) in place
        // of sendCount and pauseMs; read after fieldsOk, which may set it from the packet.
        std::vector<cw::config::PlannedSend> sendPlan;
        QString fixedDestination;                           // empty: from the device packet
        // The window settles the write itself (settleWrite) once the user has closed its
        // outcome box: a device packet decoded while that box is open is not the one after
        // the write.
        bool settledByWindow = false;
    };
    enum class WriteResult { NotRefreshed, AwaitingReport, AddressRefused, FieldRefused, SendFailed, Sent };
    // Runs a configuration write: refresh check, the device packet's age (AwaitingReport,
    // with the box of DevicePacketAge, when a write was counted since it came), address
    // checks, "Before" log, field checks, the command packet, "Modify" log, the write
    // counted, the sends. The window shows its own text for the other results.
    WriteResult writeConfiguration(const ConfigurationWrite& write);
    // After a write whose packet went out, or failed to: the next write needs a new device
    // packet, and a sent one waits for its "New" log. Other results change nothing.
    void settleWrite(WriteResult result);
    // Sends the write to the address the device packet reports, which must name exactly one
    // lidar: fills write.fixedDestination and returns true, else passes the refusal text to
    // refuse (the window shows it in its own box) and returns false.
    bool takeReportedSingleHost(ConfigurationWrite& write, const std::function<void(const QString&)>& refuse) const;

    // The device-packet steps around a window's decoding: storeDevicePacket first (base
    // step, copy, flags), finishDevicePacket after (the "New" log of the first packet more
    // than newDelaySeconds whole seconds after a write, then afterNewLog, then a pending
    // refresh of the form). A window that does not follow device errors skips the base step
    // and leaves the error mark alone.
    void storeDevicePacket(const unsigned char* data, bool followDeviceError = true);
    void finishDevicePacket(const std::function<void()>& refreshForm, int newDelaySeconds = 2,
                            const std::function<void()>& afterNewLog = {});

    bool restrictedMode = false;
    AngleRange selectAngleRange;
    std::array<AngleRange, 8> channelAngleRanges;
    int lidarType = 35;
    QString displayName;
    CodeDialog codeDialog;
    QFile changeRecordFile;
    QFile packetLog;
    bool writePending = false;
    QString logRoot;
    QString logTypeName;
    QDateTime lastWriteTime;
    Packet difopPacket{};
    cw::DevicePacketAge packetAge;  // of difopPacket, stamped by storeDevicePacket
    Packet commandPacket{};
    bool statusRefresh = false;
    bool deviceError = false;
    bool packetReceived = false;
    bool refreshDone = false;
    int refreshRequest = 0;

public slots:
    virtual void onLidarDifoData(const unsigned char* data);
    virtual void getUTCTime(std::string);
    virtual void getLidarParamStatus(std::string);
    virtual void onSendCode(QString code);

signals:
    void sendHardwareInfo(QStringList);
    void sendSetNV500LineSetParam(int);
    void sendSetCalibarationParam(int channelID, float actualDistance, bool RunStartBool,
                                  std::vector<float> paramValue, std::string savePath, bool isFinishOutFile = false);
    void onSendLidarParamToDll(int, std::vector<float>*);
    void sendLidarMessage(int, int);

protected:
    // The translation of a text under this window's class, else under the nearest base
    // class that has one: the shared bases keep their texts once, under their own class,
    // and a window may still word one of them its own way.
    QString classText(const char* source) const;

private:
    // The folder and file name of the write's packet logs: the window's log name, else its
    // display name.
    QString packetLogName() const;
    // One packet log of a write: opened with the tag, written, closed. False when the log
    // could not be written; the user is told once per write, with the folder it went for.
    bool logPacket(const QString& tag, const unsigned char* packet);
    void warnUnlogged();
    bool unloggedWriteTold = false;  // the pending write's logs failed and the user knows

    // Refuses a first or fourth part that is no number (with firstPartRefusal, a source text
    // whose %1 is the first part), else asks the rule for a refusal text (empty: accepted); a
    // refusal is shown in a box titled "warning".
    bool checkAddress(const QString& first, const QString& fourth, const char* firstPartRefusal,
                      const std::function<QString(int, int)>& refusal);
};
