<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ACWPSettingUI</name>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>ACWPSettingUI</source>
        <translation>개발자 설정</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>雷达控制</source>
        <translation>라이다 제어</translation>
    </message>
    <message>
        <source>雷达模式：</source>
        <translation>라이다 모드:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>输出XYZI数据</source>
        <translation>XYZI 데이터 출력</translation>
    </message>
    <message>
        <source>光开关：</source>
        <translation>광 스위치:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>光强度：</source>
        <translation>광 강도:</translation>
    </message>
    <message>
        <source>点云颜色依据：</source>
        <translation>포인트 클라우드 색상 기준:</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>棱镜面</source>
        <translation>프리즘 면</translation>
    </message>
    <message>
        <source>ADC通道</source>
        <translation>ADC 채널</translation>
    </message>
    <message>
        <source>ROI区域</source>
        <translation>ROI 영역</translation>
    </message>
    <message>
        <source>叠帧模式</source>
        <translation>프레임 겹침 모드</translation>
    </message>
    <message>
        <source>水平交错</source>
        <translation>수평 교차</translation>
    </message>
    <message>
        <source>APD类型：</source>
        <translation>APD 유형:</translation>
    </message>
    <message>
        <source>103(B)</source>
        <translation>103(B)</translation>
    </message>
    <message>
        <source>44(A)</source>
        <translation>44(A)</translation>
    </message>
    <message>
        <source>108(C)</source>
        <translation>108(C)</translation>
    </message>
    <message>
        <source>109(D)</source>
        <translation>109(D)</translation>
    </message>
    <message>
        <source>094(E)</source>
        <translation>094(E)</translation>
    </message>
    <message>
        <source>153(F)</source>
        <translation>153(F)</translation>
    </message>
    <message>
        <source>149(G)</source>
        <translation>149(G)</translation>
    </message>
    <message>
        <source>阈值：</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>实时高压调节开关：</source>
        <translation>실시간 고전압 조정 스위치:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>实时高压调节值：</source>
        <translation>실시간 고전압 조정값:</translation>
    </message>
    <message>
        <source>测距盲区：</source>
        <translation>측거 사각 지대:</translation>
    </message>
    <message>
        <source>雷达状态</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>高压1(V)：</source>
        <translation>고전압1(V):</translation>
    </message>
    <message>
        <source>高压2(V)：</source>
        <translation>고전압2(V):</translation>
    </message>
    <message>
        <source>接收1温度：</source>
        <translation>수신1 온도:</translation>
    </message>
    <message>
        <source>接收2温度：</source>
        <translation>수신2 온도:</translation>
    </message>
    <message>
        <source>接收3温度：</source>
        <translation>수신3 온도:</translation>
    </message>
    <message>
        <source>接收4温度：</source>
        <translation>수신4 온도:</translation>
    </message>
    <message>
        <source>主板温度：</source>
        <translation>메인 보드 온도:</translation>
    </message>
    <message>
        <source>主板湿度(%)：</source>
        <translation>메인 보드 습도(%):</translation>
    </message>
    <message>
        <source>棱镜校准</source>
        <translation>프리즘 보정</translation>
    </message>
    <message>
        <source>棱镜1：</source>
        <translation>프리즘1:</translation>
    </message>
    <message>
        <source>棱镜2：</source>
        <translation>프리즘2:</translation>
    </message>
    <message>
        <source>棱镜3:</source>
        <translation>프리즘3:</translation>
    </message>
    <message>
        <source>棱镜4：</source>
        <translation>프리즘4:</translation>
    </message>
    <message>
        <source>棱镜5：</source>
        <translation>프리즘5:</translation>
    </message>
    <message>
        <source>高压调节：</source>
        <translation>고전압 조정:</translation>
    </message>
    <message>
        <source>高压调节2：</source>
        <translation>고전압 조정2:</translation>
    </message>
    <message>
        <source>振镜校准</source>
        <translation>갈바노미터 보정</translation>
    </message>
    <message>
        <source>分段系数1：</source>
        <translation>구간 계수1:</translation>
    </message>
    <message>
        <source>校准系数1：</source>
        <translation>보정 계수1:</translation>
    </message>
    <message>
        <source>分段系数2：</source>
        <translation>구간 계수2:</translation>
    </message>
    <message>
        <source>校准系数2：</source>
        <translation>보정 계수2:</translation>
    </message>
    <message>
        <source>分段系数3：</source>
        <translation>구간 계수3:</translation>
    </message>
    <message>
        <source>校准系数3：</source>
        <translation>보정 계수3:</translation>
    </message>
    <message>
        <source>分段系数4：</source>
        <translation>구간 계수4:</translation>
    </message>
    <message>
        <source>校准系数4：</source>
        <translation>보정 계수4:</translation>
    </message>
    <message>
        <source>垂直方向角度</source>
        <translation>수직 방향 각도</translation>
    </message>
    <message>
        <source>光源初始：</source>
        <translation>광원 초기값:</translation>
    </message>
    <message>
        <source>光源2初始:</source>
        <translation>광원2 초기값:</translation>
    </message>
    <message>
        <source>光源3初始：</source>
        <translation>광원3 초기값:</translation>
    </message>
    <message>
        <source>光源4初始:</source>
        <translation>광원4 초기값:</translation>
    </message>
    <message>
        <source>角度增量:  </source>
        <translation>각도 증분:  </translation>
    </message>
    <message>
        <source>水平方向</source>
        <translation>수평 방향</translation>
    </message>
    <message>
        <source>初始角度：</source>
        <translation>초기 각도:</translation>
    </message>
    <message>
        <source>角度增量：</source>
        <translation>각도 증분:</translation>
    </message>
    <message>
        <source>水平点数：</source>
        <translation>수평 점 수:</translation>
    </message>
    <message>
        <source>重频周期：</source>
        <translation>반복 주기:</translation>
    </message>
    <message>
        <source>振镜控制</source>
        <translation>갈바노미터 제어</translation>
    </message>
    <message>
        <source>反馈使能：</source>
        <translation>피드백 사용:</translation>
    </message>
    <message>
        <source>ROI区域修正值</source>
        <translation>ROI 영역 보정값</translation>
    </message>
    <message>
        <source>复位角度值设置</source>
        <translation>리셋 각도 설정</translation>
    </message>
    <message>
        <source>复位角度值显示</source>
        <translation>리셋 각도 표시</translation>
    </message>
    <message>
        <source>行同步延时</source>
        <translation>라인 동기 지연</translation>
    </message>
    <message>
        <source>帧同步延时</source>
        <translation>프레임 동기 지연</translation>
    </message>
    <message>
        <source>激光延时</source>
        <translation>레이저 지연</translation>
    </message>
    <message>
        <source>近距离模式(60°)</source>
        <translation>근거리 모드(60°)</translation>
    </message>
    <message>
        <source>远距离模式(60°)</source>
        <translation>원거리 모드(60°)</translation>
    </message>
    <message>
        <source>近距离模式(120°)</source>
        <translation>근거리 모드(120°)</translation>
    </message>
    <message>
        <source>远距离模式(120°)</source>
        <translation>원거리 모드(120°)</translation>
    </message>
    <message>
        <source>激光延时：</source>
        <translation>레이저 지연:</translation>
    </message>
    <message>
        <source>激光2延时：</source>
        <translation>레이저2 지연:</translation>
    </message>
    <message>
        <source>激光3延时：</source>
        <translation>레이저3 지연:</translation>
    </message>
    <message>
        <source>激光4延时：</source>
        <translation>레이저4 지연:</translation>
    </message>
    <message>
        <source>电机设置</source>
        <translation>모터 설정</translation>
    </message>
    <message>
        <source>快轴使能</source>
        <translation>고속 축 사용</translation>
    </message>
    <message>
        <source>慢轴使能</source>
        <translation>저속 축 사용</translation>
    </message>
    <message>
        <source>换行偏移：</source>
        <translation>줄 바꿈 오프셋:</translation>
    </message>
    <message>
        <source>复位位置:</source>
        <translation>리셋 위치:</translation>
    </message>
    <message>
        <source>振镜修正系数：</source>
        <translation>갈바노미터 보정 계수:</translation>
    </message>
    <message>
        <source>额外扫秒线数:</source>
        <translation>추가 스캔 라인 수:</translation>
    </message>
    <message>
        <source>扫描模式：</source>
        <translation>스캔 모드:</translation>
    </message>
    <message>
        <source>180-R(8度ROI)</source>
        <translation>180-R(8도 ROI)</translation>
    </message>
    <message>
        <source>128-Q</source>
        <translation>128-Q</translation>
    </message>
    <message>
        <source>180-S(非均匀)</source>
        <translation>180-S(비균일)</translation>
    </message>
    <message>
        <source>180-Q(均匀)</source>
        <translation>180-Q(균일)</translation>
    </message>
    <message>
        <source>NV25D</source>
        <translation>NV25D</translation>
    </message>
    <message>
        <source>128-R</source>
        <translation>128-R</translation>
    </message>
    <message>
        <source>400线叠帧模式(2帧)</source>
        <translation>400라인 프레임 겹침 모드(2프레임)</translation>
    </message>
    <message>
        <source>320线叠帧模式(2帧)ROI</source>
        <translation>320라인 프레임 겹침 모드(2프레임) ROI</translation>
    </message>
    <message>
        <source>路测1(3000转)</source>
        <translation>도로 테스트1(3000rpm)</translation>
    </message>
    <message>
        <source>路测2(4500转)</source>
        <translation>도로 테스트2(4500rpm)</translation>
    </message>
    <message>
        <source>路测3(6000转)</source>
        <translation>도로 테스트3(6000rpm)</translation>
    </message>
    <message>
        <source>自定义模式1</source>
        <translation>사용자 정의 모드1</translation>
    </message>
    <message>
        <source>自定义模式2</source>
        <translation>사용자 정의 모드2</translation>
    </message>
    <message>
        <source>PD系列</source>
        <translation>PD 시리즈</translation>
    </message>
    <message>
        <source>ROI角度补偿：</source>
        <translation>ROI 각도 보정:</translation>
    </message>
    <message>
        <source>电机选择：</source>
        <translation>모터 선택:</translation>
    </message>
    <message>
        <source>大族</source>
        <translation>다쭈</translation>
    </message>
    <message>
        <source>同科</source>
        <translation>퉁커</translation>
    </message>
    <message>
        <source>帧间角度偏移：</source>
        <translation>프레임 간 각도 오프셋:</translation>
    </message>
    <message>
        <source>码盘选择：</source>
        <translation>엔코더 디스크 선택:</translation>
    </message>
    <message>
        <source>90齿</source>
        <translation>90톱니</translation>
    </message>
    <message>
        <source>5齿</source>
        <translation>5톱니</translation>
    </message>
    <message>
        <source>双程角度补偿：</source>
        <translation>왕복 각도 보정:</translation>
    </message>
    <message>
        <source>快轴驱动参数</source>
        <translation>고속 축 구동 매개변수</translation>
    </message>
    <message>
        <source>工作模式：</source>
        <translation>작동 모드:</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>정상 모드</translation>
    </message>
    <message>
        <source>PWM开环调试模式</source>
        <translation>PWM 개루프 디버그 모드</translation>
    </message>
    <message>
        <source>Uq调试模式</source>
        <translation>Uq 디버그 모드</translation>
    </message>
    <message>
        <source>速度闭环调试模式</source>
        <translation>속도 폐루프 디버그 모드</translation>
    </message>
    <message>
        <source>霍尔反序功能：</source>
        <translation>홀 역순 기능:</translation>
    </message>
    <message>
        <source>Uq：</source>
        <translation>Uq:</translation>
    </message>
    <message>
        <source>Kp：</source>
        <translation>Kp:</translation>
    </message>
    <message>
        <source>Ki：</source>
        <translation>Ki:</translation>
    </message>
    <message>
        <source>角度偏移：</source>
        <translation>각도 오프셋:</translation>
    </message>
    <message>
        <source>快轴转速：</source>
        <translation>고속 축 회전 속도:</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <source>序列号：</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <source>主控板版本：</source>
        <translation>메인 제어 보드 버전:</translation>
    </message>
    <message>
        <source>发射板版本：</source>
        <translation>발사 보드 버전:</translation>
    </message>
    <message>
        <source>接收板版本：</source>
        <translation>수신 보드 버전:</translation>
    </message>
    <message>
        <source>程序版本：</source>
        <translation>프로그램 버전:</translation>
    </message>
    <message>
        <source>结构版本：</source>
        <translation>구조 버전:</translation>
    </message>
    <message>
        <source>距离补偿值</source>
        <translation>거리 보정값</translation>
    </message>
    <message>
        <source>距离补偿值1：</source>
        <translation>거리 보정값1:</translation>
    </message>
    <message>
        <source>距离补偿值2：</source>
        <translation>거리 보정값2:</translation>
    </message>
    <message>
        <source>距离补偿值3：</source>
        <translation>거리 보정값3:</translation>
    </message>
    <message>
        <source>距离补偿值4：</source>
        <translation>거리 보정값4:</translation>
    </message>
    <message>
        <source>距离补偿值5：</source>
        <translation>거리 보정값5:</translation>
    </message>
    <message>
        <source>距离补偿值6：</source>
        <translation>거리 보정값6:</translation>
    </message>
    <message>
        <source>距离补偿值7：</source>
        <translation>거리 보정값7:</translation>
    </message>
    <message>
        <source>距离补偿值8：</source>
        <translation>거리 보정값8:</translation>
    </message>
    <message>
        <source>JF01</source>
        <translation>JF01</translation>
    </message>
    <message>
        <source>JF01高压1(V)：</source>
        <translation>JF01 고전압1(V):</translation>
    </message>
    <message>
        <source>JF01高压2(V)：</source>
        <translation>JF01 고전압2(V):</translation>
    </message>
    <message>
        <source>参数显示</source>
        <translation>매개변수 표시</translation>
    </message>
    <message>
        <source>开始地址</source>
        <translation>시작 주소</translation>
    </message>
    <message>
        <source>字节数</source>
        <translation>바이트 수</translation>
    </message>
    <message>
        <source>设置值</source>
        <translation>설정값</translation>
    </message>
    <message>
        <source>回读值</source>
        <translation>읽은 값</translation>
    </message>
    <message>
        <source>棱镜补偿</source>
        <translation>프리즘 보정</translation>
    </message>
    <message>
        <source>补偿系数1：</source>
        <translation>보정 계수1:</translation>
    </message>
    <message>
        <source>补偿系数2：</source>
        <translation>보정 계수2:</translation>
    </message>
    <message>
        <source>补偿系数3：</source>
        <translation>보정 계수3:</translation>
    </message>
    <message>
        <source>补偿系数4：</source>
        <translation>보정 계수4:</translation>
    </message>
    <message>
        <source>补偿系数5：</source>
        <translation>보정 계수5:</translation>
    </message>
    <message>
        <source>补偿系数6：</source>
        <translation>보정 계수6:</translation>
    </message>
    <message>
        <source>补偿系数7：</source>
        <translation>보정 계수7:</translation>
    </message>
    <message>
        <source>补偿系数8：</source>
        <translation>보정 계수8:</translation>
    </message>
    <message>
        <source>补偿系数9：</source>
        <translation>보정 계수9:</translation>
    </message>
    <message>
        <source>补偿系数10：</source>
        <translation>보정 계수10:</translation>
    </message>
    <message>
        <source>补偿系数11：</source>
        <translation>보정 계수11:</translation>
    </message>
    <message>
        <source>补偿系数12：</source>
        <translation>보정 계수12:</translation>
    </message>
    <message>
        <source>补偿系数13：</source>
        <translation>보정 계수13:</translation>
    </message>
    <message>
        <source>补偿系数14：</source>
        <translation>보정 계수14:</translation>
    </message>
    <message>
        <source>补偿系数15：</source>
        <translation>보정 계수15:</translation>
    </message>
    <message>
        <source>补偿系数16：</source>
        <translation>보정 계수16:</translation>
    </message>
    <message>
        <source>泵浦源工作电流(A)：</source>
        <translation>펌프 소스 작동 전류(A):</translation>
    </message>
    <message>
        <source>TEC设置温度(A)：</source>
        <translation>TEC 설정 온도(A):</translation>
    </message>
    <message>
        <source>激光器温度1：</source>
        <translation>레이저 온도1:</translation>
    </message>
    <message>
        <source>激光器温度2：</source>
        <translation>레이저 온도2:</translation>
    </message>
    <message>
        <source>输入电源电流(A)：</source>
        <translation>입력 전원 전류(A):</translation>
    </message>
    <message>
        <source>输入电源电压(V)：</source>
        <translation>입력 전원 전압(V):</translation>
    </message>
    <message>
        <source>5V电源电压(V)：</source>
        <translation>5V 전원 전압(V):</translation>
    </message>
    <message>
        <source>驱动板温度：</source>
        <translation>구동 보드 온도:</translation>
    </message>
    <message>
        <source>种子源1电源电压(V)：</source>
        <translation>시드 소스1 전원 전압(V):</translation>
    </message>
    <message>
        <source>种子源2电源电压(V)：</source>
        <translation>시드 소스2 전원 전압(V):</translation>
    </message>
    <message>
        <source>种子源3电源电压(V)：</source>
        <translation>시드 소스3 전원 전압(V):</translation>
    </message>
    <message>
        <source>种子源4电源电压(V)：</source>
        <translation>시드 소스4 전원 전압(V):</translation>
    </message>
    <message>
        <source>TEC工作电源电压(V)：</source>
        <translation>TEC 작동 전원 전압(V):</translation>
    </message>
    <message>
        <source>TEC工作电源电流(A)：</source>
        <translation>TEC 작동 전원 전류(A):</translation>
    </message>
    <message>
        <source>泵浦源工作电压(V)：</source>
        <translation>펌프 소스 작동 전압(V):</translation>
    </message>
    <message>
        <source>激光器状态</source>
        <translation>레이저 상태</translation>
    </message>
    <message>
        <source>TEC锁定：</source>
        <translation>TEC 잠금:</translation>
    </message>
    <message>
        <source>未锁住</source>
        <translation>잠기지 않음</translation>
    </message>
    <message>
        <source>锁住</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>种子源1触发状态：</source>
        <translation>시드 소스1 트리거 상태:</translation>
    </message>
    <message>
        <source>内触发</source>
        <translation>내부 트리거</translation>
    </message>
    <message>
        <source>外触发</source>
        <translation>외부 트리거</translation>
    </message>
    <message>
        <source>种子源2触发状态：</source>
        <translation>시드 소스2 트리거 상태:</translation>
    </message>
    <message>
        <source>种子源3触发状态：</source>
        <translation>시드 소스3 트리거 상태:</translation>
    </message>
    <message>
        <source>种子源4触发状态：</source>
        <translation>시드 소스4 트리거 상태:</translation>
    </message>
    <message>
        <source>泵浦源外触发控制：</source>
        <translation>펌프 소스 외부 트리거 제어:</translation>
    </message>
    <message>
        <source>泵浦源串口控制：</source>
        <translation>펌프 소스 직렬 포트 제어:</translation>
    </message>
    <message>
        <source>脉冲</source>
        <translation>펄스</translation>
    </message>
    <message>
        <source>电源和光状态显示</source>
        <translation>전원 및 광 상태 표시</translation>
    </message>
    <message>
        <source>Seed状态1：</source>
        <translation>시드 상태1:</translation>
    </message>
    <message>
        <source>Seed状态2：</source>
        <translation>시드 상태2:</translation>
    </message>
    <message>
        <source>Seed状态3：</source>
        <translation>시드 상태3:</translation>
    </message>
    <message>
        <source>Seed状态4：</source>
        <translation>시드 상태4:</translation>
    </message>
    <message>
        <source>光状态1：</source>
        <translation>광 상태1:</translation>
    </message>
    <message>
        <source>光状态2：</source>
        <translation>광 상태2:</translation>
    </message>
    <message>
        <source>光状态3：</source>
        <translation>광 상태3:</translation>
    </message>
    <message>
        <source>光状态4：</source>
        <translation>광 상태4:</translation>
    </message>
    <message>
        <source>泵浦源1发光：</source>
        <translation>펌프 소스1 발광:</translation>
    </message>
    <message>
        <source>泵浦源2发光：</source>
        <translation>펌프 소스2 발광:</translation>
    </message>
    <message>
        <source>泵浦源3发光：</source>
        <translation>펌프 소스3 발광:</translation>
    </message>
    <message>
        <source>泵浦源4发光：</source>
        <translation>펌프 소스4 발광:</translation>
    </message>
    <message>
        <source>激光器电源：</source>
        <translation>레이저 전원:</translation>
    </message>
    <message>
        <source>泵电源：</source>
        <translation>펌프 전원:</translation>
    </message>
    <message>
        <source>电压电流值</source>
        <translation>전압 전류값</translation>
    </message>
    <message>
        <source>1V电源电压值：</source>
        <translation>1V 전원 전압값:</translation>
    </message>
    <message>
        <source>1.2V电源电压值：</source>
        <translation>1.2V 전원 전압값:</translation>
    </message>
    <message>
        <source>1.8V电源电压值：</source>
        <translation>1.8V 전원 전압값:</translation>
    </message>
    <message>
        <source>2.5V电源电压值：</source>
        <translation>2.5V 전원 전압값:</translation>
    </message>
    <message>
        <source>3.3V电源电压值：</source>
        <translation>3.3V 전원 전압값:</translation>
    </message>
    <message>
        <source>5V电源电压值：</source>
        <translation>5V 전원 전압값:</translation>
    </message>
    <message>
        <source>15V电源电压值：</source>
        <translation>15V 전원 전압값:</translation>
    </message>
    <message>
        <source>20V电源电压值：</source>
        <translation>20V 전원 전압값:</translation>
    </message>
    <message>
        <source>FPGA温度：</source>
        <translation>FPGA 온도:</translation>
    </message>
    <message>
        <source>输入电压值：</source>
        <translation>입력 전압값:</translation>
    </message>
    <message>
        <source>输入电流值：</source>
        <translation>입력 전류값:</translation>
    </message>
    <message>
        <source>功率(w)：</source>
        <translation>전력(W):</translation>
    </message>
    <message>
        <source>反射率增量</source>
        <translation>반사율 증분</translation>
    </message>
    <message>
        <source>通道1</source>
        <translation>채널1</translation>
    </message>
    <message>
        <source>高反：</source>
        <translation>고반사:</translation>
    </message>
    <message>
        <source>白纸：</source>
        <translation>백지:</translation>
    </message>
    <message>
        <source>低反：</source>
        <translation>저반사:</translation>
    </message>
    <message>
        <source>通道2</source>
        <translation>채널2</translation>
    </message>
    <message>
        <source>通道3</source>
        <translation>채널3</translation>
    </message>
    <message>
        <source>通道4</source>
        <translation>채널4</translation>
    </message>
    <message>
        <source>同步修改</source>
        <translation>동기 수정</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>通道1同步</source>
        <translation>채널1 동기</translation>
    </message>
    <message>
        <source>通道2同步</source>
        <translation>채널2 동기</translation>
    </message>
    <message>
        <source>通道3同步</source>
        <translation>채널3 동기</translation>
    </message>
    <message>
        <source>通道4同步</source>
        <translation>채널4 동기</translation>
    </message>
    <message>
        <source>高反</source>
        <translation>고반사</translation>
    </message>
    <message>
        <source>白纸</source>
        <translation>백지</translation>
    </message>
    <message>
        <source>低反</source>
        <translation>저반사</translation>
    </message>
    <message>
        <source>200%偏移：</source>
        <translation>200% 오프셋:</translation>
    </message>
    <message>
        <source>70%偏移：</source>
        <translation>70% 오프셋:</translation>
    </message>
    <message>
        <source>10%偏移：</source>
        <translation>10% 오프셋:</translation>
    </message>
    <message>
        <source>全通道增量</source>
        <translation>전체 채널 증분</translation>
    </message>
    <message>
        <source>预留1：</source>
        <translation>예약1:</translation>
    </message>
    <message>
        <source>预留2：</source>
        <translation>예약2:</translation>
    </message>
    <message>
        <source>新校准方式bin文件写入</source>
        <translation>새 보정 방식 bin 파일 쓰기</translation>
    </message>
    <message>
        <source>调光工具</source>
        <translation>조광 도구</translation>
    </message>
    <message>
        <source>原始的角度输出</source>
        <translation>원시 각도 출력</translation>
    </message>
    <message>
        <source>水平角度：</source>
        <translation>수평 각도:</translation>
    </message>
    <message>
        <source>垂直角度：</source>
        <translation>수직 각도:</translation>
    </message>
    <message>
        <source>网口调光工具</source>
        <translation>네트워크 조광 도구</translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation>APD 켜기/끄기:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation>APD 샘플링 채널</translation>
    </message>
    <message>
        <source>ADC调光工具</source>
        <translation>ADC 조광 도구</translation>
    </message>
    <message>
        <source>ADC校准模块</source>
        <translation>ADC 보정 모듈</translation>
    </message>
    <message>
        <source>ADC校准模块式开关：</source>
        <translation>ADC 보정 모듈 스위치:</translation>
    </message>
    <message>
        <source>ADC校准模式</source>
        <translation>ADC 보정 모드</translation>
    </message>
    <message>
        <source>ADC校准模式2</source>
        <translation>ADC 보정 모드2</translation>
    </message>
    <message>
        <source>ADC_0:</source>
        <translation>ADC_0:</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>ADC0延时设置值:</source>
        <translation>ADC0 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_1:</source>
        <translation>ADC_1:</translation>
    </message>
    <message>
        <source>ADC1延时设置值:</source>
        <translation>ADC1 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_2:</source>
        <translation>ADC_2:</translation>
    </message>
    <message>
        <source>ADC2延时设置值:</source>
        <translation>ADC2 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_3:</source>
        <translation>ADC_3:</translation>
    </message>
    <message>
        <source>ADC3延时设置值:</source>
        <translation>ADC3 지연 설정값:</translation>
    </message>
    <message>
        <source>NV500W</source>
        <translation>NV500W</translation>
    </message>
    <message>
        <source>ADC_4:</source>
        <translation>ADC_4:</translation>
    </message>
    <message>
        <source>ADC4延时设置值:</source>
        <translation>ADC4 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_5:</source>
        <translation>ADC_5:</translation>
    </message>
    <message>
        <source>ADC5延时设置值:</source>
        <translation>ADC5 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_6:</source>
        <translation>ADC_6:</translation>
    </message>
    <message>
        <source>ADC6延时设置值:</source>
        <translation>ADC6 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_7:</source>
        <translation>ADC_7:</translation>
    </message>
    <message>
        <source>ADC7延时设置值:</source>
        <translation>ADC7 지연 설정값:</translation>
    </message>
    <message>
        <source>校准功能</source>
        <translation>보정 기능</translation>
    </message>
    <message>
        <source>WNT4</source>
        <translation>WNT4</translation>
    </message>
    <message>
        <source>WNT4_参数显示修改</source>
        <translation>WNT4 매개변수 표시 및 수정</translation>
    </message>
    <message>
        <source>接收板SiPM实时高压：</source>
        <translation>수신 보드 SiPM 실시간 고전압:</translation>
    </message>
    <message>
        <source>LD温度(℃)：</source>
        <translation>LD 온도(℃):</translation>
    </message>
    <message>
        <source>常温高压设置：</source>
        <translation>상온 고전압 설정:</translation>
    </message>
    <message>
        <source>手动补偿值</source>
        <translation>수동 보정값</translation>
    </message>
    <message>
        <source>TDC第一阶阈值电压(v)</source>
        <translation>TDC 1단 임계 전압(V)</translation>
    </message>
    <message>
        <source>TDC第二阶阈值电压(v)</source>
        <translation>TDC 2단 임계 전압(V)</translation>
    </message>
    <message>
        <source>TDC第三阶阈值电压(v)</source>
        <translation>TDC 3단 임계 전압(V)</translation>
    </message>
    <message>
        <source>TDC进位链延时(ps)</source>
        <translation>TDC 캐리 체인 지연(ps)</translation>
    </message>
    <message>
        <source>开始发射到起始波时间(ps)</source>
        <translation>발사 시작부터 시작파까지 시간(ps)</translation>
    </message>
    <message>
        <source>开始发射到盲区时间(ps)</source>
        <translation>발사 시작부터 사각 지대까지 시간(ps)</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>配置保存</source>
        <translation>구성 저장</translation>
    </message>
    <message>
        <source>144-Q</source>
        <translation>144-Q</translation>
    </message>
    <message>
        <source>144-R</source>
        <translation>144-R</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
    <message>
        <source>160</source>
        <translation>160</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>标准模式</source>
        <translation>표준 모드</translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation>장치 패킷 포트를 확인하십시오!</translation>
    </message>
    <message>
        <source>Please click on the the Refresh State!!!</source>
        <translation>먼저 상태 새로 고침을 누르십시오!!!</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; does not fit this field (%3); nothing was sent.</source>
        <translation>%1 &quot;%2&quot;은(는) 이 항목에 맞지 않습니다(%3). 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation>장치 패킷의 주소가 단일 라이다의 주소가 아닙니다(%1). 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The parameters could not be sent to the lidar at %1!</source>
        <translation>%1의 라이다로 매개변수를 보낼 수 없습니다!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Row %1 (%2 bytes at %3)</source>
        <translation>%1행 (%3부터 %2바이트)</translation>
    </message>
    <message>
        <source>Channel %1 at %2: %3 plus</source>
        <translation>채널 %1, %2: %3 더하기</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>Wireshark 캡처 파일</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely!</source>
        <translation>파일 %1을(를) 완전히 기록하지 못했습니다!</translation>
    </message>
    <message>
        <source>Save completed</source>
        <translation>저장 완료</translation>
    </message>
    <message>
        <source>打开文件失败,请检查!</source>
        <translation>파일 열기에 실패했습니다. 확인하십시오!</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>0 or 0.88 rpm and more</source>
        <translation>0 또는 0.88 rpm 이상</translation>
    </message>
</context>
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
        <source>Support: see the maker&apos;s website</source>
        <translation>지원: 제조사 웹사이트를 참조하십시오</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>현재 DLL 버전:  </translation>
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
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation>메인 제어 보드 버전:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>발사 보드 버전:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>수신 보드 버전:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>구조 보드 버전:</translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
</context>
<context>
    <name>About_RK16</name>
    <message>
        <source>About_RK16</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright:32 비트 운영체제</translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>제조사의 라이다 도구</translation>
    </message>
    <message>
        <source>Support: see the maker&apos;s website</source>
        <translation>지원: 제조사 웹사이트를 참조하십시오</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>현재 DLL 버전:  </translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation>메인 제어 보드 버전:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>발사 보드 버전:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>수신 보드 버전:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>구조 보드 버전:</translation>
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
        <translation>현재 DLL 버전:  </translation>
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
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>Master control board version_2:</source>
        <translation>메인 제어 보드 버전_2:</translation>
    </message>
    <message>
        <source>Master control board version_3:</source>
        <translation>메인 제어 보드 버전_3:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>발사 보드 버전:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>수신 보드 버전:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>구조 보드 버전:</translation>
    </message>
    <message>
        <source>FPGA program version_2:</source>
        <translation>FPGA 프로그램 버전_2:</translation>
    </message>
    <message>
        <source>FPGA program version_3:</source>
        <translation>FPGA 프로그램 버전_3:</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_GZ0</name>
    <message>
        <source>配置1</source>
        <translation>구성1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>左边高压：</source>
        <translation>왼쪽 고전압:</translation>
    </message>
    <message>
        <source>回读高压(左)：</source>
        <translation>읽은 고전압(왼쪽):</translation>
    </message>
    <message>
        <source>右边高压：</source>
        <translation>오른쪽 고전압:</translation>
    </message>
    <message>
        <source>回读高压(右)：</source>
        <translation>읽은 고전압(오른쪽):</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>읽은 값:</translation>
    </message>
    <message>
        <source>主控板硬件版本号：</source>
        <translation>메인 제어 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>발사 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>수신 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>구조 버전:</translation>
    </message>
    <message>
        <source>错误码限制配置</source>
        <translation>오류 코드 한계 구성</translation>
    </message>
    <message>
        <source>APD温度上限(℃)：            </source>
        <translation>APD 온도 상한(℃):            </translation>
    </message>
    <message>
        <source>回读APD温度上限(℃)：            </source>
        <translation>읽은 APD 온도 상한(℃):            </translation>
    </message>
    <message>
        <source>APD温度下限(℃)：</source>
        <translation>APD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>回读APD温度下限(℃)：</source>
        <translation>읽은 APD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>LD温度上限(℃)：</source>
        <translation>LD 온도 상한(℃):</translation>
    </message>
    <message>
        <source>回读LD温度上限(℃)：</source>
        <translation>읽은 LD 온도 상한(℃):</translation>
    </message>
    <message>
        <source>LD温度下限(℃)：</source>
        <translation>LD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>回读LD温度下限(℃)：</source>
        <translation>읽은 LD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>主控板FPGA最高温度℃：</source>
        <translation>메인 제어 보드 FPGA 최고 온도℃:</translation>
    </message>
    <message>
        <source>回读主控板FPGA最高温度：</source>
        <translation>읽은 메인 제어 보드 FPGA 최고 온도:</translation>
    </message>
    <message>
        <source>APD温补高压误差值：</source>
        <translation>APD 온도 보상 고전압 오차:</translation>
    </message>
    <message>
        <source>回读APD温补高压误差值：</source>
        <translation>읽은 APD 온도 보상 고전압 오차:</translation>
    </message>
    <message>
        <source>APD温补高压最高值：</source>
        <translation>APD 온도 보상 고전압 최고값:</translation>
    </message>
    <message>
        <source>回读APD温补高压最高值：</source>
        <translation>읽은 APD 온도 보상 고전압 최고값:</translation>
    </message>
    <message>
        <source>APD温补高压最低值：</source>
        <translation>APD 온도 보상 고전압 최저값:</translation>
    </message>
    <message>
        <source>回读APD温补高压最低值：</source>
        <translation>읽은 APD 온도 보상 고전압 최저값:</translation>
    </message>
    <message>
        <source>发射电压上限：</source>
        <translation>발사 전압 상한:</translation>
    </message>
    <message>
        <source>回读发射电压上限：</source>
        <translation>읽은 발사 전압 상한:</translation>
    </message>
    <message>
        <source>发射电压下限：</source>
        <translation>발사 전압 하한:</translation>
    </message>
    <message>
        <source>回读发射电压下限：</source>
        <translation>읽은 발사 전압 하한:</translation>
    </message>
    <message>
        <source>输入电压上限：</source>
        <translation>입력 전압 상한:</translation>
    </message>
    <message>
        <source>回读输入电压上限：</source>
        <translation>읽은 입력 전압 상한:</translation>
    </message>
    <message>
        <source>输入电压下限：</source>
        <translation>입력 전압 하한:</translation>
    </message>
    <message>
        <source>回读输入电压下限：</source>
        <translation>읽은 입력 전압 하한:</translation>
    </message>
    <message>
        <source>12v电压值误差值：</source>
        <translation>12v 전압 오차:</translation>
    </message>
    <message>
        <source>回读12v电压值误差值：</source>
        <translation>읽은 12v 전압 오차:</translation>
    </message>
    <message>
        <source>2.5v电压值误差值：</source>
        <translation>2.5v 전압 오차:</translation>
    </message>
    <message>
        <source>回读2.5v电压值误差值：</source>
        <translation>읽은 2.5v 전압 오차:</translation>
    </message>
    <message>
        <source>1.8v电压值误差值：</source>
        <translation>1.8v 전압 오차:</translation>
    </message>
    <message>
        <source>回读1.8v电压值误差值：</source>
        <translation>읽은 1.8v 전압 오차:</translation>
    </message>
    <message>
        <source>1.2v电压值误差值：</source>
        <translation>1.2v 전압 오차:</translation>
    </message>
    <message>
        <source>回读1.2v电压值误差值：</source>
        <translation>읽은 1.2v 전압 오차:</translation>
    </message>
    <message>
        <source>ADC底噪阈值上限：</source>
        <translation>ADC 바닥 잡음 임계값 상한:</translation>
    </message>
    <message>
        <source>回读ADC底噪阈值上限：</source>
        <translation>읽은 ADC 바닥 잡음 임계값 상한:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>请输入量程.</source>
        <translation>측정 범위를 입력하십시오.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK128</name>
    <message>
        <source>AdvancedParameteSet_RK128</source>
        <translation>고급 매개변수 설정</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>읽은 모터 회전 속도:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>码盘校准模式：</source>
        <translation>엔코더 디스크 보정 모드:</translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation>읽은 모드:</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>두 열 각도:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>읽은 각도:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>엔코더 디스크 각도:</translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation>프리즘 각도1:</translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation>읽은 각도1:</translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation>프리즘 각도2:</translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation>읽은 각도2:</translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation>프리즘 각도3:</translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation>읽은 각도3:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation>프리즘 면0:</translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation>읽은 프리즘 면0:</translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation>프리즘 면1:</translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation>읽은 프리즘 면1:</translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation>프리즘 면2:</translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation>읽은 프리즘 면2:</translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation>프리즘 면3:</translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation>읽은 프리즘 면3:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK128x1</name>
    <message>
        <source>配置1</source>
        <translation>구성1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>发射重频：</source>
        <translation>발사 반복 주파수:</translation>
    </message>
    <message>
        <source>60K</source>
        <translation>60K</translation>
    </message>
    <message>
        <source>45K</source>
        <translation>45K</translation>
    </message>
    <message>
        <source>30K</source>
        <translation>30K</translation>
    </message>
    <message>
        <source>20K</source>
        <translation>20K</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>읽은 모터 회전 속도:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>校准模式：</source>
        <translation>보정 모드:</translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation>읽은 모드:</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>두 열 각도:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>읽은 각도:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>엔코더 디스크 각도:</translation>
    </message>
    <message>
        <source>电机角度设置：</source>
        <translation>모터 각도 설정:</translation>
    </message>
    <message>
        <source>回读电机角度：</source>
        <translation>읽은 모터 각도:</translation>
    </message>
    <message>
        <source>棱镜角度1(左)：</source>
        <translation>프리즘 각도1(왼쪽):</translation>
    </message>
    <message>
        <source>回读角度1(左)：</source>
        <translation>읽은 각도1(왼쪽):</translation>
    </message>
    <message>
        <source>棱镜角度2(左)：</source>
        <translation>프리즘 각도2(왼쪽):</translation>
    </message>
    <message>
        <source>回读角度2(左)：</source>
        <translation>읽은 각도2(왼쪽):</translation>
    </message>
    <message>
        <source>棱镜角度3(左)：</source>
        <translation>프리즘 각도3(왼쪽):</translation>
    </message>
    <message>
        <source>回读角度3(左)：</source>
        <translation>읽은 각도3(왼쪽):</translation>
    </message>
    <message>
        <source>棱镜角度1(右)：</source>
        <translation>프리즘 각도1(오른쪽):</translation>
    </message>
    <message>
        <source>回读角度1(右)：</source>
        <translation>읽은 각도1(오른쪽):</translation>
    </message>
    <message>
        <source>棱镜角度2(右)：</source>
        <translation>프리즘 각도2(오른쪽):</translation>
    </message>
    <message>
        <source>回读角度2(右)：</source>
        <translation>읽은 각도2(오른쪽):</translation>
    </message>
    <message>
        <source>棱镜角度3(右)：</source>
        <translation>프리즘 각도3(오른쪽):</translation>
    </message>
    <message>
        <source>回读角度3(右)：</source>
        <translation>읽은 각도3(오른쪽):</translation>
    </message>
    <message>
        <source>左边高压：</source>
        <translation>왼쪽 고전압:</translation>
    </message>
    <message>
        <source>回读高压(左)：</source>
        <translation>읽은 고전압(왼쪽):</translation>
    </message>
    <message>
        <source>右边高压：</source>
        <translation>오른쪽 고전압:</translation>
    </message>
    <message>
        <source>回读高压(右)：</source>
        <translation>읽은 고전압(오른쪽):</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>棱镜垂直补偿角：</source>
        <translation>프리즘 수직 보정각:</translation>
    </message>
    <message>
        <source>回读垂直补偿角：</source>
        <translation>읽은 수직 보정각:</translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation>프리즘 면0:</translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation>읽은 프리즘 면0:</translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation>프리즘 면1:</translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation>읽은 프리즘 면1:</translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation>프리즘 면2:</translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation>읽은 프리즘 면2:</translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation>프리즘 면3:</translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation>읽은 프리즘 면3:</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>읽은 값:</translation>
    </message>
    <message>
        <source>主控板硬件版本号：</source>
        <translation>메인 제어 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>발사 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>수신 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>구조 버전:</translation>
    </message>
    <message>
        <source>电机配置</source>
        <translation>모터 구성</translation>
    </message>
    <message>
        <source>电机参数</source>
        <translation>모터 매개변수</translation>
    </message>
    <message>
        <source>电机工作模式：</source>
        <translation>모터 작동 모드:</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>정상 모드</translation>
    </message>
    <message>
        <source>Uq模式</source>
        <translation>Uq 모드</translation>
    </message>
    <message>
        <source>驱动uq：</source>
        <translation>구동 uq:</translation>
    </message>
    <message>
        <source>回读驱动uq：</source>
        <translation>읽은 구동 uq:</translation>
    </message>
    <message>
        <source>电角度：</source>
        <translation>전기각:</translation>
    </message>
    <message>
        <source>回读电角度：</source>
        <translation>읽은 전기각:</translation>
    </message>
    <message>
        <source>KP：</source>
        <translation>KP:</translation>
    </message>
    <message>
        <source>回读KP：</source>
        <translation>읽은 KP:</translation>
    </message>
    <message>
        <source>KI：</source>
        <translation>KI:</translation>
    </message>
    <message>
        <source>回读KI：</source>
        <translation>읽은 KI:</translation>
    </message>
    <message>
        <source>5hz Uq：</source>
        <translation>5hz Uq:</translation>
    </message>
    <message>
        <source>回读5hz Uq：</source>
        <translation>읽은 5hz Uq:</translation>
    </message>
    <message>
        <source>10hz Uq：</source>
        <translation>10hz Uq:</translation>
    </message>
    <message>
        <source>回读10hz Uq：</source>
        <translation>읽은 10hz Uq:</translation>
    </message>
    <message>
        <source>20hz Uq：</source>
        <translation>20hz Uq:</translation>
    </message>
    <message>
        <source>回读20hz Uq：</source>
        <translation>읽은 20hz Uq:</translation>
    </message>
    <message>
        <source>25hz Uq：</source>
        <translation>25hz Uq:</translation>
    </message>
    <message>
        <source>回读25hz Uq：</source>
        <translation>읽은 25hz Uq:</translation>
    </message>
    <message>
        <source>30hz Uq：</source>
        <translation>30hz Uq:</translation>
    </message>
    <message>
        <source>回读30hz Uq：</source>
        <translation>읽은 30hz Uq:</translation>
    </message>
    <message>
        <source>40hz Uq：</source>
        <translation>40hz Uq:</translation>
    </message>
    <message>
        <source>回读40hz Uq：</source>
        <translation>읽은 40hz Uq:</translation>
    </message>
    <message>
        <source>50hz Uq：</source>
        <translation>50hz Uq:</translation>
    </message>
    <message>
        <source>回读50hz Uq：</source>
        <translation>읽은 50hz Uq:</translation>
    </message>
    <message>
        <source>60hz Uq：</source>
        <translation>60hz Uq:</translation>
    </message>
    <message>
        <source>回读60hz Uq：</source>
        <translation>읽은 60hz Uq:</translation>
    </message>
    <message>
        <source>错误码限制配置</source>
        <translation>오류 코드 한계 구성</translation>
    </message>
    <message>
        <source>电机300转速误差值：</source>
        <translation>모터 300 회전 속도 오차:</translation>
    </message>
    <message>
        <source>回读电机300转速误差值：</source>
        <translation>읽은 모터 300 회전 속도 오차:</translation>
    </message>
    <message>
        <source>电机600转速误差值：</source>
        <translation>모터 600 회전 속도 오차:</translation>
    </message>
    <message>
        <source>回读电机600转速误差值：</source>
        <translation>읽은 모터 600 회전 속도 오차:</translation>
    </message>
    <message>
        <source>电机1200转速误差值：</source>
        <translation>모터 1200 회전 속도 오차:</translation>
    </message>
    <message>
        <source>回读电机1200转速误差值：</source>
        <translation>읽은 모터 1200 회전 속도 오차:</translation>
    </message>
    <message>
        <source>APD温度上限(℃)：            </source>
        <translation>APD 온도 상한(℃):            </translation>
    </message>
    <message>
        <source>回读APD温度上限(℃)：            </source>
        <translation>읽은 APD 온도 상한(℃):            </translation>
    </message>
    <message>
        <source>APD温度下限(℃)：</source>
        <translation>APD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>回读APD温度下限(℃)：</source>
        <translation>읽은 APD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>LD温度上限(℃)：</source>
        <translation>LD 온도 상한(℃):</translation>
    </message>
    <message>
        <source>回读LD温度上限(℃)：</source>
        <translation>읽은 LD 온도 상한(℃):</translation>
    </message>
    <message>
        <source>LD温度下限(℃)：</source>
        <translation>LD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>回读LD温度下限(℃)：</source>
        <translation>읽은 LD 온도 하한(℃):</translation>
    </message>
    <message>
        <source>主控板FPGA最高温度℃：</source>
        <translation>메인 제어 보드 FPGA 최고 온도℃:</translation>
    </message>
    <message>
        <source>回读主控板FPGA最高温度：</source>
        <translation>읽은 메인 제어 보드 FPGA 최고 온도:</translation>
    </message>
    <message>
        <source>APD温补高压误差值：</source>
        <translation>APD 온도 보상 고전압 오차:</translation>
    </message>
    <message>
        <source>回读APD温补高压误差值：</source>
        <translation>읽은 APD 온도 보상 고전압 오차:</translation>
    </message>
    <message>
        <source>APD温补高压最高值：</source>
        <translation>APD 온도 보상 고전압 최고값:</translation>
    </message>
    <message>
        <source>回读APD温补高压最高值：</source>
        <translation>읽은 APD 온도 보상 고전압 최고값:</translation>
    </message>
    <message>
        <source>APD温补高压最低值：</source>
        <translation>APD 온도 보상 고전압 최저값:</translation>
    </message>
    <message>
        <source>回读APD温补高压最低值：</source>
        <translation>읽은 APD 온도 보상 고전압 최저값:</translation>
    </message>
    <message>
        <source>发射电压上限：</source>
        <translation>발사 전압 상한:</translation>
    </message>
    <message>
        <source>回读发射电压上限：</source>
        <translation>읽은 발사 전압 상한:</translation>
    </message>
    <message>
        <source>发射电压下限：</source>
        <translation>발사 전압 하한:</translation>
    </message>
    <message>
        <source>回读发射电压下限：</source>
        <translation>읽은 발사 전압 하한:</translation>
    </message>
    <message>
        <source>输入电压上限：</source>
        <translation>입력 전압 상한:</translation>
    </message>
    <message>
        <source>回读输入电压上限：</source>
        <translation>읽은 입력 전압 상한:</translation>
    </message>
    <message>
        <source>输入电压下限：</source>
        <translation>입력 전압 하한:</translation>
    </message>
    <message>
        <source>回读输入电压下限：</source>
        <translation>읽은 입력 전압 하한:</translation>
    </message>
    <message>
        <source>12v电压值误差值：</source>
        <translation>12v 전압 오차:</translation>
    </message>
    <message>
        <source>回读12v电压值误差值：</source>
        <translation>읽은 12v 전압 오차:</translation>
    </message>
    <message>
        <source>2.5v电压值误差值：</source>
        <translation>2.5v 전압 오차:</translation>
    </message>
    <message>
        <source>回读2.5v电压值误差值：</source>
        <translation>읽은 2.5v 전압 오차:</translation>
    </message>
    <message>
        <source>1.8v电压值误差值：</source>
        <translation>1.8v 전압 오차:</translation>
    </message>
    <message>
        <source>回读1.8v电压值误差值：</source>
        <translation>읽은 1.8v 전압 오차:</translation>
    </message>
    <message>
        <source>1.2v电压值误差值：</source>
        <translation>1.2v 전압 오차:</translation>
    </message>
    <message>
        <source>回读1.2v电压值误差值：</source>
        <translation>읽은 1.2v 전압 오차:</translation>
    </message>
    <message>
        <source>ADC底噪阈值上限：</source>
        <translation>ADC 바닥 잡음 임계값 상한:</translation>
    </message>
    <message>
        <source>回读ADC底噪阈值上限：</source>
        <translation>읽은 ADC 바닥 잡음 임계값 상한:</translation>
    </message>
    <message>
        <source>VQ128S2_ADC校准模块</source>
        <translation>VQ128S2 ADC 보정 모듈</translation>
    </message>
    <message>
        <source>ADC校准模块</source>
        <translation>ADC 보정 모듈</translation>
    </message>
    <message>
        <source>ADC校准模块式开关：</source>
        <translation>ADC 보정 모듈 스위치:</translation>
    </message>
    <message>
        <source>ADC校准模式</source>
        <translation>ADC 보정 모드</translation>
    </message>
    <message>
        <source>ADC0延时设置值:</source>
        <translation>ADC0 지연 설정값:</translation>
    </message>
    <message>
        <source>回读设置值:</source>
        <translation>읽은 설정값:</translation>
    </message>
    <message>
        <source>ADC1延时设置值:</source>
        <translation>ADC1 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC2延时设置值:</source>
        <translation>ADC2 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC3延时设置值:</source>
        <translation>ADC3 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_0:</source>
        <translation>ADC_0:</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>ADC0基线设置值:</source>
        <translation>ADC0 기준선 설정값:</translation>
    </message>
    <message>
        <source>ADC_1:</source>
        <translation>ADC_1:</translation>
    </message>
    <message>
        <source>ADC1基线设置值:</source>
        <translation>ADC1 기준선 설정값:</translation>
    </message>
    <message>
        <source>ADC_2:</source>
        <translation>ADC_2:</translation>
    </message>
    <message>
        <source>ADC2基线设置值:</source>
        <translation>ADC2 기준선 설정값:</translation>
    </message>
    <message>
        <source>ADC_3:</source>
        <translation>ADC_3:</translation>
    </message>
    <message>
        <source>ADC3基线设置值:</source>
        <translation>ADC3 기준선 설정값:</translation>
    </message>
    <message>
        <source>RK256配置</source>
        <translation>RK256 구성</translation>
    </message>
    <message>
        <source>阈值调节值</source>
        <translation>임계값 조정값</translation>
    </message>
    <message>
        <source>阈值调节值1：</source>
        <translation>임계값 조정값1:</translation>
    </message>
    <message>
        <source>阈值调节值2：</source>
        <translation>임계값 조정값2:</translation>
    </message>
    <message>
        <source>阈值调节值3：</source>
        <translation>임계값 조정값3:</translation>
    </message>
    <message>
        <source>阈值调节值4：</source>
        <translation>임계값 조정값4:</translation>
    </message>
    <message>
        <source>阈值调节值5：</source>
        <translation>임계값 조정값5:</translation>
    </message>
    <message>
        <source>阈值调节值6：</source>
        <translation>임계값 조정값6:</translation>
    </message>
    <message>
        <source>阈值调节值7：</source>
        <translation>임계값 조정값7:</translation>
    </message>
    <message>
        <source>阈值调节值8：</source>
        <translation>임계값 조정값8:</translation>
    </message>
    <message>
        <source>RK256_ADC校准模块</source>
        <translation>RK256 ADC 보정 모듈</translation>
    </message>
    <message>
        <source>ADC校准模式2</source>
        <translation>ADC 보정 모드2</translation>
    </message>
    <message>
        <source>ADC4延时设置值:</source>
        <translation>ADC4 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC5延时设置值:</source>
        <translation>ADC5 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC6延时设置值:</source>
        <translation>ADC6 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC7延时设置值:</source>
        <translation>ADC7 지연 설정값:</translation>
    </message>
    <message>
        <source>ADC_4:</source>
        <translation>ADC_4:</translation>
    </message>
    <message>
        <source>ADC4基线设置值:</source>
        <translation>ADC4 기준선 설정값:</translation>
    </message>
    <message>
        <source>ADC_5:</source>
        <translation>ADC_5:</translation>
    </message>
    <message>
        <source>ADC5基线设置值:</source>
        <translation>ADC5 기준선 설정값:</translation>
    </message>
    <message>
        <source>ADC_6:</source>
        <translation>ADC_6:</translation>
    </message>
    <message>
        <source>ADC6基线设置值:</source>
        <translation>ADC6 기준선 설정값:</translation>
    </message>
    <message>
        <source>ADC_7:</source>
        <translation>ADC_7:</translation>
    </message>
    <message>
        <source>ADC7基线设置值:</source>
        <translation>ADC7 기준선 설정값:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>请输入量程.</source>
        <translation>측정 범위를 입력하십시오.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK16</name>
    <message>
        <source>AdvancedParameteSet_RK16</source>
        <translation>고급 매개변수 설정</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>읽은 모터 회전 속도:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>近距离阈值：</source>
        <translation>근거리 임계값:</translation>
    </message>
    <message>
        <source>是否盲区：</source>
        <translation>사각 지대 여부:</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>두 열 각도:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>읽은 각도:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>엔코더 디스크 각도:</translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation>프리즘 각도1:</translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation>읽은 각도1:</translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation>프리즘 각도2:</translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation>읽은 각도2:</translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation>프리즘 각도3:</translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation>읽은 각도3:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation>프리즘 면0:</translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation>읽은 프리즘 면0:</translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation>프리즘 면1:</translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation>읽은 프리즘 면1:</translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation>프리즘 면2:</translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation>읽은 프리즘 면2:</translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation>프리즘 면3:</translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation>읽은 프리즘 면3:</translation>
    </message>
    <message>
        <source>充电最小值:</source>
        <translation>충전 최소값:</translation>
    </message>
    <message>
        <source>当前充电最小值：</source>
        <translation>현재 충전 최소값:</translation>
    </message>
    <message>
        <source>内凹补偿值:</source>
        <translation>오목 보정값:</translation>
    </message>
    <message>
        <source>回读内凹补偿值：</source>
        <translation>읽은 오목 보정값:</translation>
    </message>
    <message>
        <source>设置值3:</source>
        <translation>설정값3:</translation>
    </message>
    <message>
        <source>回读值3：</source>
        <translation>읽은 값3:</translation>
    </message>
    <message>
        <source>设置值4:</source>
        <translation>설정값4:</translation>
    </message>
    <message>
        <source>回读值4：</source>
        <translation>읽은 값4:</translation>
    </message>
    <message>
        <source>设置值5:</source>
        <translation>설정값5:</translation>
    </message>
    <message>
        <source>回读值5：</source>
        <translation>읽은 값5:</translation>
    </message>
    <message>
        <source>设置高压值：</source>
        <translation>고전압 설정값:</translation>
    </message>
    <message>
        <source>回读设置高压值：</source>
        <translation>읽은 고전압 설정값:</translation>
    </message>
    <message>
        <source>回读实时高压：</source>
        <translation>읽은 실시간 고전압:</translation>
    </message>
    <message>
        <source>回读温度：</source>
        <translation>읽은 온도:</translation>
    </message>
    <message>
        <source>回读阈值：</source>
        <translation>읽은 임계값:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK64</name>
    <message>
        <source>AdvancedParameteSet_RK64</source>
        <translation>고급 매개변수 설정</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>읽은 모터 회전 속도:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>中部三米盲区：</source>
        <translation>중앙 3m 사각 지대:</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>是否中部盲区：</source>
        <translation>중앙 사각 지대 여부:</translation>
    </message>
    <message>
        <source>中部近距离阈值：</source>
        <translation>중앙 근거리 임계값:</translation>
    </message>
    <message>
        <source>是否顶部盲区：</source>
        <translation>상단 사각 지대 여부:</translation>
    </message>
    <message>
        <source>设置码盘校准模式：</source>
        <translation>엔코더 디스크 보정 모드 설정:</translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation>읽은 모드:</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>두 열 각도:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>읽은 각도:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>엔코더 디스크 각도:</translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation>프리즘 각도1:</translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation>읽은 각도1:</translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation>프리즘 각도2:</translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation>읽은 각도2:</translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation>프리즘 각도3:</translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation>읽은 각도3:</translation>
    </message>
    <message>
        <source>棱镜角度4：</source>
        <translation>프리즘 각도4:</translation>
    </message>
    <message>
        <source>回读角度4：</source>
        <translation>읽은 각도4:</translation>
    </message>
    <message>
        <source>棱镜角度5：</source>
        <translation>프리즘 각도5:</translation>
    </message>
    <message>
        <source>回读角度5：</source>
        <translation>읽은 각도5:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>设置高压值：</source>
        <translation>고전압 설정값:</translation>
    </message>
    <message>
        <source>回读设置高压值：</source>
        <translation>읽은 고전압 설정값:</translation>
    </message>
    <message>
        <source>回读实时高压：</source>
        <translation>읽은 실시간 고전압:</translation>
    </message>
    <message>
        <source>回读温度：</source>
        <translation>읽은 온도:</translation>
    </message>
    <message>
        <source>回读阈值：</source>
        <translation>읽은 임계값:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_TQ_v3_0</name>
    <message>
        <source>配置1</source>
        <translation>구성1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>转速设置：</source>
        <translation>회전 속도 설정:</translation>
    </message>
    <message>
        <source>回读当前转速：</source>
        <translation>읽은 현재 회전 속도:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>雷达APD温度:</source>
        <translation>라이다 APD 온도:</translation>
    </message>
    <message>
        <source>2号板高压值：</source>
        <translation>2번 보드 고전압:</translation>
    </message>
    <message>
        <source>2号板高压调节值：</source>
        <translation>2번 보드 고전압 조정값:</translation>
    </message>
    <message>
        <source>2号板阈值调节值：</source>
        <translation>2번 보드 임계값 조정값:</translation>
    </message>
    <message>
        <source>消拖尾距离：</source>
        <translation>꼬리 제거 거리:</translation>
    </message>
    <message>
        <source>消拖尾阈值：</source>
        <translation>꼬리 제거 임계값:</translation>
    </message>
    <message>
        <source>水平角度1：</source>
        <translation>수평 각도1:</translation>
    </message>
    <message>
        <source>水平角度2：</source>
        <translation>수평 각도2:</translation>
    </message>
    <message>
        <source>水平角度3：</source>
        <translation>수평 각도3:</translation>
    </message>
    <message>
        <source>水平角度4：</source>
        <translation>수평 각도4:</translation>
    </message>
    <message>
        <source>码盘零度校准：</source>
        <translation>엔코더 디스크 영점 보정:</translation>
    </message>
    <message>
        <source>是否标记雷达分转速补偿角度</source>
        <translation>라이다 회전 속도별 보정 각도 표시 여부</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>읽은 값:</translation>
    </message>
    <message>
        <source>二号板硬件版本号：</source>
        <translation>2번 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>三号板硬件版本号：</source>
        <translation>3번 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>발사 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>수신 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>구조 버전:</translation>
    </message>
    <message>
        <source>二号板FPGA程序版本：</source>
        <translation>2번 보드 FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>三号板FPGA程序版本：</source>
        <translation>3번 보드 FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>配置2</source>
        <translation>구성2</translation>
    </message>
    <message>
        <source>检测GPS时间</source>
        <translation>GPS 시간 검사</translation>
    </message>
    <message>
        <source> 序列号：</source>
        <translation> 일련번호:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source> 错误记数:</source>
        <translation> 오류 횟수:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The number can not be empty!</source>
        <translation>번호는 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>The number &quot;%1&quot; names a folder; &quot;/&quot;, &quot;\&quot; and &quot;..&quot; cannot be used.</source>
        <translation>번호 &quot;%1&quot;은(는) 폴더 이름이 되므로 &quot;/&quot;, &quot;\&quot;, &quot;..&quot;를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The GPS test log %1 cannot be created; the test does not start.</source>
        <translation>GPS 테스트 로그 %1을(를) 만들 수 없어 테스트를 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>The GPS test log %1 cannot be written; the test has stopped and the log keeps the lines written before.</source>
        <translation>GPS 테스트 로그 %1에 쓸 수 없어 테스트를 멈췄습니다. 로그에는 그 전에 기록된 줄이 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_TQ_v4_0</name>
    <message>
        <source>配置1</source>
        <translation>구성1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>라이다 매개변수</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>에코 유형:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>转速设置：</source>
        <translation>회전 속도 설정:</translation>
    </message>
    <message>
        <source>回读当前转速：</source>
        <translation>읽은 현재 회전 속도:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>쓸 MAC:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>읽은 MAC:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>측정 범위:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>읽은 측정 범위:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>엔코더 디스크 각도:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>읽은 각도:</translation>
    </message>
    <message>
        <source>高压设置值：</source>
        <translation>고전압 설정값:</translation>
    </message>
    <message>
        <source>三号板回读高压：</source>
        <translation>3번 보드 읽은 고전압:</translation>
    </message>
    <message>
        <source>二号板回读高压：</source>
        <translation>2번 보드 읽은 고전압:</translation>
    </message>
    <message>
        <source>阈值调节值:</source>
        <translation>임계값 조정값:</translation>
    </message>
    <message>
        <source>距离校准补偿参数：</source>
        <translation>거리 보정 보상 매개변수:</translation>
    </message>
    <message>
        <source>回读补偿角度(cm)：</source>
        <translation>읽은 보상값(cm):</translation>
    </message>
    <message>
        <source>消拖尾距离（cm）：</source>
        <translation>꼬리 제거 거리(cm):</translation>
    </message>
    <message>
        <source>消拖尾阈值：</source>
        <translation>꼬리 제거 임계값:</translation>
    </message>
    <message>
        <source>APD_T:</source>
        <translation>APD 온도:</translation>
    </message>
    <message>
        <source>LD_T:</source>
        <translation>LD 온도:</translation>
    </message>
    <message>
        <source>APD_HP_0</source>
        <translation>APD 고전압_0</translation>
    </message>
    <message>
        <source>LD_HP:</source>
        <translation>LD 고전압:</translation>
    </message>
    <message>
        <source>APD_HP_1</source>
        <translation>APD 고전압_1</translation>
    </message>
    <message>
        <source>当前雷达线数</source>
        <translation>현재 라이다 라인 수</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>라이다 일련번호:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>읽은 값:</translation>
    </message>
    <message>
        <source>二号板硬件版本号：</source>
        <translation>2번 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>三号板硬件版本号：</source>
        <translation>3번 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>발사 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>수신 보드 하드웨어 버전:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>구조 버전:</translation>
    </message>
    <message>
        <source>二号板FPGA程序版本：</source>
        <translation>2번 보드 FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>三号板FPGA程序版本：</source>
        <translation>3번 보드 FPGA 프로그램 버전:</translation>
    </message>
    <message>
        <source>配置2</source>
        <translation>구성2</translation>
    </message>
    <message>
        <source>工作时长（时::分）</source>
        <translation>작동 시간(시::분)</translation>
    </message>
    <message>
        <source>总工作时长：</source>
        <translation>총 작동 시간:</translation>
    </message>
    <message>
        <source>-40℃以下</source>
        <translation>-40℃ 미만</translation>
    </message>
    <message>
        <source>-40℃ ~ -10℃：</source>
        <translation>-40℃ ~ -10℃:</translation>
    </message>
    <message>
        <source>-10℃ ~ 30℃：</source>
        <translation>-10℃ ~ 30℃:</translation>
    </message>
    <message>
        <source>30℃ ~ 70℃：</source>
        <translation>30℃ ~ 70℃:</translation>
    </message>
    <message>
        <source>70℃ ~ 100℃：</source>
        <translation>70℃ ~ 100℃:</translation>
    </message>
    <message>
        <source>反射率颜色设置</source>
        <translation>반사율 색상 설정</translation>
    </message>
    <message>
        <source>白纸值设置：</source>
        <translation>백지 값 설정:</translation>
    </message>
    <message>
        <source>回读值：</source>
        <translation>읽은 값:</translation>
    </message>
    <message>
        <source>白纸差值设置：</source>
        <translation>백지 차이 설정:</translation>
    </message>
    <message>
        <source>高反差值设置：</source>
        <translation>고반사 차이 설정:</translation>
    </message>
    <message>
        <source>黑布值设置：</source>
        <translation>흑포 값 설정:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>로그 경로:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>雪崩测试</source>
        <translation>애벌랜치 테스트</translation>
    </message>
    <message>
        <source>清除工作时间</source>
        <translation>작동 시간 지우기</translation>
    </message>
    <message>
        <source>Start testing!</source>
        <translation>테스트를 시작합니다!</translation>
    </message>
    <message>
        <source>The avalance voltage test is completed, and the avalance occurs when the voltage value is %1 !</source>
        <translation>애벌랜치 전압 테스트가 끝났습니다. 전압 값이 %1일 때 애벌랜치가 발생합니다!</translation>
    </message>
    <message>
        <source>The high-voltage set value reached 255 without an avalanche; the test stopped.</source>
        <translation>고전압 설정값이 255에 도달했지만 애벌랜치가 발생하지 않아 테스트를 멈췄습니다.</translation>
    </message>
    <message>
        <source>Stop test!</source>
        <translation>테스트 정지!</translation>
    </message>
</context>
<context>
    <name>AdvancedWindowBase</name>
    <message>
        <source>Refresh completed</source>
        <translation>새로 고침 완료</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3; nothing was sent.</source>
        <translation>%1 &quot;%2&quot;은(는) %3 범위의 숫자가 아닙니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>雷达未连接,抓不到设备包!</source>
        <translation>라이다가 연결되지 않아 장치 패킷을 받을 수 없습니다!</translation>
    </message>
    <message>
        <source>请先刷新!</source>
        <translation>먼저 새로 고침하십시오!</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>설정 성공!</translation>
    </message>
    <message>
        <source>The parameters could not be sent to the lidar at %1!</source>
        <translation>%1의 라이다로 매개변수를 보낼 수 없습니다!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>请输入量程</source>
        <translation>측정 범위를 입력하십시오</translation>
    </message>
    <message>
        <source>请输入20位的序列号，中间不要加入其它的符号！！！</source>
        <translation>다른 기호 없이 20자리 일련번호를 입력하십시오!!!</translation>
    </message>
    <message>
        <source>请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！</source>
        <translation>올바른 버전 번호를 입력하십시오. 예: 1.0.1!!! 각 자리는 15를 넘을 수 없습니다!!</translation>
    </message>
</context>
<context>
    <name>CalibrationDig_NV</name>
    <message>
        <source>CalibrationDig</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>导轨转台</source>
        <translation>레일 턴테이블</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>좌우</translation>
    </message>
    <message>
        <source>打开左右转台串口</source>
        <translation>좌우 턴테이블 직렬 포트 열기</translation>
    </message>
    <message>
        <source>转动速度：</source>
        <translation>회전 속도:</translation>
    </message>
    <message>
        <source>转动角度：</source>
        <translation>회전 각도:</translation>
    </message>
    <message>
        <source>左正</source>
        <translation>좌측 영점</translation>
    </message>
    <message>
        <source>左</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>右</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>温度控制</source>
        <translation>온도 제어</translation>
    </message>
    <message>
        <source>刷新串口</source>
        <translation>직렬 포트 새로 고침</translation>
    </message>
    <message>
        <source>打开导轨串口</source>
        <translation>레일 직렬 포트 열기</translation>
    </message>
    <message>
        <source>步进位置:</source>
        <translation>스텝 위치:</translation>
    </message>
    <message>
        <source>步进（mm）</source>
        <translation>스텝(mm)</translation>
    </message>
    <message>
        <source>导轨复位</source>
        <translation>레일 원점 복귀</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>온도:</translation>
    </message>
    <message>
        <source>雷达参数设置</source>
        <translation>라이다 매개변수 설정</translation>
    </message>
    <message>
        <source>清除反射率参数</source>
        <translation>반사율 매개변수 지우기</translation>
    </message>
    <message>
        <source>清除脉宽参数</source>
        <translation>펄스 폭 매개변수 지우기</translation>
    </message>
    <message>
        <source>校准参数设置</source>
        <translation>보정 매개변수 설정</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>NV500W</source>
        <translation>NV500W</translation>
    </message>
    <message>
        <source>NV_S1</source>
        <translation>NV_S1</translation>
    </message>
    <message>
        <source>NV_S2</source>
        <translation>NV_S2</translation>
    </message>
    <message>
        <source>NV_S3</source>
        <translation>NV_S3</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>PD</translation>
    </message>
    <message>
        <source>QD500_View_V1</source>
        <translation>QD500_View_V1</translation>
    </message>
    <message>
        <source>JF01</source>
        <translation>JF01</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>脉宽校准</source>
        <translation>펄스 폭 보정</translation>
    </message>
    <message>
        <source>反射率校准</source>
        <translation>반사율 보정</translation>
    </message>
    <message>
        <source>初始(mm)：</source>
        <translation>초기(mm):</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>机器编码：</source>
        <translation>기계 코드:</translation>
    </message>
    <message>
        <source>采集温度区间：</source>
        <translation>수집 온도 구간:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>水平角度：</source>
        <translation>수평 각도:</translation>
    </message>
    <message>
        <source>垂直角度：</source>
        <translation>수직 각도:</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>데이터 수집</translation>
    </message>
    <message>
        <source>开始脉宽采集</source>
        <translation>펄스 폭 수집 시작</translation>
    </message>
    <message>
        <source>开始反射率采集</source>
        <translation>반사율 수집 시작</translation>
    </message>
    <message>
        <source>加载采集数据</source>
        <translation>수집 데이터 불러오기</translation>
    </message>
    <message>
        <source>烧录数据</source>
        <translation>데이터 기록</translation>
    </message>
    <message>
        <source>加载校准参数并写入</source>
        <translation>보정 매개변수 불러와 쓰기</translation>
    </message>
    <message>
        <source>查询脉宽数据</source>
        <translation>펄스 폭 데이터 조회</translation>
    </message>
    <message>
        <source>运行生成反射率软件</source>
        <translation>반사율 생성 프로그램 실행</translation>
    </message>
    <message>
        <source>写入生成反射率数据</source>
        <translation>생성된 반사율 데이터 쓰기</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>关闭导轨串口</source>
        <translation>레일 직렬 포트 닫기</translation>
    </message>
    <message>
        <source>关闭左右转台串口</source>
        <translation>좌우 턴테이블 직렬 포트 닫기</translation>
    </message>
    <message>
        <source>停止采集数据</source>
        <translation>데이터 수집 중지</translation>
    </message>
    <message>
        <source>停止采集</source>
        <translation>수집 중지</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>请检查是否接入串口！</source>
        <translation>직렬 포트가 연결되어 있는지 확인하십시오!</translation>
    </message>
    <message>
        <source>打开导轨串口成功！</source>
        <translation>레일 직렬 포트 열기 성공!</translation>
    </message>
    <message>
        <source>打开导轨串口失败！</source>
        <translation>레일 직렬 포트 열기 실패!</translation>
    </message>
    <message>
        <source>关闭导轨串口！</source>
        <translation>레일 직렬 포트를 닫았습니다!</translation>
    </message>
    <message>
        <source>导轨串口未打开，请先连接导轨！</source>
        <translation>레일 직렬 포트가 열리지 않았습니다. 먼저 레일을 연결하십시오!</translation>
    </message>
    <message>
        <source>打开左右转台串口失败！</source>
        <translation>좌우 턴테이블 직렬 포트 열기 실패!</translation>
    </message>
    <message>
        <source>打开左右转台串口成功！</source>
        <translation>좌우 턴테이블 직렬 포트 열기 성공!</translation>
    </message>
    <message>
        <source>左右转台位置</source>
        <translation>좌우 턴테이블 위치</translation>
    </message>
    <message>
        <source>关闭左右转台串口！</source>
        <translation>좌우 턴테이블 직렬 포트를 닫았습니다!</translation>
    </message>
    <message>
        <source>左右转台串口未打开，请先连接转台！</source>
        <translation>좌우 턴테이블 직렬 포트가 열리지 않았습니다. 먼저 턴테이블을 연결하십시오!</translation>
    </message>
    <message>
        <source>左右转台步进距离请不要输入0！</source>
        <translation>좌우 턴테이블 스텝 거리에 0을 입력하지 마십시오!</translation>
    </message>
    <message>
        <source>已有采集正在进行，请先停止当前采集！</source>
        <translation>수집이 이미 진행 중입니다. 먼저 현재 수집을 중지하십시오!</translation>
    </message>
    <message>
        <source>机器编码不能包含“/”、“\”或“..”！</source>
        <translation>기계 코드에는 &quot;/&quot;, &quot;\&quot;, &quot;..&quot;를 쓸 수 없습니다!</translation>
    </message>
    <message>
        <source>数据保存完毕，保存路径为：</source>
        <translation>데이터 저장 완료, 저장 경로: </translation>
    </message>
    <message>
        <source>执行数据采集！</source>
        <translation>데이터 수집 실행!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>脉宽采集完成!</source>
        <translation>펄스 폭 수집 완료!</translation>
    </message>
    <message>
        <source> 左右当前起始位置：当前位置： %1</source>
        <translation> 좌우 현재 시작 위치: 현재 위치: %1</translation>
    </message>
    <message>
        <source> 左右转台到达指定位置：当前位置： %1</source>
        <translation> 좌우 턴테이블 지정 위치 도달: 현재 위치: %1</translation>
    </message>
    <message>
        <source>反射率采集完成!</source>
        <translation>반사율 수집 완료!</translation>
    </message>
    <message>
        <source>请确定雷达是否正常连接!</source>
        <translation>라이다가 정상적으로 연결되어 있는지 확인하십시오!</translation>
    </message>
    <message>
        <source>Error: opening file fail!!!</source>
        <translation>오류: 파일 열기 실패!!!</translation>
    </message>
    <message>
        <source>寫入完成</source>
        <translation>쓰기 완료</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>机器编码和初始距离不能包含“/”、“\”或“..”！</source>
        <translation>기계 코드와 초기 거리에는 &quot;/&quot;, &quot;\&quot;, &quot;..&quot;를 쓸 수 없습니다!</translation>
    </message>
    <message>
        <source>设备包中的雷达地址%1不是单一主机地址，未发送！</source>
        <translation>장치 패킷의 라이다 주소 %1은(는) 단일 호스트 주소가 아니므로 전송하지 않았습니다!</translation>
    </message>
    <message>
        <source>校准表文件未能保存：</source>
        <translation>보정표 파일을 저장하지 못함: </translation>
    </message>
    <message>
        <source>发送失败：数据包未能发往雷达 %1</source>
        <translation>전송 실패: 패킷을 라이다 %1(으)로 보내지 못했습니다</translation>
    </message>
    <message>
        <source>通道%1不在雷达的%2个通道之内，未写入！</source>
        <translation>채널 %1은(는) 라이다의 %2개 채널에 속하지 않아 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>清除完成</source>
        <translation>지우기 완료</translation>
    </message>
    <message>
        <source>写入反射率完成</source>
        <translation>반사율 쓰기 완료</translation>
    </message>
    <message>
        <source>未选择任何文件</source>
        <translation>선택한 파일이 없습니다</translation>
    </message>
    <message>
        <source>反射率写入完成</source>
        <translation>반사율 쓰기 완료</translation>
    </message>
    <message>
        <source>反射率清空完成</source>
        <translation>반사율 지우기 완료</translation>
    </message>
    <message>
        <source>发送失败：反射率表未能完整发往雷达 %1</source>
        <translation>전송 실패: 반사율 표를 라이다 %1(으)로 완전히 보내지 못했습니다</translation>
    </message>
    <message>
        <source>通道%1的点数不足%2个，未生成校准表！</source>
        <translation>채널 %1의 포인트가 %2개 미만이라 보정표를 생성하지 않았습니다!</translation>
    </message>
    <message>
        <source>通道%1点%2不是有效数字，未生成校准表！</source>
        <translation>채널 %1 포인트 %2이(가) 유효한 숫자가 아니라 보정표를 생성하지 않았습니다!</translation>
    </message>
    <message>
        <source>通道%1点%2与点%3横坐标相同，未生成校准表！</source>
        <translation>채널 %1 포인트 %2의 가로 좌표가 포인트 %3과(와) 같아 보정표를 생성하지 않았습니다!</translation>
    </message>
    <message>
        <source>通道%1点%2到点%3的校准值超出范围，未生成校准表！</source>
        <translation>채널 %1 포인트 %2에서 포인트 %3까지의 보정값이 범위를 벗어나 보정표를 생성하지 않았습니다!</translation>
    </message>
    <message>
        <source>通道%1不存在，未生成校准表！</source>
        <translation>채널 %1이(가) 없어 보정표를 생성하지 않았습니다!</translation>
    </message>
    <message>
        <source>通道%1点%2的起始值超出范围，未生成校准表！</source>
        <translation>채널 %1 포인트 %2의 시작값이 범위를 벗어나 보정표를 생성하지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：文件名中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准类型，未加载！</source>
        <translation>%1: 파일 이름에 “RangeCalibration”도 “ReflectivityCalibration”도 없어 보정 종류를 알 수 없으므로 불러오지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：文件名中没有反射率标记“_10%_”、“_70%_”或“_200%_”，未加载！</source>
        <translation>%1: 파일 이름에 반사율 표시 “_10%_”, “_70%_”, “_200%_”가 없어 불러오지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：文件中没有可用的数据行，未加载！</source>
        <translation>%1: 파일에 사용할 수 있는 데이터 줄이 없어 불러오지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：跳过%2行不完整、通道号无效或数值无效的数据</source>
        <translation>%1: 불완전하거나 채널 번호 또는 값이 잘못된 데이터 %2줄을 건너뜀</translation>
    </message>
    <message>
        <source>%1：文件大于%2字节，不是校准表文件，未写入！</source>
        <translation>%1: 파일이 %2바이트보다 커서 보정표 파일이 아니므로 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：文件中没有校准表数据，未写入！</source>
        <translation>%1: 파일에 보정표 데이터가 없어 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：第%2行不是有效的校准表数据，未写入！
%3</source>
        <translation>%1: %2번째 줄이 올바른 보정표 데이터가 아니어서 쓰지 않았습니다!
%3</translation>
    </message>
    <message>
        <source>%1：路径中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准表类型，未写入！</source>
        <translation>%1: 경로에 “RangeCalibration”도 “ReflectivityCalibration”도 없어 보정표 종류를 알 수 없으므로 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：校准表不完整，未写入！缺少：
%2</source>
        <translation>%1: 보정표가 완전하지 않아 쓰지 않았습니다! 누락:
%2</translation>
    </message>
    <message>
        <source>通道%1的第%2段</source>
        <translation>채널 %1: 세그먼트 %2</translation>
    </message>
    <message>
        <source>通道%1的起始行（以T结尾）</source>
        <translation>채널 %1: 시작 행(T로 끝나는 행)</translation>
    </message>
    <message>
        <source>%1：第%2行没有行尾，文件可能在这一行中被截断，未写入！
%3</source>
        <translation>%1: %2번째 줄에 줄 끝이 없습니다. 파일이 이 줄에서 잘렸을 수 있어 쓰지 않았습니다!
%3</translation>
    </message>
    <message>
        <source>%1：单通道校准表，只写入通道%2，其他通道保持雷达当前的值</source>
        <translation>%1: 단일 채널 보정표: 채널 %2만 쓰고 다른 채널은 라이다의 현재 값을 유지합니다</translation>
    </message>
    <message>
        <source>通道%1写入完成，其他通道未改变</source>
        <translation>채널 %1 쓰기 완료, 다른 채널은 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>左右转台清零后位置为%1，不是0，本次采集不摆动转台！</source>
        <translation>좌우 턴테이블을 0으로 초기화한 후 위치가 0이 아닌 %1입니다. 이번 수집에서는 턴테이블을 흔들지 않습니다!</translation>
    </message>
    <message>
        <source>左右转台清零后读不到位置，本次采集不摆动转台！</source>
        <translation>좌우 턴테이블을 0으로 초기화한 후 위치를 읽을 수 없습니다. 이번 수집에서는 턴테이블을 흔들지 않습니다!</translation>
    </message>
    <message>
        <source>左右转台没有回答停稳，本次采集不摆动转台！</source>
        <translation>좌우 턴테이블이 정지 상태라고 응답하지 않았습니다. 이번 수집에서는 턴테이블을 흔들지 않습니다!</translation>
    </message>
    <message>
        <source>%1：所选路径标明%2，而文件实际所在的路径%3标明%4，无法确定校准数据的型号和类型，未加载！</source>
        <translation>%1: 선택한 경로는 %2을(를) 나타내지만 파일이 실제로 있는 경로 %3은(는) %4을(를) 나타내므로 데이터의 모델과 종류를 알 수 없어 불러오지 않았습니다!</translation>
    </message>
    <message>
        <source>校准表已写入，雷达尚未在设备包中报告写入后的校准表：收到下一个设备包后才能写入单通道校准表，未写入！</source>
        <translation>보정표를 썼으나 라이다가 아직 장치 패킷으로 새 보정표를 알리지 않았습니다. 다음 장치 패킷을 받은 뒤에야 단일 채널 보정표를 쓸 수 있으므로 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>%1：所选路径标明%2，而文件实际所在的路径%3标明%4，无法确定校准表的型号和类型，未写入！</source>
        <translation>%1: 선택한 경로는 %2을(를) 나타내지만 파일이 실제로 있는 경로 %3은(는) %4을(를) 나타내므로 보정표의 모델과 종류를 알 수 없어 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>左右转台仍在结束上次采集的摆动并返回起点，本次采集等转台停稳后再摆动！</source>
        <translation>좌우 턴테이블이 아직 지난 수집의 스윙을 끝내고 시작점으로 돌아가는 중입니다. 이번 수집은 턴테이블이 정지한 뒤에 스윙합니다!</translation>
    </message>
</context>
<context>
    <name>CalibrationTableSender</name>
    <message>
        <source>校准表正在写入雷达，请等待当前写入完成！</source>
        <translation>보정표를 라이다에 쓰는 중입니다. 현재 쓰기가 끝날 때까지 기다려 주십시오!</translation>
    </message>
</context>
<context>
    <name>ChangeIP</name>
    <message>
        <source>NVLIDAR_ChangeIP_v1.0.0_HMQT</source>
        <translation>NVLIDAR_ChangeIP_v1.0.0_HMQT</translation>
    </message>
    <message>
        <source>lidarConnect</source>
        <translation>라이다 연결</translation>
    </message>
    <message>
        <source>LidarIP:</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>10.10.10.254</source>
        <translation>10.10.10.254</translation>
    </message>
    <message>
        <source>LidarParamChange</source>
        <translation>라이다 매개변수 변경</translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>Data Port:</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>2368</source>
        <translation>2368</translation>
    </message>
    <message>
        <source>Dest IP:</source>
        <translation>대상 IP:</translation>
    </message>
    <message>
        <source>192.168.1.102</source>
        <translation>192.168.1.102</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>2369</source>
        <translation>2369</translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source> 5 HZ</source>
        <translation> 5 HZ</translation>
    </message>
    <message>
        <source> 10 Hz</source>
        <translation> 10 Hz</translation>
    </message>
    <message>
        <source> 20 Hz</source>
        <translation> 20 Hz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to %1.x.x.x!!!</source>
        <translation>라이다 IP를 %1.x.x.x로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to broadcast(x.x.x.255)!!!</source>
        <translation>라이다 IP를 브로드캐스트 주소(x.x.x.255)로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>The Dest IP cannot be set to %1.x.x.x!!!</source>
        <translation>대상 IP를 %1.x.x.x로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>Ladar IP cannot be the same!!!</source>
        <translation>라이다 IP가 같을 수 없습니다!!!</translation>
    </message>
    <message>
        <source>Ladar IP and destination IP cannot be the same!!!</source>
        <translation>라이다 IP와 대상 IP가 같을 수 없습니다!!!</translation>
    </message>
    <message>
        <source>Data Port and Equipment Port cannot be the same!!!</source>
        <translation>데이터 포트와 장치 포트가 같을 수 없습니다!!!</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address!!</source>
        <translation>라이다 IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please enter the full Dest IP address!!</source>
        <translation>대상 IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please check the DataPort！Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>데이터 포트를 확인하십시오! 포트는 1025보다 작거나 65535보다 클 수 없습니다!!</translation>
    </message>
    <message>
        <source>Please check the EquipmentPort！Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>장치 포트를 확인하십시오! 포트는 1025보다 작거나 65535보다 클 수 없습니다!!</translation>
    </message>
    <message>
        <source>The new address could not be sent to the lidar at %1!</source>
        <translation>%1의 라이다로 새 주소를 보낼 수 없습니다!</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.</source>
        <translation>%1은(는) 일반 파일이 아니므로(폴더, 장치 또는 명명된 파이프) 열지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads nowhere (what it points to does not exist) and is not opened.</source>
        <translation>%1은(는) 아무 곳도 가리키지 않는 심볼릭 링크이므로(가리키는 대상이 없음) 열지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>CodeDialog</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600; color:#000000;&quot;&gt;Code：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600; color:#000000;&quot;&gt;암호:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DevicePacketAge</name>
    <message>
        <source>参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的值：收到雷达的下一个设备包后才能写入，未写入！</source>
        <translation>매개변수 또는 보정표를 라이다에 썼으나 라이다가 아직 장치 패킷으로 쓴 뒤의 값을 알리지 않았습니다. 라이다의 다음 장치 패킷을 받은 뒤에야 쓸 수 있으므로 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>校准表正在写入雷达：表写完后收到雷达的下一个设备包才能写入，未写入！</source>
        <translation>보정표를 라이다에 쓰는 중입니다. 보정표를 다 쓴 뒤 라이다의 다음 장치 패킷을 받아야 쓸 수 있으므로 쓰지 않았습니다!</translation>
    </message>
    <message>
        <source>校准表正在写入雷达：表写完后收到雷达的下一个设备包才能显示雷达中的表，请稍后再查询！</source>
        <translation>보정표를 라이다에 쓰는 중입니다. 보정표를 다 쓴 뒤 라이다의 다음 장치 패킷을 받아야 라이다에 있는 표를 보여 줄 수 있으니 잠시 뒤 다시 조회하십시오!</translation>
    </message>
    <message>
        <source>参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的表：收到雷达的下一个设备包后才能显示雷达中的表，请稍后再查询！</source>
        <translation>매개변수 또는 보정표를 라이다에 썼으나 라이다가 아직 장치 패킷으로 쓴 뒤의 표를 알리지 않았습니다. 라이다의 다음 장치 패킷을 받은 뒤에야 라이다에 있는 표를 보여 줄 수 있으니 잠시 뒤 다시 조회하십시오!</translation>
    </message>
</context>
<context>
    <name>DimmingToolWindow</name>
    <message>
        <source>正在测试采集数据, 请等待...</source>
        <translation>테스트 데이터 수집 중, 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>正在测试采集数据，请等待...</source>
        <translation>테스트 데이터 수집 중, 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation>조광 테스트 시작</translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation>곡선 데이터 저장 시작</translation>
    </message>
    <message>
        <source>停止保存曲线数据</source>
        <translation>곡선 데이터 저장 정지</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>采集次数必须大于0！</source>
        <translation>수집 횟수는 0보다 커야 합니다!</translation>
    </message>
    <message>
        <source>开始测试: 当前采集的APD 通道为:   %1;		 从x轴 %2 开始采集; 阈值为：%3</source>
        <translation>테스트 시작: 현재 수집 APD 채널:   %1;		 x축 %2부터 수집; 임계값: %3</translation>
    </message>
    <message>
        <source>ADP 通道： %1 ;	结束测试</source>
        <translation>ADP 채널: %1 ;	테스트 종료</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>데이터 저장</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The path of saving the file is incorrect!</source>
        <translation>파일 저장 경로가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>第%1 次 第一个波 最大值为：%2  : 最小值为：%3 :  阈值以上求和值： %4:</source>
        <translation>%1회 첫 번째 파형 최대값: %2  : 최소값: %3 :  임계값 이상 합계: %4:</translation>
    </message>
    <message>
        <source>：		第二个波 最大值为：%1  : 最小值为：%2 :  阈值以上求和值： %3</source>
        <translation>:		두 번째 파형 최대값: %1  : 최소값: %2 :  임계값 이상 합계: %3</translation>
    </message>
    <message>
        <source>：		此次基线的叠加数量: %1 , 基线值平均值为：%2 </source>
        <translation>:		이번 기준선 누적 수: %1 , 기준선 평균값: %2 </translation>
    </message>
    <message>
        <source>第一个波信号 一共测试: %1 次： 所有最大值的平均值为：%2  : 所有阈值以上的和 平均值为： %3</source>
        <translation>첫 번째 파형 신호 총 %1회 테스트: 모든 최대값의 평균: %2  : 모든 임계값 이상 합계의 평균: %3</translation>
    </message>
    <message>
        <source>第二个波信号 一共测试: %1 次： 所有最大值的平均值为：%2  : 所有阈值以上的和 平均值为：%3</source>
        <translation>두 번째 파형 신호 총 %1회 테스트: 모든 최대값의 평균: %2  : 모든 임계값 이상 합계의 평균: %3</translation>
    </message>
    <message>
        <source>基线值 一共测试: %1 次： 基线值平均值为：%2</source>
        <translation>기준선 총 %1회 테스트: 기준선 평균값: %2</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely!</source>
        <translation>파일 %1을(를) 완전히 기록하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>DimmingTool_NV</name>
    <message>
        <source>1550混合固态_发射接收控制软件</source>
        <translation>1550 하이브리드 솔리드 스테이트 송수신 제어 프로그램</translation>
    </message>
    <message>
        <source>雷达调试</source>
        <translation>라이다 디버깅</translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation>곡선 데이터 저장 시작</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>직렬 포트 설정</translation>
    </message>
    <message>
        <source>串口号：</source>
        <translation>직렬 포트 번호:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>状态控制及显示</source>
        <translation>상태 제어 및 표시</translation>
    </message>
    <message>
        <source>高压1(V)：</source>
        <translation>고전압1(V):</translation>
    </message>
    <message>
        <source>高压2(V)：</source>
        <translation>고전압2(V):</translation>
    </message>
    <message>
        <source>接收1温度：</source>
        <translation>수신1 온도:</translation>
    </message>
    <message>
        <source>接收2温度：</source>
        <translation>수신2 온도:</translation>
    </message>
    <message>
        <source>接收3温度：</source>
        <translation>수신3 온도:</translation>
    </message>
    <message>
        <source>接收4温度：</source>
        <translation>수신4 온도:</translation>
    </message>
    <message>
        <source>激光器设置</source>
        <translation>레이저 설정</translation>
    </message>
    <message>
        <source>左激光器开关：</source>
        <translation>왼쪽 레이저 스위치:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>激光脉宽：</source>
        <translation>레이저 펄스 폭:</translation>
    </message>
    <message>
        <source>脉冲个数：</source>
        <translation>펄스 수:</translation>
    </message>
    <message>
        <source>单脉冲</source>
        <translation>단일 펄스</translation>
    </message>
    <message>
        <source>双脉冲</source>
        <translation>이중 펄스</translation>
    </message>
    <message>
        <source>重频(K)：</source>
        <translation>반복 주파수(K):</translation>
    </message>
    <message>
        <source>800</source>
        <translation>800</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>右激光器开关：</source>
        <translation>오른쪽 레이저 스위치:</translation>
    </message>
    <message>
        <source>光功率模式：</source>
        <translation>광출력 모드:</translation>
    </message>
    <message>
        <source>节能模式：</source>
        <translation>절전 모드:</translation>
    </message>
    <message>
        <source>点云颜色依据：</source>
        <translation>포인트 클라우드 색상 기준:</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>棱镜面</source>
        <translation>프리즘 면</translation>
    </message>
    <message>
        <source>ADC通道</source>
        <translation>ADC 채널</translation>
    </message>
    <message>
        <source>电机设置</source>
        <translation>모터 설정</translation>
    </message>
    <message>
        <source>慢轴电机方向：</source>
        <translation>저속 축 모터 방향:</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>정회전</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>역회전</translation>
    </message>
    <message>
        <source>慢轴光学角度：</source>
        <translation>저속 축 광학 각도:</translation>
    </message>
    <message>
        <source>慢轴电机步进：</source>
        <translation>저속 축 모터 스텝:</translation>
    </message>
    <message>
        <source>变速控制模式：</source>
        <translation>변속 제어 모드:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>慢轴电机转速：</source>
        <translation>저속 축 모터 회전 속도:</translation>
    </message>
    <message>
        <source>慢轴电机位置：</source>
        <translation>저속 축 모터 위치:</translation>
    </message>
    <message>
        <source>快轴使能</source>
        <translation>고속 축 사용</translation>
    </message>
    <message>
        <source>慢轴使能</source>
        <translation>저속 축 사용</translation>
    </message>
    <message>
        <source>自动调光测试</source>
        <translation>자동 조광 테스트</translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation>조광 테스트 시작</translation>
    </message>
    <message>
        <source>单路测试</source>
        <translation>단일 채널 테스트</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>第一波最大值</source>
        <translation>첫 번째 파형 최대값</translation>
    </message>
    <message>
        <source>第一波能量值</source>
        <translation>첫 번째 파형 에너지</translation>
    </message>
    <message>
        <source>第二波最大值减基线</source>
        <translation>두 번째 파형 최대값 - 기준선</translation>
    </message>
    <message>
        <source>第二波能量值</source>
        <translation>두 번째 파형 에너지</translation>
    </message>
    <message>
        <source>基线</source>
        <translation>기준선</translation>
    </message>
    <message>
        <source>APD采样通道0：</source>
        <translation>APD 샘플링 채널0:</translation>
    </message>
    <message>
        <source>APD采样通道1：</source>
        <translation>APD 샘플링 채널1:</translation>
    </message>
    <message>
        <source>APD采样通道2：</source>
        <translation>APD 샘플링 채널2:</translation>
    </message>
    <message>
        <source>APD采样通道3：</source>
        <translation>APD 샘플링 채널3:</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>데이터 표시</translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation>APD 켜기/끄기:</translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation>APD 샘플링 채널</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation>표시 모드:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>갱신</translation>
    </message>
    <message>
        <source>叠加</source>
        <translation>겹치기</translation>
    </message>
    <message>
        <source>图层：</source>
        <translation>레이어:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>회전 속도</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1700</source>
        <translation>1700</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>振镜步进</source>
        <translation>갈바노미터 스텝</translation>
    </message>
    <message>
        <source>步进方向：</source>
        <translation>스텝 방향:</translation>
    </message>
    <message>
        <source>正</source>
        <translation>정방향</translation>
    </message>
    <message>
        <source>反</source>
        <translation>역방향</translation>
    </message>
    <message>
        <source>持续发送</source>
        <translation>연속 전송</translation>
    </message>
    <message>
        <source>振镜步进：</source>
        <translation>갈바노미터 스텝:</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>스텝</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>参数校准</source>
        <translation>매개변수 보정</translation>
    </message>
    <message>
        <source>保存校准参数</source>
        <translation>보정 매개변수 저장</translation>
    </message>
    <message>
        <source>左棱镜起始角度</source>
        <translation>왼쪽 프리즘 시작 각도</translation>
    </message>
    <message>
        <source>起始1：</source>
        <translation>시작1:</translation>
    </message>
    <message>
        <source>起始2：</source>
        <translation>시작2:</translation>
    </message>
    <message>
        <source>起始3：</source>
        <translation>시작3:</translation>
    </message>
    <message>
        <source>起始4：</source>
        <translation>시작4:</translation>
    </message>
    <message>
        <source>起始5：</source>
        <translation>시작5:</translation>
    </message>
    <message>
        <source>起始6：</source>
        <translation>시작6:</translation>
    </message>
    <message>
        <source>右棱镜起始角度</source>
        <translation>오른쪽 프리즘 시작 각도</translation>
    </message>
    <message>
        <source>左视场水平光学角度</source>
        <translation>왼쪽 시야 수평 광학 각도</translation>
    </message>
    <message>
        <source>最左光学角度：</source>
        <translation>최좌측 광학 각도:</translation>
    </message>
    <message>
        <source>最右光学角度：</source>
        <translation>최우측 광학 각도:</translation>
    </message>
    <message>
        <source>右视场水平光学角度</source>
        <translation>오른쪽 시야 수평 광학 각도</translation>
    </message>
    <message>
        <source>左视场光源水平角度偏移</source>
        <translation>왼쪽 시야 광원 수평 각도 오프셋</translation>
    </message>
    <message>
        <source>左激光器：</source>
        <translation>왼쪽 레이저:</translation>
    </message>
    <message>
        <source>右激光器：</source>
        <translation>오른쪽 레이저:</translation>
    </message>
    <message>
        <source>右视场光源水平角度偏移</source>
        <translation>오른쪽 시야 광원 수평 각도 오프셋</translation>
    </message>
    <message>
        <source>垂直光学角度偏移</source>
        <translation>수직 광학 각도 오프셋</translation>
    </message>
    <message>
        <source>左振镜：</source>
        <translation>왼쪽 갈바노미터:</translation>
    </message>
    <message>
        <source>右振镜：</source>
        <translation>오른쪽 갈바노미터:</translation>
    </message>
    <message>
        <source>快轴振镜频率</source>
        <translation>고속 축 갈바노미터 주파수</translation>
    </message>
    <message>
        <source>左振镜频率：</source>
        <translation>왼쪽 갈바노미터 주파수:</translation>
    </message>
    <message>
        <source>右振镜频率：</source>
        <translation>오른쪽 갈바노미터 주파수:</translation>
    </message>
    <message>
        <source>快轴振镜角度</source>
        <translation>고속 축 갈바노미터 각도</translation>
    </message>
    <message>
        <source>左振镜角度：</source>
        <translation>왼쪽 갈바노미터 각도:</translation>
    </message>
    <message>
        <source>右振镜角度：</source>
        <translation>오른쪽 갈바노미터 각도:</translation>
    </message>
    <message>
        <source>快轴振镜幅值</source>
        <translation>고속 축 갈바노미터 진폭</translation>
    </message>
    <message>
        <source>左振镜幅值：</source>
        <translation>왼쪽 갈바노미터 진폭:</translation>
    </message>
    <message>
        <source>右振镜幅值：</source>
        <translation>오른쪽 갈바노미터 진폭:</translation>
    </message>
    <message>
        <source>快轴振镜PSD距离</source>
        <translation>고속 축 갈바노미터 PSD 거리</translation>
    </message>
    <message>
        <source>左振镜PSD距离：</source>
        <translation>왼쪽 갈바노미터 PSD 거리:</translation>
    </message>
    <message>
        <source>右振镜PSD距离：</source>
        <translation>오른쪽 갈바노미터 PSD 거리:</translation>
    </message>
    <message>
        <source>振镜角度延时</source>
        <translation>갈바노미터 각도 지연</translation>
    </message>
    <message>
        <source>左振镜角度延时：</source>
        <translation>왼쪽 갈바노미터 각도 지연:</translation>
    </message>
    <message>
        <source>右振镜角度延时：</source>
        <translation>오른쪽 갈바노미터 각도 지연:</translation>
    </message>
    <message>
        <source>状态控制</source>
        <translation>상태 제어</translation>
    </message>
    <message>
        <source>阈值：</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>信号增益：</source>
        <translation>신호 이득:</translation>
    </message>
    <message>
        <source>盲区：</source>
        <translation>사각 지대:</translation>
    </message>
    <message>
        <source>通道1距离补偿：</source>
        <translation>채널1 거리 보정:</translation>
    </message>
    <message>
        <source>通道2距离补偿：</source>
        <translation>채널2 거리 보정:</translation>
    </message>
    <message>
        <source>通道3距离补偿：</source>
        <translation>채널3 거리 보정:</translation>
    </message>
    <message>
        <source>通道4距离补偿：</source>
        <translation>채널4 거리 보정:</translation>
    </message>
    <message>
        <source>x轴开始带入计算</source>
        <translation>계산에 쓸 x축 시작</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>采集次数：</source>
        <translation>수집 횟수:</translation>
    </message>
    <message>
        <source>阈值设置：</source>
        <translation>임계값 설정:</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>串口未打开</source>
        <translation>직렬 포트가 열리지 않음</translation>
    </message>
    <message>
        <source>串口打开</source>
        <translation>직렬 포트 열림</translation>
    </message>
    <message>
        <source>串口关闭</source>
        <translation>직렬 포트 닫힘</translation>
    </message>
    <message>
        <source>步进中</source>
        <translation>스텝 진행 중</translation>
    </message>
    <message>
        <source>模式%1</source>
        <translation>모드%1</translation>
    </message>
    <message>
        <source>单通道 %1通道 测试 完成;  测试结束!!! </source>
        <translation>단일 채널 %1 채널 테스트 완료;  테스트 종료!!! </translation>
    </message>
    <message>
        <source>所有 ADP 通道 结束测试!!! </source>
        <translation>모든 ADP 채널 테스트 종료!!! </translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>직렬 포트 연결</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>高压值须在20-60V之间！</source>
        <translation>고전압 값은 20-60V 사이여야 합니다!</translation>
    </message>
    <message>
        <source>光功率模式%1的功率值超出范围(0-FF)！</source>
        <translation>광출력 모드 %1의 출력 값이 범위(0-FF)를 벗어났습니다!</translation>
    </message>
    <message>
        <source>校准参数须在-32768到65535之间！</source>
        <translation>보정 매개변수는 -32768에서 65535 사이여야 합니다!</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>close the serial port</comment>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DimmingTool_NV_Net</name>
    <message>
        <source>1550混合固态_发射接收控制软件</source>
        <translation>1550 하이브리드 솔리드 스테이트 송수신 제어 프로그램</translation>
    </message>
    <message>
        <source>雷达调试</source>
        <translation>라이다 디버깅</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation>곡선 데이터 저장 시작</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>데이터 표시</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation>표시 모드:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>갱신</translation>
    </message>
    <message>
        <source>叠加</source>
        <translation>겹치기</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1700</source>
        <translation>1700</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>自动调光测试</source>
        <translation>자동 조광 테스트</translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation>조광 테스트 시작</translation>
    </message>
    <message>
        <source>x轴开始带入计算</source>
        <translation>계산에 쓸 x축 시작</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>采集次数：</source>
        <translation>수집 횟수:</translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation>APD 켜기/끄기:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation>APD 샘플링 채널</translation>
    </message>
    <message>
        <source>阈值设置：</source>
        <translation>임계값 설정:</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>单路测试</source>
        <translation>단일 채널 테스트</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>第一波最大值</source>
        <translation>첫 번째 파형 최대값</translation>
    </message>
    <message>
        <source>第一波能量值</source>
        <translation>첫 번째 파형 에너지</translation>
    </message>
    <message>
        <source>第二波最大值减基线</source>
        <translation>두 번째 파형 최대값 - 기준선</translation>
    </message>
    <message>
        <source>第二波能量值</source>
        <translation>두 번째 파형 에너지</translation>
    </message>
    <message>
        <source>基线</source>
        <translation>기준선</translation>
    </message>
    <message>
        <source>APD采样通道0：</source>
        <translation>APD 샘플링 채널0:</translation>
    </message>
    <message>
        <source>APD采样通道1：</source>
        <translation>APD 샘플링 채널1:</translation>
    </message>
    <message>
        <source>APD采样通道2：</source>
        <translation>APD 샘플링 채널2:</translation>
    </message>
    <message>
        <source>APD采样通道3：</source>
        <translation>APD 샘플링 채널3:</translation>
    </message>
    <message>
        <source>网未打开</source>
        <translation>네트워크 포트가 열리지 않음</translation>
    </message>
    <message>
        <source>网口打开失败</source>
        <translation>네트워크 포트를 열지 못했습니다</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>网口打开</source>
        <translation>네트워크 포트 열림</translation>
    </message>
    <message>
        <source>网口关闭</source>
        <translation>네트워크 포트 닫힘</translation>
    </message>
    <message>
        <source>网口连接</source>
        <translation>네트워크 포트 연결</translation>
    </message>
    <message>
        <source>网口打开失败：端口 %1 无法绑定</source>
        <translation>네트워크 포트 열기 실패: 포트 %1을(를) 바인딩할 수 없습니다</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>직렬 포트 연결</translation>
    </message>
    <message>
        <source>单通道 %1通道 测试 完成;  测试结束!!! </source>
        <translation>단일 채널 %1 채널 테스트 완료;  테스트 종료!!! </translation>
    </message>
</context>
<context>
    <name>DrawAndChoose</name>
    <message>
        <source>DrawAndChoose</source>
        <translation>점 선택 및 기록</translation>
    </message>
    <message>
        <source>点1:</source>
        <translation>점1:</translation>
    </message>
    <message>
        <source>点2:</source>
        <translation>점2:</translation>
    </message>
    <message>
        <source>点3:</source>
        <translation>점3:</translation>
    </message>
    <message>
        <source>点4:</source>
        <translation>점4:</translation>
    </message>
    <message>
        <source>点5:</source>
        <translation>점5:</translation>
    </message>
    <message>
        <source>点6:</source>
        <translation>점6:</translation>
    </message>
    <message>
        <source>点7:</source>
        <translation>점7:</translation>
    </message>
    <message>
        <source>点8:</source>
        <translation>점8:</translation>
    </message>
    <message>
        <source>点9:</source>
        <translation>점9:</translation>
    </message>
    <message>
        <source>点10:</source>
        <translation>점10:</translation>
    </message>
    <message>
        <source>点11:</source>
        <translation>점11:</translation>
    </message>
    <message>
        <source>点12:</source>
        <translation>점12:</translation>
    </message>
    <message>
        <source>点13:</source>
        <translation>점13:</translation>
    </message>
    <message>
        <source>点14:</source>
        <translation>점14:</translation>
    </message>
    <message>
        <source>点15:</source>
        <translation>점15:</translation>
    </message>
    <message>
        <source>点16:</source>
        <translation>점16:</translation>
    </message>
    <message>
        <source>点17:</source>
        <translation>점17:</translation>
    </message>
    <message>
        <source>点18:</source>
        <translation>점18:</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>平移:</source>
        <translation>평행 이동:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>单线烧录</source>
        <translation>단일 라인 기록</translation>
    </message>
    <message>
        <source>点19:</source>
        <translation>점19:</translation>
    </message>
    <message>
        <source>点20:</source>
        <translation>점20:</translation>
    </message>
    <message>
        <source>点21:</source>
        <translation>점21:</translation>
    </message>
    <message>
        <source>点22:</source>
        <translation>점22:</translation>
    </message>
    <message>
        <source>点23:</source>
        <translation>점23:</translation>
    </message>
    <message>
        <source>点24:</source>
        <translation>점24:</translation>
    </message>
    <message>
        <source>点25:</source>
        <translation>점25:</translation>
    </message>
    <message>
        <source>点26:</source>
        <translation>점26:</translation>
    </message>
    <message>
        <source>点27:</source>
        <translation>점27:</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>脉宽值</source>
        <translation>펄스 폭 값</translation>
    </message>
    <message>
        <source>差值/mm</source>
        <translation>차이/mm</translation>
    </message>
    <message>
        <source>雷达实际距离/mm</source>
        <translation>라이다 실제 거리/mm</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>알림:</translation>
    </message>
    <message>
        <source>错误 选点的横坐标不能小于10 ，当前选的点横坐标为：%1 , </source>
        <translation>오류: 선택한 포인트의 가로 좌표는 10보다 작을 수 없습니다. 현재 선택한 포인트의 가로 좌표: %1 , </translation>
    </message>
    <message>
        <source>请先选点！</source>
        <translation>먼저 포인트를 선택하십시오!</translation>
    </message>
    <message>
        <source>点数未选够！</source>
        <translation>선택한 포인트가 부족합니다!</translation>
    </message>
</context>
<context>
    <name>InquireData</name>
    <message>
        <source>雷达新校准方式参数bin文件写入</source>
        <translation>새 보정 방식 매개변수 bin 파일 쓰기</translation>
    </message>
    <message>
        <source>写入反射率：</source>
        <translation>쓸 반사율:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>쓸 주소:</translation>
    </message>
    <message>
        <source>FF1000</source>
        <translation>FF1000</translation>
    </message>
    <message>
        <source>打开bin文件</source>
        <translation>bin 파일 열기</translation>
    </message>
    <message>
        <source>写入雷达</source>
        <translation>라이다에 쓰기</translation>
    </message>
    <message>
        <source>写入脉宽  ：</source>
        <translation>쓸 펄스 폭  :</translation>
    </message>
    <message>
        <source>FF2000</source>
        <translation>FF2000</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>Wireshark 캡처 파일</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>没有选择bin文件!</source>
        <translation>선택한 bin 파일이 없습니다!</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>文件打开成功！</source>
        <translation>파일을 열었습니다!</translation>
    </message>
    <message>
        <source>没有文件 请先打开Bin文件!</source>
        <translation>파일이 없습니다. 먼저 bin 파일을 여십시오!</translation>
    </message>
    <message>
        <source>写入地址必须是不大于7FFFFFFF的十六进制数!</source>
        <translation>쓰기 주소는 7FFFFFFF 이하의 16진수여야 합니다!</translation>
    </message>
    <message>
        <source>bin文件写入完成!</source>
        <translation>bin 파일 쓰기 완료!</translation>
    </message>
    <message>
        <source>bin文件写入失败：第%1个数据包未能发送到%2!</source>
        <translation>bin 파일 쓰기 실패: %1번째 패킷을 %2(으)로 보내지 못했습니다!</translation>
    </message>
    <message>
        <source>%1大于雷达可写入的最大校准表（%2字节），未打开！</source>
        <translation>%1이(가) 라이다에 쓸 수 있는 가장 큰 보정표(%2바이트)보다 커서 열지 않았습니다!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSetInit</name>
    <message>
        <source>The change could not be logged: %1 cannot be written.</source>
        <translation>변경 내용을 기록하지 못했습니다: %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to %1.x.x.x!!!</source>
        <translation>라이다 IP를 %1.x.x.x로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>The Dest IP cannot be set to %1.x.x.x!!!</source>
        <translation>대상 IP를 %1.x.x.x로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>The NTP IP cannot be set to %1.x.x.x!!!</source>
        <translation>NTP IP를 %1.x.x.x로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to broadcast(x.x.x.255)!!!</source>
        <translation>라이다 IP를 브로드캐스트 주소(x.x.x.255)로 설정할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Refresh completed</source>
        <translation>새로 고침 완료</translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation>장치 패킷의 주소가 단일 라이다의 주소가 아닙니다(%1). 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_GZ0</name>
    <message>
        <source>Param1</source>
        <translation>매개변수1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>대기 모드:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Threshold Adjustment</source>
        <translation>임계값 조정</translation>
    </message>
    <message>
        <source>Config Flag：</source>
        <translation>구성 플래그:</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>UTC time:</source>
        <translation>UTC 시간:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>요일:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Min_Leaf_Distance(m):</source>
        <translation>잎 최소 거리(m):</translation>
    </message>
    <message>
        <source>Max_Leaf_Distance(m):</source>
        <translation>잎 최대 거리(m):</translation>
    </message>
    <message>
        <source>Min_Ground_Value(m):</source>
        <translation>지면 최소값(m):</translation>
    </message>
    <message>
        <source>Max_Ground_Value(m):</source>
        <translation>지면 최대값(m):</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Pattern Of Echo：</source>
        <translation>에코 모드:</translation>
    </message>
    <message>
        <source>Single echo</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>Double echo</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>Can Data:</source>
        <translation>CAN 데이터:</translation>
    </message>
    <message>
        <source>RTC_PowerDownFlag：</source>
        <translation>RTC 전원 차단 플래그:</translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation>왼쪽 APD 온도:</translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation>오른쪽 APD 온도:</translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation>왼쪽 LD 온도:</translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation>오른쪽 LD 온도:</translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation>왼쪽 APD 고전압:</translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation>오른쪽 APD 고전압:</translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation>왼쪽 조정 전압:</translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation>오른쪽 조정 전압:</translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation>고온 정지:</translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation>정지 온도:</translation>
    </message>
    <message>
        <source>2.5v_Voltage:</source>
        <translation>2.5v 전압:</translation>
    </message>
    <message>
        <source>1.8v_Voltage::</source>
        <translation>1.8v 전압:</translation>
    </message>
    <message>
        <source>1.2v_Voltage:</source>
        <translation>1.2v 전압:</translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation>12v 전압:</translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation>왼쪽 발사 전압:</translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation>오른쪽 발사 전압:</translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation>제어 보드 온도:</translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation>FPGA 온도:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation>커버 오염 정보:</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>오염</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation>커버 오염 횟수:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation>커버 오염 에너지:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>The week must be a whole number from 0 to 7!</source>
        <translation>요일은 0에서 7 사이의 정수여야 합니다!</translation>
    </message>
    <message>
        <source>Please enter the full UTC time, as year/month/day hour:minute:second (2024/3/5 7:8:9)!</source>
        <translation>UTC 시간을 연/월/일 시:분:초 형식(2024/3/5 7:8:9)으로 완전히 입력하십시오!</translation>
    </message>
    <message>
        <source>The threshold adjustment must be a number from 0 to 65535!</source>
        <translation>임계값 조정값은 0에서 65535 사이의 숫자여야 합니다!</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 655.35!</source>
        <translation>%1은(는) 0에서 655.35 사이의 숫자여야 합니다!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_HVW</name>
    <message>
        <source>激光设置并开启</source>
        <translation>레이저 설정 및 켜기</translation>
    </message>
    <message>
        <source>激光关闭</source>
        <translation>레이저 끄기</translation>
    </message>
    <message>
        <source>数据上传开启</source>
        <translation>데이터 업로드 켜기</translation>
    </message>
    <message>
        <source>数据上传关闭</source>
        <translation>데이터 업로드 끄기</translation>
    </message>
    <message>
        <source>速度叠帧数量选择</source>
        <translation>속도 프레임 겹침 수 선택</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>AA 22 CC 00 00 00 00 55</source>
        <translation>AA 22 CC 00 00 00 00 55</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The command could not be sent to %1, port %2!</source>
        <translation>명령을 %1의 포트 %2(으)로 보낼 수 없습니다!</translation>
    </message>
    <message>
        <source>Please enter eight bytes in hexadecimal, separated by single blanks!</source>
        <translation>16진수 8바이트를 공백 하나씩으로 구분해 입력하십시오!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_NV</name>
    <message>
        <source>InteractionMuchSet_NV</source>
        <translation>라이다 설정</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>NV51_Show</source>
        <translation>NV51 표시</translation>
    </message>
    <message>
        <source>all_Show</source>
        <translation>전체 표시</translation>
    </message>
    <message>
        <source>0x80_show</source>
        <translation>0x80 표시</translation>
    </message>
    <message>
        <source>0x40_show</source>
        <translation>0x40 표시</translation>
    </message>
    <message>
        <source>Frame Rate：</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>Nominal Frame Rate</source>
        <translation>공칭 프레임 속도</translation>
    </message>
    <message>
        <source>50% Frame Rate</source>
        <translation>50% 프레임 속도</translation>
    </message>
    <message>
        <source>25% Frame Rate</source>
        <translation>25% 프레임 속도</translation>
    </message>
    <message>
        <source>FrameModeSwitch</source>
        <translation>프레임 모드 전환</translation>
    </message>
    <message>
        <source>Single-frame display</source>
        <translation>단일 프레임 표시</translation>
    </message>
    <message>
        <source>Laminated display</source>
        <translation>겹친 프레임 표시</translation>
    </message>
    <message>
        <source>Even-frame display</source>
        <translation>짝수 프레임 표시</translation>
    </message>
    <message>
        <source>Odd-frame display</source>
        <translation>홀수 프레임 표시</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>2368</source>
        <translation>2368</translation>
    </message>
    <message>
        <source>Dest IP：     </source>
        <translation>대상 IP:     </translation>
    </message>
    <message>
        <source>192.168.1.102</source>
        <translation>192.168.1.102</translation>
    </message>
    <message>
        <source>Dev Port：  </source>
        <translation>장치 포트:  </translation>
    </message>
    <message>
        <source>2369</source>
        <translation>2369</translation>
    </message>
    <message>
        <source>Gateway：    </source>
        <translation>게이트웨이:    </translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Subnet Mask： </source>
        <translation>서브넷 마스크: </translation>
    </message>
    <message>
        <source>NTP IP：    </source>
        <translation>NTP IP:    </translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
    <message>
        <source>Clock Source:</source>
        <translation>클록 소스:</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>PTP_L2</source>
        <translation>PTP_L2</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>PTP_UDPV4</source>
        <translation>PTP_UDPV4</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>Longitude：</source>
        <translation>경도:</translation>
    </message>
    <message>
        <source>Latitude：</source>
        <translation>위도:</translation>
    </message>
    <message>
        <source>Mac Address：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>대기 모드:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>대기</translation>
    </message>
    <message>
        <source>HV1(V)：</source>
        <translation>고전압1(V):</translation>
    </message>
    <message>
        <source>HV2(V)：</source>
        <translation>고전압2(V):</translation>
    </message>
    <message>
        <source>PhaseLocked Switch</source>
        <translation>위상 잠금 스위치</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>PhaseLocked Status</source>
        <translation>위상 잠금 상태</translation>
    </message>
    <message>
        <source>GPS State：</source>
        <translation>GPS 상태:</translation>
    </message>
    <message>
        <source>PPS State：</source>
        <translation>PPS 상태:</translation>
    </message>
    <message>
        <source>PTP State：</source>
        <translation>PTP 상태:</translation>
    </message>
    <message>
        <source>Running Time</source>
        <translation>운행 시간</translation>
    </message>
    <message>
        <source>Running Time：</source>
        <translation>운행 시간:</translation>
    </message>
    <message>
        <source> -40℃&lt; T</source>
        <translation> -40℃&lt; T</translation>
    </message>
    <message>
        <source>-40℃&lt; T &lt; -10℃</source>
        <translation>-40℃&lt; T &lt; -10℃</translation>
    </message>
    <message>
        <source>-10℃&lt; T &lt; 30℃</source>
        <translation>-10℃&lt; T &lt; 30℃</translation>
    </message>
    <message>
        <source>30℃&lt; T &lt; 70℃</source>
        <translation>30℃&lt; T &lt; 70℃</translation>
    </message>
    <message>
        <source>70℃&lt; T &lt; 100℃</source>
        <translation>70℃&lt; T &lt; 100℃</translation>
    </message>
    <message>
        <source>Set filter parameter</source>
        <translation>필터 매개변수 설정</translation>
    </message>
    <message>
        <source>Lidar Correction:</source>
        <translation>라이다 보정:</translation>
    </message>
    <message>
        <source>Send invalid data:</source>
        <translation>유효하지 않은 데이터 전송:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <source>H_angle resolution:</source>
        <translation>수평 각도 분해능:</translation>
    </message>
    <message>
        <source>Decreased</source>
        <translation>낮춤</translation>
    </message>
    <message>
        <source>0.155°</source>
        <translation>0.155°</translation>
    </message>
    <message>
        <source>0.2°</source>
        <translation>0.2°</translation>
    </message>
    <message>
        <source>0.31°</source>
        <translation>0.31°</translation>
    </message>
    <message>
        <source>0.4°</source>
        <translation>0.4°</translation>
    </message>
    <message>
        <source>V_angle resolution:</source>
        <translation>수직 각도 분해능:</translation>
    </message>
    <message>
        <source>0.146°</source>
        <translation>0.146°</translation>
    </message>
    <message>
        <source>0.292°</source>
        <translation>0.292°</translation>
    </message>
    <message>
        <source>Set min H_angle:</source>
        <translation>최소 수평 각도 설정:</translation>
    </message>
    <message>
        <source>Set max H_angle:</source>
        <translation>최대 수평 각도 설정:</translation>
    </message>
    <message>
        <source>Set min V_angl:</source>
        <translation>최소 수직 각도 설정:</translation>
    </message>
    <message>
        <source>Set max V_angle:</source>
        <translation>최대 수직 각도 설정:</translation>
    </message>
    <message>
        <source>Set min distanceValue(m):</source>
        <translation>최소 거리 설정(m):</translation>
    </message>
    <message>
        <source>Set max distanceValue(m):</source>
        <translation>최대 거리 설정(m):</translation>
    </message>
    <message>
        <source>Lidar Status</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>Lidar Running Status:</source>
        <translation>라이다 운행 상태:</translation>
    </message>
    <message>
        <source>Receiving T Status:</source>
        <translation>수신 온도 상태:</translation>
    </message>
    <message>
        <source>B Code Sending Status:</source>
        <translation>B 코드 전송 상태:</translation>
    </message>
    <message>
        <source>Internal Timing Flag Bit:</source>
        <translation>내부 타이밍 플래그 비트:</translation>
    </message>
    <message>
        <source>Self-inspection Status</source>
        <translation>자체 점검 상태</translation>
    </message>
    <message>
        <source>Motor State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>High voltage State：</source>
        <translation>고전압 상태:</translation>
    </message>
    <message>
        <source>Temperature State：</source>
        <translation>온도 상태:</translation>
    </message>
    <message>
        <source>Laser State：</source>
        <translation>레이저 상태:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>self-inspection</source>
        <translation>자체 점검</translation>
    </message>
    <message>
        <source>The port numbers cannot be the same!!</source>
        <translation>포트 번호가 같을 수 없습니다!!</translation>
    </message>
    <message>
        <source>Please enter the full Lidar Source IP address!!</source>
        <translation>라이다 소스 IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>PD06 and PD06_C keep the standby switch in this byte: no maximum distance is shown or set here.</source>
        <translation>PD06 및 PD06_C는 이 바이트에 대기 스위치를 둡니다: 여기서는 최대 거리를 표시하거나 설정하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK128x1</name>
    <message>
        <source>Param1</source>
        <translation>매개변수1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Source Selection:</source>
        <translation>시간 소스 선택:</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>PTP（p2p+l2）</source>
        <translation>PTP(p2p+l2)</translation>
    </message>
    <message>
        <source>PTP（p2p+udpv4）</source>
        <translation>PTP(p2p+udpv4)</translation>
    </message>
    <message>
        <source>PTP（e2e+l2）</source>
        <translation>PTP(e2e+l2)</translation>
    </message>
    <message>
        <source>PTP（e2e+udpv4）</source>
        <translation>PTP(e2e+udpv4)</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>위상 잠금 각도</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>위상 잠금 상태</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>대기 모드:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Line Switching：</source>
        <translation>라인 수 전환:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Cue Light</source>
        <translation>표시등</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation>위상 잠금 편차</translation>
    </message>
    <message>
        <source>PTP Status:</source>
        <translation>PTP 상태:</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS 경도:</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS 위도:</translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation>왼쪽 APD 온도:</translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation>오른쪽 APD 온도:</translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation>왼쪽 LD 온도:</translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation>오른쪽 LD 온도:</translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation>왼쪽 APD 고전압:</translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation>오른쪽 APD 고전압:</translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation>왼쪽 조정 전압:</translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation>오른쪽 조정 전압:</translation>
    </message>
    <message>
        <source>GPS Status:</source>
        <translation>GPS 상태:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>PPS Status:</source>
        <translation>PPS 상태:</translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation>고온 정지:</translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation>정지 온도:</translation>
    </message>
    <message>
        <source>Input_Voltage:</source>
        <translation>입력 전압:</translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation>12v 전압:</translation>
    </message>
    <message>
        <source>Input_Current：</source>
        <translation>입력 전류:</translation>
    </message>
    <message>
        <source>5v_Voltage:</source>
        <translation>5v 전압:</translation>
    </message>
    <message>
        <source>Input_Power：</source>
        <translation>입력 전력:</translation>
    </message>
    <message>
        <source>2.5v_Voltage:</source>
        <translation>2.5v 전압:</translation>
    </message>
    <message>
        <source>1.8v_Voltage::</source>
        <translation>1.8v 전압:</translation>
    </message>
    <message>
        <source>1.2v_Voltage:</source>
        <translation>1.2v 전압:</translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation>FPGA 온도:</translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation>왼쪽 발사 전압:</translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation>오른쪽 발사 전압:</translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation>제어 보드 온도:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation>커버 오염 정보:</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>오염</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation>커버 오염 에너지:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Initial:</source>
        <translation>커버 오염 초기값:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation>커버 오염 횟수:</translation>
    </message>
    <message>
        <source>setAddress1:</source>
        <translation>설정 주소1:</translation>
    </message>
    <message>
        <source>write1:</source>
        <translation>쓰기1:</translation>
    </message>
    <message>
        <source>read1:</source>
        <translation>읽기1:</translation>
    </message>
    <message>
        <source>Param2</source>
        <translation>매개변수2</translation>
    </message>
    <message>
        <source>Running Time：</source>
        <translation>운행 시간:</translation>
    </message>
    <message>
        <source> -40℃&lt; T</source>
        <translation> -40℃&lt; T</translation>
    </message>
    <message>
        <source>-40℃&lt; T &lt; -10℃</source>
        <translation>-40℃&lt; T &lt; -10℃</translation>
    </message>
    <message>
        <source>-10℃&lt; T &lt; 30℃</source>
        <translation>-10℃&lt; T &lt; 30℃</translation>
    </message>
    <message>
        <source>30℃&lt; T &lt; 70℃</source>
        <translation>30℃&lt; T &lt; 70℃</translation>
    </message>
    <message>
        <source>70℃&lt; T &lt; 100℃</source>
        <translation>70℃&lt; T &lt; 100℃</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>open ChangeIP</source>
        <translation>IP 변경 열기</translation>
    </message>
    <message>
        <source>The initial cover-dirt value must be a whole number from 0 to 255!</source>
        <translation>커버 오염 초기값은 0에서 255 사이의 정수여야 합니다!</translation>
    </message>
    <message>
        <source>The byte to write must be a whole number from 0 to 255!</source>
        <translation>쓸 바이트는 0에서 255 사이의 정수여야 합니다!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK16</name>
    <message>
        <source>InteractionMuchSet_RK16</source>
        <translation>라이다 설정</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>패킷 간격:</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>위상 잠금 각도</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>위상 잠금 상태</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation>위상 잠금 편차</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS 위도:</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS 경도:</translation>
    </message>
    <message>
        <source>High pressure：</source>
        <translation>고전압:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>온도:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK64</name>
    <message>
        <source>InteractionMuchSet_RK64</source>
        <translation>라이다 설정</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>패킷 간격:</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>위상 잠금 각도</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>위상 잠금 상태</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation>위상 잠금 편차</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS 위도:</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS 경도:</translation>
    </message>
    <message>
        <source>High pressure：</source>
        <translation>고전압:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>온도:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_TQ_v3_0</name>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>대기 모드:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>대기</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>패킷 간격:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Set PPS Angel：</source>
        <translation>PPS 각도 설정:</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS 경도:</translation>
    </message>
    <message>
        <source>GPS:Latitude：</source>
        <translation>GPS 위도:</translation>
    </message>
    <message>
        <source>GPS Status：</source>
        <translation>GPS 상태:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>PPS Status：</source>
        <translation>PPS 상태:</translation>
    </message>
    <message>
        <source>LVDS:</source>
        <translation>LVDS:</translation>
    </message>
    <message>
        <source>0: LVDS锁定</source>
        <translation>0: LVDS 잠김</translation>
    </message>
    <message>
        <source>1: LVDS未锁定</source>
        <translation>1: LVDS 잠기지 않음</translation>
    </message>
    <message>
        <source>PPS Angle Deviation：</source>
        <translation>PPS 각도 편차:</translation>
    </message>
    <message>
        <source>High_T Pause:</source>
        <translation>고온 일시 정지:</translation>
    </message>
    <message>
        <source>Machine Stopped-T：</source>
        <translation>정지 온도:</translation>
    </message>
    <message>
        <source>Plate-2 Temperature：</source>
        <translation>2번 보드 온도:</translation>
    </message>
    <message>
        <source>Plate-3 Voltage：</source>
        <translation>3번 보드 전압:</translation>
    </message>
    <message>
        <source>Lidar cleanliness:</source>
        <translation>라이다 청결도:</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>깨끗함</translation>
    </message>
    <message>
        <source>Mild pollution</source>
        <translation>경미한 오염</translation>
    </message>
    <message>
        <source>Serious pollution</source>
        <translation>심각한 오염</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>개발자 설정</translation>
    </message>
    <message>
        <source>Echo Pattern：</source>
        <translation>에코 모드:</translation>
    </message>
    <message>
        <source>Single Echo</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>Double Echo</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>Zero Position:</source>
        <translation>영점 위치:</translation>
    </message>
    <message>
        <source>Terminal is zero</source>
        <translation>단자 쪽이 0도</translation>
    </message>
    <message>
        <source>Right in front  is zero</source>
        <translation>정면이 0도</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The packet interval must be a whole number from 0 to 65535!</source>
        <translation>패킷 간격은 0에서 65535 사이의 정수여야 합니다!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_TQ_v4_0</name>
    <message>
        <source>Tab 1</source>
        <translation>탭 1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Source Selection：</source>
        <translation>시간 소스 선택:</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>패킷 간격:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>대기 모드:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Lasercom：</source>
        <translation>레이저 통신:</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Set PPS Angel：</source>
        <translation>PPS 각도 설정:</translation>
    </message>
    <message>
        <source>PPS Angle Deviation：</source>
        <translation>PPS 각도 편차:</translation>
    </message>
    <message>
        <source>Trailing filtering：</source>
        <translation>꼬리 필터링:</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS 경도:</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS 위도:</translation>
    </message>
    <message>
        <source>APD_T：</source>
        <translation>APD 온도:</translation>
    </message>
    <message>
        <source>LD_T：</source>
        <translation>LD 온도:</translation>
    </message>
    <message>
        <source>APD_HP_0：</source>
        <translation>APD 고전압_0:</translation>
    </message>
    <message>
        <source>LD_HP：</source>
        <translation>LD 고전압:</translation>
    </message>
    <message>
        <source>APD_HP_1：</source>
        <translation>APD 고전압_1:</translation>
    </message>
    <message>
        <source>PlateV_2_T:</source>
        <translation>2번 보드 온도:</translation>
    </message>
    <message>
        <source>PlateV_3_T：</source>
        <translation>3번 보드 온도:</translation>
    </message>
    <message>
        <source>PlateV_3_Humidity：</source>
        <translation>3번 보드 습도:</translation>
    </message>
    <message>
        <source>GPS Status：</source>
        <translation>GPS 상태:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>PPS Status：</source>
        <translation>PPS 상태:</translation>
    </message>
    <message>
        <source>PTP Status：</source>
        <translation>PTP 상태:</translation>
    </message>
    <message>
        <source>Input_Voltage：</source>
        <translation>입력 전압:</translation>
    </message>
    <message>
        <source>Input_Electricity：</source>
        <translation>입력 전류:</translation>
    </message>
    <message>
        <source>Hight_T_Stop：</source>
        <translation>고온 정지:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count：</source>
        <translation>커버 오염 횟수:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy：</source>
        <translation>커버 오염 에너지:</translation>
    </message>
    <message>
        <source>Regulated_Adjust：</source>
        <translation>조정 전압 조절:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info：</source>
        <translation>커버 오염 정보:</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>오염</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>탭 2</translation>
    </message>
    <message>
        <source>Working Hours（HH::mm）</source>
        <translation>작동 시간(시::분)</translation>
    </message>
    <message>
        <source>Total Working Hours：</source>
        <translation>총 작동 시간:</translation>
    </message>
    <message>
        <source>Less than -40℃：</source>
        <translation>-40℃ 미만:</translation>
    </message>
    <message>
        <source>-40℃ ~ -10℃：</source>
        <translation>-40℃ ~ -10℃:</translation>
    </message>
    <message>
        <source>-10℃ ~ 30℃：</source>
        <translation>-10℃ ~ 30℃:</translation>
    </message>
    <message>
        <source>30℃ ~ 70℃：</source>
        <translation>30℃ ~ 70℃:</translation>
    </message>
    <message>
        <source>70℃ ~ 100℃：</source>
        <translation>70℃ ~ 100℃:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>개발자 설정</translation>
    </message>
    <message>
        <source>Echo Pattern：</source>
        <translation>에코 모드:</translation>
    </message>
    <message>
        <source>Single Echo</source>
        <translation>단일 에코</translation>
    </message>
    <message>
        <source>Double Echo</source>
        <translation>이중 에코</translation>
    </message>
    <message>
        <source>Calibration  Mode</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>Zero Position:</source>
        <translation>영점 위치:</translation>
    </message>
    <message>
        <source>Terminal is zero</source>
        <translation>단자 쪽이 0도</translation>
    </message>
    <message>
        <source>Right in front  is zero</source>
        <translation>정면이 0도</translation>
    </message>
    <message>
        <source>Terminal 270° is zero</source>
        <translation>단자 270°가 0도</translation>
    </message>
    <message>
        <source>Terminal 90° is zero</source>
        <translation>단자 90°가 0도</translation>
    </message>
    <message>
        <source>Set defogging ：</source>
        <translation>김서림 제거 설정:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The trailing filter must be a whole number from 0 to 255!</source>
        <translation>꼬리 필터 값은 0에서 255 사이의 정수여야 합니다!</translation>
    </message>
    <message>
        <source>The defogging value must be a whole number from 0 to 255!</source>
        <translation>김서림 제거 값은 0에서 255 사이의 정수여야 합니다!</translation>
    </message>
    <message>
        <source>Actual Channel</source>
        <translation>실제 채널</translation>
    </message>
    <message>
        <source>ReView Angle</source>
        <translation>읽은 각도</translation>
    </message>
    <message>
        <source>Set Angle</source>
        <translation>설정 각도</translation>
    </message>
    <message>
        <source>ReView H_Angle</source>
        <translation>읽은 수평 각도</translation>
    </message>
    <message>
        <source>Set H_Angle</source>
        <translation>설정 수평 각도</translation>
    </message>
    <message>
        <source>Settings: channels</source>
        <translation>설정: 채널</translation>
    </message>
    <message>
        <source> The deviation is greater than plus or minus 1.5, please re-enter</source>
        <translation>, 편차가 ±1.5보다 큽니다. 다시 입력하십시오</translation>
    </message>
    <message>
        <source>The set angles of channel %1 must be numbers from -327.67 to 327.67!</source>
        <translation>채널 %1의 설정 각도는 -327.67에서 327.67 사이의 숫자여야 합니다!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_WD64S1</name>
    <message>
        <source>InteractionMuchSet_WD64S1</source>
        <translation>라이다 설정</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>탭 1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>라이다 구성</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>라이다 IP:</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>데이터 포트:</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>컴퓨터 IP:</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>모터 회전 속도:</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>모터 상태:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Source Selection:</source>
        <translation>시간 소스 선택:</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>위상 잠금 각도</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>위상 잠금 상태</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>라이다 상태</translation>
    </message>
    <message>
        <source>Phase lock deviation</source>
        <translation>위상 잠금 편차</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS 시간:</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS 경도:</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS 위도:</translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation>왼쪽 APD 온도:</translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation>오른쪽 APD 온도:</translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation>왼쪽 LD 온도:</translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation>오른쪽 LD 온도:</translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation>왼쪽 APD 고전압:</translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation>오른쪽 APD 고전압:</translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation>왼쪽 조정 전압:</translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation>오른쪽 조정 전압:</translation>
    </message>
    <message>
        <source>GPS Status:</source>
        <translation>GPS 상태:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>PPS Status:</source>
        <translation>PPS 상태:</translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation>고온 정지:</translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation>정지 온도:</translation>
    </message>
    <message>
        <source>Input_Voltage:</source>
        <translation>입력 전압:</translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation>12v 전압:</translation>
    </message>
    <message>
        <source>5v_Voltage:</source>
        <translation>5v 전압:</translation>
    </message>
    <message>
        <source>3.3v_Voltage::</source>
        <translation>3.3v 전압:</translation>
    </message>
    <message>
        <source>1.8v_Voltage:</source>
        <translation>1.8v 전압:</translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation>FPGA 온도:</translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation>왼쪽 발사 전압:</translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation>오른쪽 발사 전압:</translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation>제어 보드 온도:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation>커버 오염 정보:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>오염</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation>커버 오염 횟수:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation>커버 오염 에너지:</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>탭 2</translation>
    </message>
    <message>
        <source>Set filter parameter</source>
        <translation>필터 매개변수 설정</translation>
    </message>
    <message>
        <source>Send invalid data:</source>
        <translation>유효하지 않은 데이터 전송:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <source>Set min distanceValue(m):</source>
        <translation>최소 거리 설정(m):</translation>
    </message>
    <message>
        <source>Set max distanceValue(m):</source>
        <translation>최대 거리 설정(m):</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>라이다 재설정</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>소스 IP:   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LidarIntegration</name>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>MotorSDK</name>
    <message>
        <source>轴控串口打开失败</source>
        <translation>축 제어 직렬 포트 열기 실패</translation>
    </message>
    <message>
        <source> Motor 转台电机没有响应！！！ 请检查电机！！!</source>
        <translation> Motor 턴테이블 모터가 응답하지 않습니다!!! 모터를 확인하십시오!!!</translation>
    </message>
    <message>
        <source> Motor 转台电机等待超时!</source>
        <translation> Motor 턴테이블 모터 대기 시간 초과!</translation>
    </message>
    <message>
        <source>继续查询！！</source>
        <translation>계속 조회합니다!!</translation>
    </message>
    <message>
        <source> 左右转台到达指定位置，当前距离： %1</source>
        <translation> 좌우 턴테이블 지정 위치 도달, 현재 거리: %1</translation>
    </message>
    <message>
        <source> 上下转台到达指定位置，当前距离： %1</source>
        <translation> 상하 턴테이블 지정 위치 도달, 현재 거리: %1</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>상하</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>좌우</translation>
    </message>
    <message>
        <source>%1转台的目标位置%2超出范围（-%3～%3），未转动！</source>
        <translation>%1 턴테이블의 목표 위치 %2이(가) 범위(-%3~%3)를 벗어났습니다. 회전하지 않았습니다!</translation>
    </message>
    <message>
        <source>%1转台的转动距离%2超出范围（-%3～%3），未转动！</source>
        <translation>%1 턴테이블의 회전 거리 %2이(가) 범위(-%3~%3)를 벗어났습니다. 회전하지 않았습니다!</translation>
    </message>
    <message>
        <source>%1转台的转动速度%2超出范围（0～%3），未转动！</source>
        <translation>%1 턴테이블의 회전 속도 %2이(가) 범위(0~%3)를 벗어났습니다. 회전하지 않았습니다!</translation>
    </message>
    <message>
        <source> Motor 转台控制器未接受转动指令（状态 %1）！</source>
        <translation> Motor 턴테이블 컨트롤러가 회전 명령을 받아들이지 않았습니다(상태 %1)!</translation>
    </message>
    <message>
        <source> Motor 转台停在 %1，未到达指定位置 %2！</source>
        <translation> Motor 턴테이블이 %1에서 멈춰 지정 위치 %2에 도달하지 못했습니다!</translation>
    </message>
    <message>
        <source>%1转台的转动距离%2超出复位尚可转动的%3，未转动！</source>
        <translation>%1 턴테이블의 회전 거리 %2이(가) 복귀에 남은 회전 허용량 %3을(를) 넘습니다. 회전하지 않았습니다!</translation>
    </message>
    <message>
        <source> Motor 转台已发出停止指令，但未读到转台停稳后的位置！</source>
        <translation> Motor 턴테이블에 정지 명령을 보냈지만 정지한 후의 위치를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），未转动！</source>
        <translation>%1 턴테이블이 정지 상태라고 응답하지 않았습니다(아직 회전 중일 수 있음). 회전하지 않았습니다!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），未读取位置！</source>
        <translation>%1 턴테이블이 정지 상태라고 응답하지 않았습니다(아직 회전 중일 수 있음). 위치를 읽지 않았습니다!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），未清零！</source>
        <translation>%1 턴테이블이 정지 상태라고 응답하지 않았습니다(아직 회전 중일 수 있음). 위치를 0으로 초기화하지 않았습니다!</translation>
    </message>
    <message>
        <source> Motor 转台已发出停止指令，但转台仍回答正在转动！</source>
        <translation> Motor 턴테이블에 정지 명령을 보냈지만 턴테이블이 아직 회전 중이라고 응답합니다!</translation>
    </message>
</context>
<context>
    <name>RkSettingsWindow</name>
    <message>
        <source>The phase lock angle must be a number from 0 to 655.34!</source>
        <translation>위상 잠금 각도는 0에서 655.34 사이의 숫자여야 합니다!</translation>
    </message>
    <message>
        <source>The packet interval must be a whole number from 0 to 65535!</source>
        <translation>패킷 간격은 0에서 65535 사이의 정수여야 합니다!</translation>
    </message>
</context>
<context>
    <name>SaveAndPlay</name>
    <message>
        <source>SaveAndPlay</source>
        <translation>저장 및 재생</translation>
    </message>
    <message>
        <source>OpenData</source>
        <translation>데이터 열기</translation>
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
        <translation>반복 재생</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The path of opening the file is incorrect!</source>
        <translation>파일 열기 경로가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>File data error!</source>
        <translation>파일 데이터 오류!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The open file is Empty!</source>
        <translation>연 파일이 비어 있습니다!</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>Wireshark 캡처 파일</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>串口打开失败</source>
        <translation>직렬 포트 열기 실패</translation>
    </message>
    <message>
        <source>发送指令失败</source>
        <translation>명령 전송 실패</translation>
    </message>
    <message>
        <source>串口打开成功</source>
        <translation>직렬 포트 열기 성공</translation>
    </message>
    <message>
        <source>查询超时</source>
        <translation>조회 시간 초과</translation>
    </message>
    <message>
        <source>查询成功！</source>
        <translation>조회 성공!</translation>
    </message>
    <message>
        <source>标识错误</source>
        <translation>식별자 오류</translation>
    </message>
    <message>
        <source>数据错误</source>
        <translation>데이터 오류</translation>
    </message>
    <message>
        <source>串口连接中断，串口已关闭</source>
        <translation>직렬 포트 연결이 끊어져 직렬 포트를 닫았습니다</translation>
    </message>
</context>
<context>
    <name>SerialPortComboBox</name>
    <message>
        <source>串口“%1”不存在！</source>
        <translation>직렬 포트 &quot;%1&quot;이(가) 없습니다!</translation>
    </message>
    <message>
        <source>“%1”不是串口设备！</source>
        <translation>&quot;%1&quot;은(는) 직렬 장치가 아닙니다!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开：%2</source>
        <translation>직렬 포트 &quot;%1&quot;을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>ServoDriver</name>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>the  port is in using！</source>
        <translation>포트가 사용 중입니다!</translation>
    </message>
    <message>
        <source>%1超出导轨范围(0-65535)：%2</source>
        <translation>%1이(가) 레일 범위(0-65535)를 벗어났습니다: %2</translation>
    </message>
    <message>
        <source>导轨位置</source>
        <translation>레일 위치</translation>
    </message>
    <message>
        <source>导轨目标位置</source>
        <translation>레일 목표 위치</translation>
    </message>
    <message>
        <source>导轨当前位置未知，请先打开导轨串口读取位置！</source>
        <translation>레일 현재 위치를 알 수 없습니다. 먼저 레일 직렬 포트를 열어 위치를 읽으십시오!</translation>
    </message>
    <message>
        <source>导轨电机多次尝试没有响应！！！ 请检查电机！！</source>
        <translation>레일 모터가 여러 번 시도해도 응답하지 않습니다!!! 모터를 확인하십시오!!</translation>
    </message>
    <message>
        <source>导轨电机等待超时%1次!</source>
        <translation>레일 모터 대기 시간 초과 %1회!</translation>
    </message>
    <message>
        <source>绝对走位导轨到达指定位置，导轨距离为:%1</source>
        <translation>레일이 지정한 절대 위치에 도달했습니다. 레일 거리: %1</translation>
    </message>
    <message>
        <source>导轨距离读取出错，，，重新读取中......</source>
        <translation>레일 거리 읽기 오류, 다시 읽는 중......</translation>
    </message>
    <message>
        <source>导轨返回当前值为:</source>
        <translation>레일 현재 값: </translation>
    </message>
    <message>
        <source>导轨正在移动，请等待本次移动结束！</source>
        <translation>레일이 이동 중입니다. 이번 이동이 끝날 때까지 기다리십시오!</translation>
    </message>
    <message>
        <source>导轨移动已中断，导轨未到达指定位置！</source>
        <translation>레일 이동이 중단되었습니다. 레일이 지정한 위치에 도달하지 않았습니다!</translation>
    </message>
    <message>
        <source>导轨串口已断开，请检查导轨串口连接！</source>
        <translation>레일 직렬 포트 연결이 끊어졌습니다. 레일 직렬 포트 연결을 확인하십시오!</translation>
    </message>
</context>
<context>
    <name>SettingsWindowBase</name>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The phase lock angle must be a number from 0 to 655.35!</source>
        <translation>위상 잠금 각도는 0에서 655.35 사이의 숫자여야 합니다!</translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation>장치 패킷 포트를 확인하십시오!</translation>
    </message>
    <message>
        <source>Refresh completed</source>
        <translation>새로 고침 완료</translation>
    </message>
    <message>
        <source>Please enter the full Gateway IP address!!</source>
        <translation>게이트웨이 IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please enter the full Subnet mask IP address!!</source>
        <translation>서브넷 마스크를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address!!</source>
        <translation>라이다 IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please enter the full Dest IP address!!</source>
        <translation>대상 IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>데이터 포트를 확인하십시오! 포트는 1025보다 작거나 65535보다 클 수 없습니다!!</translation>
    </message>
    <message>
        <source>Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>장치 포트를 확인하십시오! 포트는 1025보다 작거나 65535보다 클 수 없습니다!!</translation>
    </message>
    <message>
        <source>Please enter the full NTP IP address!!</source>
        <translation>NTP IP 주소를 완전히 입력하십시오!!</translation>
    </message>
    <message>
        <source>Please enter the full NTP IP address!</source>
        <translation>NTP IP 주소를 완전히 입력하십시오!</translation>
    </message>
    <message>
        <source>The Computer IP cannot be set to the same as the Lidar IP.Please reset it!</source>
        <translation>컴퓨터 IP는 라이다 IP와 같을 수 없습니다. 다시 설정하십시오!</translation>
    </message>
    <message>
        <source>The EquipmentPort cannot be set to the same as the DataPort .Please reset it!</source>
        <translation>장치 포트는 데이터 포트와 같을 수 없습니다. 다시 설정하십시오!</translation>
    </message>
    <message>
        <source>Please click on the the &apos;Refresh State!!!</source>
        <translation>먼저 &apos;상태 새로 고침&apos;을 누르십시오!!!</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>The settings could not be sent to the lidar at %1!</source>
        <translation>%1의 라이다로 설정을 보낼 수 없습니다!</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Password error!!</source>
        <translation>암호 오류!!</translation>
    </message>
    <message>
        <source>The address %1 names no single lidar; nothing was sent.</source>
        <translation>주소 %1은(는) 단일 라이다의 주소가 아닙니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Reset completed !</source>
        <translation>재설정 완료!</translation>
    </message>
    <message>
        <source>The reset packet could not be sent to %1!</source>
        <translation>재설정 패킷을 %1(으)로 보낼 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>StartChecks</name>
    <message>
        <source>%1应在%2到%3之间！！！</source>
        <translation>%1은(는) %2에서 %3 사이여야 합니다!!!</translation>
    </message>
    <message>
        <source>%1不能小于%2！！！</source>
        <translation>%1은(는) %2보다 작을 수 없습니다!!!</translation>
    </message>
    <message>
        <source>%1不能大于%2！！！</source>
        <translation>%1은(는) %2보다 클 수 없습니다!!!</translation>
    </message>
    <message>
        <source>%1为空！！！</source>
        <translation>%1이(가) 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>%1不是有效的数字！！！</source>
        <translation>%1은(는) 올바른 숫자가 아닙니다!!!</translation>
    </message>
    <message>
        <source>%1必须大于0！！！</source>
        <translation>%1은(는) 0보다 커야 합니다!!!</translation>
    </message>
    <message>
        <source>%1应为整数！！！</source>
        <translation>%1은(는) 정수여야 합니다!!!</translation>
    </message>
    <message>
        <source>%1为空，左边角度不能大于或等于右边！！！</source>
        <translation>%1이(가) 비어 있거나 왼쪽 각도가 오른쪽보다 크거나 같습니다!!!</translation>
    </message>
    <message>
        <source>%1左边不能大于右边！！！</source>
        <translation>%1의 왼쪽 값은 오른쪽 값보다 클 수 없습니다!!!</translation>
    </message>
    <message>
        <source>%1不为0时，绝对值不能小于%2！！！</source>
        <translation>%1이(가) 0이 아닐 때 절댓값은 %2보다 작을 수 없습니다!!!</translation>
    </message>
</context>
<context>
    <name>TqAdvancedWindow</name>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please enter the range !</source>
        <translation>측정 범위를 입력하십시오!</translation>
    </message>
    <message>
        <source>Please enter a 20 digit serial number without adding other symbols!!!</source>
        <translation>다른 기호 없이 20자리 일련번호를 입력하십시오!!!</translation>
    </message>
    <message>
        <source>Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!</source>
        <translation>올바른 버전 번호를 입력하십시오. 예: 1.0.1!!! 각 자리는 15를 넘을 수 없습니다!!</translation>
    </message>
</context>
<context>
    <name>TqSettingsWindow</name>
    <message>
        <source>The PPS angle must be a number from 0 to 655.35!</source>
        <translation>PPS 각도는 0에서 655.35 사이의 숫자여야 합니다!</translation>
    </message>
</context>
</TS>
