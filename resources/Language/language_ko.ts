<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccuracyTest</name>
    <message>
        <source>精度测试</source>
        <translation>정밀도 테스트</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>직렬 포트</translation>
    </message>
    <message>
        <source>打开左右转台串口</source>
        <translation>좌우 턴테이블 직렬 포트 열기</translation>
    </message>
    <message>
        <source>打开上下转台串口</source>
        <translation>상하 턴테이블 직렬 포트 열기</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>좌우</translation>
    </message>
    <message>
        <source>左正</source>
        <translation>좌측 영점</translation>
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
        <source>左</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>右</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>상하</translation>
    </message>
    <message>
        <source>上正</source>
        <translation>상측 영점</translation>
    </message>
    <message>
        <source>上</source>
        <translation>위</translation>
    </message>
    <message>
        <source>下</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>确认上光斑</source>
        <translation>위쪽 광점 확인</translation>
    </message>
    <message>
        <source>确认下光斑</source>
        <translation>아래쪽 광점 확인</translation>
    </message>
    <message>
        <source>测试参数</source>
        <translation>테스트 매개변수</translation>
    </message>
    <message>
        <source>雷达类型：</source>
        <translation>라이다 유형:</translation>
    </message>
    <message>
        <source>TQ_v4.0：</source>
        <translation>TQ_v4.0:</translation>
    </message>
    <message>
        <source>TQ1</source>
        <translation>TQ1</translation>
    </message>
    <message>
        <source>TQ8S</source>
        <translation>TQ8S</translation>
    </message>
    <message>
        <source>TQ8F</source>
        <translation>TQ8F</translation>
    </message>
    <message>
        <source>TQ16</source>
        <translation>TQ16</translation>
    </message>
    <message>
        <source>TQ32</source>
        <translation>TQ32</translation>
    </message>
    <message>
        <source>TQ32W</source>
        <translation>TQ32W</translation>
    </message>
    <message>
        <source>TQ32WA</source>
        <translation>TQ32WA</translation>
    </message>
    <message>
        <source>RK32R</source>
        <translation>RK32R</translation>
    </message>
    <message>
        <source>测试距离1(m):</source>
        <translation>테스트 거리1(m):</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>角度范围：</source>
        <translation>각도 범위:</translation>
    </message>
    <message>
        <source>92</source>
        <translation>92</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>97</source>
        <translation>97</translation>
    </message>
    <message>
        <source>测试距离2(m):</source>
        <translation>테스트 거리2(m):</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>测试距离3(m):</source>
        <translation>테스트 거리3(m):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>同列光斑上下间隔：</source>
        <translation>같은 열 광점의 상하 간격:</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>测试线号：</source>
        <translation>테스트 라인 번호:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>单通道测试</source>
        <translation>단일 채널 테스트</translation>
    </message>
    <message>
        <source>样本点数：</source>
        <translation>샘플 점 수:</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>精度误差范围(cm)±：</source>
        <translation>정밀도 오차 범위(cm)±:</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>반사율:</translation>
    </message>
    <message>
        <source>1.8%</source>
        <translation>1.8%</translation>
    </message>
    <message>
        <source>5%</source>
        <translation>5%</translation>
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
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>机器编号：</source>
        <translation>기계 번호:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>로그 정보</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>测试进行中，请等待测试结束！</source>
        <translation>테스트 진행 중입니다. 테스트가 끝날 때까지 기다려 주십시오!</translation>
    </message>
    <message>
        <source>正在测试</source>
        <translation>테스트 중</translation>
    </message>
    <message>
        <source>关闭左右转台串口</source>
        <translation>좌우 턴테이블 직렬 포트 닫기</translation>
    </message>
    <message>
        <source>打开左右转台串口成功！</source>
        <translation>좌우 턴테이블 직렬 포트 열기 성공!</translation>
    </message>
    <message>
        <source>打开左右转台串口失败！</source>
        <translation>좌우 턴테이블 직렬 포트 열기 실패!</translation>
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
        <source>关闭上下转台串口</source>
        <translation>상하 턴테이블 직렬 포트 닫기</translation>
    </message>
    <message>
        <source>打开上下转台串口成功！</source>
        <translation>상하 턴테이블 직렬 포트 열기 성공!</translation>
    </message>
    <message>
        <source>打开上下转台串口失败！</source>
        <translation>상하 턴테이블 직렬 포트 열기 실패!</translation>
    </message>
    <message>
        <source>上下转台位置</source>
        <translation>상하 턴테이블 위치</translation>
    </message>
    <message>
        <source>关闭上下转台串口！</source>
        <translation>상하 턴테이블 직렬 포트를 닫았습니다!</translation>
    </message>
    <message>
        <source>请检查是否接入串口！</source>
        <translation>직렬 포트가 연결되어 있는지 확인하십시오!</translation>
    </message>
    <message>
        <source>左右转台串口未打开，请先连接转台！</source>
        <translation>좌우 턴테이블 직렬 포트가 열리지 않았습니다. 먼저 턴테이블을 연결하십시오!</translation>
    </message>
    <message>
        <source>上下转台串口未打开，请先连接转台！</source>
        <translation>상하 턴테이블 직렬 포트가 열리지 않았습니다. 먼저 턴테이블을 연결하십시오!</translation>
    </message>
    <message>
        <source>左右转台步进距离请不要输入0！</source>
        <translation>좌우 턴테이블 스텝 거리에 0을 입력하지 마십시오!</translation>
    </message>
    <message>
        <source>转台步进距离请不要输入0！</source>
        <translation>턴테이블 스텝 거리에 0을 입력하지 마십시오!</translation>
    </message>
    <message>
        <source>垂直轴确认复位成功</source>
        <translation>수직축 리셋 확인 성공</translation>
    </message>
    <message>
        <source>垂直轴复位失败！</source>
        <translation>수직축 리셋 실패!</translation>
    </message>
    <message>
        <source>读取上下转台位置失败！</source>
        <translation>상하 턴테이블 위치 읽기 실패!</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请选择雷达型号!!!</source>
        <translation>라이다 모델을 선택하십시오!!!</translation>
    </message>
    <message>
        <source>未找到参数文件：%1</source>
        <translation>매개변수 파일을 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>参数文件中没有%1的参数</source>
        <translation>매개변수 파일에 %1의 매개변수가 없습니다</translation>
    </message>
    <message>
        <source>步进参数只有%1项，%2需要%3项</source>
        <translation>스텝 매개변수가 %1개뿐입니다. %2에는 %3개가 필요합니다</translation>
    </message>
    <message>
        <source>%1的角度表最后一项为0，无法换算步进</source>
        <translation>%1 각도표의 마지막 항목이 0이라 스텝을 환산할 수 없습니다</translation>
    </message>
    <message>
        <source>更新光斑配置成功</source>
        <translation>광점 설정 업데이트 성공</translation>
    </message>
    <message>
        <source>光斑配置未改变</source>
        <translation>광점 설정 변경 없음</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>tipe</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>测试进行中，请等待测试结束!!!</source>
        <translation>테스트 진행 중입니다. 테스트가 끝날 때까지 기다려 주십시오!!!</translation>
    </message>
    <message>
        <source>请先输入机器编号!!!</source>
        <translation>먼저 기계 번호를 입력하십시오!!!</translation>
    </message>
    <message>
        <source>上下转台未开启!!!</source>
        <translation>상하 턴테이블이 열리지 않았습니다!!!</translation>
    </message>
    <message>
        <source>输入的测试通道号异常!!!</source>
        <translation>입력한 테스트 채널 번호가 올바르지 않습니다!!!</translation>
    </message>
    <message>
        <source>样本点数必须大于0!!!</source>
        <translation>샘플 포인트 수는 0보다 커야 합니다!!!</translation>
    </message>
    <message>
        <source>请至少选择一个测试距离!!!</source>
        <translation>테스트 거리를 하나 이상 선택하십시오!!!</translation>
    </message>
    <message>
        <source>步进参数只有%1项，不足%2线，请先确认上下光斑!!!</source>
        <translation>스텝 매개변수가 %1개뿐이라 %2라인에 부족합니다. 먼저 상하 광점을 확인하십시오!!!</translation>
    </message>
    <message>
        <source>读取转台位置失败，无法开始测试!!!</source>
        <translation>턴테이블 위치 읽기에 실패하여 테스트를 시작할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>机器编号、雷达型号和测试距离中不能有“/”、“\”或“..”：%1</source>
        <translation>기계 번호, 라이다 모델, 테스트 거리에는 &quot;/&quot;, &quot;\&quot;, &quot;..&quot;를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>数据文件%1打开失败！</source>
        <translation>데이터 파일 %1 열기 실패!</translation>
    </message>
    <message>
        <source>********************开始测试:  %1_%2   LineID:%3 ********************</source>
        <translation>********************테스트 시작:  %1_%2   LineID:%3 ********************</translation>
    </message>
    <message>
        <source>******************正在测试:***************************************</source>
        <translation>******************테스트 중:***************************************</translation>
    </message>
    <message>
        <source>采集角度的范围:	%1 -- %2</source>
        <translation>수집 각도 범위:	%1 -- %2</translation>
    </message>
    <message>
        <source>通道: %1 : 所有采集的雷达距离:</source>
        <translation>채널: %1 : 수집된 모든 라이다 거리:</translation>
    </message>
    <message>
        <source>实际值: %1;	平均值：%2;	差值(实-平):  %3;	单位(cm)</source>
        <translation>실제값: %1;	평균값: %2;	차이(실제-평균):  %3;	단위(cm)</translation>
    </message>
    <message>
        <source>距离准度合格标准(差值的范围)±： %1(cm)</source>
        <translation>거리 정확도 합격 기준(차이 범위)±: %1(cm)</translation>
    </message>
    <message>
        <source>距离准度合格</source>
        <translation>거리 정확도 합격</translation>
    </message>
    <message>
        <source>距离准度不合格</source>
        <translation>거리 정확도 불합격</translation>
    </message>
    <message>
        <source>距离重复精度95%合格标准±:	 %1 cm</source>
        <translation>거리 반복 정밀도 95% 합격 기준±:	 %1 cm</translation>
    </message>
    <message>
        <source>距离： 重复精度95%: %1 ;		重复精度99%: %2 </source>
        <translation>거리: 반복 정밀도 95%: %1 ;		반복 정밀도 99%: %2 </translation>
    </message>
    <message>
        <source>距离95%重复精度合格</source>
        <translation>거리 95% 반복 정밀도 합격</translation>
    </message>
    <message>
        <source>距离95%重复精度不合格</source>
        <translation>거리 95% 반복 정밀도 불합격</translation>
    </message>
    <message>
        <source>步进参数中没有第%1项，测试结束！</source>
        <translation>스텝 매개변수에 %1번째 항목이 없어 테스트를 종료합니다!</translation>
    </message>
    <message>
        <source>等待上下转台步进</source>
        <translation>상하 턴테이블 스텝 대기 중</translation>
    </message>
    <message>
        <source>上下转台步进失败，测试结束！</source>
        <translation>상하 턴테이블 스텝 실패, 테스트를 종료합니다!</translation>
    </message>
    <message>
        <source>读取%1转台位置失败！</source>
        <translation>%1 턴테이블 위치 읽기 실패!</translation>
    </message>
    <message>
        <source>等待%1转台复位</source>
        <translation>%1 턴테이블 복귀 대기 중</translation>
    </message>
    <message>
        <source>%1转台复位失败！</source>
        <translation>%1 턴테이블 복귀 실패!</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离准度合格！			误差的平均值为:		%2</source>
        <translation>채널: %1 : 라이다 거리 정확도 합격!			오차 평균값:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离准度 不合格！		误差的平均值为:		%2</source>
        <translation>채널: %1 : 라이다 거리 정확도 불합격!		오차 평균값:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离精度合格！		95%的重复精度为:		%2</source>
        <translation>채널: %1 : 라이다 거리 정밀도 합격!		95% 반복 정밀도:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离精度 不合格！	95%的重复精度为:		%2</source>
        <translation>채널: %1 : 라이다 거리 정밀도 불합격!	95% 반복 정밀도:		%2</translation>
    </message>
    <message>
        <source>测试中途停止!!!</source>
        <translation>테스트가 중간에 중지되었습니다!!!</translation>
    </message>
    <message>
        <source>******************测试停止:***************************************</source>
        <translation>******************테스트 중지:***************************************</translation>
    </message>
    <message>
        <source>参数文件%1中%2的值%3不是有效的数字，无法换算步进!!!</source>
        <translation>매개변수 파일 %1의 %2 값 %3이(가) 올바른 숫자가 아니어서 스텝을 환산할 수 없습니다!!!</translation>
    </message>
    <message>
        <source>换算出的%1为%2，超出转台范围（-%3～%3），步进未更新!!!</source>
        <translation>환산된 %1 값 %2이(가) 턴테이블 범위(-%3~%3)를 벗어나 스텝을 갱신하지 않았습니다!!!</translation>
    </message>
    <message>
        <source>参数文件%1中%2的值%3超出转台范围（-%4～%4）!!!</source>
        <translation>매개변수 파일 %1의 %2 값 %3이(가) 턴테이블 범위(-%4~%4)를 벗어났습니다!!!</translation>
    </message>
    <message>
        <source>%1转台离测试起点%2，多于本次测试转动的%3再加%4，未复位！</source>
        <translation>%1 턴테이블이 테스트 시작 위치에서 %2 떨어져 있어 이번 테스트의 회전량 %3에 %4를 더한 값보다 큽니다. 복귀하지 않았습니다!</translation>
    </message>
    <message>
        <source>%1转台停在%2，未到达复位目标%3！</source>
        <translation>%1 턴테이블이 %2에서 멈춰 복귀 목표 %3에 도달하지 못했습니다!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），无法开始测试!!!</source>
        <translation>%1 턴테이블이 정지 상태라고 응답하지 않았습니다(아직 회전 중일 수 있음). 테스트를 시작할 수 없습니다!!!</translation>
    </message>
</context>
<context>
    <name>AccuracyTest_NV</name>
    <message>
        <source>AccuracyTest_NV</source>
        <translation>고정점 정밀도 테스트</translation>
    </message>
    <message>
        <source>定点精度测试：</source>
        <translation>고정점 정밀도 테스트:</translation>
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
        <source>PD06</source>
        <translation>PD06</translation>
    </message>
    <message>
        <source>QD500_View_V1</source>
        <translation>QD500_View_V1</translation>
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
        <source>机器编码：</source>
        <translation>기계 코드:</translation>
    </message>
    <message>
        <source>点云数据保存量：</source>
        <translation>포인트 클라우드 저장량:</translation>
    </message>
    <message>
        <source>云点数据量：</source>
        <translation>포인트 데이터량:</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>合格标准（mm）:</source>
        <translation>합격 기준(mm):</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>通道1：</source>
        <translation>채널1:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>通道2：</source>
        <translation>채널2:</translation>
    </message>
    <message>
        <source>通道3：</source>
        <translation>채널3:</translation>
    </message>
    <message>
        <source>通道4：</source>
        <translation>채널4:</translation>
    </message>
    <message>
        <source>通道5：</source>
        <translation>채널5:</translation>
    </message>
    <message>
        <source>通道6：</source>
        <translation>채널6:</translation>
    </message>
    <message>
        <source>通道7：</source>
        <translation>채널7:</translation>
    </message>
    <message>
        <source>定点靶位10%反色反射率：</source>
        <translation>고정 타깃 10% 반사율:</translation>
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
        <source>定点靶距离(mm)：</source>
        <translation>고정 타깃 거리(mm):</translation>
    </message>
    <message>
        <source>开始10%精度测试</source>
        <translation>10% 정밀도 테스트 시작</translation>
    </message>
    <message>
        <source>定点靶位70%反色反射率：</source>
        <translation>고정 타깃 70% 반사율:</translation>
    </message>
    <message>
        <source>开始70%精度测试</source>
        <translation>70% 정밀도 테스트 시작</translation>
    </message>
    <message>
        <source>单通道测试：</source>
        <translation>단일 채널 테스트:</translation>
    </message>
    <message>
        <source>反射率选择：</source>
        <translation>반사율 선택:</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>채널 선택:</translation>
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
        <source>单通道测试</source>
        <translation>단일 채널 테스트</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>清空日志信息</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>로그 정보</translation>
    </message>
    <message>
        <source>停止10%精度测试</source>
        <translation>10% 정밀도 테스트 중지</translation>
    </message>
    <message>
        <source>停止70%精度测试</source>
        <translation>70% 정밀도 테스트 중지</translation>
    </message>
    <message>
        <source>停止单通道测试</source>
        <translation>단일 채널 테스트 중지</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请输入实际距离值！！！</source>
        <translation>실제 거리 값을 입력하십시오!!!</translation>
    </message>
    <message>
        <source>请输入所需点云数量！！！</source>
        <translation>필요한 포인트 클라우드 수를 입력하십시오!!!</translation>
    </message>
    <message>
        <source>请先停止正在进行的测试！</source>
        <translation>먼저 진행 중인 테스트를 중지하십시오!</translation>
    </message>
    <message>
        <source>数据保存完毕，保存路径为：</source>
        <translation>데이터 저장 완료, 저장 경로: </translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>파일 열기 실패!!!</translation>
    </message>
    <message>
        <source>10%精度测试完成！</source>
        <translation>10% 정밀도 테스트 완료!</translation>
    </message>
    <message>
        <source>70%精度测试完成！</source>
        <translation>70% 정밀도 테스트 완료!</translation>
    </message>
    <message>
        <source>反射率距离准度不合格！</source>
        <translation> 반사율 거리 정확도 불합격!</translation>
    </message>
    <message>
        <source>距离95%重复精度不合格！</source>
        <translation>거리 95% 반복 정밀도 불합격!</translation>
    </message>
    <message>
        <source>通道:%1</source>
        <translation>채널:%1</translation>
    </message>
    <message>
        <source>没有可评估的数据</source>
        <translation>평가할 데이터가 없습니다</translation>
    </message>
    <message>
        <source>10%板实际距离 = %1	10%板距离平均值 = %2	10%板距离差值 = %3</source>
        <translation>10% 보드 실제 거리 = %1	10% 보드 거리 평균값 = %2	10% 보드 거리 차이 = %3</translation>
    </message>
    <message>
        <source>70%板实际距离 =	%1	70%板距离平均值 =	%2	70%板距离差值 =	%3</source>
        <translation>70% 보드 실제 거리 =	%1	70% 보드 거리 평균값 =	%2	70% 보드 거리 차이 =	%3</translation>
    </message>
    <message>
        <source>方差 = %1	标准差 = %2	最大值 = %3	最小值 = %4	</source>
        <translation>분산 = %1	표준편차 = %2	최대값 = %3	최소값 = %4	</translation>
    </message>
    <message>
        <source>反射率距离准度合格！</source>
        <translation> 반사율 거리 정확도 합격!</translation>
    </message>
    <message>
        <source>距离95%重复精度合格！</source>
        <translation>거리 95% 반복 정밀도 합격!</translation>
    </message>
</context>
<context>
    <name>AccuracyTest_TQ</name>
    <message>
        <source>AccuracyTest_TQ</source>
        <translation>정밀도 테스트</translation>
    </message>
    <message>
        <source>测试参数</source>
        <translation>테스트 매개변수</translation>
    </message>
    <message>
        <source>雷达类型：</source>
        <translation>라이다 유형:</translation>
    </message>
    <message>
        <source>测试距离(m):</source>
        <translation>테스트 거리(m):</translation>
    </message>
    <message>
        <source>10.00</source>
        <translation>10.00</translation>
    </message>
    <message>
        <source>水平角度范围：</source>
        <translation>수평 각도 범위:</translation>
    </message>
    <message>
        <source>92</source>
        <translation>92</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>97</source>
        <translation>97</translation>
    </message>
    <message>
        <source>垂直角度范围：</source>
        <translation>수직 각도 범위:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>采集点数：</source>
        <translation>수집 점 수:</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>반사율:</translation>
    </message>
    <message>
        <source>1.8%</source>
        <translation>1.8%</translation>
    </message>
    <message>
        <source>5%</source>
        <translation>5%</translation>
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
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>机器编号：</source>
        <translation>기계 번호:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>精度标准(±)cm：</source>
        <translation>정밀도 기준(±)cm:</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>重复精度范围：</source>
        <translation>반복 정밀도 범위:</translation>
    </message>
    <message>
        <source>1σ</source>
        <translation>1σ</translation>
    </message>
    <message>
        <source>2σ</source>
        <translation>2σ</translation>
    </message>
    <message>
        <source>3σ</source>
        <translation>3σ</translation>
    </message>
    <message>
        <source>清空窗口</source>
        <translation>창 지우기</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>로그 정보</translation>
    </message>
    <message>
        <source>结束测试</source>
        <translation>테스트 종료</translation>
    </message>
    <message>
        <source>目标距离值为空！！！</source>
        <translation>목표 거리 값이 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>采集点数为空！！！</source>
        <translation>수집 포인트 수가 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>雷达编号为空！！！</source>
        <translation>라이다 번호가 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>水平角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>수평 각도가 비어 있거나 왼쪽 각도가 오른쪽보다 크거나 같습니다!!!</translation>
    </message>
    <message>
        <source>垂直角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>수직 각도가 비어 있거나 왼쪽 각도가 오른쪽보다 크거나 같습니다!!!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>文件保存路径：%1</source>
        <translation>파일 저장 경로: %1</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>파일 열기 실패!!!</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>最小值：%1	最大值：%2</source>
        <translation>최소값: %1	최대값: %2</translation>
    </message>
    <message>
        <source>平均值：%1</source>
        <translation>평균값: %1</translation>
    </message>
    <message>
        <source>%1个 西格玛置信区间：%2 - %3</source>
        <translation>%1 시그마 신뢰 구간: %2 - %3</translation>
    </message>
    <message>
        <source>绝对精度：%1</source>
        <translation>절대 정확도: %1</translation>
    </message>
    <message>
        <source>重复精度：%1</source>
        <translation>반복 정밀도: %1</translation>
    </message>
</context>
<context>
    <name>BenchTextFile</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>结果文件写入失败，测试已结束；文件只保留此前完整写入的行：</source>
        <translation>결과 파일에 쓰지 못해 테스트를 종료했습니다. 파일에는 그 전에 완전히 기록된 줄만 남아 있습니다:</translation>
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
    <name>CsvFrameRecorder</name>
    <message>
        <source>The number of frames to save must be at least 1</source>
        <translation>저장할 프레임 수는 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>This CSV recording has already been started</source>
        <translation>이 CSV 녹화는 이미 시작되었습니다</translation>
    </message>
    <message>
        <source>No CSV recording is waiting for its file</source>
        <translation>파일을 기다리는 CSV 녹화가 없습니다</translation>
    </message>
    <message>
        <source>; the file keeps the %1 complete frames written before</source>
        <translation>; 파일에는 이전에 기록한 완전한 프레임 %1개가 남아 있습니다</translation>
    </message>
</context>
<context>
    <name>DatagramLossReport</name>
    <message>
        <source>%1 overflowed the receive buffer</source>
        <translation>%1개는 수신 버퍼 초과</translation>
    </message>
    <message>
        <source>%1 overflowed the decoder queue</source>
        <translation>%1개는 디코더 대기열 초과</translation>
    </message>
    <message>
        <source>%1 was shorter than this lidar&apos;s datagrams</source>
        <translation>%1개는 이 라이다의 데이터그램보다 짧음</translation>
    </message>
    <message>
        <source>%1 were shorter than this lidar&apos;s datagrams</source>
        <translation>%1개는 이 라이다의 데이터그램보다 짧음</translation>
    </message>
    <message>
        <source>Lost %1 datagram</source>
        <translation>데이터그램 %1개 손실</translation>
    </message>
    <message>
        <source>Lost %1 datagrams</source>
        <translation>데이터그램 %1개 손실</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> A larger receive buffer limit usually cures it (net.core.rmem_max, see README).</source>
        <translation> 수신 버퍼 한도를 늘리면 보통 해결됩니다(net.core.rmem_max, README 참조).</translation>
    </message>
</context>
<context>
    <name>LasFrameRecorder</name>
    <message>
        <source>The selected path is empty</source>
        <translation>선택한 경로가 비어 있습니다</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>The previous LAS recording is still writing its frames. Try again when it has finished.</source>
        <translation>이전 LAS 녹화가 아직 프레임을 쓰고 있습니다. 완료된 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>Cannot open the network adapter %1 for capturing: %2</source>
        <translation>캡처를 위해 네트워크 어댑터 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No permission to capture on %1. Capturing needs the CAP_NET_RAW and CAP_NET_ADMIN capabilities: give them to the program (setcap cap_net_raw,cap_net_admin=eip &lt;program&gt;) instead of running it as root.</source>
        <translation>%1에서 캡처할 권한이 없습니다. 캡처에는 CAP_NET_RAW 및 CAP_NET_ADMIN 권한이 필요합니다: root로 실행하지 말고 프로그램에 권한을 부여하십시오(setcap cap_net_raw,cap_net_admin=eip &lt;program&gt;).</translation>
    </message>
    <message>
        <source>The network adapter %1 does not exist.</source>
        <translation>네트워크 어댑터 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The network adapter %1 is not up.</source>
        <translation>네트워크 어댑터 %1이(가) 활성화되지 않았습니다.</translation>
    </message>
    <message>
        <source>A capture is already running</source>
        <translation>캡처가 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>Cannot compile the capture filter &quot;%1&quot;: %2</source>
        <translation>캡처 필터 &quot;%1&quot;을(를) 컴파일할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot install the capture filter: %1</source>
        <translation>캡처 필터를 설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot create the capture file %1: %2</source>
        <translation>캡처 파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write the capture file %1: %2</source>
        <translation>캡처 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Capturing stopped: cannot write the capture file %1: %2. The file keeps the %3 frames captured before.</source>
        <translation>캡처 중지: 캡처 파일 %1에 쓸 수 없습니다: %2. 파일에는 이전에 캡처한 프레임 %3개가 남아 있습니다.</translation>
    </message>
    <message>
        <source>Capturing stopped: %1</source>
        <translation>캡처 중지: %1</translation>
    </message>
</context>
<context>
    <name>NetWorkAdapterView</name>
    <message>
        <source>Adapter Selection</source>
        <translation>어댑터 선택</translation>
    </message>
    <message>
        <source>Ensure</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please Select the captured network adapter</source>
        <translation>캡처할 네트워크 어댑터를 선택하십시오</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>以太网适配器</source>
        <translation>이더넷 어댑터</translation>
    </message>
    <message>
        <source>令牌环适配器</source>
        <translation>토큰 링 어댑터</translation>
    </message>
    <message>
        <source>光纤分布数据接口适配器</source>
        <translation>FDDI 어댑터</translation>
    </message>
    <message>
        <source>PPP适配器</source>
        <translation>PPP 어댑터</translation>
    </message>
    <message>
        <source>Loopback适配器</source>
        <translation>루프백 어댑터</translation>
    </message>
    <message>
        <source>Slip适配器</source>
        <translation>SLIP 어댑터</translation>
    </message>
    <message>
        <source>其他类型适配器</source>
        <translation>기타 어댑터</translation>
    </message>
    <message>
        <source>网卡名称：</source>
        <translation>네트워크 카드 이름: </translation>
    </message>
    <message>
        <source>网卡描述：</source>
        <translation>네트워크 카드 설명: </translation>
    </message>
    <message>
        <source>网卡类型：</source>
        <translation>네트워크 카드 유형: </translation>
    </message>
    <message>
        <source>MAC地址：</source>
        <translation>MAC 주소: </translation>
    </message>
    <message>
        <source>IP数量：</source>
        <translation>IP 수: </translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP 주소: </translation>
    </message>
    <message>
        <source>子关掩码：</source>
        <translation>서브넷 마스크: </translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>게이트웨이: </translation>
    </message>
</context>
<context>
    <name>OffLineClass</name>
    <message>
        <source>OffLineClass</source>
        <translation>오프라인 재생</translation>
    </message>
    <message>
        <source>OpenPacket</source>
        <translation>패킷 열기</translation>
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
        <source>PcapToPcd</source>
        <translation>Pcap을 PCD로 변환</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>PCD 파일 열기...</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>Wireshark 캡처 파일</translation>
    </message>
    <message>
        <source>Opening file...</source>
        <translation>파일을 여는 중...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Datagrams cut short by the capture&apos;s snapshot length (%1 bytes) are skipped: %2.</source>
        <translation>캡처 스냅샷 길이(%1 바이트)로 잘린 데이터그램을 건너뛰었습니다: %2.</translation>
    </message>
    <message>
        <source>The Pcap file is Empty</source>
        <translation>Pcap 파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>Opening PCD file...</source>
        <translation>PCD 파일을 여는 중...</translation>
    </message>
    <message>
        <source>Opening PCD file... Please wait a moment...</source>
        <translation>PCD 파일을 여는 중... 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Open the PCD file successfully</source>
        <translation>PCD 파일을 열었습니다</translation>
    </message>
    <message>
        <source>	Cancelling now! Wait a moment, please	</source>
        <translation>	취소하는 중입니다! 잠시 기다려 주십시오	</translation>
    </message>
    <message>
        <source>The folder %1 holds no PCD file.</source>
        <translation>폴더 %1에 PCD 파일이 없습니다.</translation>
    </message>
    <message>
        <source>PCD files read: %1. These files were left out:</source>
        <translation>읽은 PCD 파일: %1개. 다음 파일은 제외되었습니다:</translation>
    </message>
    <message>
        <source>No PCD file could be read. These files were left out:</source>
        <translation>읽을 수 있는 PCD 파일이 없습니다. 다음 파일은 제외되었습니다:</translation>
    </message>
    <message>
        <source>%1 cannot be read as a PCD file.</source>
        <translation>%1은(는) PCD 파일로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>외 %1개.</translation>
    </message>
</context>
<context>
    <name>PcapRecordReader</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Not a pcap file: shorter than the pcap file header</source>
        <translation>pcap 파일이 아닙니다: pcap 파일 헤더보다 짧습니다</translation>
    </message>
    <message>
        <source>pcapng files are not supported: save the capture in the pcap format</source>
        <translation>pcapng 파일은 지원되지 않습니다: 캡처를 pcap 형식으로 저장하십시오</translation>
    </message>
    <message>
        <source>Not a pcap file: unknown magic number</source>
        <translation>pcap 파일이 아닙니다: 알 수 없는 매직 넘버</translation>
    </message>
    <message>
        <source>This capture&apos;s link layer cannot be played: %1. Playback takes Ethernet, Linux cooked (SLL, SLL2), BSD loopback (NULL, LOOP) and raw IPv4 captures.</source>
        <translation>이 캡처의 링크 계층은 재생할 수 없습니다: %1. 재생은 이더넷, Linux cooked(SLL, SLL2), BSD 루프백(NULL, LOOP), raw IPv4 캡처를 지원합니다.</translation>
    </message>
    <message>
        <source>The pcap file ends inside a record: the last record was left out</source>
        <translation>pcap 파일이 레코드 중간에서 끝납니다: 마지막 레코드는 제외했습니다</translation>
    </message>
    <message>
        <source>The pcap file holds a record longer than 262144 bytes: reading stopped there</source>
        <translation>pcap 파일에 262144바이트보다 긴 레코드가 있습니다: 그 위치에서 읽기를 중지했습니다</translation>
    </message>
    <message>
        <source>The pcap file could not be read to its end</source>
        <translation>pcap 파일을 끝까지 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PcapToPcdConversion</name>
    <message>
        <source>Wrote %1 of %2 PCD files</source>
        <translation>PCD 파일 %2개 중 %1개를 기록했습니다</translation>
    </message>
    <message>
        <source>; %1 frames without points</source>
        <translation>; 점이 없는 프레임 %1개</translation>
    </message>
    <message>
        <source>; %1 files could not be written</source>
        <translation>; 파일 %1개를 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>; the playback yielded fewer frames</source>
        <translation>; 재생에서 나온 프레임이 더 적습니다</translation>
    </message>
</context>
<context>
    <name>PointAnalysisDlg</name>
    <message>
        <source>Holde Shift Key For Ditance measurement</source>
        <translation>Shift 키를 누른 채 거리 측정</translation>
    </message>
    <message>
        <source>Point A statistics</source>
        <translation>A 점 통계</translation>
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
        <translation>B 점 통계</translation>
    </message>
    <message>
        <source>Distance between point:</source>
        <translation>점 사이의 거리:</translation>
    </message>
    <message>
        <source>Angle between point:</source>
        <translation>점 사이의 각도:</translation>
    </message>
    <message>
        <source>PointAnalysisDlg</source>
        <translation>점 분석</translation>
    </message>
</context>
<context>
    <name>PointDetectioRate</name>
    <message>
        <source>PointDetectioRate</source>
        <translation>검출률 테스트</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>매개변수 설정</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>144-Q</source>
        <translation>144-Q</translation>
    </message>
    <message>
        <source>128-Q</source>
        <translation>128-Q</translation>
    </message>
    <message>
        <source>180-Q</source>
        <translation>180-Q</translation>
    </message>
    <message>
        <source>400-Q</source>
        <translation>400-Q</translation>
    </message>
    <message>
        <source>PD06</source>
        <translation>PD06</translation>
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
        <source>机器编码：</source>
        <translation>기계 코드:</translation>
    </message>
    <message>
        <source>算得有效点数：</source>
        <translation>계산된 유효 점 수:</translation>
    </message>
    <message>
        <source>测试采集的帧数：</source>
        <translation>테스트 수집 프레임 수:</translation>
    </message>
    <message>
        <source>测试板距离(m)：</source>
        <translation>테스트 보드 거리(m):</translation>
    </message>
    <message>
        <source>测试板长度(m)：</source>
        <translation>테스트 보드 길이(m):</translation>
    </message>
    <message>
        <source>测试板宽度(m)：</source>
        <translation>테스트 보드 너비(m):</translation>
    </message>
    <message>
        <source>水平分辨率：</source>
        <translation>수평 분해능:</translation>
    </message>
    <message>
        <source>垂直角度分辨率：</source>
        <translation>수직 각도 분해능:</translation>
    </message>
    <message>
        <source>采集的水平角度：</source>
        <translation>수집한 수평 각도:</translation>
    </message>
    <message>
        <source>采集的垂直角度：</source>
        <translation>수집한 수직 각도:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>清空日志信息</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <source> 雷达型号：</source>
        <translation> 라이다 모델:</translation>
    </message>
    <message>
        <source>垂直分辨率：</source>
        <translation>수직 분해능:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>开始检测...</source>
        <translation>검출 시작...</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>검출 중...</translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation>검출 중지</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>파일 열기 실패!!!</translation>
    </message>
    <message>
        <source>数据采集完成，计算中...</source>
        <translation>데이터 수집 완료, 계산 중...</translation>
    </message>
    <message>
        <source>总点数为: %1</source>
        <translation>총 포인트 수: %1</translation>
    </message>
    <message>
        <source>平均点数为: %1</source>
        <translation>평균 포인트 수: %1</translation>
    </message>
    <message>
        <source>检出率为: %1 %</source>
        <translation>검출률: %1 %</translation>
    </message>
    <message>
        <source>检测完成</source>
        <translation>검출 완료</translation>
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
    <name>RepAccuracy</name>
    <message>
        <source>RepAccuracy</source>
        <translation>반복 정밀도 테스트</translation>
    </message>
    <message>
        <source>雷达型号：</source>
        <translation>라이다 모델:</translation>
    </message>
    <message>
        <source>RK1W</source>
        <translation>RK1W</translation>
    </message>
    <message>
        <source>水平角度范围：</source>
        <translation>수평 각도 범위:</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>95</source>
        <translation>95</translation>
    </message>
    <message>
        <source>验证帧数：</source>
        <translation>검증 프레임 수:</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>通道号：</source>
        <translation>채널 번호:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>반사율:</translation>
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
        <source>10%强度标准：</source>
        <translation>10% 강도 기준:</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>70%强度标准：</source>
        <translation>70% 강도 기준:</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>200%强度标准：</source>
        <translation>200% 강도 기준:</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>精度标准：</source>
        <translation>정밀도 기준:</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1σ</source>
        <translation>1σ</translation>
    </message>
    <message>
        <source>2σ</source>
        <translation>2σ</translation>
    </message>
    <message>
        <source>3σ</source>
        <translation>3σ</translation>
    </message>
    <message>
        <source>清空窗口</source>
        <translation>창 지우기</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>VQ6S3</source>
        <translation>VQ6S3</translation>
    </message>
    <message>
        <source>VQ6S3A</source>
        <translation>VQ6S3A</translation>
    </message>
    <message>
        <source>目标距离值cm：</source>
        <translation>목표 거리값cm:</translation>
    </message>
    <message>
        <source>89.2</source>
        <translation>89.2</translation>
    </message>
    <message>
        <source>90.8</source>
        <translation>90.8</translation>
    </message>
    <message>
        <source>保存帧数：</source>
        <translation>저장 프레임 수:</translation>
    </message>
    <message>
        <source>雷达编号：</source>
        <translation>라이다 번호:</translation>
    </message>
    <message>
        <source>文件保存位置：</source>
        <translation>파일 저장 위치:</translation>
    </message>
    <message>
        <source>水平角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>수평 각도가 비어 있거나 왼쪽 각도가 오른쪽보다 크거나 같습니다!!!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>验证帧数为空！！！</source>
        <translation>검증 프레임 수가 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>%1反射率合格范围为：%2 - %3</source>
        <translation>%1 반사율 합격 범위: %2 - %3</translation>
    </message>
    <message>
        <source>通道：%1	平均值为：%2</source>
        <translation>채널: %1	평균값: %2</translation>
    </message>
    <message>
        <source>通道：%1	反射率合格！</source>
        <translation>채널: %1	반사율 합격!</translation>
    </message>
    <message>
        <source>通道：%1	反射率不合格！</source>
        <translation>채널: %1	반사율 불합격!</translation>
    </message>
    <message>
        <source>	%1个 西格玛置信区间：%2 - %3	</source>
        <translation>	%1 시그마 신뢰 구간: %2 - %3	</translation>
    </message>
    <message>
        <source>通道：%1	没有采集到数据</source>
        <translation>채널: %1	수집된 데이터 없음</translation>
    </message>
    <message>
        <source>反射率测试结束
</source>
        <translation>반사율 테스트 종료
</translation>
    </message>
    <message>
        <source>目标距离值为空！！！</source>
        <translation>목표 거리 값이 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>保存帧数为空！！！</source>
        <translation>저장 프레임 수가 비어 있습니다!!!</translation>
    </message>
    <message>
        <source>雷达编号为空！！！</source>
        <translation>라이다 번호가 비어 있습니다!!!</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>SaveData</source>
        <translation>데이터 저장</translation>
    </message>
    <message>
        <source>SelectionDataFrameNumber:</source>
        <translation>데이터 프레임 수 선택:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>SelectionAngleRange</source>
        <translation>각도 범위 선택</translation>
    </message>
    <message>
        <source>H_MinAngle:</source>
        <translation>수평 최소 각도:</translation>
    </message>
    <message>
        <source>-60</source>
        <translation>-60</translation>
    </message>
    <message>
        <source>H_MaxAngle:</source>
        <translation>수평 최대 각도:</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>V_MinAngle:</source>
        <translation>수직 최소 각도:</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>V_MaxAngle:</source>
        <translation>수직 최대 각도:</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Save only the distance</source>
        <translation>거리만 저장</translation>
    </message>
    <message>
        <source>SelectionLidarLine</source>
        <translation>라이다 라인 선택</translation>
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
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
    <message>
        <source>Sensor Configuration</source>
        <translation>센서 구성</translation>
    </message>
    <message>
        <source>Sensor Calibration</source>
        <translation>센서 보정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please select sensor.</source>
        <translation>센서를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>SelectPointRange</name>
    <message>
        <source>选取 X 的范围（单位m)：</source>
        <translation>X 범위 선택(단위 m):</translation>
    </message>
    <message>
        <source>选取 Y 的范围（单位m)：</source>
        <translation>Y 범위 선택(단위 m):</translation>
    </message>
    <message>
        <source>选取 Z 的范围（单位m)：</source>
        <translation>Z 범위 선택(단위 m):</translation>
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
    <name>SetMeasurementGrid</name>
    <message>
        <source>SetMeasurementGrid</source>
        <translation>측정 격자 설정</translation>
    </message>
    <message>
        <source>SetGridRange</source>
        <translation>격자 범위 설정</translation>
    </message>
    <message>
        <source>Central(XYZ):</source>
        <translation>중심(XYZ):</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>GridNumber:</source>
        <translation>격자 수:</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>ShowGridD:</source>
        <translation>격자 표시:</translation>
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
        <translation>숨기기</translation>
    </message>
    <message>
        <source>SetRange:</source>
        <translation>범위 설정:</translation>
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
    <name>WholeFile</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>bench</name>
    <message>
        <source>警告</source>
        <translation>경고</translation>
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
        <translation>점_m_XYZ</translation>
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
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Ymax(cm)</source>
        <translation>Y 최대(cm)</translation>
    </message>
    <message>
        <source>Ymin(cm)</source>
        <translation>Y 최소(cm)</translation>
    </message>
    <message>
        <source>Ydiff(cm)</source>
        <translation>Y 차이(cm)</translation>
    </message>
    <message>
        <source>Yave(cm)</source>
        <translation>Y 평균(cm)</translation>
    </message>
    <message>
        <source>YaveMzx-YaveMin(cm)</source>
        <translation>Y 최대 평균-Y 최소 평균(cm)</translation>
    </message>
    <message>
        <source>Dmax(cm)</source>
        <translation>최대 거리(cm)</translation>
    </message>
    <message>
        <source>Dmin(cm)</source>
        <translation>최소 거리(cm)</translation>
    </message>
    <message>
        <source>Ddiff(cm)</source>
        <translation>거리 차이(cm)</translation>
    </message>
    <message>
        <source>Dave(cm)</source>
        <translation>평균 거리(cm)</translation>
    </message>
    <message>
        <source>Xmax(cm)</source>
        <translation>X 최대(cm)</translation>
    </message>
    <message>
        <source>Xmin(cm)</source>
        <translation>X 최소(cm)</translation>
    </message>
    <message>
        <source>Xdiff(cm)</source>
        <translation>X 차이(cm)</translation>
    </message>
    <message>
        <source>Xave(cm)</source>
        <translation>X 평균(cm)</translation>
    </message>
    <message>
        <source>Zmax(cm)</source>
        <translation>Z 최대(cm)</translation>
    </message>
    <message>
        <source>Zmin(cm)</source>
        <translation>Z 최소(cm)</translation>
    </message>
    <message>
        <source>Zdiff(cm)</source>
        <translation>Z 차이(cm)</translation>
    </message>
    <message>
        <source>Zave(cm)</source>
        <translation>Z 평균(cm)</translation>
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
    <message>
        <source>Overvoltage (beyond 36V)</source>
        <translation>과전압 (36V 초과)</translation>
    </message>
    <message>
        <source>Undervoltage (below 12V)	</source>
        <translation>저전압 (12V 미만)	</translation>
    </message>
    <message>
        <source>High power consumption (more than 25W)</source>
        <translation>소비 전력 과다 (25W 초과)</translation>
    </message>
    <message>
        <source>High FPGA temperature (more than 135℃)</source>
        <translation>FPGA 온도 과다 (135℃ 초과)</translation>
    </message>
    <message>
        <source>High temperature of emission plate (greater than 105℃)	</source>
        <translation>발사판 온도 과다 (105℃ 초과)	</translation>
    </message>
    <message>
        <source>High temperature of receiver plate (greater than 105℃)	</source>
        <translation>수신판 온도 과다 (105℃ 초과)	</translation>
    </message>
    <message>
        <source>Large motor speed error (greater than 10 RPM)	</source>
        <translation>모터 회전 속도 오차 과다 (10 RPM 초과)	</translation>
    </message>
    <message>
        <source>APD high voltage (greater than standard 10V)	</source>
        <translation>APD 고전압 과다 (표준보다 10V 초과)	</translation>
    </message>
    <message>
        <source>The left APD plate temperature is abnormal	</source>
        <translation>왼쪽 APD 보드 온도 이상	</translation>
    </message>
    <message>
        <source>The right APD plate temperature is abnormal	</source>
        <translation>오른쪽 APD 보드 온도 이상	</translation>
    </message>
    <message>
        <source>The temperature of the left LD plate is abnormal	</source>
        <translation>왼쪽 LD 보드 온도 이상	</translation>
    </message>
    <message>
        <source>The temperature of the right LD plate is abnormal	</source>
        <translation>오른쪽 LD 보드 온도 이상	</translation>
    </message>
    <message>
        <source>The temperature of the main control board FPGA is too high	</source>
        <translation>메인 제어 보드 FPGA 온도 과다	</translation>
    </message>
    <message>
        <source>Input voltage is too low	</source>
        <translation>입력 전압이 너무 낮음	</translation>
    </message>
    <message>
        <source>Input voltage is too High	</source>
        <translation>입력 전압이 너무 높음	</translation>
    </message>
    <message>
        <source>APD high voltage anomaly	</source>
        <translation>APD 고전압 이상	</translation>
    </message>
    <message>
        <source>Abnormal left transmit voltage	</source>
        <translation>왼쪽 발사 전압 이상	</translation>
    </message>
    <message>
        <source>The right transmit voltage is abnormal	</source>
        <translation>오른쪽 발사 전압 이상	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 2.5v is abnormal	</source>
        <translation>FPGA 2.5v 공급 전압 이상	</translation>
    </message>
    <message>
        <source>The 1.8v voltage supplied by the FPGA is abnormal	</source>
        <translation>FPGA 1.8v 공급 전압 이상	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 1.2v is abnormal	</source>
        <translation>FPGA 1.2v 공급 전압 이상	</translation>
    </message>
    <message>
        <source>Abnormal motor speed	</source>
        <translation>모터 회전 속도 이상	</translation>
    </message>
    <message>
        <source>Too high bottom noise	</source>
        <translation>바닥 잡음 과다	</translation>
    </message>
    <message>
        <source>Set UDP port number invalid	</source>
        <translation>설정한 UDP 포트 번호가 유효하지 않음	</translation>
    </message>
    <message>
        <source>Set UDP network address invalid	</source>
        <translation>설정한 UDP 네트워크 주소가 유효하지 않음	</translation>
    </message>
    <message>
        <source>Failed to bind the data port</source>
        <translation>데이터 포트 바인딩 실패</translation>
    </message>
    <message>
        <source>Failed to bind the device port</source>
        <translation>장치 포트 바인딩 실패</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>소켓 오류</translation>
    </message>
    <message>
        <source>1s no received packet timeout</source>
        <translation>1초 동안 패킷 수신 없음, 시간 초과</translation>
    </message>
    <message>
        <source>The packet failed to read data</source>
        <translation>데이터 패킷 읽기 실패</translation>
    </message>
    <message>
        <source>Device packet failed to read data</source>
        <translation>장치 패킷 읽기 실패</translation>
    </message>
    <message>
        <source>Error in frame synchronization</source>
        <translation>프레임 동기화 오류</translation>
    </message>
    <message>
        <source>All points have a distance of 0</source>
        <translation>모든 점의 거리가 0입니다</translation>
    </message>
    <message>
        <source>The equipment package is not updated in time</source>
        <translation>장치 패킷이 제때 갱신되지 않음</translation>
    </message>
    <message>
        <source>This function setting is not supported by this type of radar</source>
        <translation>이 유형의 라이다는 이 기능 설정을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>Set radar IP error</source>
        <translation>라이다 IP 설정 오류</translation>
    </message>
    <message>
        <source>Error setting destination IP</source>
        <translation>대상 IP 설정 오류</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;Lidar maker&apos;s website&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;라이다 제조사 웹사이트&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Dest IP or Multi IP is empty</source>
        <translation>대상 IP 또는 멀티캐스트 IP가 비어 있습니다</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address</source>
        <translation>라이다 IP 주소를 완전히 입력하십시오</translation>
    </message>
    <message>
        <source>Failed to open this LidarType model! Please determine if this type of lidar is available</source>
        <translation>이 라이다 모델을 열지 못했습니다! 이 유형의 라이다를 사용할 수 있는지 확인하십시오</translation>
    </message>
    <message>
        <source>Current play Pcap pcaket: </source>
        <translation>현재 재생 중인 Pcap 패킷: </translation>
    </message>
    <message>
        <source>Setup succeeded</source>
        <translation>설정 성공</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>selectP:</source>
        <translation>선택한 점:</translation>
    </message>
    <message>
        <source> Y_max(cm):  </source>
        <translation> Y 최대(cm):  </translation>
    </message>
    <message>
        <source>		Y_min(cm):  </source>
        <translation>		Y 최소(cm):  </translation>
    </message>
    <message>
        <source>		Y_diff(cm):  </source>
        <translation>		Y 차이(cm):  </translation>
    </message>
    <message>
        <source>		Y_average(cm):  </source>
        <translation>		Y 평균(cm):  </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Finished recording</source>
        <translation>녹화 완료</translation>
    </message>
    <message>
        <source>Save PCAP</source>
        <translation>PCAP 저장</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile (*.pcap)</source>
        <translation>Wireshark 캡처 파일 (*.pcap)</translation>
    </message>
    <message>
        <source>The path of saving the file is incorrect!</source>
        <translation>파일 저장 경로가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>The number of PCD files must be at least 1</source>
        <translation>PCD 파일 수는 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>PCD 파일 열기...</translation>
    </message>
    <message>
        <source>The selected path is empty</source>
        <translation>선택한 경로가 비어 있습니다</translation>
    </message>
    <message>
        <source>Save PCD file.Please wait a moment...</source>
        <translation>PCD 파일을 저장하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save PCD file. Please wait a moment...</source>
        <translation>PCD 파일을 저장하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Save file finished</source>
        <translation>파일 저장 완료</translation>
    </message>
    <message>
        <source>information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAS recording finished: %1 files written.</source>
        <translation>LAS 녹화 완료: 파일 %1개를 기록했습니다.</translation>
    </message>
    <message>
        <source>%1 points of %2 frames were left out: not finite, or too far from the frame&apos;s first point for LAS coordinates.</source>
        <translation>%2개 프레임의 점 %1개를 제외했습니다: 유효한 값이 아니거나 프레임의 첫 점에서 너무 멀어 LAS 좌표로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 files could not be written.</source>
        <translation>파일 %1개를 기록하지 못했습니다.</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV 저장</translation>
    </message>
    <message>
        <source>SaveCsv file...</source>
        <translation>CSV 파일을 저장하는 중...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>CSV recording stopped: %1 keeps %2 of %3 frames.</source>
        <translation>CSV 녹화 중지: %1에 %3개 프레임 중 %2개를 저장했습니다.</translation>
    </message>
    <message>
        <source>About Qt消息框</source>
        <translation>Qt 정보</translation>
    </message>
    <message>
        <source>%1 is being written by a CSV recording that is still running. Choose another file.</source>
        <translation>%1 파일은 아직 진행 중인 CSV 녹화가 쓰고 있습니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>The 3D view skipped %1 frame to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</source>
        <translation>3D 뷰가 최신 프레임을 표시하기 위해 프레임 %1개를 건너뛰었습니다: 프레임이 그릴 수 있는 속도보다 빨리 도착했습니다. 녹화에는 모든 프레임이 저장됩니다.</translation>
    </message>
    <message>
        <source>The 3D view skipped %1 frames to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</source>
        <translation>3D 뷰가 최신 프레임을 표시하기 위해 프레임 %1개를 건너뛰었습니다: 프레임이 그릴 수 있는 속도보다 빨리 도착했습니다. 녹화에는 모든 프레임이 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>manwindowClass</name>
    <message>
        <source>Lidar Viewer</source>
        <translation>라이다 뷰</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>라이다 연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>MeaGrid</source>
        <translation>측정 격자</translation>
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
        <translation>LAS 파일 녹화</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>오프라인</translation>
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
        <translation>채널</translation>
    </message>
    <message>
        <source>SaveData</source>
        <translation>데이터 저장</translation>
    </message>
    <message>
        <source>FilerDisZero</source>
        <translation>거리 0 필터링</translation>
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
        <translation>위</translation>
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
        <translation>라이다 ID</translation>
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
        <translation>Qt 정보</translation>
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
        <translation>ID 정렬</translation>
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
    <message>
        <source>Language</source>
        <translation>언어</translation>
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
        <translation>반사율 테스트</translation>
    </message>
    <message>
        <source>精度测试</source>
        <translation>정밀도 테스트</translation>
    </message>
    <message>
        <source>检出率测试</source>
        <translation>검출률 테스트</translation>
    </message>
</context>
<context>
    <name>selectSaveDataPacket</name>
    <message>
        <source>selectSaveDataPacket</source>
        <translation>녹화 유형 선택</translation>
    </message>
    <message>
        <source>SelectPacketType</source>
        <translation>패킷 유형 선택</translation>
    </message>
    <message>
        <source>Pcap</source>
        <translation>Pcap</translation>
    </message>
    <message>
        <source>Select a path to save the Pcap file!</source>
        <translation>Pcap 파일을 저장할 경로를 선택하십시오!</translation>
    </message>
    <message>
        <source>Select a Pcap file!</source>
        <translation>Pcap 파일을 선택하십시오!</translation>
    </message>
    <message>
        <source>PCD</source>
        <translation>PCD</translation>
    </message>
    <message>
        <source>Select a folder to save the path to the PCD file!</source>
        <translation>PCD 파일을 저장할 폴더를 선택하십시오!</translation>
    </message>
    <message>
        <source>Select a folder that contains PCD!</source>
        <translation>PCD 파일이 있는 폴더를 선택하십시오!</translation>
    </message>
    <message>
        <source>Select save strategy</source>
        <translation>저장 방식 선택</translation>
    </message>
    <message>
        <source>All the data</source>
        <translation>모든 데이터</translation>
    </message>
    <message>
        <source>Current display only</source>
        <translation>현재 표시만</translation>
    </message>
    <message>
        <source>Number of saved PCD files：</source>
        <translation>저장할 PCD 파일 수:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cencel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
