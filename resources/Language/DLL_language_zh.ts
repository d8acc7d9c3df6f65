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
</TS>
