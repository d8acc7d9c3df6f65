<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccuracyTest</name>
    <message>
        <source>精度测试</source>
        <translation>Accuracy test</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial ports</translation>
    </message>
    <message>
        <source>打开左右转台串口</source>
        <translation>Open the left-right turntable port</translation>
    </message>
    <message>
        <source>打开上下转台串口</source>
        <translation>Open the up-down turntable port</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <source>左正</source>
        <translation>Left zero</translation>
    </message>
    <message>
        <source>转动速度：</source>
        <translation>Turning speed:</translation>
    </message>
    <message>
        <source>转动角度：</source>
        <translation>Turning angle:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Up-down</translation>
    </message>
    <message>
        <source>上正</source>
        <translation>Up zero</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>确认上光斑</source>
        <translation>Confirm the upper spot</translation>
    </message>
    <message>
        <source>确认下光斑</source>
        <translation>Confirm the lower spot</translation>
    </message>
    <message>
        <source>测试参数</source>
        <translation>Test parameters</translation>
    </message>
    <message>
        <source>雷达类型：</source>
        <translation>Lidar type:</translation>
    </message>
    <message>
        <source>TQ_v4.0：</source>
        <translation>TQ_v4.0：</translation>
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
        <translation>Test distance 1 (m):</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>角度范围：</source>
        <translation>Angle range:</translation>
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
        <translation>Test distance 2 (m):</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>测试距离3(m):</source>
        <translation>Test distance 3 (m):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>同列光斑上下间隔：</source>
        <translation>Vertical spacing of spots in a column:</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>测试线号：</source>
        <translation>Test line:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>单通道测试</source>
        <translation>Single channel test</translation>
    </message>
    <message>
        <source>样本点数：</source>
        <translation>Sample points:</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>精度误差范围(cm)±：</source>
        <translation>Accuracy tolerance (cm) ±:</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>Reflectivity:</translation>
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
        <translation>Machine number:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save folder:</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>测试进行中，请等待测试结束！</source>
        <translation>A test is running, please wait until it ends!</translation>
    </message>
    <message>
        <source>正在测试</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>关闭左右转台串口</source>
        <translation>Close the left-right turntable port</translation>
    </message>
    <message>
        <source>打开左右转台串口成功！</source>
        <translation>Left-right turntable port opened!</translation>
    </message>
    <message>
        <source>打开左右转台串口失败！</source>
        <translation>Failed to open the left-right turntable port!</translation>
    </message>
    <message>
        <source>左右转台位置</source>
        <translation>Left-right turntable position</translation>
    </message>
    <message>
        <source>关闭左右转台串口！</source>
        <translation>Left-right turntable port closed!</translation>
    </message>
    <message>
        <source>关闭上下转台串口</source>
        <translation>Close the up-down turntable port</translation>
    </message>
    <message>
        <source>打开上下转台串口成功！</source>
        <translation>Up-down turntable port opened!</translation>
    </message>
    <message>
        <source>打开上下转台串口失败！</source>
        <translation>Failed to open the up-down turntable port!</translation>
    </message>
    <message>
        <source>上下转台位置</source>
        <translation>Up-down turntable position</translation>
    </message>
    <message>
        <source>关闭上下转台串口！</source>
        <translation>Up-down turntable port closed!</translation>
    </message>
    <message>
        <source>请检查是否接入串口！</source>
        <translation>Please check that a serial port is connected!</translation>
    </message>
    <message>
        <source>左右转台串口未打开，请先连接转台！</source>
        <translation>The left-right turntable port is not open, please connect the turntable first!</translation>
    </message>
    <message>
        <source>上下转台串口未打开，请先连接转台！</source>
        <translation>The up-down turntable port is not open, please connect the turntable first!</translation>
    </message>
    <message>
        <source>左右转台步进距离请不要输入0！</source>
        <translation>Do not enter 0 as the left-right turntable step!</translation>
    </message>
    <message>
        <source>转台步进距离请不要输入0！</source>
        <translation>Do not enter 0 as the turntable step!</translation>
    </message>
    <message>
        <source>垂直轴确认复位成功</source>
        <translation>Vertical axis reset confirmed</translation>
    </message>
    <message>
        <source>垂直轴复位失败！</source>
        <translation>Vertical axis reset failed!</translation>
    </message>
    <message>
        <source>读取上下转台位置失败！</source>
        <translation>Failed to read the up-down turntable position!</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>tips</translation>
    </message>
    <message>
        <source>请选择雷达型号!!!</source>
        <translation>Please choose the lidar model!!!</translation>
    </message>
    <message>
        <source>未找到参数文件：%1</source>
        <translation>Parameter file not found: %1</translation>
    </message>
    <message>
        <source>参数文件中没有%1的参数</source>
        <translation>The parameter file has no parameters for %1</translation>
    </message>
    <message>
        <source>步进参数只有%1项，%2需要%3项</source>
        <translation>The step parameters have only %1 entries, %2 needs %3</translation>
    </message>
    <message>
        <source>%1的角度表最后一项为0，无法换算步进</source>
        <translation>The last entry of the angle table of %1 is 0, the steps cannot be converted</translation>
    </message>
    <message>
        <source>更新光斑配置成功</source>
        <translation>Spot configuration updated</translation>
    </message>
    <message>
        <source>光斑配置未改变</source>
        <translation>Spot configuration unchanged</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>tipe</source>
        <translation>tipe</translation>
    </message>
    <message>
        <source>测试进行中，请等待测试结束!!!</source>
        <translation>A test is running, please wait until it ends!!!</translation>
    </message>
    <message>
        <source>请先输入机器编号!!!</source>
        <translation>Please enter the machine number first!!!</translation>
    </message>
    <message>
        <source>上下转台未开启!!!</source>
        <translation>The up-down turntable is not open!!!</translation>
    </message>
    <message>
        <source>输入的测试通道号异常!!!</source>
        <translation>The test channel number entered is invalid!!!</translation>
    </message>
    <message>
        <source>样本点数必须大于0!!!</source>
        <translation>The number of sample points must be greater than 0!!!</translation>
    </message>
    <message>
        <source>请至少选择一个测试距离!!!</source>
        <translation>Please choose at least one test distance!!!</translation>
    </message>
    <message>
        <source>步进参数只有%1项，不足%2线，请先确认上下光斑!!!</source>
        <translation>The step parameters have only %1 entries, fewer than %2 lines; please confirm the upper and lower spots first!!!</translation>
    </message>
    <message>
        <source>读取转台位置失败，无法开始测试!!!</source>
        <translation>Failed to read the turntable positions, the test cannot start!!!</translation>
    </message>
    <message>
        <source>机器编号、雷达型号和测试距离中不能有“/”、“\”或“..”：%1</source>
        <translation>The machine number, lidar model and test distances must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: %1</translation>
    </message>
    <message>
        <source>数据文件%1打开失败！</source>
        <translation>Failed to open data file %1!</translation>
    </message>
    <message>
        <source>********************开始测试:  %1_%2   LineID:%3 ********************</source>
        <translation>********************Test started:  %1_%2   LineID:%3 ********************</translation>
    </message>
    <message>
        <source>******************正在测试:***************************************</source>
        <translation>******************Testing:***************************************</translation>
    </message>
    <message>
        <source>采集角度的范围:	%1 -- %2</source>
        <translation>Acquisition angle range:	%1 -- %2</translation>
    </message>
    <message>
        <source>通道: %1 : 所有采集的雷达距离:</source>
        <translation>Channel: %1 : all acquired lidar distances:</translation>
    </message>
    <message>
        <source>实际值: %1;	平均值：%2;	差值(实-平):  %3;	单位(cm)</source>
        <translation>Actual: %1;	mean: %2;	difference (actual - mean):  %3;	unit (cm)</translation>
    </message>
    <message>
        <source>距离准度合格标准(差值的范围)±： %1(cm)</source>
        <translation>Distance accuracy criterion (range of the difference) ±: %1(cm)</translation>
    </message>
    <message>
        <source>距离准度合格</source>
        <translation>Distance accuracy passed</translation>
    </message>
    <message>
        <source>距离准度不合格</source>
        <translation>Distance accuracy failed</translation>
    </message>
    <message>
        <source>距离重复精度95%合格标准±:	 %1 cm</source>
        <translation>Distance repeatability 95% criterion ±:	 %1 cm</translation>
    </message>
    <message>
        <source>距离： 重复精度95%: %1 ;		重复精度99%: %2 </source>
        <translation>Distance: repeatability 95%: %1 ;		repeatability 99%: %2 </translation>
    </message>
    <message>
        <source>距离95%重复精度合格</source>
        <translation>Distance 95% repeatability passed</translation>
    </message>
    <message>
        <source>距离95%重复精度不合格</source>
        <translation>Distance 95% repeatability failed</translation>
    </message>
    <message>
        <source>步进参数中没有第%1项，测试结束！</source>
        <translation>The step parameters have no entry %1, the test ends!</translation>
    </message>
    <message>
        <source>等待上下转台步进</source>
        <translation>Waiting for the up-down turntable step</translation>
    </message>
    <message>
        <source>上下转台步进失败，测试结束！</source>
        <translation>The up-down turntable step failed, the test ends!</translation>
    </message>
    <message>
        <source>读取%1转台位置失败！</source>
        <translation>Failed to read the %1 turntable position!</translation>
    </message>
    <message>
        <source>等待%1转台复位</source>
        <translation>Waiting for the %1 turntable to return</translation>
    </message>
    <message>
        <source>%1转台复位失败！</source>
        <translation>The %1 turntable failed to return!</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离准度合格！			误差的平均值为:		%2</source>
        <translation>Channel: %1 : lidar distance accuracy passed!			mean error:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离准度 不合格！		误差的平均值为:		%2</source>
        <translation>Channel: %1 : lidar distance accuracy failed!		mean error:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离精度合格！		95%的重复精度为:		%2</source>
        <translation>Channel: %1 : lidar distance precision passed!		95% repeatability:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离精度 不合格！	95%的重复精度为:		%2</source>
        <translation>Channel: %1 : lidar distance precision failed!	95% repeatability:		%2</translation>
    </message>
    <message>
        <source>测试中途停止!!!</source>
        <translation>The test was stopped before its end!!!</translation>
    </message>
    <message>
        <source>******************测试停止:***************************************</source>
        <translation>******************Test stopped:***************************************</translation>
    </message>
    <message>
        <source>参数文件%1中%2的值%3不是有效的数字，无法换算步进!!!</source>
        <translation>The value %3 of %2 in the parameter file %1 is not a valid number; the steps cannot be worked out!!!</translation>
    </message>
    <message>
        <source>换算出的%1为%2，超出转台范围（-%3～%3），步进未更新!!!</source>
        <translation>The worked-out %1 is %2, beyond the turntable&apos;s range (-%3 to %3); the steps were not updated!!!</translation>
    </message>
    <message>
        <source>参数文件%1中%2的值%3超出转台范围（-%4～%4）!!!</source>
        <translation>The value %3 of %2 in the parameter file %1 is beyond the turntable&apos;s range (-%4 to %4)!!!</translation>
    </message>
    <message>
        <source>%1转台离测试起点%2，多于本次测试转动的%3再加%4，未复位！</source>
        <translation>The %1 turntable is %2 away from the test&apos;s start, more than the %3 this test turned plus %4: not returned!</translation>
    </message>
    <message>
        <source>%1转台停在%2，未到达复位目标%3！</source>
        <translation>The %1 turntable stopped at %2 and did not reach the return target %3!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），无法开始测试!!!</source>
        <translation>%1 turntable: it did not answer that it stands still (it may still be turning); the test cannot start!!!</translation>
    </message>
</context>
<context>
    <name>AccuracyTest_NV</name>
    <message>
        <source>AccuracyTest_NV</source>
        <translation>AccuracyTest_NV</translation>
    </message>
    <message>
        <source>定点精度测试：</source>
        <translation>Fixed-point accuracy test:</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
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
        <translation>Material</translation>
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
        <translation>Machine code:</translation>
    </message>
    <message>
        <source>点云数据保存量：</source>
        <translation>Point cloud frames to save:</translation>
    </message>
    <message>
        <source>云点数据量：</source>
        <translation>Point count:</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>合格标准（mm）:</source>
        <translation>Pass limit (mm):</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>通道1：</source>
        <translation>Channel 1:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>通道2：</source>
        <translation>Channel 2:</translation>
    </message>
    <message>
        <source>通道3：</source>
        <translation>Channel 3:</translation>
    </message>
    <message>
        <source>通道4：</source>
        <translation>Channel 4:</translation>
    </message>
    <message>
        <source>通道5：</source>
        <translation>Channel 5:</translation>
    </message>
    <message>
        <source>通道6：</source>
        <translation>Channel 6:</translation>
    </message>
    <message>
        <source>通道7：</source>
        <translation>Channel 7:</translation>
    </message>
    <message>
        <source>定点靶位10%反色反射率：</source>
        <translation>Fixed target, 10% reflectivity:</translation>
    </message>
    <message>
        <source>水平角度：</source>
        <translation>Horizontal angle:</translation>
    </message>
    <message>
        <source>垂直角度：</source>
        <translation>Vertical angle:</translation>
    </message>
    <message>
        <source>定点靶距离(mm)：</source>
        <translation>Fixed target distance (mm):</translation>
    </message>
    <message>
        <source>开始10%精度测试</source>
        <translation>Start 10% accuracy test</translation>
    </message>
    <message>
        <source>定点靶位70%反色反射率：</source>
        <translation>Fixed target, 70% reflectivity:</translation>
    </message>
    <message>
        <source>开始70%精度测试</source>
        <translation>Start 70% accuracy test</translation>
    </message>
    <message>
        <source>单通道测试：</source>
        <translation>Single channel test:</translation>
    </message>
    <message>
        <source>反射率选择：</source>
        <translation>Reflectivity:</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Channel:</translation>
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
        <translation>Single channel test</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save folder:</translation>
    </message>
    <message>
        <source>清空日志信息</source>
        <translation>Clear the log</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>停止10%精度测试</source>
        <translation>Stop 10% accuracy test</translation>
    </message>
    <message>
        <source>停止70%精度测试</source>
        <translation>Stop 70% accuracy test</translation>
    </message>
    <message>
        <source>停止单通道测试</source>
        <translation>Stop single channel test</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>请输入实际距离值！！！</source>
        <translation>Please enter the actual distance!!!</translation>
    </message>
    <message>
        <source>请输入所需点云数量！！！</source>
        <translation>Please enter the number of points needed!!!</translation>
    </message>
    <message>
        <source>请先停止正在进行的测试！</source>
        <translation>Please stop the running test first!</translation>
    </message>
    <message>
        <source>数据保存完毕，保存路径为：</source>
        <translation>Data saved, path: </translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>Failed to open the file!!!</translation>
    </message>
    <message>
        <source>10%精度测试完成！</source>
        <translation>10% accuracy test completed!</translation>
    </message>
    <message>
        <source>70%精度测试完成！</source>
        <translation>70% accuracy test completed!</translation>
    </message>
    <message>
        <source>反射率距离准度不合格！</source>
        <translation> reflectivity distance accuracy failed!</translation>
    </message>
    <message>
        <source>距离95%重复精度不合格！</source>
        <translation>Distance 95% repeatability failed!</translation>
    </message>
    <message>
        <source>通道:%1</source>
        <translation>Channel:%1</translation>
    </message>
    <message>
        <source>没有可评估的数据</source>
        <translation>No data to evaluate</translation>
    </message>
    <message>
        <source>10%板实际距离 = %1	10%板距离平均值 = %2	10%板距离差值 = %3</source>
        <translation>10% board actual distance = %1	10% board mean distance = %2	10% board distance difference = %3</translation>
    </message>
    <message>
        <source>70%板实际距离 =	%1	70%板距离平均值 =	%2	70%板距离差值 =	%3</source>
        <translation>70% board actual distance =	%1	70% board mean distance =	%2	70% board distance difference =	%3</translation>
    </message>
    <message>
        <source>方差 = %1	标准差 = %2	最大值 = %3	最小值 = %4	</source>
        <translation>Variance = %1	standard deviation = %2	maximum = %3	minimum = %4	</translation>
    </message>
    <message>
        <source>反射率距离准度合格！</source>
        <translation> reflectivity distance accuracy passed!</translation>
    </message>
    <message>
        <source>距离95%重复精度合格！</source>
        <translation>Distance 95% repeatability passed!</translation>
    </message>
</context>
<context>
    <name>AccuracyTest_TQ</name>
    <message>
        <source>AccuracyTest_TQ</source>
        <translation>AccuracyTest_TQ</translation>
    </message>
    <message>
        <source>测试参数</source>
        <translation>Test parameters</translation>
    </message>
    <message>
        <source>雷达类型：</source>
        <translation>Lidar type:</translation>
    </message>
    <message>
        <source>测试距离(m):</source>
        <translation>Test distance (m):</translation>
    </message>
    <message>
        <source>10.00</source>
        <translation>10.00</translation>
    </message>
    <message>
        <source>水平角度范围：</source>
        <translation>Horizontal angle range:</translation>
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
        <translation>Vertical angle range:</translation>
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
        <translation>Points to collect:</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>Reflectivity:</translation>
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
        <translation>Machine number:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save folder:</translation>
    </message>
    <message>
        <source>精度标准(±)cm：</source>
        <translation>Accuracy limit (±) cm:</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>重复精度范围：</source>
        <translation>Repeatability range:</translation>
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
        <translation>Clear the window</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>结束测试</source>
        <translation>End test</translation>
    </message>
    <message>
        <source>目标距离值为空！！！</source>
        <translation>The target distance is empty!!!</translation>
    </message>
    <message>
        <source>采集点数为空！！！</source>
        <translation>The number of acquired points is empty!!!</translation>
    </message>
    <message>
        <source>雷达编号为空！！！</source>
        <translation>The lidar number is empty!!!</translation>
    </message>
    <message>
        <source>水平角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>A horizontal angle is empty, or the left angle is not below the right one!!!</translation>
    </message>
    <message>
        <source>垂直角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>A vertical angle is empty, or the left angle is not below the right one!!!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>文件保存路径：%1</source>
        <translation>File saved to: %1</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>Failed to open the file!!!</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>最小值：%1	最大值：%2</source>
        <translation>Minimum: %1	maximum: %2</translation>
    </message>
    <message>
        <source>平均值：%1</source>
        <translation>Mean: %1</translation>
    </message>
    <message>
        <source>%1个 西格玛置信区间：%2 - %3</source>
        <translation>%1 sigma confidence interval: %2 - %3</translation>
    </message>
    <message>
        <source>绝对精度：%1</source>
        <translation>Absolute accuracy: %1</translation>
    </message>
    <message>
        <source>重复精度：%1</source>
        <translation>Repeatability: %1</translation>
    </message>
</context>
<context>
    <name>BenchTextFile</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>结果文件写入失败，测试已结束；文件只保留此前完整写入的行：</source>
        <translation>A result file could not be written, so the test has ended; the file keeps only the lines written completely before:</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.</source>
        <translation>%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads nowhere (what it points to does not exist) and is not opened.</source>
        <translation>%1 is a symbolic link that leads nowhere (what it points to does not exist) and is not opened.</translation>
    </message>
</context>
<context>
    <name>CsvFrameRecorder</name>
    <message>
        <source>The number of frames to save must be at least 1</source>
        <translation>The number of frames to save must be at least 1</translation>
    </message>
    <message>
        <source>This CSV recording has already been started</source>
        <translation>This CSV recording has already been started</translation>
    </message>
    <message>
        <source>No CSV recording is waiting for its file</source>
        <translation>No CSV recording is waiting for its file</translation>
    </message>
    <message>
        <source>; the file keeps the %1 complete frames written before</source>
        <translation>; the file keeps the %1 complete frames written before</translation>
    </message>
</context>
<context>
    <name>DatagramLossReport</name>
    <message>
        <source>%1 overflowed the receive buffer</source>
        <translation>%1 overflowed the receive buffer</translation>
    </message>
    <message>
        <source>%1 overflowed the decoder queue</source>
        <translation>%1 overflowed the decoder queue</translation>
    </message>
    <message>
        <source>%1 was shorter than this lidar&apos;s datagrams</source>
        <translation>%1 was shorter than this lidar&apos;s datagrams</translation>
    </message>
    <message>
        <source>%1 were shorter than this lidar&apos;s datagrams</source>
        <translation>%1 were shorter than this lidar&apos;s datagrams</translation>
    </message>
    <message>
        <source>Lost %1 datagram</source>
        <translation>Lost %1 datagram</translation>
    </message>
    <message>
        <source>Lost %1 datagrams</source>
        <translation>Lost %1 datagrams</translation>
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
        <translation> A larger receive buffer limit usually cures it (net.core.rmem_max, see README).</translation>
    </message>
</context>
<context>
    <name>LasFrameRecorder</name>
    <message>
        <source>The selected path is empty</source>
        <translation>The selected path is empty</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>The previous LAS recording is still writing its frames. Try again when it has finished.</source>
        <translation>The previous LAS recording is still writing its frames. Try again when it has finished.</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>Cannot open the network adapter %1 for capturing: %2</source>
        <translation>Cannot open the network adapter %1 for capturing: %2</translation>
    </message>
    <message>
        <source>No permission to capture on %1. Capturing needs the CAP_NET_RAW and CAP_NET_ADMIN capabilities: give them to the program (setcap cap_net_raw,cap_net_admin=eip &lt;program&gt;) instead of running it as root.</source>
        <translation>No permission to capture on %1. Capturing needs the CAP_NET_RAW and CAP_NET_ADMIN capabilities: give them to the program (setcap cap_net_raw,cap_net_admin=eip &lt;program&gt;) instead of running it as root.</translation>
    </message>
    <message>
        <source>The network adapter %1 does not exist.</source>
        <translation>The network adapter %1 does not exist.</translation>
    </message>
    <message>
        <source>The network adapter %1 is not up.</source>
        <translation>The network adapter %1 is not up.</translation>
    </message>
    <message>
        <source>A capture is already running</source>
        <translation>A capture is already running</translation>
    </message>
    <message>
        <source>Cannot compile the capture filter &quot;%1&quot;: %2</source>
        <translation>Cannot compile the capture filter &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot install the capture filter: %1</source>
        <translation>Cannot install the capture filter: %1</translation>
    </message>
    <message>
        <source>Cannot create the capture file %1: %2</source>
        <translation>Cannot create the capture file %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the capture file %1: %2</source>
        <translation>Cannot write the capture file %1: %2</translation>
    </message>
    <message>
        <source>Capturing stopped: cannot write the capture file %1: %2. The file keeps the %3 frames captured before.</source>
        <translation>Capturing stopped: cannot write the capture file %1: %2. The file keeps the %3 frames captured before.</translation>
    </message>
    <message>
        <source>Capturing stopped: %1</source>
        <translation>Capturing stopped: %1</translation>
    </message>
</context>
<context>
    <name>NetWorkAdapterView</name>
    <message>
        <source>Adapter Selection</source>
        <translation>Adapter Selection</translation>
    </message>
    <message>
        <source>Ensure</source>
        <translation>Ensure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>Please Select the captured network adapter</source>
        <translation>Please Select the captured network adapter</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>以太网适配器</source>
        <translation>Ethernet adapter</translation>
    </message>
    <message>
        <source>令牌环适配器</source>
        <translation>Token ring adapter</translation>
    </message>
    <message>
        <source>光纤分布数据接口适配器</source>
        <translation>FDDI adapter</translation>
    </message>
    <message>
        <source>PPP适配器</source>
        <translation>PPP adapter</translation>
    </message>
    <message>
        <source>Loopback适配器</source>
        <translation>Loopback adapter</translation>
    </message>
    <message>
        <source>Slip适配器</source>
        <translation>SLIP adapter</translation>
    </message>
    <message>
        <source>其他类型适配器</source>
        <translation>Other adapter</translation>
    </message>
    <message>
        <source>网卡名称：</source>
        <translation>Adapter name: </translation>
    </message>
    <message>
        <source>网卡描述：</source>
        <translation>Adapter description: </translation>
    </message>
    <message>
        <source>网卡类型：</source>
        <translation>Adapter type: </translation>
    </message>
    <message>
        <source>MAC地址：</source>
        <translation>MAC address: </translation>
    </message>
    <message>
        <source>IP数量：</source>
        <translation>IP count: </translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP addresses: </translation>
    </message>
    <message>
        <source>子关掩码：</source>
        <translation>Subnet masks: </translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>Gateways: </translation>
    </message>
</context>
<context>
    <name>OffLineClass</name>
    <message>
        <source>OffLineClass</source>
        <translation>OffLineClass</translation>
    </message>
    <message>
        <source>OpenPacket</source>
        <translation>OpenPacket</translation>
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
        <translation>isLooping </translation>
    </message>
    <message>
        <source>PcapToPcd</source>
        <translation>PcapToPcd</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>Open PCD File...</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>WireSharkCaptureFile</translation>
    </message>
    <message>
        <source>Opening file...</source>
        <translation>Opening file...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Datagrams cut short by the capture&apos;s snapshot length (%1 bytes) are skipped: %2.</source>
        <translation>Datagrams cut short by the capture&apos;s snapshot length (%1 bytes) are skipped: %2.</translation>
    </message>
    <message>
        <source>The Pcap file is Empty</source>
        <translation>The Pcap file is Empty</translation>
    </message>
    <message>
        <source>Opening PCD file...</source>
        <translation>Opening PCD file...</translation>
    </message>
    <message>
        <source>Opening PCD file... Please wait a moment...</source>
        <translation>Opening PCD file... Please wait a moment...</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>Open the PCD file successfully</source>
        <translation>Open the PCD file successfully</translation>
    </message>
    <message>
        <source>	Cancelling now! Wait a moment, please	</source>
        <translation>	Cancelling now! Wait a moment, please	</translation>
    </message>
    <message>
        <source>The folder %1 holds no PCD file.</source>
        <translation>The folder %1 holds no PCD file.</translation>
    </message>
    <message>
        <source>PCD files read: %1. These files were left out:</source>
        <translation>PCD files read: %1. These files were left out:</translation>
    </message>
    <message>
        <source>No PCD file could be read. These files were left out:</source>
        <translation>No PCD file could be read. These files were left out:</translation>
    </message>
    <message>
        <source>%1 cannot be read as a PCD file.</source>
        <translation>%1 cannot be read as a PCD file.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>And %1 more.</translation>
    </message>
</context>
<context>
    <name>PcapRecordReader</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>Not a pcap file: shorter than the pcap file header</source>
        <translation>Not a pcap file: shorter than the pcap file header</translation>
    </message>
    <message>
        <source>pcapng files are not supported: save the capture in the pcap format</source>
        <translation>pcapng files are not supported: save the capture in the pcap format</translation>
    </message>
    <message>
        <source>Not a pcap file: unknown magic number</source>
        <translation>Not a pcap file: unknown magic number</translation>
    </message>
    <message>
        <source>This capture&apos;s link layer cannot be played: %1. Playback takes Ethernet, Linux cooked (SLL, SLL2), BSD loopback (NULL, LOOP) and raw IPv4 captures.</source>
        <translation>This capture&apos;s link layer cannot be played: %1. Playback takes Ethernet, Linux cooked (SLL, SLL2), BSD loopback (NULL, LOOP) and raw IPv4 captures.</translation>
    </message>
    <message>
        <source>The pcap file ends inside a record: the last record was left out</source>
        <translation>The pcap file ends inside a record: the last record was left out</translation>
    </message>
    <message>
        <source>The pcap file holds a record longer than 262144 bytes: reading stopped there</source>
        <translation>The pcap file holds a record longer than 262144 bytes: reading stopped there</translation>
    </message>
    <message>
        <source>The pcap file could not be read to its end</source>
        <translation>The pcap file could not be read to its end</translation>
    </message>
</context>
<context>
    <name>PcapToPcdConversion</name>
    <message>
        <source>Wrote %1 of %2 PCD files</source>
        <translation>Wrote %1 of %2 PCD files</translation>
    </message>
    <message>
        <source>; %1 frames without points</source>
        <translation>; %1 frames without points</translation>
    </message>
    <message>
        <source>; %1 files could not be written</source>
        <translation>; %1 files could not be written</translation>
    </message>
    <message>
        <source>; the playback yielded fewer frames</source>
        <translation>; the playback yielded fewer frames</translation>
    </message>
</context>
<context>
    <name>PointAnalysisDlg</name>
    <message>
        <source>PointAnalysisDlg</source>
        <translation>PointAnalysisDlg</translation>
    </message>
    <message>
        <source>Holde Shift Key For Ditance measurement</source>
        <translation>Holde Shift Key For Ditance measurement</translation>
    </message>
    <message>
        <source>Point A statistics</source>
        <translation>Point A statistics</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>H-Angle:</source>
        <translation>H-Angle:</translation>
    </message>
    <message>
        <source>V-Angle:</source>
        <translation>V-Angle:</translation>
    </message>
    <message>
        <source>Point B statistics</source>
        <translation>Point B statistics</translation>
    </message>
    <message>
        <source>Distance between point:</source>
        <translation>Distance between point:</translation>
    </message>
    <message>
        <source>Angle between point:</source>
        <translation>Angle between point:</translation>
    </message>
</context>
<context>
    <name>PointDetectioRate</name>
    <message>
        <source>PointDetectioRate</source>
        <translation>PointDetectioRate</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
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
        <translation>Material</translation>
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
        <translation>Machine code:</translation>
    </message>
    <message>
        <source>算得有效点数：</source>
        <translation>Valid points computed:</translation>
    </message>
    <message>
        <source>测试采集的帧数：</source>
        <translation>Frames to collect:</translation>
    </message>
    <message>
        <source>测试板距离(m)：</source>
        <translation>Test board distance (m):</translation>
    </message>
    <message>
        <source>测试板长度(m)：</source>
        <translation>Test board length (m):</translation>
    </message>
    <message>
        <source>测试板宽度(m)：</source>
        <translation>Test board width (m):</translation>
    </message>
    <message>
        <source>水平分辨率：</source>
        <translation>Horizontal resolution:</translation>
    </message>
    <message>
        <source>垂直角度分辨率：</source>
        <translation>Vertical angle resolution:</translation>
    </message>
    <message>
        <source>采集的水平角度：</source>
        <translation>Collected horizontal angles:</translation>
    </message>
    <message>
        <source>采集的垂直角度：</source>
        <translation>Collected vertical angles:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save folder:</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>清空日志信息</source>
        <translation>Clear the log</translation>
    </message>
    <message>
        <source> 雷达型号：</source>
        <translation> Lidar model:</translation>
    </message>
    <message>
        <source>垂直分辨率：</source>
        <translation>Vertical resolution:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>开始检测...</source>
        <translation>Detection started...</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation>Detection stopped</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>Failed to open the file!!!</translation>
    </message>
    <message>
        <source>数据采集完成，计算中...</source>
        <translation>Acquisition finished, calculating...</translation>
    </message>
    <message>
        <source>总点数为: %1</source>
        <translation>Total points: %1</translation>
    </message>
    <message>
        <source>平均点数为: %1</source>
        <translation>Mean points: %1</translation>
    </message>
    <message>
        <source>检出率为: %1 %</source>
        <translation>Detection rate: %1 %</translation>
    </message>
    <message>
        <source>检测完成</source>
        <translation>Detection finished</translation>
    </message>
</context>
<context>
    <name>QLaserSelectionMuch</name>
    <message>
        <source>QLaserSelectionMuch</source>
        <translation>QLaserSelectionMuch</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>All/All no choice</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>Switch selection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RepAccuracy</name>
    <message>
        <source>RepAccuracy</source>
        <translation>RepAccuracy</translation>
    </message>
    <message>
        <source>雷达型号：</source>
        <translation>Lidar model:</translation>
    </message>
    <message>
        <source>RK1W</source>
        <translation>RK1W</translation>
    </message>
    <message>
        <source>水平角度范围：</source>
        <translation>Horizontal angle range:</translation>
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
        <translation>Frames to check:</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>通道号：</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>Reflectivity:</translation>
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
        <translation>10% intensity limit:</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>70%强度标准：</source>
        <translation>70% intensity limit:</translation>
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
        <translation>200% intensity limit:</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>精度标准：</source>
        <translation>Accuracy limit:</translation>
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
        <translation>Clear the window</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>Start test</translation>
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
        <translation>Target distance cm:</translation>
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
        <translation>Frames to save:</translation>
    </message>
    <message>
        <source>雷达编号：</source>
        <translation>Lidar number:</translation>
    </message>
    <message>
        <source>文件保存位置：</source>
        <translation>Save folder:</translation>
    </message>
    <message>
        <source>水平角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>A horizontal angle is empty, or the left angle is not below the right one!!!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>验证帧数为空！！！</source>
        <translation>The number of frames to check is empty!!!</translation>
    </message>
    <message>
        <source>%1反射率合格范围为：%2 - %3</source>
        <translation>%1 reflectivity pass band: %2 - %3</translation>
    </message>
    <message>
        <source>通道：%1	平均值为：%2</source>
        <translation>Channel: %1	mean: %2</translation>
    </message>
    <message>
        <source>通道：%1	反射率合格！</source>
        <translation>Channel: %1	reflectivity passed!</translation>
    </message>
    <message>
        <source>通道：%1	反射率不合格！</source>
        <translation>Channel: %1	reflectivity failed!</translation>
    </message>
    <message>
        <source>	%1个 西格玛置信区间：%2 - %3	</source>
        <translation>	%1 sigma confidence interval: %2 - %3	</translation>
    </message>
    <message>
        <source>通道：%1	没有采集到数据</source>
        <translation>Channel: %1	no data acquired</translation>
    </message>
    <message>
        <source>反射率测试结束
</source>
        <translation>Reflectivity test finished
</translation>
    </message>
    <message>
        <source>目标距离值为空！！！</source>
        <translation>The target distance is empty!!!</translation>
    </message>
    <message>
        <source>保存帧数为空！！！</source>
        <translation>The number of frames to save is empty!!!</translation>
    </message>
    <message>
        <source>雷达编号为空！！！</source>
        <translation>The lidar number is empty!!!</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>SaveData</source>
        <translation>SaveData</translation>
    </message>
    <message>
        <source>SelectionDataFrameNumber:</source>
        <translation>SelectionDataFrameNumber:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>SelectionAngleRange</source>
        <translation>SelectionAngleRange</translation>
    </message>
    <message>
        <source>H_MinAngle:</source>
        <translation>H_MinAngle:</translation>
    </message>
    <message>
        <source>-60</source>
        <translation>-60</translation>
    </message>
    <message>
        <source>H_MaxAngle:</source>
        <translation>H_MaxAngle:</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>V_MinAngle:</source>
        <translation>V_MinAngle:</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>V_MaxAngle:</source>
        <translation>V_MaxAngle:</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Save only the distance</source>
        <translation>Save only the distance</translation>
    </message>
    <message>
        <source>SelectionLidarLine</source>
        <translation>SelectionLidarLine</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>All/All no choice</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>Switch selection</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SelectLidar</name>
    <message>
        <source>Sensor Configuration</source>
        <translation>Sensor Configuration</translation>
    </message>
    <message>
        <source>Sensor Calibration</source>
        <translation>Sensor Calibration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>config.ini lists no lidar types. Name them in its group [Config] under LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, LidarType_Z301 or LidarType_S (for example LidarType_RK=GetLidarDataType_RK16) and start the program again:
%1</source>
        <translation>config.ini lists no lidar types. Name them in its group [Config] under LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, LidarType_Z301 or LidarType_S (for example LidarType_RK=GetLidarDataType_RK16) and start the program again:
%1</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>Please select sensor.</source>
        <translation>Please select sensor.</translation>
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
    <message>
        <source>SelectPointRange</source>
        <translation>SelectPointRange</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SetMeasurementGrid</name>
    <message>
        <source>SetMeasurementGrid</source>
        <translation>SetMeasurementGrid</translation>
    </message>
    <message>
        <source>SetGridRange</source>
        <translation>SetGridRange</translation>
    </message>
    <message>
        <source>Central(XYZ):</source>
        <translation>Central(XYZ):</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>GridNumber:</source>
        <translation>GridNumber:</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>unit:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>ShowGridD:</source>
        <translation>ShowGridD:</translation>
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
        <translation>hide</translation>
    </message>
    <message>
        <source>SetRange:</source>
        <translation>SetRange:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>bench</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>manwindow</name>
    <message>
        <source>Overvoltage (beyond 36V)</source>
        <translation>Overvoltage (beyond 36V)</translation>
    </message>
    <message>
        <source>Undervoltage (below 12V)	</source>
        <translation>Undervoltage (below 12V)	</translation>
    </message>
    <message>
        <source>High power consumption (more than 25W)</source>
        <translation>High power consumption (more than 25W)</translation>
    </message>
    <message>
        <source>High FPGA temperature (more than 135℃)</source>
        <translation>High FPGA temperature (more than 135℃)</translation>
    </message>
    <message>
        <source>High temperature of emission plate (greater than 105℃)	</source>
        <translation>High temperature of emission plate (greater than 105℃)	</translation>
    </message>
    <message>
        <source>High temperature of receiver plate (greater than 105℃)	</source>
        <translation>High temperature of receiver plate (greater than 105℃)	</translation>
    </message>
    <message>
        <source>Large motor speed error (greater than 10 RPM)	</source>
        <translation>Large motor speed error (greater than 10 RPM)	</translation>
    </message>
    <message>
        <source>APD high voltage (greater than standard 10V)	</source>
        <translation>APD high voltage (greater than standard 10V)	</translation>
    </message>
    <message>
        <source>The left APD plate temperature is abnormal	</source>
        <translation>The left APD plate temperature is abnormal	</translation>
    </message>
    <message>
        <source>The right APD plate temperature is abnormal	</source>
        <translation>The right APD plate temperature is abnormal	</translation>
    </message>
    <message>
        <source>The temperature of the left LD plate is abnormal	</source>
        <translation>The temperature of the left LD plate is abnormal	</translation>
    </message>
    <message>
        <source>The temperature of the right LD plate is abnormal	</source>
        <translation>The temperature of the right LD plate is abnormal	</translation>
    </message>
    <message>
        <source>The temperature of the main control board FPGA is too high	</source>
        <translation>The temperature of the main control board FPGA is too high	</translation>
    </message>
    <message>
        <source>Input voltage is too low	</source>
        <translation>Input voltage is too low	</translation>
    </message>
    <message>
        <source>Input voltage is too High	</source>
        <translation>Input voltage is too High	</translation>
    </message>
    <message>
        <source>APD high voltage anomaly	</source>
        <translation>APD high voltage anomaly	</translation>
    </message>
    <message>
        <source>Abnormal left transmit voltage	</source>
        <translation>Abnormal left transmit voltage	</translation>
    </message>
    <message>
        <source>The right transmit voltage is abnormal	</source>
        <translation>The right transmit voltage is abnormal	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 2.5v is abnormal	</source>
        <translation>The FPGA power supply voltage of 2.5v is abnormal	</translation>
    </message>
    <message>
        <source>The 1.8v voltage supplied by the FPGA is abnormal	</source>
        <translation>The 1.8v voltage supplied by the FPGA is abnormal	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 1.2v is abnormal	</source>
        <translation>The FPGA power supply voltage of 1.2v is abnormal	</translation>
    </message>
    <message>
        <source>Abnormal motor speed	</source>
        <translation>Abnormal motor speed	</translation>
    </message>
    <message>
        <source>Too high bottom noise	</source>
        <translation>Too high bottom noise	</translation>
    </message>
    <message>
        <source>Set UDP port number invalid	</source>
        <translation>Set UDP port number invalid	</translation>
    </message>
    <message>
        <source>Set UDP network address invalid	</source>
        <translation>Set UDP network address invalid	</translation>
    </message>
    <message>
        <source>Failed to bind the data port</source>
        <translation>Failed to bind the data port</translation>
    </message>
    <message>
        <source>Failed to bind the device port</source>
        <translation>Failed to bind the device port</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>Socket error</translation>
    </message>
    <message>
        <source>1s no received packet timeout</source>
        <translation>1s no received packet timeout</translation>
    </message>
    <message>
        <source>The packet failed to read data</source>
        <translation>The packet failed to read data</translation>
    </message>
    <message>
        <source>Device packet failed to read data</source>
        <translation>Device packet failed to read data</translation>
    </message>
    <message>
        <source>Error in frame synchronization</source>
        <translation>Error in frame synchronization</translation>
    </message>
    <message>
        <source>All points have a distance of 0</source>
        <translation>All points have a distance of 0</translation>
    </message>
    <message>
        <source>The equipment package is not updated in time</source>
        <translation>The equipment package is not updated in time</translation>
    </message>
    <message>
        <source>This function setting is not supported by this type of radar</source>
        <translation>This function setting is not supported by this type of radar</translation>
    </message>
    <message>
        <source>Set radar IP error</source>
        <translation>Set radar IP error</translation>
    </message>
    <message>
        <source>Error setting destination IP</source>
        <translation>Error setting destination IP</translation>
    </message>
    <message>
        <source>Connect failed: the Dest IP %1 is not an address of this computer.</source>
        <translation>Connect failed: the Dest IP %1 is not an address of this computer.</translation>
    </message>
    <message>
        <source>Connect failed: the data port %1 is in use by another program.</source>
        <translation>Connect failed: the data port %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Connect failed: the device port %1 is in use by another program.</source>
        <translation>Connect failed: the device port %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Connect failed: the data and device ports could not be opened.</source>
        <translation>Connect failed: the data and device ports could not be opened.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;Lidar maker&apos;s website&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;Lidar maker&apos;s website&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Dest IP or Multi IP is empty</source>
        <translation>Dest IP or Multi IP is empty</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address</source>
        <translation>Please enter the full Lidar IP address</translation>
    </message>
    <message>
        <source>Failed to open this LidarType model! Please determine if this type of lidar is available</source>
        <translation>Failed to open this LidarType model! Please determine if this type of lidar is available</translation>
    </message>
    <message>
        <source>Current play Pcap pcaket: </source>
        <translation>Current play Pcap pcaket: </translation>
    </message>
    <message>
        <source>Setup succeeded</source>
        <translation>Setup succeeded</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Setup failed</translation>
    </message>
    <message>
        <source>selectP:</source>
        <translation>selectP:</translation>
    </message>
    <message>
        <source> Y_max(cm):  </source>
        <translation> Y_max(cm):  </translation>
    </message>
    <message>
        <source>		Y_min(cm):  </source>
        <translation>		Y_min(cm):  </translation>
    </message>
    <message>
        <source>		Y_diff(cm):  </source>
        <translation>		Y_diff(cm):  </translation>
    </message>
    <message>
        <source>		Y_average(cm):  </source>
        <translation>		Y_average(cm):  </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Finished recording</source>
        <translation>Finished recording</translation>
    </message>
    <message>
        <source>Save PCAP</source>
        <translation>Save PCAP</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile (*.pcap)</source>
        <translation>WireSharkCaptureFile (*.pcap)</translation>
    </message>
    <message>
        <source>The path of saving the file is incorrect!</source>
        <translation>The path of saving the file is incorrect!</translation>
    </message>
    <message>
        <source>The number of PCD files must be at least 1</source>
        <translation>The number of PCD files must be at least 1</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>Open PCD File...</translation>
    </message>
    <message>
        <source>The selected path is empty</source>
        <translation>The selected path is empty</translation>
    </message>
    <message>
        <source>Save PCD file.Please wait a moment...</source>
        <translation>Save PCD file.Please wait a moment...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Save PCD file. Please wait a moment...</source>
        <translation>Save PCD file. Please wait a moment...</translation>
    </message>
    <message>
        <source>Save file finished</source>
        <translation>Save file finished</translation>
    </message>
    <message>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <source>LAS recording finished: %1 files written.</source>
        <translation>LAS recording finished: %1 files written.</translation>
    </message>
    <message>
        <source>%1 points of %2 frames were left out: not finite, or too far from the frame&apos;s first point for LAS coordinates.</source>
        <translation>%1 points of %2 frames were left out: not finite, or too far from the frame&apos;s first point for LAS coordinates.</translation>
    </message>
    <message>
        <source>%1 files could not be written.</source>
        <translation>%1 files could not be written.</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>SaveCsv file...</source>
        <translation>SaveCsv file...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>CSV recording stopped: %1 keeps %2 of %3 frames.</source>
        <translation>CSV recording stopped: %1 keeps %2 of %3 frames.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Points_m_XYZ</source>
        <translation>Points_m_XYZ</translation>
    </message>
    <message>
        <source>H_angle</source>
        <translation>H_angle</translation>
    </message>
    <message>
        <source>V_angle</source>
        <translation>V_angle</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Distance2</source>
        <translation>Distance2</translation>
    </message>
    <message>
        <source>Intensity2</source>
        <translation>Intensity2</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ymax(cm)</source>
        <translation>Ymax(cm)</translation>
    </message>
    <message>
        <source>Ymin(cm)</source>
        <translation>Ymin(cm)</translation>
    </message>
    <message>
        <source>Ydiff(cm)</source>
        <translation>Ydiff(cm)</translation>
    </message>
    <message>
        <source>Yave(cm)</source>
        <translation>Yave(cm)</translation>
    </message>
    <message>
        <source>YaveMzx-YaveMin(cm)</source>
        <translation>YaveMzx-YaveMin(cm)</translation>
    </message>
    <message>
        <source>Dmax(cm)</source>
        <translation>Dmax(cm)</translation>
    </message>
    <message>
        <source>Dmin(cm)</source>
        <translation>Dmin(cm)</translation>
    </message>
    <message>
        <source>Ddiff(cm)</source>
        <translation>Ddiff(cm)</translation>
    </message>
    <message>
        <source>Dave(cm)</source>
        <translation>Dave(cm)</translation>
    </message>
    <message>
        <source>Xmax(cm)</source>
        <translation>Xmax(cm)</translation>
    </message>
    <message>
        <source>Xmin(cm)</source>
        <translation>Xmin(cm)</translation>
    </message>
    <message>
        <source>Xdiff(cm)</source>
        <translation>Xdiff(cm)</translation>
    </message>
    <message>
        <source>Xave(cm)</source>
        <translation>Xave(cm)</translation>
    </message>
    <message>
        <source>Zmax(cm)</source>
        <translation>Zmax(cm)</translation>
    </message>
    <message>
        <source>Zmin(cm)</source>
        <translation>Zmin(cm)</translation>
    </message>
    <message>
        <source>Zdiff(cm)</source>
        <translation>Zdiff(cm)</translation>
    </message>
    <message>
        <source>Zave(cm)</source>
        <translation>Zave(cm)</translation>
    </message>
    <message>
        <source>About Qt消息框</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>%1 is being written by a CSV recording that is still running. Choose another file.</source>
        <translation>%1 is being written by a CSV recording that is still running. Choose another file.</translation>
    </message>
    <message>
        <source>The 3D view skipped %1 frame to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</source>
        <translation>The 3D view skipped %1 frame to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</translation>
    </message>
    <message>
        <source>The 3D view skipped %1 frames to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</source>
        <translation>The 3D view skipped %1 frames to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</translation>
    </message>
</context>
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
    <message>
        <source>Lidar Viewer</source>
        <translation>Lidar Viewer</translation>
    </message>
    <message>
        <source>Lidar</source>
        <translation>Lidar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>MeaGrid</source>
        <translation>MeaGrid</translation>
    </message>
    <message>
        <source>Suspend Data</source>
        <translation>Suspend Data</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>measure</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>SelectRange</source>
        <translation>SelectRange</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>List_L</source>
        <translation>List_L</translation>
    </message>
    <message>
        <source>List_R</source>
        <translation>List_R</translation>
    </message>
    <message>
        <source>Dest IP:</source>
        <translation>Dest IP:</translation>
    </message>
    <message>
        <source>Multi IP:</source>
        <translation>Multi IP:</translation>
    </message>
    <message>
        <source> Data Port:</source>
        <translation> Data Port:</translation>
    </message>
    <message>
        <source> Dev Port：</source>
        <translation> Dev Port：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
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
        <source>OffLine</source>
        <translation>OffLine</translation>
    </message>
    <message>
        <source>RecordPacket</source>
        <translation>RecordPacket</translation>
    </message>
    <message>
        <source>RecordLasFile</source>
        <translation>RecordLasFile</translation>
    </message>
    <message>
        <source>SetShow</source>
        <translation>SetShow</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>AdvancedSet</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>SaveData</source>
        <translation>SaveData</translation>
    </message>
    <message>
        <source>FilerDisZero</source>
        <translation>FilerDisZero</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>FirstEcho</source>
        <translation>FirstEcho</translation>
    </message>
    <message>
        <source>SecondEcho</source>
        <translation>SecondEcho</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>LaserID</source>
        <translation>LaserID</translation>
    </message>
    <message>
        <source>HAngleRange:</source>
        <translation>HAngleRange:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>AboutQt</source>
        <translation>AboutQt</translation>
    </message>
    <message>
        <source>LidarData</source>
        <translation>LidarData</translation>
    </message>
    <message>
        <source>ID_Sort</source>
        <translation>ID_Sort</translation>
    </message>
    <message>
        <source>H_angle_Sort</source>
        <translation>H_angle_Sort</translation>
    </message>
    <message>
        <source>V_angle_Sort</source>
        <translation>V_angle_Sort</translation>
    </message>
    <message>
        <source>Distance_Sort</source>
        <translation>Distance_Sort</translation>
    </message>
</context>
<context>
    <name>selectSaveDataPacket</name>
    <message>
        <source>selectSaveDataPacket</source>
        <translation>selectSaveDataPacket</translation>
    </message>
    <message>
        <source>SelectPacketType</source>
        <translation>SelectPacketType</translation>
    </message>
    <message>
        <source>Pcap</source>
        <translation>Pcap</translation>
    </message>
    <message>
        <source>Select a path to save the Pcap file!</source>
        <translation>Select a path to save the Pcap file!</translation>
    </message>
    <message>
        <source>Select a Pcap file!</source>
        <translation>Select a Pcap file!</translation>
    </message>
    <message>
        <source>PCD</source>
        <translation>PCD</translation>
    </message>
    <message>
        <source>Select a folder to save the path to the PCD file!</source>
        <translation>Select a folder to save the path to the PCD file!</translation>
    </message>
    <message>
        <source>Select a folder that contains PCD!</source>
        <translation>Select a folder that contains PCD!</translation>
    </message>
    <message>
        <source>Select save strategy</source>
        <translation>Select save strategy</translation>
    </message>
    <message>
        <source>All the data</source>
        <translation>All the data</translation>
    </message>
    <message>
        <source>Current display only</source>
        <translation>Current display only</translation>
    </message>
    <message>
        <source>Number of saved PCD files：</source>
        <translation>Number of saved PCD files：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cencel</source>
        <translation>Cencel</translation>
    </message>
</context>
</TS>
