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
</TS>
