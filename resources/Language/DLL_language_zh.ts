<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</TS>
