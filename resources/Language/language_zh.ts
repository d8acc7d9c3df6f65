<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccuracyTest</name>
    <message>
        <source>精度测试</source>
        <translation>精度测试</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>打开左右转台串口</source>
        <translation>打开左右转台串口</translation>
    </message>
    <message>
        <source>打开上下转台串口</source>
        <translation>打开上下转台串口</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>左正</source>
        <translation>左正</translation>
    </message>
    <message>
        <source>转动速度：</source>
        <translation>转动速度：</translation>
    </message>
    <message>
        <source>转动角度：</source>
        <translation>转动角度：</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>上正</source>
        <translation>上正</translation>
    </message>
    <message>
        <source>上</source>
        <translation>上</translation>
    </message>
    <message>
        <source>下</source>
        <translation>下</translation>
    </message>
    <message>
        <source>确认上光斑</source>
        <translation>确认上光斑</translation>
    </message>
    <message>
        <source>确认下光斑</source>
        <translation>确认下光斑</translation>
    </message>
    <message>
        <source>测试参数</source>
        <translation>测试参数</translation>
    </message>
    <message>
        <source>雷达类型：</source>
        <translation>雷达类型：</translation>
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
        <translation>测试距离1(m):</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>角度范围：</source>
        <translation>角度范围：</translation>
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
        <translation>测试距离2(m):</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>测试距离3(m):</source>
        <translation>测试距离3(m):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>同列光斑上下间隔：</source>
        <translation>同列光斑上下间隔：</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>测试线号：</source>
        <translation>测试线号：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>单通道测试</source>
        <translation>单通道测试</translation>
    </message>
    <message>
        <source>样本点数：</source>
        <translation>样本点数：</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>精度误差范围(cm)±：</source>
        <translation>精度误差范围(cm)±：</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>反射率：</translation>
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
        <translation>机器编号：</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>日志信息</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>测试进行中，请等待测试结束！</source>
        <translation>测试进行中，请等待测试结束！</translation>
    </message>
    <message>
        <source>正在测试</source>
        <translation>正在测试</translation>
    </message>
    <message>
        <source>关闭左右转台串口</source>
        <translation>关闭左右转台串口</translation>
    </message>
    <message>
        <source>打开左右转台串口成功！</source>
        <translation>打开左右转台串口成功！</translation>
    </message>
    <message>
        <source>打开左右转台串口失败！</source>
        <translation>打开左右转台串口失败！</translation>
    </message>
    <message>
        <source>左右转台位置</source>
        <translation>左右转台位置</translation>
    </message>
    <message>
        <source>关闭左右转台串口！</source>
        <translation>关闭左右转台串口！</translation>
    </message>
    <message>
        <source>关闭上下转台串口</source>
        <translation>关闭上下转台串口</translation>
    </message>
    <message>
        <source>打开上下转台串口成功！</source>
        <translation>打开上下转台串口成功！</translation>
    </message>
    <message>
        <source>打开上下转台串口失败！</source>
        <translation>打开上下转台串口失败！</translation>
    </message>
    <message>
        <source>上下转台位置</source>
        <translation>上下转台位置</translation>
    </message>
    <message>
        <source>关闭上下转台串口！</source>
        <translation>关闭上下转台串口！</translation>
    </message>
    <message>
        <source>请检查是否接入串口！</source>
        <translation>请检查是否接入串口！</translation>
    </message>
    <message>
        <source>左右转台串口未打开，请先连接转台！</source>
        <translation>左右转台串口未打开，请先连接转台！</translation>
    </message>
    <message>
        <source>上下转台串口未打开，请先连接转台！</source>
        <translation>上下转台串口未打开，请先连接转台！</translation>
    </message>
    <message>
        <source>左右转台步进距离请不要输入0！</source>
        <translation>左右转台步进距离请不要输入0！</translation>
    </message>
    <message>
        <source>转台步进距离请不要输入0！</source>
        <translation>转台步进距离请不要输入0！</translation>
    </message>
    <message>
        <source>垂直轴确认复位成功</source>
        <translation>垂直轴确认复位成功</translation>
    </message>
    <message>
        <source>垂直轴复位失败！</source>
        <translation>垂直轴复位失败！</translation>
    </message>
    <message>
        <source>读取上下转台位置失败！</source>
        <translation>读取上下转台位置失败！</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>请选择雷达型号!!!</source>
        <translation>请选择雷达型号!!!</translation>
    </message>
    <message>
        <source>未找到参数文件：%1</source>
        <translation>未找到参数文件：%1</translation>
    </message>
    <message>
        <source>参数文件中没有%1的参数</source>
        <translation>参数文件中没有%1的参数</translation>
    </message>
    <message>
        <source>步进参数只有%1项，%2需要%3项</source>
        <translation>步进参数只有%1项，%2需要%3项</translation>
    </message>
    <message>
        <source>%1的角度表最后一项为0，无法换算步进</source>
        <translation>%1的角度表最后一项为0，无法换算步进</translation>
    </message>
    <message>
        <source>更新光斑配置成功</source>
        <translation>更新光斑配置成功</translation>
    </message>
    <message>
        <source>光斑配置未改变</source>
        <translation>光斑配置未改变</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>tipe</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>测试进行中，请等待测试结束!!!</source>
        <translation>测试进行中，请等待测试结束!!!</translation>
    </message>
    <message>
        <source>请先输入机器编号!!!</source>
        <translation>请先输入机器编号!!!</translation>
    </message>
    <message>
        <source>上下转台未开启!!!</source>
        <translation>上下转台未开启!!!</translation>
    </message>
    <message>
        <source>输入的测试通道号异常!!!</source>
        <translation>输入的测试通道号异常!!!</translation>
    </message>
    <message>
        <source>样本点数必须大于0!!!</source>
        <translation>样本点数必须大于0!!!</translation>
    </message>
    <message>
        <source>请至少选择一个测试距离!!!</source>
        <translation>请至少选择一个测试距离!!!</translation>
    </message>
    <message>
        <source>步进参数只有%1项，不足%2线，请先确认上下光斑!!!</source>
        <translation>步进参数只有%1项，不足%2线，请先确认上下光斑!!!</translation>
    </message>
    <message>
        <source>读取转台位置失败，无法开始测试!!!</source>
        <translation>读取转台位置失败，无法开始测试!!!</translation>
    </message>
    <message>
        <source>机器编号、雷达型号和测试距离中不能有“/”、“\”或“..”：%1</source>
        <translation>机器编号、雷达型号和测试距离中不能有“/”、“\”或“..”：%1</translation>
    </message>
    <message>
        <source>数据文件%1打开失败！</source>
        <translation>数据文件%1打开失败！</translation>
    </message>
    <message>
        <source>********************开始测试:  %1_%2   LineID:%3 ********************</source>
        <translation>********************开始测试:  %1_%2   LineID:%3 ********************</translation>
    </message>
    <message>
        <source>******************正在测试:***************************************</source>
        <translation>******************正在测试:***************************************</translation>
    </message>
    <message>
        <source>采集角度的范围:	%1 -- %2</source>
        <translation>采集角度的范围:	%1 -- %2</translation>
    </message>
    <message>
        <source>通道: %1 : 所有采集的雷达距离:</source>
        <translation>通道: %1 : 所有采集的雷达距离:</translation>
    </message>
    <message>
        <source>实际值: %1;	平均值：%2;	差值(实-平):  %3;	单位(cm)</source>
        <translation>实际值: %1;	平均值：%2;	差值(实-平):  %3;	单位(cm)</translation>
    </message>
    <message>
        <source>距离准度合格标准(差值的范围)±： %1(cm)</source>
        <translation>距离准度合格标准(差值的范围)±： %1(cm)</translation>
    </message>
    <message>
        <source>距离准度合格</source>
        <translation>距离准度合格</translation>
    </message>
    <message>
        <source>距离准度不合格</source>
        <translation>距离准度不合格</translation>
    </message>
    <message>
        <source>距离重复精度95%合格标准±:	 %1 cm</source>
        <translation>距离重复精度95%合格标准±:	 %1 cm</translation>
    </message>
    <message>
        <source>距离： 重复精度95%: %1 ;		重复精度99%: %2 </source>
        <translation>距离： 重复精度95%: %1 ;		重复精度99%: %2 </translation>
    </message>
    <message>
        <source>距离95%重复精度合格</source>
        <translation>距离95%重复精度合格</translation>
    </message>
    <message>
        <source>距离95%重复精度不合格</source>
        <translation>距离95%重复精度不合格</translation>
    </message>
    <message>
        <source>步进参数中没有第%1项，测试结束！</source>
        <translation>步进参数中没有第%1项，测试结束！</translation>
    </message>
    <message>
        <source>等待上下转台步进</source>
        <translation>等待上下转台步进</translation>
    </message>
    <message>
        <source>上下转台步进失败，测试结束！</source>
        <translation>上下转台步进失败，测试结束！</translation>
    </message>
    <message>
        <source>读取%1转台位置失败！</source>
        <translation>读取%1转台位置失败！</translation>
    </message>
    <message>
        <source>等待%1转台复位</source>
        <translation>等待%1转台复位</translation>
    </message>
    <message>
        <source>%1转台复位失败！</source>
        <translation>%1转台复位失败！</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离准度合格！			误差的平均值为:		%2</source>
        <translation>通道: %1 : 雷达距离准度合格！			误差的平均值为:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离准度 不合格！		误差的平均值为:		%2</source>
        <translation>通道: %1 : 雷达距离准度 不合格！		误差的平均值为:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离精度合格！		95%的重复精度为:		%2</source>
        <translation>通道: %1 : 雷达距离精度合格！		95%的重复精度为:		%2</translation>
    </message>
    <message>
        <source>通道: %1 : 雷达距离精度 不合格！	95%的重复精度为:		%2</source>
        <translation>通道: %1 : 雷达距离精度 不合格！	95%的重复精度为:		%2</translation>
    </message>
    <message>
        <source>测试中途停止!!!</source>
        <translation>测试中途停止!!!</translation>
    </message>
    <message>
        <source>******************测试停止:***************************************</source>
        <translation>******************测试停止:***************************************</translation>
    </message>
    <message>
        <source>参数文件%1中%2的值%3不是有效的数字，无法换算步进!!!</source>
        <translation>参数文件%1中%2的值%3不是有效的数字，无法换算步进!!!</translation>
    </message>
    <message>
        <source>换算出的%1为%2，超出转台范围（-%3～%3），步进未更新!!!</source>
        <translation>换算出的%1为%2，超出转台范围（-%3～%3），步进未更新!!!</translation>
    </message>
    <message>
        <source>参数文件%1中%2的值%3超出转台范围（-%4～%4）!!!</source>
        <translation>参数文件%1中%2的值%3超出转台范围（-%4～%4）!!!</translation>
    </message>
    <message>
        <source>%1转台离测试起点%2，多于本次测试转动的%3再加%4，未复位！</source>
        <translation>%1转台离测试起点%2，多于本次测试转动的%3再加%4，未复位！</translation>
    </message>
    <message>
        <source>%1转台停在%2，未到达复位目标%3！</source>
        <translation>%1转台停在%2，未到达复位目标%3！</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），无法开始测试!!!</source>
        <translation>%1转台没有回答停稳（可能仍在转动），无法开始测试!!!</translation>
    </message>
</context>
<context>
    <name>AccuracyTest_NV</name>
    <message>
        <source>AccuracyTest_NV</source>
        <translation>定点精度测试</translation>
    </message>
    <message>
        <source>定点精度测试：</source>
        <translation>定点精度测试：</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型号</translation>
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
        <translation>材质</translation>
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
        <translation>机器编码：</translation>
    </message>
    <message>
        <source>点云数据保存量：</source>
        <translation>点云数据保存量：</translation>
    </message>
    <message>
        <source>云点数据量：</source>
        <translation>云点数据量：</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>合格标准（mm）:</source>
        <translation>合格标准（mm）:</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>通道1：</source>
        <translation>通道1：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>通道2：</source>
        <translation>通道2：</translation>
    </message>
    <message>
        <source>通道3：</source>
        <translation>通道3：</translation>
    </message>
    <message>
        <source>通道4：</source>
        <translation>通道4：</translation>
    </message>
    <message>
        <source>通道5：</source>
        <translation>通道5：</translation>
    </message>
    <message>
        <source>通道6：</source>
        <translation>通道6：</translation>
    </message>
    <message>
        <source>通道7：</source>
        <translation>通道7：</translation>
    </message>
    <message>
        <source>定点靶位10%反色反射率：</source>
        <translation>定点靶位10%反色反射率：</translation>
    </message>
    <message>
        <source>水平角度：</source>
        <translation>水平角度：</translation>
    </message>
    <message>
        <source>垂直角度：</source>
        <translation>垂直角度：</translation>
    </message>
    <message>
        <source>定点靶距离(mm)：</source>
        <translation>定点靶距离(mm)：</translation>
    </message>
    <message>
        <source>开始10%精度测试</source>
        <translation>开始10%精度测试</translation>
    </message>
    <message>
        <source>定点靶位70%反色反射率：</source>
        <translation>定点靶位70%反色反射率：</translation>
    </message>
    <message>
        <source>开始70%精度测试</source>
        <translation>开始70%精度测试</translation>
    </message>
    <message>
        <source>单通道测试：</source>
        <translation>单通道测试：</translation>
    </message>
    <message>
        <source>反射率选择：</source>
        <translation>反射率选择：</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>通道选择：</translation>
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
        <translation>单通道测试</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>清空日志信息</source>
        <translation>清空日志信息</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>日志信息</translation>
    </message>
    <message>
        <source>停止10%精度测试</source>
        <translation>停止10%精度测试</translation>
    </message>
    <message>
        <source>停止70%精度测试</source>
        <translation>停止70%精度测试</translation>
    </message>
    <message>
        <source>停止单通道测试</source>
        <translation>停止单通道测试</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>请输入实际距离值！！！</source>
        <translation>请输入实际距离值！！！</translation>
    </message>
    <message>
        <source>请输入所需点云数量！！！</source>
        <translation>请输入所需点云数量！！！</translation>
    </message>
    <message>
        <source>请先停止正在进行的测试！</source>
        <translation>请先停止正在进行的测试！</translation>
    </message>
    <message>
        <source>数据保存完毕，保存路径为：</source>
        <translation>数据保存完毕，保存路径为：</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>文件打开失败！！！</translation>
    </message>
    <message>
        <source>10%精度测试完成！</source>
        <translation>10%精度测试完成！</translation>
    </message>
    <message>
        <source>70%精度测试完成！</source>
        <translation>70%精度测试完成！</translation>
    </message>
    <message>
        <source>反射率距离准度不合格！</source>
        <translation>反射率距离准度不合格！</translation>
    </message>
    <message>
        <source>距离95%重复精度不合格！</source>
        <translation>距离95%重复精度不合格！</translation>
    </message>
    <message>
        <source>通道:%1</source>
        <translation>通道:%1</translation>
    </message>
    <message>
        <source>没有可评估的数据</source>
        <translation>没有可评估的数据</translation>
    </message>
    <message>
        <source>10%板实际距离 = %1	10%板距离平均值 = %2	10%板距离差值 = %3</source>
        <translation>10%板实际距离 = %1	10%板距离平均值 = %2	10%板距离差值 = %3</translation>
    </message>
    <message>
        <source>70%板实际距离 =	%1	70%板距离平均值 =	%2	70%板距离差值 =	%3</source>
        <translation>70%板实际距离 =	%1	70%板距离平均值 =	%2	70%板距离差值 =	%3</translation>
    </message>
    <message>
        <source>方差 = %1	标准差 = %2	最大值 = %3	最小值 = %4	</source>
        <translation>方差 = %1	标准差 = %2	最大值 = %3	最小值 = %4	</translation>
    </message>
    <message>
        <source>反射率距离准度合格！</source>
        <translation>反射率距离准度合格！</translation>
    </message>
    <message>
        <source>距离95%重复精度合格！</source>
        <translation>距离95%重复精度合格！</translation>
    </message>
</context>
<context>
    <name>AccuracyTest_TQ</name>
    <message>
        <source>AccuracyTest_TQ</source>
        <translation>精度测试</translation>
    </message>
    <message>
        <source>测试参数</source>
        <translation>测试参数</translation>
    </message>
    <message>
        <source>雷达类型：</source>
        <translation>雷达类型：</translation>
    </message>
    <message>
        <source>测试距离(m):</source>
        <translation>测试距离(m):</translation>
    </message>
    <message>
        <source>10.00</source>
        <translation>10.00</translation>
    </message>
    <message>
        <source>水平角度范围：</source>
        <translation>水平角度范围：</translation>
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
        <translation>垂直角度范围：</translation>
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
        <translation>采集点数：</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>反射率：</translation>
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
        <translation>机器编号：</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>精度标准(±)cm：</source>
        <translation>精度标准(±)cm：</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>重复精度范围：</source>
        <translation>重复精度范围：</translation>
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
        <translation>清空窗口</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <source>日志信息</source>
        <translation>日志信息</translation>
    </message>
    <message>
        <source>结束测试</source>
        <translation>结束测试</translation>
    </message>
    <message>
        <source>目标距离值为空！！！</source>
        <translation>目标距离值为空！！！</translation>
    </message>
    <message>
        <source>采集点数为空！！！</source>
        <translation>采集点数为空！！！</translation>
    </message>
    <message>
        <source>雷达编号为空！！！</source>
        <translation>雷达编号为空！！！</translation>
    </message>
    <message>
        <source>水平角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>水平角度为空，左边角度不能大于或等于右边！！！</translation>
    </message>
    <message>
        <source>垂直角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>垂直角度为空，左边角度不能大于或等于右边！！！</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>文件保存路径：%1</source>
        <translation>文件保存路径：%1</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>文件打开失败！！！</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>最小值：%1	最大值：%2</source>
        <translation>最小值：%1	最大值：%2</translation>
    </message>
    <message>
        <source>平均值：%1</source>
        <translation>平均值：%1</translation>
    </message>
    <message>
        <source>%1个 西格玛置信区间：%2 - %3</source>
        <translation>%1个 西格玛置信区间：%2 - %3</translation>
    </message>
    <message>
        <source>绝对精度：%1</source>
        <translation>绝对精度：%1</translation>
    </message>
    <message>
        <source>重复精度：%1</source>
        <translation>重复精度：%1</translation>
    </message>
</context>
<context>
    <name>BenchTextFile</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>结果文件写入失败，测试已结束；文件只保留此前完整写入的行：</source>
        <translation>结果文件写入失败，测试已结束；文件只保留此前完整写入的行：</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.</source>
        <translation>%1不是普通文件（而是文件夹、设备或命名管道），未打开。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads nowhere (what it points to does not exist) and is not opened.</source>
        <translation>%1是一个指向不存在位置的符号链接（它所指向的文件不存在），未打开。</translation>
    </message>
</context>
<context>
    <name>CsvFrameRecorder</name>
    <message>
        <source>The number of frames to save must be at least 1</source>
        <translation>保存的帧数至少为1</translation>
    </message>
    <message>
        <source>This CSV recording has already been started</source>
        <translation>此CSV录制已经开始</translation>
    </message>
    <message>
        <source>No CSV recording is waiting for its file</source>
        <translation>没有等待文件的CSV录制</translation>
    </message>
    <message>
        <source>; the file keeps the %1 complete frames written before</source>
        <translation>；文件保留之前写入的 %1 个完整帧</translation>
    </message>
</context>
<context>
    <name>DatagramLossReport</name>
    <message>
        <source>%1 overflowed the receive buffer</source>
        <translation>%1 个因接收缓冲区溢出</translation>
    </message>
    <message>
        <source>%1 overflowed the decoder queue</source>
        <translation>%1 个因解码队列溢出</translation>
    </message>
    <message>
        <source>%1 was shorter than this lidar&apos;s datagrams</source>
        <translation>%1 个短于本雷达的数据报</translation>
    </message>
    <message>
        <source>%1 were shorter than this lidar&apos;s datagrams</source>
        <translation>%1 个短于本雷达的数据报</translation>
    </message>
    <message>
        <source>Lost %1 datagram</source>
        <translation>丢失 %1 个数据报</translation>
    </message>
    <message>
        <source>Lost %1 datagrams</source>
        <translation>丢失 %1 个数据报</translation>
    </message>
    <message>
        <source>: </source>
        <translation>：</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source> A larger receive buffer limit usually cures it (net.core.rmem_max, see README).</source>
        <translation>加大接收缓冲区上限通常可以解决（net.core.rmem_max，见README）。</translation>
    </message>
</context>
<context>
    <name>LasFrameRecorder</name>
    <message>
        <source>The selected path is empty</source>
        <translation>所选路径为空</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>The previous LAS recording is still writing its frames. Try again when it has finished.</source>
        <translation>上一次LAS录制仍在写入其帧，请在完成后再试。</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>Cannot open the network adapter %1 for capturing: %2</source>
        <translation>无法打开网卡 %1 进行抓包：%2</translation>
    </message>
    <message>
        <source>No permission to capture on %1. Capturing needs the CAP_NET_RAW and CAP_NET_ADMIN capabilities: give them to the program (setcap cap_net_raw,cap_net_admin=eip &lt;program&gt;) instead of running it as root.</source>
        <translation>没有在 %1 上抓包的权限。抓包需要 CAP_NET_RAW 和 CAP_NET_ADMIN 能力：请将其授予程序（setcap cap_net_raw,cap_net_admin=eip &lt;program&gt;），而不要以root身份运行。</translation>
    </message>
    <message>
        <source>The network adapter %1 does not exist.</source>
        <translation>网卡 %1 不存在。</translation>
    </message>
    <message>
        <source>The network adapter %1 is not up.</source>
        <translation>网卡 %1 未启用。</translation>
    </message>
    <message>
        <source>A capture is already running</source>
        <translation>抓包已在进行中</translation>
    </message>
    <message>
        <source>Cannot compile the capture filter &quot;%1&quot;: %2</source>
        <translation>无法编译抓包过滤器“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot install the capture filter: %1</source>
        <translation>无法设置抓包过滤器：%1</translation>
    </message>
    <message>
        <source>Cannot create the capture file %1: %2</source>
        <translation>无法创建抓包文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write the capture file %1: %2</source>
        <translation>无法写入抓包文件 %1：%2</translation>
    </message>
    <message>
        <source>Capturing stopped: cannot write the capture file %1: %2. The file keeps the %3 frames captured before.</source>
        <translation>抓包已停止：无法写入抓包文件 %1：%2。文件保留之前抓取的 %3 帧。</translation>
    </message>
    <message>
        <source>Capturing stopped: %1</source>
        <translation>抓包已停止：%1</translation>
    </message>
</context>
<context>
    <name>NetWorkAdapterView</name>
    <message>
        <source>Adapter Selection</source>
        <translation>网卡选择</translation>
    </message>
    <message>
        <source>Ensure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please Select the captured network adapter</source>
        <translation>请选择要抓包的网卡</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>以太网适配器</source>
        <translation>以太网适配器</translation>
    </message>
    <message>
        <source>令牌环适配器</source>
        <translation>令牌环适配器</translation>
    </message>
    <message>
        <source>光纤分布数据接口适配器</source>
        <translation>光纤分布数据接口适配器</translation>
    </message>
    <message>
        <source>PPP适配器</source>
        <translation>PPP适配器</translation>
    </message>
    <message>
        <source>Loopback适配器</source>
        <translation>环回适配器</translation>
    </message>
    <message>
        <source>Slip适配器</source>
        <translation>Slip适配器</translation>
    </message>
    <message>
        <source>其他类型适配器</source>
        <translation>其他类型适配器</translation>
    </message>
    <message>
        <source>网卡名称：</source>
        <translation>网卡名称：</translation>
    </message>
    <message>
        <source>网卡描述：</source>
        <translation>网卡描述：</translation>
    </message>
    <message>
        <source>网卡类型：</source>
        <translation>网卡类型：</translation>
    </message>
    <message>
        <source>MAC地址：</source>
        <translation>MAC地址：</translation>
    </message>
    <message>
        <source>IP数量：</source>
        <translation>IP数量：</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>子关掩码：</source>
        <translation>子关掩码：</translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>网关：</translation>
    </message>
</context>
<context>
    <name>OffLineClass</name>
    <message>
        <source>OffLineClass</source>
        <translation>离线回放</translation>
    </message>
    <message>
        <source>OpenPacket</source>
        <translation>打开数据包</translation>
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
        <translation>循环播放</translation>
    </message>
    <message>
        <source>PcapToPcd</source>
        <translation>Pcap转PCD</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>打开PCD文件...</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>Wireshark抓包文件</translation>
    </message>
    <message>
        <source>Opening file...</source>
        <translation>正在打开文件...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Datagrams cut short by the capture&apos;s snapshot length (%1 bytes) are skipped: %2.</source>
        <translation>被抓包快照长度（%1 字节）截断的数据报已跳过：%2。</translation>
    </message>
    <message>
        <source>The Pcap file is Empty</source>
        <translation>Pcap文件为空</translation>
    </message>
    <message>
        <source>Opening PCD file...</source>
        <translation>正在打开PCD文件...</translation>
    </message>
    <message>
        <source>Opening PCD file... Please wait a moment...</source>
        <translation>正在打开PCD文件...请稍候...</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Open the PCD file successfully</source>
        <translation>PCD文件打开成功</translation>
    </message>
    <message>
        <source>	Cancelling now! Wait a moment, please	</source>
        <translation>	正在取消！请稍候	</translation>
    </message>
    <message>
        <source>The folder %1 holds no PCD file.</source>
        <translation>文件夹%1中没有PCD文件。</translation>
    </message>
    <message>
        <source>PCD files read: %1. These files were left out:</source>
        <translation>已读取PCD文件：%1个。以下文件未读取：</translation>
    </message>
    <message>
        <source>No PCD file could be read. These files were left out:</source>
        <translation>没有可读取的PCD文件。以下文件未读取：</translation>
    </message>
    <message>
        <source>%1 cannot be read as a PCD file.</source>
        <translation>%1无法作为PCD文件读取。</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>另有%1个。</translation>
    </message>
</context>
<context>
    <name>PcapRecordReader</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Not a pcap file: shorter than the pcap file header</source>
        <translation>不是pcap文件：短于pcap文件头</translation>
    </message>
    <message>
        <source>pcapng files are not supported: save the capture in the pcap format</source>
        <translation>不支持pcapng文件：请将抓包保存为pcap格式</translation>
    </message>
    <message>
        <source>Not a pcap file: unknown magic number</source>
        <translation>不是pcap文件：未知的文件标识（magic number）</translation>
    </message>
    <message>
        <source>This capture&apos;s link layer cannot be played: %1. Playback takes Ethernet, Linux cooked (SLL, SLL2), BSD loopback (NULL, LOOP) and raw IPv4 captures.</source>
        <translation>无法回放此抓包的链路层：%1。回放支持以太网、Linux cooked（SLL、SLL2）、BSD回环（NULL、LOOP）和原始IPv4抓包。</translation>
    </message>
    <message>
        <source>The pcap file ends inside a record: the last record was left out</source>
        <translation>pcap文件在记录中间结束：已略去最后一条记录</translation>
    </message>
    <message>
        <source>The pcap file holds a record longer than 262144 bytes: reading stopped there</source>
        <translation>pcap文件包含超过262144字节的记录：读取在此停止</translation>
    </message>
    <message>
        <source>The pcap file could not be read to its end</source>
        <translation>无法将pcap文件读到末尾</translation>
    </message>
</context>
<context>
    <name>PcapToPcdConversion</name>
    <message>
        <source>Wrote %1 of %2 PCD files</source>
        <translation>已写入 %1 / %2 个PCD文件</translation>
    </message>
    <message>
        <source>; %1 frames without points</source>
        <translation>；%1 帧没有点</translation>
    </message>
    <message>
        <source>; %1 files could not be written</source>
        <translation>；%1 个文件无法写入</translation>
    </message>
    <message>
        <source>; the playback yielded fewer frames</source>
        <translation>；回放得到的帧数较少</translation>
    </message>
</context>
<context>
    <name>PointAnalysisDlg</name>
    <message>
        <source>Holde Shift Key For Ditance measurement</source>
        <translation>保持移动键距离测量</translation>
    </message>
    <message>
        <source>Point A statistics</source>
        <translation>A点统计</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>H-Angle:</source>
        <translation>水平角度：</translation>
    </message>
    <message>
        <source>V-Angle:</source>
        <translation>垂直角度：</translation>
    </message>
    <message>
        <source>Point B statistics</source>
        <translation>B点统计</translation>
    </message>
    <message>
        <source>Distance between point:</source>
        <translation>点间距离:</translation>
    </message>
    <message>
        <source>Angle between point:</source>
        <translation>点间夹角:</translation>
    </message>
    <message>
        <source>PointAnalysisDlg</source>
        <translation>点分析</translation>
    </message>
</context>
<context>
    <name>PointDetectioRate</name>
    <message>
        <source>PointDetectioRate</source>
        <translation>检出率测试</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型号</translation>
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
        <translation>材质</translation>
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
        <translation>机器编码：</translation>
    </message>
    <message>
        <source>算得有效点数：</source>
        <translation>算得有效点数：</translation>
    </message>
    <message>
        <source>测试采集的帧数：</source>
        <translation>测试采集的帧数：</translation>
    </message>
    <message>
        <source>测试板距离(m)：</source>
        <translation>测试板距离(m)：</translation>
    </message>
    <message>
        <source>测试板长度(m)：</source>
        <translation>测试板长度(m)：</translation>
    </message>
    <message>
        <source>测试板宽度(m)：</source>
        <translation>测试板宽度(m)：</translation>
    </message>
    <message>
        <source>水平分辨率：</source>
        <translation>水平分辨率：</translation>
    </message>
    <message>
        <source>垂直角度分辨率：</source>
        <translation>垂直角度分辨率：</translation>
    </message>
    <message>
        <source>采集的水平角度：</source>
        <translation>采集的水平角度：</translation>
    </message>
    <message>
        <source>采集的垂直角度：</source>
        <translation>采集的垂直角度：</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>清空日志信息</source>
        <translation>清空日志信息</translation>
    </message>
    <message>
        <source> 雷达型号：</source>
        <translation> 雷达型号：</translation>
    </message>
    <message>
        <source>垂直分辨率：</source>
        <translation>垂直分辨率：</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>开始检测...</source>
        <translation>开始检测...</translation>
    </message>
    <message>
        <source>检测中...</source>
        <translation>检测中...</translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation>停止检测</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>文件打开失败！！！</source>
        <translation>文件打开失败！！！</translation>
    </message>
    <message>
        <source>数据采集完成，计算中...</source>
        <translation>数据采集完成，计算中...</translation>
    </message>
    <message>
        <source>总点数为: %1</source>
        <translation>总点数为: %1</translation>
    </message>
    <message>
        <source>平均点数为: %1</source>
        <translation>平均点数为: %1</translation>
    </message>
    <message>
        <source>检出率为: %1 %</source>
        <translation>检出率为: %1 %</translation>
    </message>
    <message>
        <source>检测完成</source>
        <translation>检测完成</translation>
    </message>
</context>
<context>
    <name>QLaserSelectionMuch</name>
    <message>
        <source>QLaserSelectionMuch</source>
        <translation>线号筛选</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>错位筛选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RepAccuracy</name>
    <message>
        <source>RepAccuracy</source>
        <translation>重复精度测试</translation>
    </message>
    <message>
        <source>雷达型号：</source>
        <translation>雷达型号：</translation>
    </message>
    <message>
        <source>RK1W</source>
        <translation>RK1W</translation>
    </message>
    <message>
        <source>水平角度范围：</source>
        <translation>水平角度范围：</translation>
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
        <translation>验证帧数：</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>通道号：</source>
        <translation>通道号：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>反射率：</source>
        <translation>反射率：</translation>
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
        <translation>10%强度标准：</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>70%强度标准：</source>
        <translation>70%强度标准：</translation>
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
        <translation>200%强度标准：</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>精度标准：</source>
        <translation>精度标准：</translation>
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
        <translation>清空窗口</translation>
    </message>
    <message>
        <source>开始测试</source>
        <translation>开始测试</translation>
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
        <translation>目标距离值cm：</translation>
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
        <translation>保存帧数：</translation>
    </message>
    <message>
        <source>雷达编号：</source>
        <translation>雷达编号：</translation>
    </message>
    <message>
        <source>文件保存位置：</source>
        <translation>文件保存位置：</translation>
    </message>
    <message>
        <source>水平角度为空，左边角度不能大于或等于右边！！！</source>
        <translation>水平角度为空，左边角度不能大于或等于右边！！！</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>验证帧数为空！！！</source>
        <translation>验证帧数为空！！！</translation>
    </message>
    <message>
        <source>%1反射率合格范围为：%2 - %3</source>
        <translation>%1反射率合格范围为：%2 - %3</translation>
    </message>
    <message>
        <source>通道：%1	平均值为：%2</source>
        <translation>通道：%1	平均值为：%2</translation>
    </message>
    <message>
        <source>通道：%1	反射率合格！</source>
        <translation>通道：%1	反射率合格！</translation>
    </message>
    <message>
        <source>通道：%1	反射率不合格！</source>
        <translation>通道：%1	反射率不合格！</translation>
    </message>
    <message>
        <source>	%1个 西格玛置信区间：%2 - %3	</source>
        <translation>	%1个 西格玛置信区间：%2 - %3	</translation>
    </message>
    <message>
        <source>通道：%1	没有采集到数据</source>
        <translation>通道：%1	没有采集到数据</translation>
    </message>
    <message>
        <source>反射率测试结束
</source>
        <translation>反射率测试结束
</translation>
    </message>
    <message>
        <source>目标距离值为空！！！</source>
        <translation>目标距离值为空！！！</translation>
    </message>
    <message>
        <source>保存帧数为空！！！</source>
        <translation>保存帧数为空！！！</translation>
    </message>
    <message>
        <source>雷达编号为空！！！</source>
        <translation>雷达编号为空！！！</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>SaveData</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>SelectionDataFrameNumber:</source>
        <translation>选择数据帧数：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>SelectionAngleRange</source>
        <translation>选择角度范围</translation>
    </message>
    <message>
        <source>H_MinAngle:</source>
        <translation>水平最小角度：</translation>
    </message>
    <message>
        <source>-60</source>
        <translation>-60</translation>
    </message>
    <message>
        <source>H_MaxAngle:</source>
        <translation>水平最大角度：</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>V_MinAngle:</source>
        <translation>垂直最小角度：</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>V_MaxAngle:</source>
        <translation>垂直最大角度：</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Save only the distance</source>
        <translation>仅保存距离</translation>
    </message>
    <message>
        <source>SelectionLidarLine</source>
        <translation>选择雷达线号</translation>
    </message>
    <message>
        <source>All/All no choice</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Switch selection</source>
        <translation>错位筛选</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectLidar</name>
    <message>
        <source>config.ini lists no lidar types. Name them in its group [Config] under LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, LidarType_Z301 or LidarType_S (for example LidarType_RK=GetLidarDataType_RK16) and start the program again:
%1</source>
        <translation>config.ini 中没有列出雷达类型。请在其 [Config] 组的 LidarType_RK、LidarType_oldRK、LidarType_VQ、LidarType_NV、LidarType_TQ、LidarType_Z301 或 LidarType_S 中写入类型（例如 LidarType_RK=GetLidarDataType_RK16），然后重新启动程序：
%1</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>传感器配置</translation>
    </message>
    <message>
        <source>Sensor Calibration</source>
        <translation>传感器标定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select sensor.</source>
        <translation>请选择传感器。</translation>
    </message>
</context>
<context>
    <name>SelectPointRange</name>
    <message>
        <source>SelectPointRange</source>
        <translation>框选范围</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>选取 X 的范围（单位m)：</source>
        <translation>选取 X 的范围（单位m)：</translation>
    </message>
    <message>
        <source>选取 Y 的范围（单位m)：</source>
        <translation>选取 Y 的范围（单位m)：</translation>
    </message>
    <message>
        <source>选取 Z 的范围（单位m)：</source>
        <translation>选取 Z 的范围（单位m)：</translation>
    </message>
</context>
<context>
    <name>SetMeasurementGrid</name>
    <message>
        <source>SetMeasurementGrid</source>
        <translation>测量网格设置</translation>
    </message>
    <message>
        <source>SetGridRange</source>
        <translation>设置网格范围</translation>
    </message>
    <message>
        <source>Central(XYZ):</source>
        <translation>中心(XYZ)：</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>GridNumber:</source>
        <translation>网格数量：</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>ShowGridD:</source>
        <translation>显示网格：</translation>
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
        <translation>隐藏</translation>
    </message>
    <message>
        <source>SetRange:</source>
        <translation>设置范围：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>bench</name>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>manwindow</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Points_m_XYZ</source>
        <translation>点_m_XYZ</translation>
    </message>
    <message>
        <source>H_angle</source>
        <translation>水平角度</translation>
    </message>
    <message>
        <source>V_angle</source>
        <translation>垂直角度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Distance2</source>
        <translation>距离2</translation>
    </message>
    <message>
        <source>Intensity2</source>
        <translation>强度2</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Ymax(cm)</source>
        <translation>Y最大(cm)</translation>
    </message>
    <message>
        <source>Ymin(cm)</source>
        <translation>Y最小(cm)</translation>
    </message>
    <message>
        <source>Ydiff(cm)</source>
        <translation>Y差值(cm)</translation>
    </message>
    <message>
        <source>Yave(cm)</source>
        <translation>Y平均(cm)</translation>
    </message>
    <message>
        <source>YaveMzx-YaveMin(cm)</source>
        <translation>Y最大平均-Y最小平均(cm)</translation>
    </message>
    <message>
        <source>Dmax(cm)</source>
        <translation>最大距离(cm)</translation>
    </message>
    <message>
        <source>Dmin(cm)</source>
        <translation>最小距离(cm)</translation>
    </message>
    <message>
        <source>Ddiff(cm)</source>
        <translation>距离差值(cm)</translation>
    </message>
    <message>
        <source>Dave(cm)</source>
        <translation>平均距离(cm)</translation>
    </message>
    <message>
        <source>Xmax(cm)</source>
        <translation>X最大(cm)</translation>
    </message>
    <message>
        <source>Xmin(cm)</source>
        <translation>X最小(cm)</translation>
    </message>
    <message>
        <source>Xdiff(cm)</source>
        <translation>X差值(cm)</translation>
    </message>
    <message>
        <source>Xave(cm)</source>
        <translation>X平均(cm)</translation>
    </message>
    <message>
        <source>Zmax(cm)</source>
        <translation>Z最大(cm)</translation>
    </message>
    <message>
        <source>Zmin(cm)</source>
        <translation>Z最小(cm)</translation>
    </message>
    <message>
        <source>Zdiff(cm)</source>
        <translation>Z差值(cm)</translation>
    </message>
    <message>
        <source>Zave(cm)</source>
        <translation>Z平均(cm)</translation>
    </message>
    <message>
        <source>Connect failed: the Dest IP %1 is not an address of this computer.</source>
        <translation>连接失败：目的IP %1 不是本机的地址。</translation>
    </message>
    <message>
        <source>Connect failed: the data port %1 is in use by another program.</source>
        <translation>连接失败：数据端口 %1 已被其他程序占用。</translation>
    </message>
    <message>
        <source>Connect failed: the device port %1 is in use by another program.</source>
        <translation>连接失败：设备端口 %1 已被其他程序占用。</translation>
    </message>
    <message>
        <source>Connect failed: the data and device ports could not be opened.</source>
        <translation>连接失败：无法打开数据端口和设备端口。</translation>
    </message>
    <message>
        <source>Overvoltage (beyond 36V)</source>
        <translation>过压（超过36V）</translation>
    </message>
    <message>
        <source>Undervoltage (below 12V)	</source>
        <translation>欠压（低于12V）	</translation>
    </message>
    <message>
        <source>High power consumption (more than 25W)</source>
        <translation>功耗过高（超过25W）</translation>
    </message>
    <message>
        <source>High FPGA temperature (more than 135℃)</source>
        <translation>FPGA温度过高（超过135℃）</translation>
    </message>
    <message>
        <source>High temperature of emission plate (greater than 105℃)	</source>
        <translation>发射板温度过高（超过105℃）	</translation>
    </message>
    <message>
        <source>High temperature of receiver plate (greater than 105℃)	</source>
        <translation>接收板温度过高（超过105℃）	</translation>
    </message>
    <message>
        <source>Large motor speed error (greater than 10 RPM)	</source>
        <translation>电机转速误差过大（超过10 RPM）	</translation>
    </message>
    <message>
        <source>APD high voltage (greater than standard 10V)	</source>
        <translation>APD高压过高（超出标准10V）	</translation>
    </message>
    <message>
        <source>The left APD plate temperature is abnormal	</source>
        <translation>左APD板温度异常	</translation>
    </message>
    <message>
        <source>The right APD plate temperature is abnormal	</source>
        <translation>右APD板温度异常	</translation>
    </message>
    <message>
        <source>The temperature of the left LD plate is abnormal	</source>
        <translation>左LD板温度异常	</translation>
    </message>
    <message>
        <source>The temperature of the right LD plate is abnormal	</source>
        <translation>右LD板温度异常	</translation>
    </message>
    <message>
        <source>The temperature of the main control board FPGA is too high	</source>
        <translation>主控板FPGA温度过高	</translation>
    </message>
    <message>
        <source>Input voltage is too low	</source>
        <translation>输入电压过低	</translation>
    </message>
    <message>
        <source>Input voltage is too High	</source>
        <translation>输入电压过高	</translation>
    </message>
    <message>
        <source>APD high voltage anomaly	</source>
        <translation>APD高压异常	</translation>
    </message>
    <message>
        <source>Abnormal left transmit voltage	</source>
        <translation>左发射电压异常	</translation>
    </message>
    <message>
        <source>The right transmit voltage is abnormal	</source>
        <translation>右发射电压异常	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 2.5v is abnormal	</source>
        <translation>FPGA 2.5v供电电压异常	</translation>
    </message>
    <message>
        <source>The 1.8v voltage supplied by the FPGA is abnormal	</source>
        <translation>FPGA 1.8v供电电压异常	</translation>
    </message>
    <message>
        <source>The FPGA power supply voltage of 1.2v is abnormal	</source>
        <translation>FPGA 1.2v供电电压异常	</translation>
    </message>
    <message>
        <source>Abnormal motor speed	</source>
        <translation>电机转速异常	</translation>
    </message>
    <message>
        <source>Too high bottom noise	</source>
        <translation>底噪过高	</translation>
    </message>
    <message>
        <source>Set UDP port number invalid	</source>
        <translation>设置的UDP端口号无效	</translation>
    </message>
    <message>
        <source>Set UDP network address invalid	</source>
        <translation>设置的UDP网络地址无效	</translation>
    </message>
    <message>
        <source>Failed to bind the data port</source>
        <translation>绑定数据端口失败</translation>
    </message>
    <message>
        <source>Failed to bind the device port</source>
        <translation>绑定设备端口失败</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>套接字错误</translation>
    </message>
    <message>
        <source>1s no received packet timeout</source>
        <translation>1秒未收到数据包，超时</translation>
    </message>
    <message>
        <source>The packet failed to read data</source>
        <translation>数据包读取数据失败</translation>
    </message>
    <message>
        <source>Device packet failed to read data</source>
        <translation>设备包读取数据失败</translation>
    </message>
    <message>
        <source>Error in frame synchronization</source>
        <translation>帧同步错误</translation>
    </message>
    <message>
        <source>All points have a distance of 0</source>
        <translation>所有点的距离均为0</translation>
    </message>
    <message>
        <source>The equipment package is not updated in time</source>
        <translation>设备包未及时更新</translation>
    </message>
    <message>
        <source>This function setting is not supported by this type of radar</source>
        <translation>该型号雷达不支持此功能设置</translation>
    </message>
    <message>
        <source>Set radar IP error</source>
        <translation>设置雷达IP错误</translation>
    </message>
    <message>
        <source>Error setting destination IP</source>
        <translation>设置目的IP错误</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;Lidar maker&apos;s website&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.cloudwright-lidar.example/&quot;&gt;雷达制造商网站&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Dest IP or Multi IP is empty</source>
        <translation>目的IP或组播IP为空</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address</source>
        <translation>请输入完整的雷达IP地址</translation>
    </message>
    <message>
        <source>Failed to open this LidarType model! Please determine if this type of lidar is available</source>
        <translation>打开该雷达型号失败！请确认此类型雷达是否可用</translation>
    </message>
    <message>
        <source>Current play Pcap pcaket: </source>
        <translation>当前播放的Pcap包： </translation>
    </message>
    <message>
        <source>Setup succeeded</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>selectP:</source>
        <translation>选中点：</translation>
    </message>
    <message>
        <source> Y_max(cm):  </source>
        <translation> Y最大(cm)：  </translation>
    </message>
    <message>
        <source>		Y_min(cm):  </source>
        <translation>		Y最小(cm)：  </translation>
    </message>
    <message>
        <source>		Y_diff(cm):  </source>
        <translation>		Y差值(cm)：  </translation>
    </message>
    <message>
        <source>		Y_average(cm):  </source>
        <translation>		Y平均(cm)：  </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Finished recording</source>
        <translation>录制完成</translation>
    </message>
    <message>
        <source>Save PCAP</source>
        <translation>保存PCAP</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile (*.pcap)</source>
        <translation>Wireshark抓包文件 (*.pcap)</translation>
    </message>
    <message>
        <source>The path of saving the file is incorrect!</source>
        <translation>保存文件的路径不正确！</translation>
    </message>
    <message>
        <source>The number of PCD files must be at least 1</source>
        <translation>PCD文件数量至少为1</translation>
    </message>
    <message>
        <source>Open PCD File...</source>
        <translation>打开PCD文件...</translation>
    </message>
    <message>
        <source>The selected path is empty</source>
        <translation>所选路径为空</translation>
    </message>
    <message>
        <source>Save PCD file.Please wait a moment...</source>
        <translation>正在保存PCD文件，请稍候...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save PCD file. Please wait a moment...</source>
        <translation>正在保存PCD文件，请稍候...</translation>
    </message>
    <message>
        <source>Save file finished</source>
        <translation>文件保存完成</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>LAS recording finished: %1 files written.</source>
        <translation>LAS录制完成：已写入 %1 个文件。</translation>
    </message>
    <message>
        <source>%1 points of %2 frames were left out: not finite, or too far from the frame&apos;s first point for LAS coordinates.</source>
        <translation>%2 帧中的 %1 个点被略去：数值无效，或离该帧第一个点太远，超出LAS坐标范围。</translation>
    </message>
    <message>
        <source>%1 files could not be written.</source>
        <translation>有 %1 个文件无法写入。</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存CSV</translation>
    </message>
    <message>
        <source>SaveCsv file...</source>
        <translation>正在保存CSV文件...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>CSV recording stopped: %1 keeps %2 of %3 frames.</source>
        <translation>CSV录制已停止：%1 保存了 %3 帧中的 %2 帧。</translation>
    </message>
    <message>
        <source>About Qt消息框</source>
        <translation>About Qt消息框</translation>
    </message>
    <message>
        <source>%1 is being written by a CSV recording that is still running. Choose another file.</source>
        <translation>%1 正在被一个仍在运行的CSV录制写入，请选择其他文件。</translation>
    </message>
    <message>
        <source>The 3D view skipped %1 frame to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</source>
        <translation>3D视图跳过了 %1 帧，以显示最新的帧：帧到达的速度超过了视图的绘制速度。录制仍保存每一帧。</translation>
    </message>
    <message>
        <source>The 3D view skipped %1 frames to show the newest: frames arrived faster than it could draw them. Recordings keep every frame.</source>
        <translation>3D视图跳过了 %1 帧，以显示最新的帧：帧到达的速度超过了视图的绘制速度。录制仍保存每一帧。</translation>
    </message>
</context>
<context>
    <name>manwindowClass</name>
    <message>
        <source>Lidar Viewer</source>
        <translation>雷达视图</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>MeaGrid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Suspend Data</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>框选</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>SelectRange</source>
        <translation>框选角度</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>List_L</source>
        <translation>左列表</translation>
    </message>
    <message>
        <source>List_R</source>
        <translation>右列表</translation>
    </message>
    <message>
        <source>Dest IP:</source>
        <translation>目的IP:</translation>
    </message>
    <message>
        <source>Multi IP:</source>
        <translation>组播IP:</translation>
    </message>
    <message>
        <source> Data Port:</source>
        <translation>数据端口：</translation>
    </message>
    <message>
        <source> Dev Port：</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Lidar</source>
        <translation>雷达</translation>
    </message>
    <message>
        <source>RecordPacket</source>
        <translation>录制Packet</translation>
    </message>
    <message>
        <source>RecordLasFile</source>
        <translation>录制Las文件</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>开发者设置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>SaveData</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>FilerDisZero</source>
        <translation>过滤为0的距离</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回波</translation>
    </message>
    <message>
        <source>FirstEcho</source>
        <translation>一次回波</translation>
    </message>
    <message>
        <source>SecondEcho</source>
        <translation>二次回波</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前方</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上方</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左方</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>LaserID</source>
        <translation>雷达ID</translation>
    </message>
    <message>
        <source>HAngleRange:</source>
        <translation>水平角度范围：</translation>
    </message>
    <message>
        <source>SetShow</source>
        <translation>设置显示</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>AboutQt</source>
        <translation>关于Qt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>LidarData</source>
        <translation>雷达数据</translation>
    </message>
    <message>
        <source>ID_Sort</source>
        <translation>ID排序</translation>
    </message>
    <message>
        <source>H_angle_Sort</source>
        <translation>水平角度排序</translation>
    </message>
    <message>
        <source>V_angle_Sort</source>
        <translation>垂直角度排序</translation>
    </message>
    <message>
        <source>Distance_Sort</source>
        <translation>距离排序</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <translation>反射率测试</translation>
    </message>
    <message>
        <source>精度测试</source>
        <translation>精度测试</translation>
    </message>
    <message>
        <source>检出率测试</source>
        <translation>检出率测试</translation>
    </message>
</context>
<context>
    <name>selectSaveDataPacket</name>
    <message>
        <source>selectSaveDataPacket</source>
        <translation>选择录制类型</translation>
    </message>
    <message>
        <source>SelectPacketType</source>
        <translation>选择数据包类型</translation>
    </message>
    <message>
        <source>Pcap</source>
        <translation>Pcap</translation>
    </message>
    <message>
        <source>Select a path to save the Pcap file!</source>
        <translation>请选择保存Pcap文件的路径！</translation>
    </message>
    <message>
        <source>Select a Pcap file!</source>
        <translation>请选择Pcap文件！</translation>
    </message>
    <message>
        <source>PCD</source>
        <translation>PCD</translation>
    </message>
    <message>
        <source>Select a folder to save the path to the PCD file!</source>
        <translation>请选择保存PCD文件的文件夹！</translation>
    </message>
    <message>
        <source>Select a folder that contains PCD!</source>
        <translation>请选择包含PCD文件的文件夹！</translation>
    </message>
    <message>
        <source>Select save strategy</source>
        <translation>选择保存方式</translation>
    </message>
    <message>
        <source>All the data</source>
        <translation>全部数据</translation>
    </message>
    <message>
        <source>Current display only</source>
        <translation>仅当前显示</translation>
    </message>
    <message>
        <source>Number of saved PCD files：</source>
        <translation>保存的PCD文件数量：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cencel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
