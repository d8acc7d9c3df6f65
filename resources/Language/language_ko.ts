<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>manwindowClass</name>
    <message>
        <source>Lidar Viewer</source>
        <translation>라이다뷰</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>라이다 연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>라이다 해제</translation>
    </message>
    <message>
        <source>MeaGrid</source>
        <translation>mea격자</translation>
    </message>
    <message>
        <source>Suspend Data</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>SelectRange</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>List_L</source>
        <translation>왼쪽 목록</translation>
    </message>
    <message>
        <source>List_R</source>
        <translation>오른쪽 목록</translation>
    </message>
    <message>
        <source>Dest IP:</source>
        <translation>대상 IP:</translation>
    </message>
    <message>
        <source>Multi IP:</source>
        <translation>멀티캐스트 IP:</translation>
    </message>
    <message>
        <source> Data Port:</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source> Dev Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Lidar</source>
        <translation>라이다</translation>
    </message>
    <message>
        <source>RecordPacket</source>
        <translation>패킷 녹화</translation>
    </message>
    <message>
        <source>RecordLasFile</source>
        <translation>Las 파일 녹화</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>오프 라인</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>개발자 설정</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>통로</translation>
    </message>
    <message>
        <source>SaveData</source>
        <translation>데이터 저장</translation>
    </message>
    <message>
        <source>FilerDisZero</source>
        <translation>0의 거리를 거른다</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>FirstEcho</source>
        <translation>첫번째 에코</translation>
    </message>
    <message>
        <source>SecondEcho</source>
        <translation>두번째 에코</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>우</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>좌</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>방위각</translation>
    </message>
    <message>
        <source>LaserID</source>
        <translation>라이다ID</translation>
    </message>
    <message>
        <source>HAngleRange:</source>
        <translation>수평 각도 범위:</translation>
    </message>
    <message>
        <source>SetShow</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>AboutQt</source>
        <translation>Qt정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>LidarData</source>
        <translation>라이다 데이터</translation>
    </message>
    <message>
        <source>ID_Sort</source>
        <translation>id 정렬</translation>
    </message>
    <message>
        <source>H_angle_Sort</source>
        <translation>수평 각도 정렬</translation>
    </message>
    <message>
        <source>V_angle_Sort</source>
        <translation>수직 각도 정렬</translation>
    </message>
    <message>
        <source>Distance_Sort</source>
        <translation>거리 정렬</translation>
    </message>
</context>
<context>
    <name>SelectPointRange</name>
    <message>
        <source>选取 X 的范围（单位m)：</source>
        <translation>x의 범위 (단위 m)를 선택한다.</translation>
    </message>
    <message>
        <source>选取 Y 的范围（单位m)：</source>
        <translation>y의 범위 (단위 m)를 선택한다.</translation>
    </message>
    <message>
        <source>选取 Z 的范围（单位m)：</source>
        <translation>z의 범위 (단위 m)를 선택한다.</translation>
    </message>
    <message>
        <source>SelectPointRange</source>
        <translation>상자 선택 범위</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>manwindow</name>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Points_m_XYZ</source>
        <translation>시 _m_xyz</translation>
    </message>
    <message>
        <source>H_angle</source>
        <translation>수평 각도</translation>
    </message>
    <message>
        <source>V_angle</source>
        <translation>수직 각도</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Distance2</source>
        <translation>거리 2</translation>
    </message>
    <message>
        <source>Intensity2</source>
        <translation>강도 2</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>시간 스탬프</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Ymax(cm)</source>
        <translation>y 최대 (cm)</translation>
    </message>
    <message>
        <source>Ymin(cm)</source>
        <translation>y 최소 (cm)</translation>
    </message>
    <message>
        <source>Ydiff(cm)</source>
        <translation>y 차액 (cm)</translation>
    </message>
    <message>
        <source>Yave(cm)</source>
        <translation>y 평균 (cm)</translation>
    </message>
    <message>
        <source>YaveMzx-YaveMin(cm)</source>
        <translation>y 최대 평균-y 최소 평균 (cm)</translation>
    </message>
    <message>
        <source>Dmax(cm)</source>
        <translation>최대 거리 (cm)</translation>
    </message>
    <message>
        <source>Dmin(cm)</source>
        <translation>최소 거리 (cm)</translation>
    </message>
    <message>
        <source>Ddiff(cm)</source>
        <translation>거리차이 (cm)</translation>
    </message>
    <message>
        <source>Dave(cm)</source>
        <translation>평균 거리 (cm)</translation>
    </message>
    <message>
        <source>Xmax(cm)</source>
        <translation>최대 x (cm)</translation>
    </message>
    <message>
        <source>Xmin(cm)</source>
        <translation>최소 x (cm)</translation>
    </message>
    <message>
        <source>Xdiff(cm)</source>
        <translation>x 차값 (cm)</translation>
    </message>
    <message>
        <source>Xave(cm)</source>
        <translation>평균 x (cm)</translation>
    </message>
    <message>
        <source>Zmax(cm)</source>
        <translation>z 최대 (cm)</translation>
    </message>
    <message>
        <source>Zmin(cm)</source>
        <translation>z 최소 (cm)</translation>
    </message>
    <message>
        <source>Zdiff(cm)</source>
        <translation>z 차액 (cm)</translation>
    </message>
    <message>
        <source>Zave(cm)</source>
        <translation>z 평균 (cm)</translation>
    </message>
    <message>
        <source>Connect failed: the Dest IP %1 is not an address of this computer.</source>
        <translation>연결 실패: 대상 IP %1은(는) 이 컴퓨터의 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Connect failed: the data port %1 is in use by another program.</source>
        <translation>연결 실패: 데이터 포트 %1을(를) 다른 프로그램이 사용 중입니다.</translation>
    </message>
    <message>
        <source>Connect failed: the device port %1 is in use by another program.</source>
        <translation>연결 실패: 장치 포트 %1을(를) 다른 프로그램이 사용 중입니다.</translation>
    </message>
    <message>
        <source>Connect failed: the data and device ports could not be opened.</source>
        <translation>연결 실패: 데이터 포트와 장치 포트를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QLaserSelectionMuch</name>
    <message>
        <source>QLaserSelectionMuch</source>
        <translation>라인 필터링</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>교차 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PointAnalysisDlg</name>
    <message>
        <source>Holde Shift Key For Ditance measurement</source>
        <translation>이동 키 거리 측정 유지</translation>
    </message>
    <message>
        <source>Point A statistics</source>
        <translation>a 포인트 통계</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>H-Angle:</source>
        <translation>수평 각도:</translation>
    </message>
    <message>
        <source>V-Angle:</source>
        <translation>수직 각도:</translation>
    </message>
    <message>
        <source>Point B statistics</source>
        <translation>b 점 통계</translation>
    </message>
    <message>
        <source>Distance between point:</source>
        <translation>지점 간 거리:</translation>
    </message>
    <message>
        <source>Angle between point:</source>
        <translation>점 사이의 각도:</translation>
    </message>
</context>
<context>
    <name>SelectLidar</name>
    <message>
        <source>config.ini lists no lidar types. Name them in its group [Config] under LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, LidarType_Z301 or LidarType_S (for example LidarType_RK=GetLidarDataType_RK16) and start the program again:
%1</source>
        <translation>config.ini에 라이다 유형이 없습니다. [Config] 그룹의 LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, LidarType_Z301 또는 LidarType_S에 유형을 적고 (예: LidarType_RK=GetLidarDataType_RK16) 프로그램을 다시 시작하십시오:
%1</translation>
    </message>
</context>
</TS>
