<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>About_RK128x1</name>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright:32 비트 운영체제</translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>제조사의 라이다 도구</translation>
    </message>
    <message>
        <source>Support: see the maker's website</source>
        <translation>지원: 제조사 웹사이트를 참조하십시오</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>현재 버전 dll:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>레이더 시리즈:</translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation>마스터 보드 버전:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>런치 보드 버전:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>받는 보드 버전:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>구조판 버전:</translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
</context>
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
<context>
    <name>About_TQ_v4_0</name>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright:32 비트 운영체제</translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>제조사의 라이다 도구</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>현재 버전 dll:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>레이더 시리즈:</translation>
    </message>
    <message>
        <source>Master control board version_2:</source>
        <translation>마스터 보드 버전 _2:</translation>
    </message>
    <message>
        <source>Master control board version_3:</source>
        <translation>마스터 보드 버전 _3:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>런치 보드 버전:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>받는 보드 버전:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>구조판 버전:</translation>
    </message>
    <message>
        <source>FPGA program version_2:</source>
        <translation>PFGA프로그램 버전 _2:</translation>
    </message>
    <message>
        <source>FPGA program version_3:</source>
        <translation>PFGA프로그램 버전 _3:</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_GZ0</name>
    <message>
        <source>Refresh completed</source>
        <translation>새로 고침 완료</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>제시</translation>
    </message>
</context>
</TS>
