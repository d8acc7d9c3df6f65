#include "GetLidarData.h"

#include "DevicePacketAge.h"
#include "FrameDisplayText.h"

#include <QMetaObject>
#include <QMetaType>

#include <array>
#include <cstring>

GetLidarData::GetLidarData(QObject* parent) : QObject(parent)
{
    // What the signals carry across threads, under the names the signals are written with.
    qRegisterMetaType<pcl::PointCloud<PointInfo>::Ptr>("pcl::PointCloud<PointInfo>::Ptr");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<const unsigned char*>("const unsigned char*");
}

void GetLidarData::onLidarFrameCloud(pcl::PointCloud<PointInfo>::Ptr all, pcl::PointCloud<PointInfo>::Ptr selection,
                                     int displayFlag, int returnMode, int subType, int lineSetParam)
{
    emit SendLidarDataPrt(all, selection, displayFlag,
                          frameDisplayText(m_LidarTypeName, returnMode, subType, lineSetParam));
}

void GetLidarData::onLidarFrameCloud3(pcl::PointCloud<PointInfo>::Ptr cloud1, pcl::PointCloud<PointInfo>::Ptr cloud2,
                                      pcl::PointCloud<PointInfo>::Ptr cloud3, int displayFlag, int, int)
{
    emit SendLidarDataPrt(cloud1, cloud2, cloud3, displayFlag, QString());
}

void GetLidarData::onLidarDevData(unsigned char* packet, int flag)
{
    if ((flag != 0 && flag != 1) || !packet)
        return;
    // The driver reuses its buffer for the next packet at once: every emission gets a copy
    // of its own, stamped with the writes counted at its receipt. The queued receivers all
    // live in this object's (the GUI) thread, so a release posted to that thread after the
    // emission runs after all of them.
    auto copy = std::make_shared<std::array<unsigned char, kDevicePacketSize>>();
    std::memcpy(copy->data(), packet, kDevicePacketSize);
    cw::stampDevicePacketReceipt(copy->data());
    emit SendLidarDevData(copy->data());
    QMetaObject::invokeMethod(
        this, [copy]() { cw::forgetDevicePacketReceipt(copy->data()); }, Qt::QueuedConnection);
}

void GetLidarData::onLidarMessage(std::string text, int code)
{
    if (code == LIDAR_MSG_UTC_TIME)
        emit SentUTCTime(text);
    else if (code == LIDAR_MSG_PARAM_STATUS)
        emit SentLidarParamStatus(text);
    else
        emit SendLidarMessge(text, code);
}
