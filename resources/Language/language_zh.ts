<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>NetWorkAdapterView</name>
    <message>
        <source>Adapter Selection</source>
        <translation>网卡选择</translation>
    </message>
    <message>
        <source>Ensure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please Select the captured network adapter</source>
        <translation>请选择要抓包的网卡</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>以太网适配器</source>
        <translation>以太网适配器</translation>
    </message>
    <message>
        <source>令牌环适配器</source>
        <translation>令牌环适配器</translation>
    </message>
    <message>
        <source>光纤分布数据接口适配器</source>
        <translation>光纤分布数据接口适配器</translation>
    </message>
    <message>
        <source>PPP适配器</source>
        <translation>PPP适配器</translation>
    </message>
    <message>
        <source>Loopback适配器</source>
        <translation>环回适配器</translation>
    </message>
    <message>
        <source>Slip适配器</source>
        <translation>Slip适配器</translation>
    </message>
    <message>
        <source>其他类型适配器</source>
        <translation>其他类型适配器</translation>
    </message>
</context>
<context>
    <name>OffLineClass</name>
    <message>
        <source>OffLineClass</source>
        <translation>离线回放</translation>
    </message>
    <message>
        <source>OpenPacket</source>
        <translation>打开数据包</translation>
    </message>
    <message>
        <source>0.5x</source>
        <translation>0.5x</translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation>0.75x</translation>
    </message>
    <message>
        <source>1.0x</source>
        <translation>1.0x</translation>
    </message>
    <message>
        <source>2.0x</source>
        <translation>2.0x</translation>
    </message>
    <message>
        <source>2.5x</source>
        <translation>2.5x</translation>
    </message>
    <message>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <source>isLooping </source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>PcapToPcd</source>
        <translation>Pcap转PCD</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>打开PCD文件...</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>Wireshark抓包文件</translation>
    </message>
    <message>
        <source>Opening file...</source>
        <translation>正在打开文件...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Datagrams cut short by the capture&apos;s snapshot length (%1 bytes) are skipped: %2.</source>
        <translation>被抓包快照长度（%1 字节）截断的数据报已跳过：%2。</translation>
    </message>
    <message>
        <source>The Pcap file is Empty</source>
        <translation>Pcap文件为空</translation>
    </message>
    <message>
        <source>Opening PCD file...</source>
        <translation>正在打开PCD文件...</translation>
    </message>
    <message>
        <source>Opening PCD file... Please wait a moment...</source>
        <translation>正在打开PCD文件...请稍候...</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Open the PCD file successfully</source>
        <translation>PCD文件打开成功</translation>
    </message>
    <message>
        <source>	Cancelling now! Wait a moment, please	</source>
        <translation>	正在取消！请稍候	</translation>
    </message>
</context>
<context>
    <name>PointAnalysisDlg</name>
    <message>
        <source>Holde Shift Key For Ditance measurement</source>
        <translation>保持移动键距离测量</translation>
    </message>
    <message>
        <source>Point A statistics</source>
        <translation>A点统计</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>H-Angle:</source>
        <translation>水平角度：</translation>
    </message>
    <message>
        <source>V-Angle:</source>
        <translation>垂直角度：</translation>
    </message>
    <message>
        <source>Point B statistics</source>
        <translation>B点统计</translation>
    </message>
    <message>
        <source>Distance between point:</source>
        <translation>点间距离:</translation>
    </message>
    <message>
        <source>Angle between point:</source>
        <translation>点间夹角:</translation>
    </message>
    <message>
        <source>PointAnalysisDlg</source>
        <translation>点分析</translation>
    </message>
</context>
<context>
    <name>QLaserSelectionMuch</name>
    <message>
        <source>QLaserSelectionMuch</source>
        <translation>线号筛选</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>错位筛选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>SaveData</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>SelectionDataFrameNumber:</source>
        <translation>选择数据帧数：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>SelectionAngleRange</source>
        <translation>选择角度范围</translation>
    </message>
    <message>
        <source>H_MinAngle:</source>
        <translation>水平最小角度：</translation>
    </message>
    <message>
        <source>-60</source>
        <translation>-60</translation>
    </message>
    <message>
        <source>H_MaxAngle:</source>
        <translation>水平最大角度：</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>V_MinAngle:</source>
        <translation>垂直最小角度：</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>V_MaxAngle:</source>
        <translation>垂直最大角度：</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Save only the distance</source>
        <translation>仅保存距离</translation>
    </message>
    <message>
        <source>SelectionLidarLine</source>
        <translation>选择雷达线号</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>错位筛选</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectLidar</name>
    <message>
        <source>config.ini lists no lidar types. Name them in its group [Config] under LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, LidarType_Z301 or LidarType_S (for example LidarType_RK=GetLidarDataType_RK16) and start the program again:
%1</source>
        <translation>config.ini 中没有列出雷达类型。请在其 [Config] 组的 LidarType_RK、LidarType_oldRK、LidarType_VQ、LidarType_NV、LidarType_TQ、LidarType_Z301 或 LidarType_S 中写入类型（例如 LidarType_RK=GetLidarDataType_RK16），然后重新启动程序：
%1</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>传感器配置</translation>
    </message>
    <message>
        <source>Sensor Calibration</source>
        <translation>传感器标定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select sensor.</source>
        <translation>请选择传感器。</translation>
    </message>
</context>
<context>
    <name>SelectPointRange</name>
    <message>
        <source>SelectPointRange</source>
        <translation>框选范围</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>选取 X 的范围（单位m)：</source>
        <translation>选取 X 的范围（单位m)：</translation>
    </message>
    <message>
        <source>选取 Y 的范围（单位m)：</source>
        <translation>选取 Y 的范围（单位m)：</translation>
    </message>
    <message>
        <source>选取 Z 的范围（单位m)：</source>
        <translation>选取 Z 的范围（单位m)：</translation>
    </message>
</context>
<context>
    <name>SetMeasurementGrid</name>
    <message>
        <source>SetMeasurementGrid</source>
        <translation>测量网格设置</translation>
    </message>
    <message>
        <source>SetGridRange</source>
        <translation>设置网格范围</translation>
    </message>
    <message>
        <source>Central(XYZ):</source>
        <translation>中心(XYZ)：</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>GridNumber:</source>
        <translation>网格数量：</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>ShowGridD:</source>
        <translation>显示网格：</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>SetRange:</source>
        <translation>设置范围：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>manwindow</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Points_m_XYZ</source>
        <translation>点_m_XYZ</translation>
    </message>
    <message>
        <source>H_angle</source>
        <translation>水平角度</translation>
    </message>
    <message>
        <source>V_angle</source>
        <translation>垂直角度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Distance2</source>
        <translation>距离2</translation>
    </message>
    <message>
        <source>Intensity2</source>
        <translation>强度2</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Ymax(cm)</source>
        <translation>Y最大(cm)</translation>
    </message>
    <message>
        <source>Ymin(cm)</source>
        <translation>Y最小(cm)</translation>
    </message>
    <message>
        <source>Ydiff(cm)</source>
        <translation>Y差值(cm)</translation>
    </message>
    <message>
        <source>Yave(cm)</source>
        <translation>Y平均(cm)</translation>
    </message>
    <message>
        <source>YaveMzx-YaveMin(cm)</source>
        <translation>Y最大平均-Y最小平均(cm)</translation>
    </message>
    <message>
        <source>Dmax(cm)</source>
        <translation>最大距离(cm)</translation>
    </message>
    <message>
        <source>Dmin(cm)</source>
        <translation>最小距离(cm)</translation>
    </message>
    <message>
        <source>Ddiff(cm)</source>
        <translation>距离差值(cm)</translation>
    </message>
    <message>
        <source>Dave(cm)</source>
        <translation>平均距离(cm)</translation>
    </message>
    <message>
        <source>Xmax(cm)</source>
        <translation>X最大(cm)</translation>
    </message>
    <message>
        <source>Xmin(cm)</source>
        <translation>X最小(cm)</translation>
    </message>
    <message>
        <source>Xdiff(cm)</source>
        <translation>X差值(cm)</translation>
    </message>
    <message>
        <source>Xave(cm)</source>
        <translation>X平均(cm)</translation>
    </message>
    <message>
        <source>Zmax(cm)</source>
        <translation>Z最大(cm)</translation>
    </message>
    <message>
        <source>Zmin(cm)</source>
        <translation>Z最小(cm)</translation>
    </message>
    <message>
        <source>Zdiff(cm)</source>
        <translation>Z差值(cm)</translation>
    </message>
    <message>
        <source>Zave(cm)</source>
        <translation>Z平均(cm)</translation>
    </message>
    <message>
        <source>Connect failed: the Dest IP %1 is not an address of this computer.</source>
        <translation>连接失败：目的IP %1 不是本机的地址。</translation>
    </message>
    <message>
        <source>Connect failed: the data port %1 is in use by another program.</source>
        <translation>连接失败：数据端口 %1 已被其他程序占用。</translation>
    </message>
    <message>
        <source>Connect failed: the device port %1 is in use by another program.</source>
        <translation>连接失败：设备端口 %1 已被其他程序占用。</translation>
    </message>
    <message>
        <source>Connect failed: the data and device ports could not be opened.</source>
        <translation>连接失败：无法打开数据端口和设备端口。</translation>
    </message>
    <message>
        <source>Overvoltage (beyond 36V)</source>
        <translation>过压（超过36V）</translation>
    </message>
    <message>
        <source>Undervoltage (below 12V)	</source>
        <translation>欠压（低于12V）	</translation>
    </message>
    <message>
        <source>High power consumption (more than 25W)</source>
        <translation>功耗过高（超过25W）</translation>
    </message>
    <message>
        <source>High FPGA temperature (more than 135℃)</source>
        <translation>FPGA温度过高（超过135℃）</translation>
    </message>
    <message>
        <source>High temperature of emission plate (greater than 105℃)	</source>
        <translation>发射板温度过高（超过105℃）	</translation>
    </message>
    <message>
        <source>High temperature of receiver plate (greater than 105℃)	</source>
        <translation>接收板温度过高（超过105℃）	</translation>
    </message>
    <message>
        <source>Large motor speed error (greater than 10 RPM)	</source>
        <translation>电机转速误差过大（超过10 RPM）	</translation>
    </message>
    <message>
        <source>APD high voltage (greater than standard 10V)	</source>
        <translation>APD高压过高（超出标准10V）	</translation>
    </message>
    <message>
        <source>The left APD plate temperature is abnormal	</source>
        <translation>左APD板温度异常	</translation>
    </message>
    <message>
        <source>The right APD plate temperature is abnormal	</source>
        <translation>右APD板温度异常	</translation>
    </message>
    <message>
        <source>The temperature of the left LD plate is abnormal	</source>
        <translation>左LD板温度异常	</translation>
    </message>
    <message>
        <source>The temperature of the right LD plate is abnormal	</source>
        <translation>右LD板温度异常	</translation>
    </message>
    <message>
        <source>The temperature of the main control board FPGA is too high	</source>
        <translation>主控板FPGA温度过高	</translation>
    </message>
    <message>
        <source>Input voltage is too low	</source>
        <translation>输入电压过低	</translation>
    </message>
    <message>
        <source>Input voltage is too High	</source>
        <translation>输入电压过高	</translation>
    </message>
    <message>
        <source>APD high voltage anomaly	</source>
        <translation>APD高压异常	</translation>
    </message>
    <message>
        <source>Abnormal left transmit voltage	</source>
        <translation>左发射电压异常	</translation>
    </message>
    <message>
        <source>The right transmit voltage is abnormal	</source>
        <translation>右发射电压异常	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 2.5v is abnormal	</source>
        <translation>FPGA 2.5v供电电压异常	</translation>
    </message>
    <message>
        <source>The 1.8v voltage supplied by the FPGA is abnormal	</source>
        <translation>FPGA 1.8v供电电压异常	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 1.2v is abnormal	</source>
        <translation>FPGA 1.2v供电电压异常	</translation>
    </message>
    <message>
        <source>Abnormal motor speed	</source>
        <translation>电机转速异常	</translation>
    </message>
    <message>
        <source>Too high bottom noise	</source>
        <translation>底噪过高	</translation>
    </message>
    <message>
        <source>Set UDP port number invalid	</source>
        <translation>设置的UDP端口号无效	</translation>
    </message>
    <message>
        <source>Set UDP network address invalid	</source>
        <translation>设置的UDP网络地址无效	</translation>
    </message>
    <message>
        <source>Failed to bind the data port</source>
        <translation>绑定数据端口失败</translation>
    </message>
    <message>
        <source>Failed to bind the device port</source>
        <translation>绑定设备端口失败</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>套接字错误</translation>
    </message>
    <message>
        <source>1s no received packet timeout</source>
        <translation>1秒未收到数据包，超时</translation>
    </message>
    <message>
        <source>The packet failed to read data</source>
        <translation>数据包读取数据失败</translation>
    </message>
    <message>
        <source>Device packet failed to read data</source>
        <translation>设备包读取数据失败</translation>
    </message>
    <message>
        <source>Error in frame synchronization</source>
        <translation>帧同步错误</translation>
    </message>
    <message>
        <source>All points have a distance of 0</source>
        <translation>所有点的距离均为0</translation>
    </message>
    <message>
        <source>The equipment package is not updated in time</source>
        <translation>设备包未及时更新</translation>
    </message>
    <message>
        <source>This function setting is not supported by this type of radar</source>
        <translation>该型号雷达不支持此功能设置</translation>
    </message>
    <message>
        <source>Set radar IP error</source>
        <translation>设置雷达IP错误</translation>
    </message>
    <message>
        <source>Error setting destination IP</source>
        <translation>设置目的IP错误</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;Lidar maker&apos;s website&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;雷达制造商网站&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Dest IP or Multi IP is empty</source>
        <translation>目的IP或组播IP为空</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address</source>
        <translation>请输入完整的雷达IP地址</translation>
    </message>
    <message>
        <source>Failed to open this LidarType model! Please determine if this type of lidar is available</source>
        <translation>打开该雷达型号失败！请确认此类型雷达是否可用</translation>
    </message>
    <message>
        <source>Current play Pcap pcaket: </source>
        <translation>当前播放的Pcap包： </translation>
    </message>
    <message>
        <source>Setup succeeded</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>selectP:</source>
        <translation>选中点数：</translation>
    </message>
    <message>
        <source> Y_max(cm):  </source>
        <translation> Y最大(cm)：  </translation>
    </message>
    <message>
        <source>		Y_min(cm):  </source>
        <translation>		Y最小(cm)：  </translation>
    </message>
    <message>
        <source>		Y_diff(cm):  </source>
        <translation>		Y差值(cm)：  </translation>
    </message>
    <message>
        <source>		Y_average(cm):  </source>
        <translation>		Y平均(cm)：  </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Finished recording</source>
        <translation>录制完成</translation>
    </message>
    <message>
        <source>Save PCAP</source>
        <translation>保存PCAP</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile (*.pcap)</source>
        <translation>Wireshark抓包文件 (*.pcap)</translation>
    </message>
    <message>
        <source>The path of saving the file is incorrect!</source>
        <translation>保存文件的路径不正确！</translation>
    </message>
    <message>
        <source>The number of PCD files must be at least 1</source>
        <translation>PCD文件数量至少为1</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>打开PCD文件...</translation>
    </message>
    <message>
        <source>The selected path is empty</source>
        <translation>所选路径为空</translation>
    </message>
    <message>
        <source>Save PCD file.Please wait a moment...</source>
        <translation>正在保存PCD文件，请稍候...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save PCD file. Please wait a moment...</source>
        <translation>正在保存PCD文件，请稍候...</translation>
    </message>
    <message>
        <source>Save file finished</source>
        <translation>文件保存完成</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>LAS recording finished: %1 files written.</source>
        <translation>LAS录制完成：已写入 %1 个文件。</translation>
    </message>
    <message>
        <source>%1 points of %2 frames were left out: not finite, or too far from the frame&apos;s first point for LAS coordinates.</source>
        <translation>%2 帧中的 %1 个点被略去：数值无效，或离该帧第一个点太远，超出LAS坐标范围。</translation>
    </message>
    <message>
        <source>%1 files could not be written.</source>
        <translation>有 %1 个文件无法写入。</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存CSV</translation>
    </message>
    <message>
        <source>SaveCsv file...</source>
        <translation>正在保存CSV文件...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>CSV recording stopped: %1 keeps %2 of %3 frames.</source>
        <translation>CSV录制已停止：%1 保存了 %3 帧中的 %2 帧。</translation>
    </message>
</context>
<context>
    <name>manwindowClass</name>
    <message>
        <source>Lidar Viewer</source>
        <translation>雷达视图</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>MeaGrid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Suspend Data</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>框选</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>SelectRange</source>
        <translation>框选角度</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>List_L</source>
        <translation>左列表</translation>
    </message>
    <message>
        <source>List_R</source>
        <translation>右列表</translation>
    </message>
    <message>
        <source>Dest IP:</source>
        <translation>目的IP:</translation>
    </message>
    <message>
        <source>Multi IP:</source>
        <translation>组播IP:</translation>
    </message>
    <message>
        <source> Data Port:</source>
        <translation>数据端口：</translation>
    </message>
    <message>
        <source> Dev Port：</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Lidar</source>
        <translation>雷达</translation>
    </message>
    <message>
        <source>RecordPacket</source>
        <translation>录制Packet</translation>
    </message>
    <message>
        <source>RecordLasFile</source>
        <translation>录制Las文件</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>开发者设置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>SaveData</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>FilerDisZero</source>
        <translation>过滤为0的距离</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回波</translation>
    </message>
    <message>
        <source>FirstEcho</source>
        <translation>一次回波</translation>
    </message>
    <message>
        <source>SecondEcho</source>
        <translation>二次回波</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前方</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上方</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左方</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>LaserID</source>
        <translation>雷达ID</translation>
    </message>
    <message>
        <source>HAngleRange:</source>
        <translation>水平角度范围：</translation>
    </message>
    <message>
        <source>SetShow</source>
        <translation>设置显示</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>AboutQt</source>
        <translation>关于Qt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>LidarData</source>
        <translation>雷达数据</translation>
    </message>
    <message>
        <source>ID_Sort</source>
        <translation>ID排序</translation>
    </message>
    <message>
        <source>H_angle_Sort</source>
        <translation>水平角度排序</translation>
    </message>
    <message>
        <source>V_angle_Sort</source>
        <translation>垂直角度排序</translation>
    </message>
    <message>
        <source>Distance_Sort</source>
        <translation>距离排序</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>反射率测试</source>
        <translation>反射率测试</translation>
    </message>
    <message>
        <source>精度测试</source>
        <translation>精度测试</translation>
    </message>
    <message>
        <source>检出率测试</source>
        <translation>检出率测试</translation>
    </message>
</context>
<context>
    <name>selectSaveDataPacket</name>
    <message>
        <source>selectSaveDataPacket</source>
        <translation>选择录制类型</translation>
    </message>
    <message>
        <source>SelectPacketType</source>
        <translation>选择数据包类型</translation>
    </message>
    <message>
        <source>Pcap</source>
        <translation>Pcap</translation>
    </message>
    <message>
        <source>Select a path to save the Pcap file!</source>
        <translation>请选择保存Pcap文件的路径！</translation>
    </message>
    <message>
        <source>Select a Pcap file!</source>
        <translation>请选择Pcap文件！</translation>
    </message>
    <message>
        <source>PCD</source>
        <translation>PCD</translation>
    </message>
    <message>
        <source>Select a folder to save the path to the PCD file!</source>
        <translation>请选择保存PCD文件的文件夹！</translation>
    </message>
    <message>
        <source>Select a folder that contains PCD!</source>
        <translation>请选择包含PCD文件的文件夹！</translation>
    </message>
    <message>
        <source>Select save strategy</source>
        <translation>选择保存方式</translation>
    </message>
    <message>
        <source>All the data</source>
        <translation>全部数据</translation>
    </message>
    <message>
        <source>Current display only</source>
        <translation>仅当前显示</translation>
    </message>
    <message>
        <source>Number of saved PCD files：</source>
        <translation>保存的PCD文件数量：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cencel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
