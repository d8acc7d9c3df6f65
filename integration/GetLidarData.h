#pragma once
// Relay between the current driver and the Qt side: owns the callables whose addresses the
// driver keeps and re-emits what they carry as signals. The driver calls them on its own
// threads; receivers in the GUI thread get them queued. One relay lives for the whole
// process, since drivers keep pointers into it.
//
// This header needs the cloud type itself (the signals carry it), so it pulls PCL common;
// include it only where the relay's signals are connected.
#include <LidarTypes.h>

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

using MuchLidarData = _MuchLidarData;

class GetLidarData : public QObject {
    Q_OBJECT
public:
    static constexpr size_t kDevicePacketSize = 1206;

    explicit GetLidarData(QObject* parent = nullptr);

    QString m_LidarTypeName;  // type string of the current model choice

    // Bound by LidarIntegration::startRun just before they are registered with the driver.
    LidarFrameCloudCallback m_CloudCallback;
    LidarFrameCloud3Callback m_Cloud3Callback;
    LidarDevDataCallback m_DevDataCallback;
    LidarMessageCallback m_MessageCallback;

    void onLidarFrameCloud(pcl::PointCloud<PointInfo>::Ptr all, pcl::PointCloud<PointInfo>::Ptr selection,
                           int displayFlag, int returnMode, int subType, int lineSetParam);
    void onLidarFrameCloud3(pcl::PointCloud<PointInfo>::Ptr cloud1, pcl::PointCloud<PointInfo>::Ptr cloud2,
                            pcl::PointCloud<PointInfo>::Ptr cloud3, int displayFlag, int, int);
    void onLidarDevData(unsigned char* packet, int flag);
    void onLidarMessage(std::string text, int code);

signals:
    void SendLidarData(std::vector<MuchLidarData>, int type);
    void SendLidarDataPrt(std::shared_ptr<std::vector<MuchLidarData> >, int type);
    void SendLidarDataPrt(pcl::PointCloud<PointInfo>::Ptr, int Type1, int Type2, int Type3);
    void SendLidarDataPrt(pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int Type1, QString);
    void SendLidarDataPrt(pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr,
                          pcl::PointCloud<PointInfo>::Ptr, int Type1, QString);
    void SendLidarDevData(const unsigned char*);
    void SendLidarMessge(std::string strValue, int gValue);
    void SentUTCTime(std::string);
    void SentLidarParamStatus(std::string);
};
