<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About_RK128x1</name>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright：32位操作系统</translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>制造商的雷达工具</translation>
    </message>
    <message>
        <source>Support: see the maker's website</source>
        <translation>技术支持：请访问制造商网站</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>当前DLL版本:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>雷达系列：</translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation>主控板版本:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>发射板版本:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>接收板版本：</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>结构板版本:</translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation>FPGA程序版本:</translation>
    </message>
</context>
<context>
    <name>ACWPSettingUI</name>
    <message>
        <source>ACWPSettingUI</source>
        <translation>开发者设置UI</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>设置完成</translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation>请检查设备包端口!</translation>
    </message>
    <message>
        <source>Seed状态1：</source>
        <translation>种子源状态1：</translation>
    </message>
    <message>
        <source>Seed状态2：</source>
        <translation>种子源状态2：</translation>
    </message>
    <message>
        <source>Seed状态3：</source>
        <translation>种子源状态3：</translation>
    </message>
    <message>
        <source>Seed状态4：</source>
        <translation>种子源状态4：</translation>
    </message>
</context>
<context>
    <name>About_TQ_v4_0</name>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright：32位操作系统</translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>制造商的雷达工具</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>当前DLL版本:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>雷达系列：</translation>
    </message>
    <message>
        <source>Master control board version_2:</source>
        <translation>主控板版本_2:</translation>
    </message>
    <message>
        <source>Master control board version_3:</source>
        <translation>主控板版本_3:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>发射板版本:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>接收板版本：</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>结构板版本:</translation>
    </message>
    <message>
        <source>FPGA program version_2:</source>
        <translation>FPGA程序版本_2:</translation>
    </message>
    <message>
        <source>FPGA program version_3:</source>
        <translation>FPGA程序版本_3:</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_GZ0</name>
    <message>
        <source>Refresh completed</source>
        <translation>刷新完成</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_NV</name>
    <message>
        <source>InteractionMuchSet_NV</source>
        <translation>交互设置_NV</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>雷达配置</translation>
    </message>
    <message>
        <source>NV51_Show</source>
        <translation>NV51帧模式开关</translation>
    </message>
    <message>
        <source>all_Show</source>
        <translation>叠帧显示</translation>
    </message>
    <message>
        <source>0x80_show</source>
        <translation>0x80显示</translation>
    </message>
    <message>
        <source>0x40_show</source>
        <translation>0x40显示</translation>
    </message>
    <message>
        <source>Frame Rate：</source>
        <translation>帧率:</translation>
    </message>
    <message>
        <source>Nominal Frame Rate</source>
        <translation>标准帧率</translation>
    </message>
    <message>
        <source>50% Frame Rate</source>
        <translation>50%帧率</translation>
    </message>
    <message>
        <source>25% Frame Rate</source>
        <translation>25%帧率</translation>
    </message>
    <message>
        <source>FrameModeSwitch</source>
        <translation>帧模式开关</translation>
    </message>
    <message>
        <source>Single-frame display</source>
        <translation>单帧显示</translation>
    </message>
    <message>
        <source>Laminated display</source>
        <translation>叠帧显示</translation>
    </message>
    <message>
        <source>Even-frame display</source>
        <translation>偶数帧显示</translation>
    </message>
    <message>
        <source>Odd-frame display</source>
        <translation>奇数帧显示</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>雷达IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>数据端口:</translation>
    </message>
    <message>
        <source>Dest IP：     </source>
        <translation>目的IP:</translation>
    </message>
    <message>
        <source>Dev Port：  </source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Gateway：    </source>
        <translation>网关:</translation>
    </message>
    <message>
        <source>Subnet Mask： </source>
        <translation>子网掩码:</translation>
    </message>
    <message>
        <source>Clock Source:</source>
        <translation>时钟源:</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS时间：</translation>
    </message>
    <message>
        <source>Longitude：</source>
        <translation>经度：</translation>
    </message>
    <message>
        <source>Latitude：</source>
        <translation>纬度：</translation>
    </message>
    <message>
        <source>Mac Address：</source>
        <translation>Mac地址：</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>待机模式:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>待机</translation>
    </message>
    <message>
        <source>PhaseLocked Switch</source>
        <translation>相位锁开关</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>PhaseLocked Status</source>
        <translation>相位锁状态</translation>
    </message>
    <message>
        <source>GPS State：</source>
        <translation>GPS状态：</translation>
    </message>
    <message>
        <source>PPS State：</source>
        <translation>PPS状态：</translation>
    </message>
    <message>
        <source>PTP State：</source>
        <translation>PTP状态：</translation>
    </message>
    <message>
        <source>Running Time</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Running Time：</source>
        <translation>运行时间：</translation>
    </message>
    <message>
        <source>Lidar Correction:</source>
        <translation>畸变校正</translation>
    </message>
    <message>
        <source>Send invalid data:</source>
        <translation>发送无效数据:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Don't send</source>
        <translation>不发送</translation>
    </message>
    <message>
        <source>H_angle resolution:</source>
        <translation>水平角度分辨率：</translation>
    </message>
    <message>
        <source>Decreased</source>
        <translation>降低</translation>
    </message>
    <message>
        <source>V_angle resolution:</source>
        <translation>垂直角度分辨率</translation>
    </message>
    <message>
        <source>Set min H_angle:</source>
        <translation>设置最小水平角度：</translation>
    </message>
    <message>
        <source>Set max H_angle:</source>
        <translation>设置最大水平角度：</translation>
    </message>
    <message>
        <source>Set min V_angl:</source>
        <translation>设置最小垂直角度：</translation>
    </message>
    <message>
        <source>Set max V_angle:</source>
        <translation>设置最大垂直角度：</translation>
    </message>
    <message>
        <source>Set min distanceValue(m):</source>
        <translation>设置最小距离值(m):</translation>
    </message>
    <message>
        <source>Set max distanceValue(m):</source>
        <translation>设置最大距离值(m):</translation>
    </message>
    <message>
        <source>Lidar Status</source>
        <translation>雷达状态</translation>
    </message>
    <message>
        <source>Lidar Running Status:</source>
        <translation>雷达运行状态:</translation>
    </message>
    <message>
        <source>Receiving T Status:</source>
        <translation>温度接收状态:</translation>
    </message>
    <message>
        <source>B Code Sending Status:</source>
        <translation>B码发送状态:</translation>
    </message>
    <message>
        <source>Internal Timing Flag Bit:</source>
        <translation>内部定时标志位:</translation>
    </message>
    <message>
        <source>Self-inspection Status</source>
        <translation>自检状态</translation>
    </message>
    <message>
        <source>Motor State：</source>
        <translation>电机状态：</translation>
    </message>
    <message>
        <source>High voltage State：</source>
        <translation>高压状态：</translation>
    </message>
    <message>
        <source>Temperature State：</source>
        <translation>温度状态：</translation>
    </message>
    <message>
        <source>Laser State：</source>
        <translation>雷达状态：</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>重置雷达</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>self-inspection</source>
        <translation>自检状态</translation>
    </message>
</context>
</TS>
