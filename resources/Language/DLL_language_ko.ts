<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ACWPSettingUI</name>
    <message>
        <source>warning</source>
        <translation>제시</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
</context>
</TS>
