<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ACWPSettingUI</name>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>ACWPSettingUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出XYZI数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光开关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光强度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点云颜色依据：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>叠帧模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平交错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>103(B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>44(A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>108(C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>109(D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>094(E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>153(F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>149(G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时高压调节开关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时高压调节值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测距盲区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压1(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压2(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收1温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收2温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收3温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收4温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主板温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主板湿度(%)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压调节：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压调节2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振镜校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段系数1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准系数1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段系数2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准系数2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段系数3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准系数3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段系数4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准系数4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直方向角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源初始：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源2初始:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源3初始：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源4初始:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度增量:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度增量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平点数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重频周期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振镜控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈使能：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI区域修正值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位角度值设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位角度值显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行同步延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧同步延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近距离模式(60°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远距离模式(60°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近距离模式(120°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远距离模式(120°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光延时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光2延时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光3延时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光4延时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢轴使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>换行偏移：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位位置:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振镜修正系数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>额外扫秒线数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180-R(8度ROI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128-Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180-S(非均匀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180-Q(均匀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV25D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400线叠帧模式(2帧)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320线叠帧模式(2帧)ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路测1(3000转)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路测2(4500转)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路测3(6000转)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义模式1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义模式2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD系列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI角度补偿：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机选择：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大族</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同科</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧间角度偏移：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘选择：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90齿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5齿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双程角度补偿：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴驱动参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM开环调试模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uq调试模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度闭环调试模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>霍尔反序功能：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kp：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ki：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度偏移：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控板版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射板版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收板版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结构版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值6：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值7：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离补偿值8：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JF01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JF01高压1(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JF01高压2(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字节数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜补偿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数6：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数7：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数8：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数9：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数10：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数11：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数12：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数13：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数14：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数15：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>补偿系数16：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源工作电流(A)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEC设置温度(A)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光器温度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光器温度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电源电流(A)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5V电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>驱动板温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源1电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源2电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源3电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源4电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEC工作电源电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEC工作电源电流(A)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源工作电压(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光器状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEC锁定：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未锁住</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁住</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源1触发状态：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源2触发状态：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源3触发状态：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子源4触发状态：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源外触发控制：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源串口控制：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源和光状态显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed状态1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed状态2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed状态3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed状态4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光状态1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光状态2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光状态3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光状态4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源1发光：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源2发光：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源3发光：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵浦源4发光：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光器电源：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泵电源：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压电流值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.2V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.3V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20V电源电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电流值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功率(w)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反射率增量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高反：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白纸：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低反：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道1同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道2同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道3同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道4同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高反</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低反</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200%偏移：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70%偏移：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10%偏移：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全通道增量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预留1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预留2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新校准方式bin文件写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调光工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原始的角度输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口调光工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC调光工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模块式开关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模式2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC0延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC1延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC2延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC3延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV500W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC4延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC5延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC6延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC7延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WNT4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WNT4_参数显示修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收板SiPM实时高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD温度(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常温高压设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动补偿值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDC第一阶阈值电压(v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDC第二阶阈值电压(v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDC第三阶阈值电压(v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDC进位链延时(ps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始发射到起始波时间(ps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始发射到盲区时间(ps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>144-Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>144-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the the Refresh State!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; does not fit this field (%3); nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters could not be sent to the lidar at %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 (%2 bytes at %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 at %2: %3 plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written completely!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>About_RK128x1</name>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: see the maker&apos;s website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>About_RK16</name>
    <message>
        <source>About_RK16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: see the maker&apos;s website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>About_TQ_v4_0</name>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master control board version_2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master control board version_3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA program version_2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA program version_3:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_GZ0</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>配置1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左边高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读高压(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右边高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读高压(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误码限制配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温度上限(℃)：            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温度上限(℃)：            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD温度上限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读LD温度上限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读LD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控板FPGA最高温度℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读主控板FPGA最高温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温补高压误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温补高压误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温补高压最高值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温补高压最高值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温补高压最低值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温补高压最低值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读发射电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读发射电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读输入电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读输入电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读12v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读2.5v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读1.8v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.2v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读1.2v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC底噪阈值上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读ADC底噪阈值上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入量程.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK128</name>
    <message>
        <source>AdvancedParameteSet_RK128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘校准模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK128x1</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>配置1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射重频：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机角度设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度1(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度1(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度2(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度2(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度3(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度3(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度1(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度1(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度2(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度2(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度3(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度3(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左边高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读高压(左)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右边高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读高压(右)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜垂直补偿角：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读垂直补偿角：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机工作模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uq模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>驱动uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读驱动uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读KP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KI：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读KI：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读5hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读10hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读20hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读25hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读30hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读40hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读50hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读60hz Uq：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误码限制配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机300转速误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机300转速误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机600转速误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机600转速误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机1200转速误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机1200转速误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温度上限(℃)：            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温度上限(℃)：            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD温度上限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读LD温度上限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读LD温度下限(℃)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控板FPGA最高温度℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读主控板FPGA最高温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温补高压误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温补高压误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温补高压最高值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温补高压最高值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD温补高压最低值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读APD温补高压最低值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读发射电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读发射电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读输入电压上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读输入电压下限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读12v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读2.5v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读1.8v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.2v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读1.2v电压值误差值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC底噪阈值上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读ADC底噪阈值上限：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VQ128S2_ADC校准模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模块式开关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC0延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC1延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC2延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC3延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC0基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC1基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC2基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC3基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK256配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值6：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值7：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值8：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK256_ADC校准模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC校准模式2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC4延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC5延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC6延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC7延时设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC4基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC5基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC6基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC_7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC7基线设置值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入量程.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK16</name>
    <message>
        <source>AdvancedParameteSet_RK16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近距离阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否盲区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电最小值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前充电最小值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内凹补偿值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读内凹补偿值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置值3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读值3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置值4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读值4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置值5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读值5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置高压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读设置高压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读实时高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK64</name>
    <message>
        <source>AdvancedParameteSet_RK64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中部三米盲区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否中部盲区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中部近距离阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否顶部盲区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置码盘校准模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜角度5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置高压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读设置高压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读实时高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_TQ_v3_0</name>
    <message>
        <source>配置1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读当前转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达APD温度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2号板高压值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2号板高压调节值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2号板阈值调节值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消拖尾距离：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消拖尾阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平角度1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平角度2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平角度3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平角度4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘零度校准：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否标记雷达分转速补偿角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二号板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三号板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二号板FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三号板FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测GPS时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 序列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 错误记数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number &quot;%1&quot; names a folder; &quot;/&quot;, &quot;\&quot; and &quot;..&quot; cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_TQ_v4_0</name>
    <message>
        <source>配置1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双回波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读当前转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压设置值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三号板回读高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二号板回读高压：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值调节值:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离校准补偿参数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读补偿角度(cm)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消拖尾距离（cm）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消拖尾阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_HP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前雷达线数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二号板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三号板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二号板FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三号板FPGA程序版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作时长（时::分）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总工作时长：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-40℃以下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-40℃ ~ -10℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10℃ ~ 30℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30℃ ~ 70℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70℃ ~ 100℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反射率颜色设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白纸值设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白纸差值设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高反差值设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑布值设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>雪崩测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除工作时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start testing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The avalance voltage test is completed, and the avalance occurs when the voltage value is %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-voltage set value reached 255 without an avalanche; the test stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop test!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedWindowBase</name>
    <message>
        <source>Refresh completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达未连接,抓不到设备包!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先刷新!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters could not be sent to the lidar at %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入量程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入20位的序列号，中间不要加入其它的符号！！！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>CodeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600; color:#000000;&quot;&gt;Code：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DimmingTool_NV</name>
    <message>
        <source>1550混合固态_发射接收控制软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0,0,0,0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态控制及显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压1(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高压2(V)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收1温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收2温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收3温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收4温度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左激光器开关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光脉宽：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脉冲个数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单脉冲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双脉冲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重频(K)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右激光器开关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光功率模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节能模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点云颜色依据：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棱镜面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢轴电机方向：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢轴光学角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢轴电机步进：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变速控制模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">Off</translation>
    </message>
    <message>
        <source>开启</source>
        <translation type="unfinished">On</translation>
    </message>
    <message>
        <source>慢轴电机转速：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢轴电机位置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慢轴使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动调光测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单路测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一波最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一波能量值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二波最大值减基线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二波能量值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,1,10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>叠加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图层：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,3,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1700</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振镜步进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步进方向：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>持续发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振镜步进：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存校准参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左棱镜起始角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始5：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始6：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右棱镜起始角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左视场水平光学角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最左光学角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最右光学角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右视场水平光学角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左视场光源水平角度偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左激光器：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右激光器：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右视场光源水平角度偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直光学角度偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振镜：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振镜：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴振镜频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振镜频率：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振镜频率：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴振镜角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振镜角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振镜角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴振镜幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振镜幅值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振镜幅值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快轴振镜PSD距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振镜PSD距离：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振镜PSD距离：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振镜角度延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左振镜角度延时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右振镜角度延时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号增益：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盲区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道1距离补偿：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道2距离补偿：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道3距离补偿：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道4距离补偿：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x轴开始带入计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采集次数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DimmingTool_NV_Net</name>
    <message>
        <source>1550混合固态_发射接收控制软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雷达调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,1,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,1,10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>叠加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1700</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动调光测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x轴开始带入计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采集次数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0,0,0,0,0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单路测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一波最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一波能量值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二波最大值减基线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二波能量值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD采样通道3：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSetInit</name>
    <message>
        <source>The change could not be logged: %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_GZ0</name>
    <message>
        <source>Param1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Flag：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min_Leaf_Distance(m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max_Leaf_Distance(m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min_Ground_Value(m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max_Ground_Value(m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Of Echo：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTC_PowerDownFlag：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8v_Voltage::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.2v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The week must be a whole number from 0 to 7!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full UTC time, as year/month/day hour:minute:second (2024/3/5 7:8:9)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threshold adjustment must be a number from 0 to 65535!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 655.35!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK128x1</name>
    <message>
        <source>Param1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP（p2p+l2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP（p2p+udpv4）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP（e2e+l2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP（e2e+udpv4）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Switching：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cue Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input_Current：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input_Power：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8v_Voltage::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.2v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Initial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setAddress1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -40℃&lt; T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-40℃&lt; T &lt; -10℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10℃&lt; T &lt; 30℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30℃&lt; T &lt; 70℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70℃&lt; T &lt; 100℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open ChangeIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The initial cover-dirt value must be a whole number from 0 to 255!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The byte to write must be a whole number from 0 to 255!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK16</name>
    <message>
        <source>InteractionMuchSet_RK16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High pressure：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK64</name>
    <message>
        <source>InteractionMuchSet_RK64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High pressure：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_TQ_v3_0</name>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PPS Angel：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Latitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Status：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS Status：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LVDS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: LVDS锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: LVDS未锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS Angle Deviation：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High_T Pause:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Stopped-T：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate-2 Temperature：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate-3 Voltage：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar cleanliness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serious pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Pattern：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right in front  is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The packet interval must be a whole number from 0 to 65535!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_TQ_v4_0</name>
    <message>
        <source>Tab 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Selection：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasercom：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启</source>
        <translation type="unfinished">On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">Off</translation>
    </message>
    <message>
        <source>Set PPS Angel：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS Angle Deviation：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailing filtering：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_0：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_HP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlateV_2_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlateV_3_T：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlateV_3_Humidity：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Status：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS Status：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP Status：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input_Voltage：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input_Electricity：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hight_T_Stop：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Count：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulated_Adjust：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_info：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Hours（HH::mm）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Working Hours：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than -40℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-40℃ ~ -10℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10℃ ~ 30℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30℃ ~ 70℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70℃ ~ 100℃：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Pattern：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration  Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right in front  is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal 270° is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal 90° is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set defogging ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trailing filter must be a whole number from 0 to 255!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The defogging value must be a whole number from 0 to 255!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReView Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReView H_Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set H_Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings: channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The deviation is greater than plus or minus 1.5, please re-enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set angles of channel %1 must be numbers from -327.67 to 327.67!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_WD64S1</name>
    <message>
        <source>InteractionMuchSet_WD64S1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase lock deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.3v_Voltage::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.8v_Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set filter parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send invalid data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set min distanceValue(m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set max distanceValue(m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RkSettingsWindow</name>
    <message>
        <source>The phase lock angle must be a number from 0 to 655.34!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The packet interval must be a whole number from 0 to 65535!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAndPlay</name>
    <message>
        <source>SaveAndPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>isLooping </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of opening the file is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File data error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open file is Empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindowBase</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase lock angle must be a number from 0 to 655.35!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full Gateway IP address!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full Subnet mask IP address!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full Dest IP address!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full NTP IP address!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full NTP IP address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Computer IP cannot be set to the same as the Lidar IP.Please reset it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EquipmentPort cannot be set to the same as the DataPort .Please reset it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the the &apos;Refresh State!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be sent to the lidar at %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password error!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address %1 names no single lidar; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset completed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reset packet could not be sent to %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TqAdvancedWindow</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the range !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a 20 digit serial number without adding other symbols!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TqSettingsWindow</name>
    <message>
        <source>The PPS angle must be a number from 0 to 655.35!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
