<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>manwindowClass</name>
    <message>
        <source>反射率测试</source>
        <translation>Reflectivity test</translation>
    </message>
    <message>
        <source>精度测试</source>
        <translation>Accuracy test</translation>
    </message>
    <message>
        <source>检出率测试</source>
        <translation>Detection rate test</translation>
    </message>
</context>
<context>
    <name>SelectPointRange</name>
    <message>
        <source>选取 X 的范围（单位m)：</source>
        <translation>Select the range of X (unit m) :</translation>
    </message>
    <message>
        <source>选取 Y 的范围（单位m)：</source>
        <translation>Select the range of Y (unit m) :</translation>
    </message>
    <message>
        <source>选取 Z 的范围（单位m)：</source>
        <translation>Select the range of Z (unit m) :</translation>
    </message>
</context>
</TS>
