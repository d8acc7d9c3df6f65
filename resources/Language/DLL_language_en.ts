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
        <translation>ACWPSettingUI</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>雷达控制</source>
        <translation>Lidar control</translation>
    </message>
    <message>
        <source>雷达模式：</source>
        <translation>Lidar mode:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>输出XYZI数据</source>
        <translation>Output XYZI data</translation>
    </message>
    <message>
        <source>光开关：</source>
        <translation>Light switch:</translation>
    </message>
    <message>
        <source>光强度：</source>
        <translation>Light intensity:</translation>
    </message>
    <message>
        <source>点云颜色依据：</source>
        <translation>Point colour by:</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>棱镜面</source>
        <translation>Prism face</translation>
    </message>
    <message>
        <source>ADC通道</source>
        <translation>ADC channel</translation>
    </message>
    <message>
        <source>ROI区域</source>
        <translation>ROI area</translation>
    </message>
    <message>
        <source>叠帧模式</source>
        <translation>Frame stacking mode</translation>
    </message>
    <message>
        <source>水平交错</source>
        <translation>Horizontal interleave</translation>
    </message>
    <message>
        <source>APD类型：</source>
        <translation>APD type:</translation>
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
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>实时高压调节开关：</source>
        <translation>Live high-voltage adjustment:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>实时高压调节值：</source>
        <translation>Live high-voltage adjustment value:</translation>
    </message>
    <message>
        <source>测距盲区：</source>
        <translation>Ranging blind zone:</translation>
    </message>
    <message>
        <source>雷达状态</source>
        <translation>Lidar state</translation>
    </message>
    <message>
        <source>高压1(V)：</source>
        <translation>High voltage 1 (V):</translation>
    </message>
    <message>
        <source>高压2(V)：</source>
        <translation>High voltage 2 (V):</translation>
    </message>
    <message>
        <source>接收1温度：</source>
        <translation>Receiver 1 temperature:</translation>
    </message>
    <message>
        <source>接收2温度：</source>
        <translation>Receiver 2 temperature:</translation>
    </message>
    <message>
        <source>接收3温度：</source>
        <translation>Receiver 3 temperature:</translation>
    </message>
    <message>
        <source>接收4温度：</source>
        <translation>Receiver 4 temperature:</translation>
    </message>
    <message>
        <source>主板温度：</source>
        <translation>Main board temperature:</translation>
    </message>
    <message>
        <source>主板湿度(%)：</source>
        <translation>Main board humidity (%):</translation>
    </message>
    <message>
        <source>棱镜校准</source>
        <translation>Prism calibration</translation>
    </message>
    <message>
        <source>棱镜1：</source>
        <translation>Prism 1:</translation>
    </message>
    <message>
        <source>棱镜2：</source>
        <translation>Prism 2:</translation>
    </message>
    <message>
        <source>棱镜3:</source>
        <translation>Prism 3:</translation>
    </message>
    <message>
        <source>棱镜4：</source>
        <translation>Prism 4:</translation>
    </message>
    <message>
        <source>棱镜5：</source>
        <translation>Prism 5:</translation>
    </message>
    <message>
        <source>高压调节：</source>
        <translation>High-voltage adjustment:</translation>
    </message>
    <message>
        <source>高压调节2：</source>
        <translation>High-voltage adjustment 2:</translation>
    </message>
    <message>
        <source>振镜校准</source>
        <translation>Galvanometer calibration</translation>
    </message>
    <message>
        <source>分段系数1：</source>
        <translation>Segment coefficient 1:</translation>
    </message>
    <message>
        <source>校准系数1：</source>
        <translation>Calibration coefficient 1:</translation>
    </message>
    <message>
        <source>分段系数2：</source>
        <translation>Segment coefficient 2:</translation>
    </message>
    <message>
        <source>校准系数2：</source>
        <translation>Calibration coefficient 2:</translation>
    </message>
    <message>
        <source>分段系数3：</source>
        <translation>Segment coefficient 3:</translation>
    </message>
    <message>
        <source>校准系数3：</source>
        <translation>Calibration coefficient 3:</translation>
    </message>
    <message>
        <source>分段系数4：</source>
        <translation>Segment coefficient 4:</translation>
    </message>
    <message>
        <source>校准系数4：</source>
        <translation>Calibration coefficient 4:</translation>
    </message>
    <message>
        <source>垂直方向角度</source>
        <translation>Vertical angles</translation>
    </message>
    <message>
        <source>光源初始：</source>
        <translation>Light source start:</translation>
    </message>
    <message>
        <source>光源2初始:</source>
        <translation>Light source 2 start:</translation>
    </message>
    <message>
        <source>光源3初始：</source>
        <translation>Light source 3 start:</translation>
    </message>
    <message>
        <source>光源4初始:</source>
        <translation>Light source 4 start:</translation>
    </message>
    <message>
        <source>角度增量:  </source>
        <translation>Angle increment:  </translation>
    </message>
    <message>
        <source>水平方向</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>初始角度：</source>
        <translation>Start angle:</translation>
    </message>
    <message>
        <source>角度增量：</source>
        <translation>Angle increment:</translation>
    </message>
    <message>
        <source>水平点数：</source>
        <translation>Horizontal points:</translation>
    </message>
    <message>
        <source>重频周期：</source>
        <translation>Repetition period:</translation>
    </message>
    <message>
        <source>振镜控制</source>
        <translation>Galvanometer control</translation>
    </message>
    <message>
        <source>反馈使能：</source>
        <translation>Feedback enable:</translation>
    </message>
    <message>
        <source>ROI区域修正值</source>
        <translation>ROI area correction</translation>
    </message>
    <message>
        <source>复位角度值设置</source>
        <translation>Reset angle setting</translation>
    </message>
    <message>
        <source>复位角度值显示</source>
        <translation>Reset angle read-back</translation>
    </message>
    <message>
        <source>行同步延时</source>
        <translation>Line sync delay</translation>
    </message>
    <message>
        <source>帧同步延时</source>
        <translation>Frame sync delay</translation>
    </message>
    <message>
        <source>激光延时</source>
        <translation>Laser delay</translation>
    </message>
    <message>
        <source>近距离模式(60°)</source>
        <translation>Short-range mode (60°)</translation>
    </message>
    <message>
        <source>远距离模式(60°)</source>
        <translation>Long-range mode (60°)</translation>
    </message>
    <message>
        <source>近距离模式(120°)</source>
        <translation>Short-range mode (120°)</translation>
    </message>
    <message>
        <source>远距离模式(120°)</source>
        <translation>Long-range mode (120°)</translation>
    </message>
    <message>
        <source>激光延时：</source>
        <translation>Laser delay:</translation>
    </message>
    <message>
        <source>激光2延时：</source>
        <translation>Laser 2 delay:</translation>
    </message>
    <message>
        <source>激光3延时：</source>
        <translation>Laser 3 delay:</translation>
    </message>
    <message>
        <source>激光4延时：</source>
        <translation>Laser 4 delay:</translation>
    </message>
    <message>
        <source>电机设置</source>
        <translation>Motor settings</translation>
    </message>
    <message>
        <source>快轴使能</source>
        <translation>Fast axis enable</translation>
    </message>
    <message>
        <source>慢轴使能</source>
        <translation>Slow axis enable</translation>
    </message>
    <message>
        <source>换行偏移：</source>
        <translation>Line change offset:</translation>
    </message>
    <message>
        <source>复位位置:</source>
        <translation>Reset position:</translation>
    </message>
    <message>
        <source>振镜修正系数：</source>
        <translation>Galvanometer correction coefficient:</translation>
    </message>
    <message>
        <source>额外扫秒线数:</source>
        <translation>Extra scan lines:</translation>
    </message>
    <message>
        <source>扫描模式：</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>180-R(8度ROI)</source>
        <translation>180-R (8° ROI)</translation>
    </message>
    <message>
        <source>128-Q</source>
        <translation>128-Q</translation>
    </message>
    <message>
        <source>180-S(非均匀)</source>
        <translation>180-S (non-uniform)</translation>
    </message>
    <message>
        <source>180-Q(均匀)</source>
        <translation>180-Q (uniform)</translation>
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
        <translation>400-line stacking mode (2 frames)</translation>
    </message>
    <message>
        <source>320线叠帧模式(2帧)ROI</source>
        <translation>320-line stacking mode (2 frames) ROI</translation>
    </message>
    <message>
        <source>路测1(3000转)</source>
        <translation>Road test 1 (3000 rpm)</translation>
    </message>
    <message>
        <source>路测2(4500转)</source>
        <translation>Road test 2 (4500 rpm)</translation>
    </message>
    <message>
        <source>路测3(6000转)</source>
        <translation>Road test 3 (6000 rpm)</translation>
    </message>
    <message>
        <source>自定义模式1</source>
        <translation>Custom mode 1</translation>
    </message>
    <message>
        <source>自定义模式2</source>
        <translation>Custom mode 2</translation>
    </message>
    <message>
        <source>PD系列</source>
        <translation>PD series</translation>
    </message>
    <message>
        <source>ROI角度补偿：</source>
        <translation>ROI angle compensation:</translation>
    </message>
    <message>
        <source>电机选择：</source>
        <translation>Motor:</translation>
    </message>
    <message>
        <source>大族</source>
        <translation>Dazu</translation>
    </message>
    <message>
        <source>同科</source>
        <translation>Tongke</translation>
    </message>
    <message>
        <source>帧间角度偏移：</source>
        <translation>Angle offset between frames:</translation>
    </message>
    <message>
        <source>码盘选择：</source>
        <translation>Encoder disc:</translation>
    </message>
    <message>
        <source>90齿</source>
        <translation>90 teeth</translation>
    </message>
    <message>
        <source>5齿</source>
        <translation>5 teeth</translation>
    </message>
    <message>
        <source>双程角度补偿：</source>
        <translation>Round-trip angle compensation:</translation>
    </message>
    <message>
        <source>快轴驱动参数</source>
        <translation>Fast axis drive parameters</translation>
    </message>
    <message>
        <source>工作模式：</source>
        <translation>Working mode:</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>PWM开环调试模式</source>
        <translation>PWM open-loop debug mode</translation>
    </message>
    <message>
        <source>Uq调试模式</source>
        <translation>Uq debug mode</translation>
    </message>
    <message>
        <source>速度闭环调试模式</source>
        <translation>Speed closed-loop debug mode</translation>
    </message>
    <message>
        <source>霍尔反序功能：</source>
        <translation>Hall reverse order:</translation>
    </message>
    <message>
        <source>Uq：</source>
        <translation>Uq：</translation>
    </message>
    <message>
        <source>Kp：</source>
        <translation>Kp：</translation>
    </message>
    <message>
        <source>Ki：</source>
        <translation>Ki：</translation>
    </message>
    <message>
        <source>角度偏移：</source>
        <translation>Angle offset:</translation>
    </message>
    <message>
        <source>快轴转速：</source>
        <translation>Fast axis speed:</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>序列号：</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>主控板版本：</source>
        <translation>Master control board version:</translation>
    </message>
    <message>
        <source>发射板版本：</source>
        <translation>Emission board version:</translation>
    </message>
    <message>
        <source>接收板版本：</source>
        <translation>Receive board version:</translation>
    </message>
    <message>
        <source>程序版本：</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <source>结构版本：</source>
        <translation>Structure version:</translation>
    </message>
    <message>
        <source>距离补偿值</source>
        <translation>Distance compensation</translation>
    </message>
    <message>
        <source>距离补偿值1：</source>
        <translation>Distance compensation 1:</translation>
    </message>
    <message>
        <source>距离补偿值2：</source>
        <translation>Distance compensation 2:</translation>
    </message>
    <message>
        <source>距离补偿值3：</source>
        <translation>Distance compensation 3:</translation>
    </message>
    <message>
        <source>距离补偿值4：</source>
        <translation>Distance compensation 4:</translation>
    </message>
    <message>
        <source>距离补偿值5：</source>
        <translation>Distance compensation 5:</translation>
    </message>
    <message>
        <source>距离补偿值6：</source>
        <translation>Distance compensation 6:</translation>
    </message>
    <message>
        <source>距离补偿值7：</source>
        <translation>Distance compensation 7:</translation>
    </message>
    <message>
        <source>距离补偿值8：</source>
        <translation>Distance compensation 8:</translation>
    </message>
    <message>
        <source>JF01</source>
        <translation>JF01</translation>
    </message>
    <message>
        <source>JF01高压1(V)：</source>
        <translation>JF01 high voltage 1 (V):</translation>
    </message>
    <message>
        <source>JF01高压2(V)：</source>
        <translation>JF01 high voltage 2 (V):</translation>
    </message>
    <message>
        <source>参数显示</source>
        <translation>Parameter display</translation>
    </message>
    <message>
        <source>开始地址</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>字节数</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>设置值</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>回读值</source>
        <translation>Read-back value</translation>
    </message>
    <message>
        <source>棱镜补偿</source>
        <translation>Prism compensation</translation>
    </message>
    <message>
        <source>补偿系数1：</source>
        <translation>Compensation coefficient 1:</translation>
    </message>
    <message>
        <source>补偿系数2：</source>
        <translation>Compensation coefficient 2:</translation>
    </message>
    <message>
        <source>补偿系数3：</source>
        <translation>Compensation coefficient 3:</translation>
    </message>
    <message>
        <source>补偿系数4：</source>
        <translation>Compensation coefficient 4:</translation>
    </message>
    <message>
        <source>补偿系数5：</source>
        <translation>Compensation coefficient 5:</translation>
    </message>
    <message>
        <source>补偿系数6：</source>
        <translation>Compensation coefficient 6:</translation>
    </message>
    <message>
        <source>补偿系数7：</source>
        <translation>Compensation coefficient 7:</translation>
    </message>
    <message>
        <source>补偿系数8：</source>
        <translation>Compensation coefficient 8:</translation>
    </message>
    <message>
        <source>补偿系数9：</source>
        <translation>Compensation coefficient 9:</translation>
    </message>
    <message>
        <source>补偿系数10：</source>
        <translation>Compensation coefficient 10:</translation>
    </message>
    <message>
        <source>补偿系数11：</source>
        <translation>Compensation coefficient 11:</translation>
    </message>
    <message>
        <source>补偿系数12：</source>
        <translation>Compensation coefficient 12:</translation>
    </message>
    <message>
        <source>补偿系数13：</source>
        <translation>Compensation coefficient 13:</translation>
    </message>
    <message>
        <source>补偿系数14：</source>
        <translation>Compensation coefficient 14:</translation>
    </message>
    <message>
        <source>补偿系数15：</source>
        <translation>Compensation coefficient 15:</translation>
    </message>
    <message>
        <source>补偿系数16：</source>
        <translation>Compensation coefficient 16:</translation>
    </message>
    <message>
        <source>泵浦源工作电流(A)：</source>
        <translation>Pump source current (A):</translation>
    </message>
    <message>
        <source>TEC设置温度(A)：</source>
        <translation>TEC set temperature (A):</translation>
    </message>
    <message>
        <source>激光器温度1：</source>
        <translation>Laser temperature 1:</translation>
    </message>
    <message>
        <source>激光器温度2：</source>
        <translation>Laser temperature 2:</translation>
    </message>
    <message>
        <source>输入电源电流(A)：</source>
        <translation>Input supply current (A):</translation>
    </message>
    <message>
        <source>输入电源电压(V)：</source>
        <translation>Input supply voltage (V):</translation>
    </message>
    <message>
        <source>5V电源电压(V)：</source>
        <translation>5V supply voltage (V):</translation>
    </message>
    <message>
        <source>驱动板温度：</source>
        <translation>Driver board temperature:</translation>
    </message>
    <message>
        <source>种子源1电源电压(V)：</source>
        <translation>Seed source 1 supply voltage (V):</translation>
    </message>
    <message>
        <source>种子源2电源电压(V)：</source>
        <translation>Seed source 2 supply voltage (V):</translation>
    </message>
    <message>
        <source>种子源3电源电压(V)：</source>
        <translation>Seed source 3 supply voltage (V):</translation>
    </message>
    <message>
        <source>种子源4电源电压(V)：</source>
        <translation>Seed source 4 supply voltage (V):</translation>
    </message>
    <message>
        <source>TEC工作电源电压(V)：</source>
        <translation>TEC supply voltage (V):</translation>
    </message>
    <message>
        <source>TEC工作电源电流(A)：</source>
        <translation>TEC supply current (A):</translation>
    </message>
    <message>
        <source>泵浦源工作电压(V)：</source>
        <translation>Pump source voltage (V):</translation>
    </message>
    <message>
        <source>激光器状态</source>
        <translation>Laser state</translation>
    </message>
    <message>
        <source>TEC锁定：</source>
        <translation>TEC lock:</translation>
    </message>
    <message>
        <source>未锁住</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>锁住</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>种子源1触发状态：</source>
        <translation>Seed source 1 trigger:</translation>
    </message>
    <message>
        <source>内触发</source>
        <translation>Internal trigger</translation>
    </message>
    <message>
        <source>外触发</source>
        <translation>External trigger</translation>
    </message>
    <message>
        <source>种子源2触发状态：</source>
        <translation>Seed source 2 trigger:</translation>
    </message>
    <message>
        <source>种子源3触发状态：</source>
        <translation>Seed source 3 trigger:</translation>
    </message>
    <message>
        <source>种子源4触发状态：</source>
        <translation>Seed source 4 trigger:</translation>
    </message>
    <message>
        <source>泵浦源外触发控制：</source>
        <translation>Pump source external trigger:</translation>
    </message>
    <message>
        <source>泵浦源串口控制：</source>
        <translation>Pump source serial control:</translation>
    </message>
    <message>
        <source>脉冲</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>电源和光状态显示</source>
        <translation>Power and light state</translation>
    </message>
    <message>
        <source>Seed状态1：</source>
        <translation>Seed state 1:</translation>
    </message>
    <message>
        <source>Seed状态2：</source>
        <translation>Seed state 2:</translation>
    </message>
    <message>
        <source>Seed状态3：</source>
        <translation>Seed state 3:</translation>
    </message>
    <message>
        <source>Seed状态4：</source>
        <translation>Seed state 4:</translation>
    </message>
    <message>
        <source>光状态1：</source>
        <translation>Light state 1:</translation>
    </message>
    <message>
        <source>光状态2：</source>
        <translation>Light state 2:</translation>
    </message>
    <message>
        <source>光状态3：</source>
        <translation>Light state 3:</translation>
    </message>
    <message>
        <source>光状态4：</source>
        <translation>Light state 4:</translation>
    </message>
    <message>
        <source>泵浦源1发光：</source>
        <translation>Pump source 1 emitting:</translation>
    </message>
    <message>
        <source>泵浦源2发光：</source>
        <translation>Pump source 2 emitting:</translation>
    </message>
    <message>
        <source>泵浦源3发光：</source>
        <translation>Pump source 3 emitting:</translation>
    </message>
    <message>
        <source>泵浦源4发光：</source>
        <translation>Pump source 4 emitting:</translation>
    </message>
    <message>
        <source>激光器电源：</source>
        <translation>Laser power supply:</translation>
    </message>
    <message>
        <source>泵电源：</source>
        <translation>Pump power supply:</translation>
    </message>
    <message>
        <source>电压电流值</source>
        <translation>Voltages and currents</translation>
    </message>
    <message>
        <source>1V电源电压值：</source>
        <translation>1V supply voltage:</translation>
    </message>
    <message>
        <source>1.2V电源电压值：</source>
        <translation>1.2V supply voltage:</translation>
    </message>
    <message>
        <source>1.8V电源电压值：</source>
        <translation>1.8V supply voltage:</translation>
    </message>
    <message>
        <source>2.5V电源电压值：</source>
        <translation>2.5V supply voltage:</translation>
    </message>
    <message>
        <source>3.3V电源电压值：</source>
        <translation>3.3V supply voltage:</translation>
    </message>
    <message>
        <source>5V电源电压值：</source>
        <translation>5V supply voltage:</translation>
    </message>
    <message>
        <source>15V电源电压值：</source>
        <translation>15V supply voltage:</translation>
    </message>
    <message>
        <source>20V电源电压值：</source>
        <translation>20V supply voltage:</translation>
    </message>
    <message>
        <source>FPGA温度：</source>
        <translation>FPGA temperature:</translation>
    </message>
    <message>
        <source>输入电压值：</source>
        <translation>Input voltage:</translation>
    </message>
    <message>
        <source>输入电流值：</source>
        <translation>Input current:</translation>
    </message>
    <message>
        <source>功率(w)：</source>
        <translation>Power (W):</translation>
    </message>
    <message>
        <source>反射率增量</source>
        <translation>Reflectivity increment</translation>
    </message>
    <message>
        <source>通道1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>高反：</source>
        <translation>High reflection:</translation>
    </message>
    <message>
        <source>白纸：</source>
        <translation>White paper:</translation>
    </message>
    <message>
        <source>低反：</source>
        <translation>Low reflection:</translation>
    </message>
    <message>
        <source>通道2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>通道3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>通道4</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>同步修改</source>
        <translation>Change together</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>通道1同步</source>
        <translation>Channel 1 together</translation>
    </message>
    <message>
        <source>通道2同步</source>
        <translation>Channel 2 together</translation>
    </message>
    <message>
        <source>通道3同步</source>
        <translation>Channel 3 together</translation>
    </message>
    <message>
        <source>通道4同步</source>
        <translation>Channel 4 together</translation>
    </message>
    <message>
        <source>高反</source>
        <translation>High reflection</translation>
    </message>
    <message>
        <source>白纸</source>
        <translation>White paper</translation>
    </message>
    <message>
        <source>低反</source>
        <translation>Low reflection</translation>
    </message>
    <message>
        <source>200%偏移：</source>
        <translation>200% offset:</translation>
    </message>
    <message>
        <source>70%偏移：</source>
        <translation>70% offset:</translation>
    </message>
    <message>
        <source>10%偏移：</source>
        <translation>10% offset:</translation>
    </message>
    <message>
        <source>全通道增量</source>
        <translation>All-channel increment</translation>
    </message>
    <message>
        <source>预留1：</source>
        <translation>Reserved 1:</translation>
    </message>
    <message>
        <source>预留2：</source>
        <translation>Reserved 2:</translation>
    </message>
    <message>
        <source>新校准方式bin文件写入</source>
        <translation>Calibration table (bin file) writer</translation>
    </message>
    <message>
        <source>调光工具</source>
        <translation>Dimming tool</translation>
    </message>
    <message>
        <source>原始的角度输出</source>
        <translation>Raw angle output</translation>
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
        <source>网口调光工具</source>
        <translation>Network dimming tool</translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation>APD on/off:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation>APD sampling channels</translation>
    </message>
    <message>
        <source>ADC调光工具</source>
        <translation>ADC dimming tool</translation>
    </message>
    <message>
        <source>ADC校准模块</source>
        <translation>ADC calibration module</translation>
    </message>
    <message>
        <source>ADC校准模块式开关：</source>
        <translation>ADC calibration module switch:</translation>
    </message>
    <message>
        <source>ADC校准模式</source>
        <translation>ADC calibration mode</translation>
    </message>
    <message>
        <source>ADC校准模式2</source>
        <translation>ADC calibration mode 2</translation>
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
        <translation>ADC0 delay:</translation>
    </message>
    <message>
        <source>ADC_1:</source>
        <translation>ADC_1:</translation>
    </message>
    <message>
        <source>ADC1延时设置值:</source>
        <translation>ADC1 delay:</translation>
    </message>
    <message>
        <source>ADC_2:</source>
        <translation>ADC_2:</translation>
    </message>
    <message>
        <source>ADC2延时设置值:</source>
        <translation>ADC2 delay:</translation>
    </message>
    <message>
        <source>ADC_3:</source>
        <translation>ADC_3:</translation>
    </message>
    <message>
        <source>ADC3延时设置值:</source>
        <translation>ADC3 delay:</translation>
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
        <translation>ADC4 delay:</translation>
    </message>
    <message>
        <source>ADC_5:</source>
        <translation>ADC_5:</translation>
    </message>
    <message>
        <source>ADC5延时设置值:</source>
        <translation>ADC5 delay:</translation>
    </message>
    <message>
        <source>ADC_6:</source>
        <translation>ADC_6:</translation>
    </message>
    <message>
        <source>ADC6延时设置值:</source>
        <translation>ADC6 delay:</translation>
    </message>
    <message>
        <source>ADC_7:</source>
        <translation>ADC_7:</translation>
    </message>
    <message>
        <source>ADC7延时设置值:</source>
        <translation>ADC7 delay:</translation>
    </message>
    <message>
        <source>校准功能</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>WNT4</source>
        <translation>WNT4</translation>
    </message>
    <message>
        <source>WNT4_参数显示修改</source>
        <translation>WNT4 parameters</translation>
    </message>
    <message>
        <source>接收板SiPM实时高压：</source>
        <translation>Receiver board SiPM live high voltage:</translation>
    </message>
    <message>
        <source>LD温度(℃)：</source>
        <translation>LD temperature (℃):</translation>
    </message>
    <message>
        <source>常温高压设置：</source>
        <translation>Room-temperature high voltage:</translation>
    </message>
    <message>
        <source>手动补偿值</source>
        <translation>Manual compensation</translation>
    </message>
    <message>
        <source>TDC第一阶阈值电压(v)</source>
        <translation>TDC first threshold voltage (V)</translation>
    </message>
    <message>
        <source>TDC第二阶阈值电压(v)</source>
        <translation>TDC second threshold voltage (V)</translation>
    </message>
    <message>
        <source>TDC第三阶阈值电压(v)</source>
        <translation>TDC third threshold voltage (V)</translation>
    </message>
    <message>
        <source>TDC进位链延时(ps)</source>
        <translation>TDC carry chain delay (ps)</translation>
    </message>
    <message>
        <source>开始发射到起始波时间(ps)</source>
        <translation>Emission to start pulse time (ps)</translation>
    </message>
    <message>
        <source>开始发射到盲区时间(ps)</source>
        <translation>Emission to blind zone time (ps)</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>配置保存</source>
        <translation>Save configuration</translation>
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
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation>Please check the device package port!</translation>
    </message>
    <message>
        <source>Please click on the the Refresh State!!!</source>
        <translation>Please click on the the Refresh State!!!</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; does not fit this field (%3); nothing was sent.</source>
        <translation>%1 &quot;%2&quot; does not fit this field (%3); nothing was sent.</translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation>The device packet names no single lidar (%1); nothing was sent.</translation>
    </message>
    <message>
        <source>The parameters could not be sent to the lidar at %1!</source>
        <translation>The parameters could not be sent to the lidar at %1!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Setup completed</translation>
    </message>
    <message>
        <source>Row %1 (%2 bytes at %3)</source>
        <translation>Row %1 (%2 bytes at %3)</translation>
    </message>
    <message>
        <source>Channel %1 at %2: %3 plus</source>
        <translation>Channel %1 at %2: %3 plus</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>WireSharkCaptureFile</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely!</source>
        <translation>The file %1 could not be written completely!</translation>
    </message>
    <message>
        <source>Save completed</source>
        <translation>Save completed</translation>
    </message>
    <message>
        <source>打开文件失败,请检查!</source>
        <translation>Failed to open the file, please check!</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>0 or 0.88 rpm and more</source>
        <translation>0 or 0.88 rpm and more</translation>
    </message>
</context>
<context>
    <name>About_RK128x1</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright ：System32-Version </translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>Lidar tools by the maker</translation>
    </message>
    <message>
        <source>Support: see the maker&apos;s website</source>
        <translation>Support: see the maker&apos;s website</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>Current DLL Version：  </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>Lidar Serial:</translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation>Master control board version:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>Emission board version:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>Receive board version:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>Structure board version:</translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation>FPGA program version:</translation>
    </message>
</context>
<context>
    <name>About_RK16</name>
    <message>
        <source>About_RK16</source>
        <translation>About_RK16</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright ：System32-Version </translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>Lidar tools by the maker</translation>
    </message>
    <message>
        <source>Support: see the maker&apos;s website</source>
        <translation>Support: see the maker&apos;s website</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>Current DLL Version：  </translation>
    </message>
    <message>
        <source>FPGA program version:</source>
        <translation>FPGA program version:</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>Lidar Serial:</translation>
    </message>
    <message>
        <source>Master control board version:</source>
        <translation>Master control board version:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>Emission board version:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>Receive board version:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>Structure board version:</translation>
    </message>
</context>
<context>
    <name>About_TQ_v4_0</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Cloudwright ：System32-Version </source>
        <translation>Cloudwright ：System32-Version </translation>
    </message>
    <message>
        <source>Lidar tools by the maker</source>
        <translation>Lidar tools by the maker</translation>
    </message>
    <message>
        <source>Current DLL Version：  </source>
        <translation>Current DLL Version：  </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Lidar Serial:</source>
        <translation>Lidar Serial:</translation>
    </message>
    <message>
        <source>Master control board version_2:</source>
        <translation>Master control board version_2:</translation>
    </message>
    <message>
        <source>Master control board version_3:</source>
        <translation>Master control board version_3:</translation>
    </message>
    <message>
        <source>Emission board version:</source>
        <translation>Emission board version:</translation>
    </message>
    <message>
        <source>Receive board version:</source>
        <translation>Receive board version:</translation>
    </message>
    <message>
        <source>Structure board version:</source>
        <translation>Structure board version:</translation>
    </message>
    <message>
        <source>FPGA program version_2:</source>
        <translation>FPGA program version_2:</translation>
    </message>
    <message>
        <source>FPGA program version_3:</source>
        <translation>FPGA program version_3:</translation>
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
        <translation>Configuration 1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>左边高压：</source>
        <translation>Left high voltage:</translation>
    </message>
    <message>
        <source>回读高压(左)：</source>
        <translation>High voltage read back (left):</translation>
    </message>
    <message>
        <source>右边高压：</source>
        <translation>Right high voltage:</translation>
    </message>
    <message>
        <source>回读高压(右)：</source>
        <translation>High voltage read back (right):</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>Lidar serial number:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>Read back:</translation>
    </message>
    <message>
        <source>主控板硬件版本号：</source>
        <translation>Master control board hardware version:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>Emission board hardware version:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>Receive board hardware version:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>Structure version:</translation>
    </message>
    <message>
        <source>错误码限制配置</source>
        <translation>Error code limits</translation>
    </message>
    <message>
        <source>APD温度上限(℃)：            </source>
        <translation>APD temperature upper limit (℃):            </translation>
    </message>
    <message>
        <source>回读APD温度上限(℃)：            </source>
        <translation>APD temperature upper limit read back (℃):            </translation>
    </message>
    <message>
        <source>APD温度下限(℃)：</source>
        <translation>APD temperature lower limit (℃):</translation>
    </message>
    <message>
        <source>回读APD温度下限(℃)：</source>
        <translation>APD temperature lower limit read back (℃):</translation>
    </message>
    <message>
        <source>LD温度上限(℃)：</source>
        <translation>LD temperature upper limit (℃):</translation>
    </message>
    <message>
        <source>回读LD温度上限(℃)：</source>
        <translation>LD temperature upper limit read back (℃):</translation>
    </message>
    <message>
        <source>LD温度下限(℃)：</source>
        <translation>LD temperature lower limit (℃):</translation>
    </message>
    <message>
        <source>回读LD温度下限(℃)：</source>
        <translation>LD temperature lower limit read back (℃):</translation>
    </message>
    <message>
        <source>主控板FPGA最高温度℃：</source>
        <translation>Master control board FPGA maximum temperature ℃:</translation>
    </message>
    <message>
        <source>回读主控板FPGA最高温度：</source>
        <translation>Master control board FPGA maximum temperature read back:</translation>
    </message>
    <message>
        <source>APD温补高压误差值：</source>
        <translation>APD temperature-compensated high voltage error:</translation>
    </message>
    <message>
        <source>回读APD温补高压误差值：</source>
        <translation>APD temperature-compensated high voltage error read back:</translation>
    </message>
    <message>
        <source>APD温补高压最高值：</source>
        <translation>APD temperature-compensated high voltage maximum:</translation>
    </message>
    <message>
        <source>回读APD温补高压最高值：</source>
        <translation>APD temperature-compensated high voltage maximum read back:</translation>
    </message>
    <message>
        <source>APD温补高压最低值：</source>
        <translation>APD temperature-compensated high voltage minimum:</translation>
    </message>
    <message>
        <source>回读APD温补高压最低值：</source>
        <translation>APD temperature-compensated high voltage minimum read back:</translation>
    </message>
    <message>
        <source>发射电压上限：</source>
        <translation>Emission voltage upper limit:</translation>
    </message>
    <message>
        <source>回读发射电压上限：</source>
        <translation>Emission voltage upper limit read back:</translation>
    </message>
    <message>
        <source>发射电压下限：</source>
        <translation>Emission voltage lower limit:</translation>
    </message>
    <message>
        <source>回读发射电压下限：</source>
        <translation>Emission voltage lower limit read back:</translation>
    </message>
    <message>
        <source>输入电压上限：</source>
        <translation>Input voltage upper limit:</translation>
    </message>
    <message>
        <source>回读输入电压上限：</source>
        <translation>Input voltage upper limit read back:</translation>
    </message>
    <message>
        <source>输入电压下限：</source>
        <translation>Input voltage lower limit:</translation>
    </message>
    <message>
        <source>回读输入电压下限：</source>
        <translation>Input voltage lower limit read back:</translation>
    </message>
    <message>
        <source>12v电压值误差值：</source>
        <translation>12v voltage error:</translation>
    </message>
    <message>
        <source>回读12v电压值误差值：</source>
        <translation>12v voltage error read back:</translation>
    </message>
    <message>
        <source>2.5v电压值误差值：</source>
        <translation>2.5v voltage error:</translation>
    </message>
    <message>
        <source>回读2.5v电压值误差值：</source>
        <translation>2.5v voltage error read back:</translation>
    </message>
    <message>
        <source>1.8v电压值误差值：</source>
        <translation>1.8v voltage error:</translation>
    </message>
    <message>
        <source>回读1.8v电压值误差值：</source>
        <translation>1.8v voltage error read back:</translation>
    </message>
    <message>
        <source>1.2v电压值误差值：</source>
        <translation>1.2v voltage error:</translation>
    </message>
    <message>
        <source>回读1.2v电压值误差值：</source>
        <translation>1.2v voltage error read back:</translation>
    </message>
    <message>
        <source>ADC底噪阈值上限：</source>
        <translation>ADC noise floor threshold upper limit:</translation>
    </message>
    <message>
        <source>回读ADC底噪阈值上限：</source>
        <translation>ADC noise floor threshold upper limit read back:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA program version:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>请输入量程.</source>
        <translation>Please enter the range.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK128</name>
    <message>
        <source>AdvancedParameteSet_RK128</source>
        <translation>AdvancedParameteSet_RK128</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>Motor speed:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>Motor speed read back:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>码盘校准模式：</source>
        <translation>Encoder disc calibration mode:</translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation>Mode read back:</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>Two-column angle:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>Angle read back:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>Encoder disc angle:</translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation>Prism angle 1:</translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation>Angle 1 read back:</translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation>Prism angle 2:</translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation>Angle 2 read back:</translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation>Prism angle 3:</translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation>Angle 3 read back:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation>Prism face 0:</translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation>Prism face 0 read back:</translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation>Prism face 1:</translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation>Prism face 1 read back:</translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation>Prism face 2:</translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation>Prism face 2 read back:</translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation>Prism face 3:</translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation>Prism face 3 read back:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA program version:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>Configuration 1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>发射重频：</source>
        <translation>Emission repetition rate:</translation>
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
        <translation>Motor speed:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>Motor speed read back:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>校准模式：</source>
        <translation>Calibration mode:</translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation>Mode read back:</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>Two-column angle:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>Angle read back:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>Encoder disc angle:</translation>
    </message>
    <message>
        <source>电机角度设置：</source>
        <translation>Motor angle:</translation>
    </message>
    <message>
        <source>回读电机角度：</source>
        <translation>Motor angle read back:</translation>
    </message>
    <message>
        <source>棱镜角度1(左)：</source>
        <translation>Prism angle 1 (left):</translation>
    </message>
    <message>
        <source>回读角度1(左)：</source>
        <translation>Angle 1 read back (left):</translation>
    </message>
    <message>
        <source>棱镜角度2(左)：</source>
        <translation>Prism angle 2 (left):</translation>
    </message>
    <message>
        <source>回读角度2(左)：</source>
        <translation>Angle 2 read back (left):</translation>
    </message>
    <message>
        <source>棱镜角度3(左)：</source>
        <translation>Prism angle 3 (left):</translation>
    </message>
    <message>
        <source>回读角度3(左)：</source>
        <translation>Angle 3 read back (left):</translation>
    </message>
    <message>
        <source>棱镜角度1(右)：</source>
        <translation>Prism angle 1 (right):</translation>
    </message>
    <message>
        <source>回读角度1(右)：</source>
        <translation>Angle 1 read back (right):</translation>
    </message>
    <message>
        <source>棱镜角度2(右)：</source>
        <translation>Prism angle 2 (right):</translation>
    </message>
    <message>
        <source>回读角度2(右)：</source>
        <translation>Angle 2 read back (right):</translation>
    </message>
    <message>
        <source>棱镜角度3(右)：</source>
        <translation>Prism angle 3 (right):</translation>
    </message>
    <message>
        <source>回读角度3(右)：</source>
        <translation>Angle 3 read back (right):</translation>
    </message>
    <message>
        <source>左边高压：</source>
        <translation>Left high voltage:</translation>
    </message>
    <message>
        <source>回读高压(左)：</source>
        <translation>High voltage read back (left):</translation>
    </message>
    <message>
        <source>右边高压：</source>
        <translation>Right high voltage:</translation>
    </message>
    <message>
        <source>回读高压(右)：</source>
        <translation>High voltage read back (right):</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>棱镜垂直补偿角：</source>
        <translation>Prism vertical compensation angle:</translation>
    </message>
    <message>
        <source>回读垂直补偿角：</source>
        <translation>Vertical compensation angle read back:</translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation>Prism face 0:</translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation>Prism face 0 read back:</translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation>Prism face 1:</translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation>Prism face 1 read back:</translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation>Prism face 2:</translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation>Prism face 2 read back:</translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation>Prism face 3:</translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation>Prism face 3 read back:</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>Lidar serial number:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>Read back:</translation>
    </message>
    <message>
        <source>主控板硬件版本号：</source>
        <translation>Master control board hardware version:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>Emission board hardware version:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>Receive board hardware version:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>Structure version:</translation>
    </message>
    <message>
        <source>电机配置</source>
        <translation>Motor configuration</translation>
    </message>
    <message>
        <source>电机参数</source>
        <translation>Motor parameters</translation>
    </message>
    <message>
        <source>电机工作模式：</source>
        <translation>Motor working mode:</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>Uq模式</source>
        <translation>Uq mode</translation>
    </message>
    <message>
        <source>驱动uq：</source>
        <translation>Drive uq:</translation>
    </message>
    <message>
        <source>回读驱动uq：</source>
        <translation>Drive uq read back:</translation>
    </message>
    <message>
        <source>电角度：</source>
        <translation>Electrical angle:</translation>
    </message>
    <message>
        <source>回读电角度：</source>
        <translation>Electrical angle read back:</translation>
    </message>
    <message>
        <source>KP：</source>
        <translation>KP：</translation>
    </message>
    <message>
        <source>回读KP：</source>
        <translation>KP read back:</translation>
    </message>
    <message>
        <source>KI：</source>
        <translation>KI：</translation>
    </message>
    <message>
        <source>回读KI：</source>
        <translation>KI read back:</translation>
    </message>
    <message>
        <source>5hz Uq：</source>
        <translation>5hz Uq：</translation>
    </message>
    <message>
        <source>回读5hz Uq：</source>
        <translation>5hz Uq read back:</translation>
    </message>
    <message>
        <source>10hz Uq：</source>
        <translation>10hz Uq：</translation>
    </message>
    <message>
        <source>回读10hz Uq：</source>
        <translation>10hz Uq read back:</translation>
    </message>
    <message>
        <source>20hz Uq：</source>
        <translation>20hz Uq：</translation>
    </message>
    <message>
        <source>回读20hz Uq：</source>
        <translation>20hz Uq read back:</translation>
    </message>
    <message>
        <source>25hz Uq：</source>
        <translation>25hz Uq：</translation>
    </message>
    <message>
        <source>回读25hz Uq：</source>
        <translation>25hz Uq read back:</translation>
    </message>
    <message>
        <source>30hz Uq：</source>
        <translation>30hz Uq：</translation>
    </message>
    <message>
        <source>回读30hz Uq：</source>
        <translation>30hz Uq read back:</translation>
    </message>
    <message>
        <source>40hz Uq：</source>
        <translation>40hz Uq：</translation>
    </message>
    <message>
        <source>回读40hz Uq：</source>
        <translation>40hz Uq read back:</translation>
    </message>
    <message>
        <source>50hz Uq：</source>
        <translation>50hz Uq：</translation>
    </message>
    <message>
        <source>回读50hz Uq：</source>
        <translation>50hz Uq read back:</translation>
    </message>
    <message>
        <source>60hz Uq：</source>
        <translation>60hz Uq：</translation>
    </message>
    <message>
        <source>回读60hz Uq：</source>
        <translation>60hz Uq read back:</translation>
    </message>
    <message>
        <source>错误码限制配置</source>
        <translation>Error code limits</translation>
    </message>
    <message>
        <source>电机300转速误差值：</source>
        <translation>Motor speed error at 300:</translation>
    </message>
    <message>
        <source>回读电机300转速误差值：</source>
        <translation>Motor speed error at 300 read back:</translation>
    </message>
    <message>
        <source>电机600转速误差值：</source>
        <translation>Motor speed error at 600:</translation>
    </message>
    <message>
        <source>回读电机600转速误差值：</source>
        <translation>Motor speed error at 600 read back:</translation>
    </message>
    <message>
        <source>电机1200转速误差值：</source>
        <translation>Motor speed error at 1200:</translation>
    </message>
    <message>
        <source>回读电机1200转速误差值：</source>
        <translation>Motor speed error at 1200 read back:</translation>
    </message>
    <message>
        <source>APD温度上限(℃)：            </source>
        <translation>APD temperature upper limit (℃):            </translation>
    </message>
    <message>
        <source>回读APD温度上限(℃)：            </source>
        <translation>APD temperature upper limit read back (℃):            </translation>
    </message>
    <message>
        <source>APD温度下限(℃)：</source>
        <translation>APD temperature lower limit (℃):</translation>
    </message>
    <message>
        <source>回读APD温度下限(℃)：</source>
        <translation>APD temperature lower limit read back (℃):</translation>
    </message>
    <message>
        <source>LD温度上限(℃)：</source>
        <translation>LD temperature upper limit (℃):</translation>
    </message>
    <message>
        <source>回读LD温度上限(℃)：</source>
        <translation>LD temperature upper limit read back (℃):</translation>
    </message>
    <message>
        <source>LD温度下限(℃)：</source>
        <translation>LD temperature lower limit (℃):</translation>
    </message>
    <message>
        <source>回读LD温度下限(℃)：</source>
        <translation>LD temperature lower limit read back (℃):</translation>
    </message>
    <message>
        <source>主控板FPGA最高温度℃：</source>
        <translation>Master control board FPGA maximum temperature ℃:</translation>
    </message>
    <message>
        <source>回读主控板FPGA最高温度：</source>
        <translation>Master control board FPGA maximum temperature read back:</translation>
    </message>
    <message>
        <source>APD温补高压误差值：</source>
        <translation>APD temperature-compensated high voltage error:</translation>
    </message>
    <message>
        <source>回读APD温补高压误差值：</source>
        <translation>APD temperature-compensated high voltage error read back:</translation>
    </message>
    <message>
        <source>APD温补高压最高值：</source>
        <translation>APD temperature-compensated high voltage maximum:</translation>
    </message>
    <message>
        <source>回读APD温补高压最高值：</source>
        <translation>APD temperature-compensated high voltage maximum read back:</translation>
    </message>
    <message>
        <source>APD温补高压最低值：</source>
        <translation>APD temperature-compensated high voltage minimum:</translation>
    </message>
    <message>
        <source>回读APD温补高压最低值：</source>
        <translation>APD temperature-compensated high voltage minimum read back:</translation>
    </message>
    <message>
        <source>发射电压上限：</source>
        <translation>Emission voltage upper limit:</translation>
    </message>
    <message>
        <source>回读发射电压上限：</source>
        <translation>Emission voltage upper limit read back:</translation>
    </message>
    <message>
        <source>发射电压下限：</source>
        <translation>Emission voltage lower limit:</translation>
    </message>
    <message>
        <source>回读发射电压下限：</source>
        <translation>Emission voltage lower limit read back:</translation>
    </message>
    <message>
        <source>输入电压上限：</source>
        <translation>Input voltage upper limit:</translation>
    </message>
    <message>
        <source>回读输入电压上限：</source>
        <translation>Input voltage upper limit read back:</translation>
    </message>
    <message>
        <source>输入电压下限：</source>
        <translation>Input voltage lower limit:</translation>
    </message>
    <message>
        <source>回读输入电压下限：</source>
        <translation>Input voltage lower limit read back:</translation>
    </message>
    <message>
        <source>12v电压值误差值：</source>
        <translation>12v voltage error:</translation>
    </message>
    <message>
        <source>回读12v电压值误差值：</source>
        <translation>12v voltage error read back:</translation>
    </message>
    <message>
        <source>2.5v电压值误差值：</source>
        <translation>2.5v voltage error:</translation>
    </message>
    <message>
        <source>回读2.5v电压值误差值：</source>
        <translation>2.5v voltage error read back:</translation>
    </message>
    <message>
        <source>1.8v电压值误差值：</source>
        <translation>1.8v voltage error:</translation>
    </message>
    <message>
        <source>回读1.8v电压值误差值：</source>
        <translation>1.8v voltage error read back:</translation>
    </message>
    <message>
        <source>1.2v电压值误差值：</source>
        <translation>1.2v voltage error:</translation>
    </message>
    <message>
        <source>回读1.2v电压值误差值：</source>
        <translation>1.2v voltage error read back:</translation>
    </message>
    <message>
        <source>ADC底噪阈值上限：</source>
        <translation>ADC noise floor threshold upper limit:</translation>
    </message>
    <message>
        <source>回读ADC底噪阈值上限：</source>
        <translation>ADC noise floor threshold upper limit read back:</translation>
    </message>
    <message>
        <source>VQ128S2_ADC校准模块</source>
        <translation>VQ128S2 ADC calibration module</translation>
    </message>
    <message>
        <source>ADC校准模块</source>
        <translation>ADC calibration module</translation>
    </message>
    <message>
        <source>ADC校准模块式开关：</source>
        <translation>ADC calibration module switch:</translation>
    </message>
    <message>
        <source>ADC校准模式</source>
        <translation>ADC calibration mode</translation>
    </message>
    <message>
        <source>ADC0延时设置值:</source>
        <translation>ADC0 delay:</translation>
    </message>
    <message>
        <source>回读设置值:</source>
        <translation>Set value read back:</translation>
    </message>
    <message>
        <source>ADC1延时设置值:</source>
        <translation>ADC1 delay:</translation>
    </message>
    <message>
        <source>ADC2延时设置值:</source>
        <translation>ADC2 delay:</translation>
    </message>
    <message>
        <source>ADC3延时设置值:</source>
        <translation>ADC3 delay:</translation>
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
        <translation>ADC0 baseline:</translation>
    </message>
    <message>
        <source>ADC_1:</source>
        <translation>ADC_1:</translation>
    </message>
    <message>
        <source>ADC1基线设置值:</source>
        <translation>ADC1 baseline:</translation>
    </message>
    <message>
        <source>ADC_2:</source>
        <translation>ADC_2:</translation>
    </message>
    <message>
        <source>ADC2基线设置值:</source>
        <translation>ADC2 baseline:</translation>
    </message>
    <message>
        <source>ADC_3:</source>
        <translation>ADC_3:</translation>
    </message>
    <message>
        <source>ADC3基线设置值:</source>
        <translation>ADC3 baseline:</translation>
    </message>
    <message>
        <source>RK256配置</source>
        <translation>RK256 configuration</translation>
    </message>
    <message>
        <source>阈值调节值</source>
        <translation>Threshold adjustment</translation>
    </message>
    <message>
        <source>阈值调节值1：</source>
        <translation>Threshold adjustment 1:</translation>
    </message>
    <message>
        <source>阈值调节值2：</source>
        <translation>Threshold adjustment 2:</translation>
    </message>
    <message>
        <source>阈值调节值3：</source>
        <translation>Threshold adjustment 3:</translation>
    </message>
    <message>
        <source>阈值调节值4：</source>
        <translation>Threshold adjustment 4:</translation>
    </message>
    <message>
        <source>阈值调节值5：</source>
        <translation>Threshold adjustment 5:</translation>
    </message>
    <message>
        <source>阈值调节值6：</source>
        <translation>Threshold adjustment 6:</translation>
    </message>
    <message>
        <source>阈值调节值7：</source>
        <translation>Threshold adjustment 7:</translation>
    </message>
    <message>
        <source>阈值调节值8：</source>
        <translation>Threshold adjustment 8:</translation>
    </message>
    <message>
        <source>RK256_ADC校准模块</source>
        <translation>RK256 ADC calibration module</translation>
    </message>
    <message>
        <source>ADC校准模式2</source>
        <translation>ADC calibration mode 2</translation>
    </message>
    <message>
        <source>ADC4延时设置值:</source>
        <translation>ADC4 delay:</translation>
    </message>
    <message>
        <source>ADC5延时设置值:</source>
        <translation>ADC5 delay:</translation>
    </message>
    <message>
        <source>ADC6延时设置值:</source>
        <translation>ADC6 delay:</translation>
    </message>
    <message>
        <source>ADC7延时设置值:</source>
        <translation>ADC7 delay:</translation>
    </message>
    <message>
        <source>ADC_4:</source>
        <translation>ADC_4:</translation>
    </message>
    <message>
        <source>ADC4基线设置值:</source>
        <translation>ADC4 baseline:</translation>
    </message>
    <message>
        <source>ADC_5:</source>
        <translation>ADC_5:</translation>
    </message>
    <message>
        <source>ADC5基线设置值:</source>
        <translation>ADC5 baseline:</translation>
    </message>
    <message>
        <source>ADC_6:</source>
        <translation>ADC_6:</translation>
    </message>
    <message>
        <source>ADC6基线设置值:</source>
        <translation>ADC6 baseline:</translation>
    </message>
    <message>
        <source>ADC_7:</source>
        <translation>ADC_7:</translation>
    </message>
    <message>
        <source>ADC7基线设置值:</source>
        <translation>ADC7 baseline:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA program version:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>请输入量程.</source>
        <translation>Please enter the range.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK16</name>
    <message>
        <source>AdvancedParameteSet_RK16</source>
        <translation>AdvancedParameteSet_RK16</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>Motor speed:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>Motor speed read back:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>近距离阈值：</source>
        <translation>Short-range threshold:</translation>
    </message>
    <message>
        <source>是否盲区：</source>
        <translation>Blind zone:</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>Two-column angle:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>Angle read back:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>Encoder disc angle:</translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation>Prism angle 1:</translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation>Angle 1 read back:</translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation>Prism angle 2:</translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation>Angle 2 read back:</translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation>Prism angle 3:</translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation>Angle 3 read back:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>棱镜面0：</source>
        <translation>Prism face 0:</translation>
    </message>
    <message>
        <source>回读棱镜面0：</source>
        <translation>Prism face 0 read back:</translation>
    </message>
    <message>
        <source>棱镜面1：</source>
        <translation>Prism face 1:</translation>
    </message>
    <message>
        <source>回读棱镜面1：</source>
        <translation>Prism face 1 read back:</translation>
    </message>
    <message>
        <source>棱镜面2：</source>
        <translation>Prism face 2:</translation>
    </message>
    <message>
        <source>回读棱镜面2：</source>
        <translation>Prism face 2 read back:</translation>
    </message>
    <message>
        <source>棱镜面3：</source>
        <translation>Prism face 3:</translation>
    </message>
    <message>
        <source>回读棱镜面3：</source>
        <translation>Prism face 3 read back:</translation>
    </message>
    <message>
        <source>充电最小值:</source>
        <translation>Minimum charge:</translation>
    </message>
    <message>
        <source>当前充电最小值：</source>
        <translation>Current minimum charge:</translation>
    </message>
    <message>
        <source>内凹补偿值:</source>
        <translation>Concave compensation:</translation>
    </message>
    <message>
        <source>回读内凹补偿值：</source>
        <translation>Concave compensation read back:</translation>
    </message>
    <message>
        <source>设置值3:</source>
        <translation>Set value 3:</translation>
    </message>
    <message>
        <source>回读值3：</source>
        <translation>Value 3 read back:</translation>
    </message>
    <message>
        <source>设置值4:</source>
        <translation>Set value 4:</translation>
    </message>
    <message>
        <source>回读值4：</source>
        <translation>Value 4 read back:</translation>
    </message>
    <message>
        <source>设置值5:</source>
        <translation>Set value 5:</translation>
    </message>
    <message>
        <source>回读值5：</source>
        <translation>Value 5 read back:</translation>
    </message>
    <message>
        <source>设置高压值：</source>
        <translation>High voltage:</translation>
    </message>
    <message>
        <source>回读设置高压值：</source>
        <translation>High voltage read back:</translation>
    </message>
    <message>
        <source>回读实时高压：</source>
        <translation>Live high voltage read back:</translation>
    </message>
    <message>
        <source>回读温度：</source>
        <translation>Temperature read back:</translation>
    </message>
    <message>
        <source>回读阈值：</source>
        <translation>Threshold read back:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA program version:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_RK64</name>
    <message>
        <source>AdvancedParameteSet_RK64</source>
        <translation>AdvancedParameteSet_RK64</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>电机转速：</source>
        <translation>Motor speed:</translation>
    </message>
    <message>
        <source>回读电机转速：</source>
        <translation>Motor speed read back:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>中部三米盲区：</source>
        <translation>Middle 3 m blind zone:</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否中部盲区：</source>
        <translation>Middle blind zone:</translation>
    </message>
    <message>
        <source>中部近距离阈值：</source>
        <translation>Middle short-range threshold:</translation>
    </message>
    <message>
        <source>是否顶部盲区：</source>
        <translation>Top blind zone:</translation>
    </message>
    <message>
        <source>设置码盘校准模式：</source>
        <translation>Encoder disc calibration mode:</translation>
    </message>
    <message>
        <source>回读模式：</source>
        <translation>Mode read back:</translation>
    </message>
    <message>
        <source>两列角度：</source>
        <translation>Two-column angle:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>Angle read back:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>Encoder disc angle:</translation>
    </message>
    <message>
        <source>棱镜角度1：</source>
        <translation>Prism angle 1:</translation>
    </message>
    <message>
        <source>回读角度1：</source>
        <translation>Angle 1 read back:</translation>
    </message>
    <message>
        <source>棱镜角度2：</source>
        <translation>Prism angle 2:</translation>
    </message>
    <message>
        <source>回读角度2：</source>
        <translation>Angle 2 read back:</translation>
    </message>
    <message>
        <source>棱镜角度3：</source>
        <translation>Prism angle 3:</translation>
    </message>
    <message>
        <source>回读角度3：</source>
        <translation>Angle 3 read back:</translation>
    </message>
    <message>
        <source>棱镜角度4：</source>
        <translation>Prism angle 4:</translation>
    </message>
    <message>
        <source>回读角度4：</source>
        <translation>Angle 4 read back:</translation>
    </message>
    <message>
        <source>棱镜角度5：</source>
        <translation>Prism angle 5:</translation>
    </message>
    <message>
        <source>回读角度5：</source>
        <translation>Angle 5 read back:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>设置高压值：</source>
        <translation>High voltage:</translation>
    </message>
    <message>
        <source>回读设置高压值：</source>
        <translation>High voltage read back:</translation>
    </message>
    <message>
        <source>回读实时高压：</source>
        <translation>Live high voltage read back:</translation>
    </message>
    <message>
        <source>回读温度：</source>
        <translation>Temperature read back:</translation>
    </message>
    <message>
        <source>回读阈值：</source>
        <translation>Threshold read back:</translation>
    </message>
    <message>
        <source>FPGA程序版本：</source>
        <translation>FPGA program version:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_TQ_v3_0</name>
    <message>
        <source>配置1</source>
        <translation>Configuration 1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>转速设置：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>回读当前转速：</source>
        <translation>Current speed read back:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>雷达APD温度:</source>
        <translation>Lidar APD temperature:</translation>
    </message>
    <message>
        <source>2号板高压值：</source>
        <translation>Board 2 high voltage:</translation>
    </message>
    <message>
        <source>2号板高压调节值：</source>
        <translation>Board 2 high-voltage adjustment:</translation>
    </message>
    <message>
        <source>2号板阈值调节值：</source>
        <translation>Board 2 threshold adjustment:</translation>
    </message>
    <message>
        <source>消拖尾距离：</source>
        <translation>Trailing removal distance:</translation>
    </message>
    <message>
        <source>消拖尾阈值：</source>
        <translation>Trailing removal threshold:</translation>
    </message>
    <message>
        <source>水平角度1：</source>
        <translation>Horizontal angle 1:</translation>
    </message>
    <message>
        <source>水平角度2：</source>
        <translation>Horizontal angle 2:</translation>
    </message>
    <message>
        <source>水平角度3：</source>
        <translation>Horizontal angle 3:</translation>
    </message>
    <message>
        <source>水平角度4：</source>
        <translation>Horizontal angle 4:</translation>
    </message>
    <message>
        <source>码盘零度校准：</source>
        <translation>Encoder disc zero calibration:</translation>
    </message>
    <message>
        <source>是否标记雷达分转速补偿角度</source>
        <translation>Mark per-speed compensation angles of the lidar</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>Lidar serial number:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>Read back:</translation>
    </message>
    <message>
        <source>二号板硬件版本号：</source>
        <translation>Board 2 hardware version:</translation>
    </message>
    <message>
        <source>三号板硬件版本号：</source>
        <translation>Board 3 hardware version:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>Emission board hardware version:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>Receive board hardware version:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>Structure version:</translation>
    </message>
    <message>
        <source>二号板FPGA程序版本：</source>
        <translation>Board 2 FPGA program version:</translation>
    </message>
    <message>
        <source>三号板FPGA程序版本：</source>
        <translation>Board 3 FPGA program version:</translation>
    </message>
    <message>
        <source>配置2</source>
        <translation>Configuration 2</translation>
    </message>
    <message>
        <source>检测GPS时间</source>
        <translation>Check GPS time</translation>
    </message>
    <message>
        <source> 序列号：</source>
        <translation> Serial number:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source> 错误记数:</source>
        <translation> Error count:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>The number can not be empty!</source>
        <translation>The number can not be empty!</translation>
    </message>
    <message>
        <source>The number &quot;%1&quot; names a folder; &quot;/&quot;, &quot;\&quot; and &quot;..&quot; cannot be used.</source>
        <translation>The number &quot;%1&quot; names a folder; &quot;/&quot;, &quot;\&quot; and &quot;..&quot; cannot be used.</translation>
    </message>
    <message>
        <source>The GPS test log %1 cannot be created; the test does not start.</source>
        <translation>The GPS test log %1 cannot be created; the test does not start.</translation>
    </message>
    <message>
        <source>The GPS test log %1 cannot be written; the test has stopped and the log keeps the lines written before.</source>
        <translation>The GPS test log %1 cannot be written; the test has stopped and the log keeps the lines written before.</translation>
    </message>
</context>
<context>
    <name>AdvancedParameteSet_TQ_v4_0</name>
    <message>
        <source>配置1</source>
        <translation>Configuration 1</translation>
    </message>
    <message>
        <source>雷达参数</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>回波类型：</source>
        <translation>Echo type:</translation>
    </message>
    <message>
        <source>单回波</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>双回波</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>校准模式</source>
        <translation>Calibration mode</translation>
    </message>
    <message>
        <source>转速设置：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>回读当前转速：</source>
        <translation>Current speed read back:</translation>
    </message>
    <message>
        <source>写入MAC：</source>
        <translation>MAC to write:</translation>
    </message>
    <message>
        <source>回读MAC：</source>
        <translation>MAC read back:</translation>
    </message>
    <message>
        <source>测量量程：</source>
        <translation>Measuring range:</translation>
    </message>
    <message>
        <source>回读量程：</source>
        <translation>Range read back:</translation>
    </message>
    <message>
        <source>码盘角度：</source>
        <translation>Encoder disc angle:</translation>
    </message>
    <message>
        <source>回读角度：</source>
        <translation>Angle read back:</translation>
    </message>
    <message>
        <source>高压设置值：</source>
        <translation>High-voltage setting:</translation>
    </message>
    <message>
        <source>三号板回读高压：</source>
        <translation>Board 3 high voltage read back:</translation>
    </message>
    <message>
        <source>二号板回读高压：</source>
        <translation>Board 2 high voltage read back:</translation>
    </message>
    <message>
        <source>阈值调节值:</source>
        <translation>Threshold adjustment:</translation>
    </message>
    <message>
        <source>距离校准补偿参数：</source>
        <translation>Distance calibration compensation:</translation>
    </message>
    <message>
        <source>回读补偿角度(cm)：</source>
        <translation>Compensation read back (cm):</translation>
    </message>
    <message>
        <source>消拖尾距离（cm）：</source>
        <translation>Trailing removal distance (cm):</translation>
    </message>
    <message>
        <source>消拖尾阈值：</source>
        <translation>Trailing removal threshold:</translation>
    </message>
    <message>
        <source>APD_T:</source>
        <translation>APD_T:</translation>
    </message>
    <message>
        <source>LD_T:</source>
        <translation>LD_T:</translation>
    </message>
    <message>
        <source>APD_HP_0</source>
        <translation>APD_HP_0</translation>
    </message>
    <message>
        <source>LD_HP:</source>
        <translation>LD_HP:</translation>
    </message>
    <message>
        <source>APD_HP_1</source>
        <translation>APD_HP_1</translation>
    </message>
    <message>
        <source>当前雷达线数</source>
        <translation>Current lidar line count</translation>
    </message>
    <message>
        <source>雷达序列号：</source>
        <translation>Lidar serial number:</translation>
    </message>
    <message>
        <source>回读：</source>
        <translation>Read back:</translation>
    </message>
    <message>
        <source>二号板硬件版本号：</source>
        <translation>Board 2 hardware version:</translation>
    </message>
    <message>
        <source>三号板硬件版本号：</source>
        <translation>Board 3 hardware version:</translation>
    </message>
    <message>
        <source>发射板硬件版本号：</source>
        <translation>Emission board hardware version:</translation>
    </message>
    <message>
        <source>接收板硬件版本号：</source>
        <translation>Receive board hardware version:</translation>
    </message>
    <message>
        <source>结构版本号：</source>
        <translation>Structure version:</translation>
    </message>
    <message>
        <source>二号板FPGA程序版本：</source>
        <translation>Board 2 FPGA program version:</translation>
    </message>
    <message>
        <source>三号板FPGA程序版本：</source>
        <translation>Board 3 FPGA program version:</translation>
    </message>
    <message>
        <source>配置2</source>
        <translation>Configuration 2</translation>
    </message>
    <message>
        <source>工作时长（时::分）</source>
        <translation>Working hours (HH::mm)</translation>
    </message>
    <message>
        <source>总工作时长：</source>
        <translation>Total working hours:</translation>
    </message>
    <message>
        <source>-40℃以下</source>
        <translation>Below -40℃</translation>
    </message>
    <message>
        <source>-40℃ ~ -10℃：</source>
        <translation>-40℃ ~ -10℃：</translation>
    </message>
    <message>
        <source>-10℃ ~ 30℃：</source>
        <translation>-10℃ ~ 30℃：</translation>
    </message>
    <message>
        <source>30℃ ~ 70℃：</source>
        <translation>30℃ ~ 70℃：</translation>
    </message>
    <message>
        <source>70℃ ~ 100℃：</source>
        <translation>70℃ ~ 100℃：</translation>
    </message>
    <message>
        <source>反射率颜色设置</source>
        <translation>Reflectivity colours</translation>
    </message>
    <message>
        <source>白纸值设置：</source>
        <translation>White paper value:</translation>
    </message>
    <message>
        <source>回读值：</source>
        <translation>Read back:</translation>
    </message>
    <message>
        <source>白纸差值设置：</source>
        <translation>White paper difference:</translation>
    </message>
    <message>
        <source>高反差值设置：</source>
        <translation>High reflection difference:</translation>
    </message>
    <message>
        <source>黑布值设置：</source>
        <translation>Black cloth value:</translation>
    </message>
    <message>
        <source>日志路径：</source>
        <translation>Log path:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>雪崩测试</source>
        <translation>Avalanche test</translation>
    </message>
    <message>
        <source>清除工作时间</source>
        <translation>Clear working hours</translation>
    </message>
    <message>
        <source>Start testing!</source>
        <translation>Start testing!</translation>
    </message>
    <message>
        <source>The avalance voltage test is completed, and the avalance occurs when the voltage value is %1 !</source>
        <translation>The avalance voltage test is completed, and the avalance occurs when the voltage value is %1 !</translation>
    </message>
    <message>
        <source>The high-voltage set value reached 255 without an avalanche; the test stopped.</source>
        <translation>The high-voltage set value reached 255 without an avalanche; the test stopped.</translation>
    </message>
    <message>
        <source>Stop test!</source>
        <translation>Stop test!</translation>
    </message>
</context>
<context>
    <name>AdvancedWindowBase</name>
    <message>
        <source>Refresh completed</source>
        <translation>Refresh completed</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3; nothing was sent.</source>
        <translation>%1 &quot;%2&quot; is not a number from %3; nothing was sent.</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>雷达未连接,抓不到设备包!</source>
        <translation>Lidar not connected, no device packet received!</translation>
    </message>
    <message>
        <source>请先刷新!</source>
        <translation>Please refresh first!</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>Setup succeeded!</translation>
    </message>
    <message>
        <source>The parameters could not be sent to the lidar at %1!</source>
        <translation>The parameters could not be sent to the lidar at %1!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请输入量程</source>
        <translation>Please enter the range</translation>
    </message>
    <message>
        <source>请输入20位的序列号，中间不要加入其它的符号！！！</source>
        <translation>Please enter a 20 digit serial number without adding other symbols!!!</translation>
    </message>
    <message>
        <source>请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！</source>
        <translation>Please enter the correct version number, for example: 1.0.1!!! Each digit cannot exceed 15!!</translation>
    </message>
</context>
<context>
    <name>CalibrationDig_NV</name>
    <message>
        <source>CalibrationDig</source>
        <translation>CalibrationDig</translation>
    </message>
    <message>
        <source>导轨转台</source>
        <translation>Rail and turntable</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <source>打开左右转台串口</source>
        <translation>Open the left-right turntable port</translation>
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
        <source>左正</source>
        <translation>Left zero</translation>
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
        <source>温度控制</source>
        <translation>Temperature control</translation>
    </message>
    <message>
        <source>刷新串口</source>
        <translation>Refresh serial ports</translation>
    </message>
    <message>
        <source>打开导轨串口</source>
        <translation>Open the rail port</translation>
    </message>
    <message>
        <source>步进位置:</source>
        <translation>Step position:</translation>
    </message>
    <message>
        <source>步进（mm）</source>
        <translation>Step (mm)</translation>
    </message>
    <message>
        <source>导轨复位</source>
        <translation>Rail home</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>雷达参数设置</source>
        <translation>Lidar parameters</translation>
    </message>
    <message>
        <source>清除反射率参数</source>
        <translation>Clear reflectivity parameters</translation>
    </message>
    <message>
        <source>清除脉宽参数</source>
        <translation>Clear pulse width parameters</translation>
    </message>
    <message>
        <source>校准参数设置</source>
        <translation>Calibration parameters</translation>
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
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>脉宽校准</source>
        <translation>Pulse width calibration</translation>
    </message>
    <message>
        <source>反射率校准</source>
        <translation>Reflectivity calibration</translation>
    </message>
    <message>
        <source>初始(mm)：</source>
        <translation>Start (mm):</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>机器编码：</source>
        <translation>Machine code:</translation>
    </message>
    <message>
        <source>采集温度区间：</source>
        <translation>Acquisition temperature range:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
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
        <source>数据采集</source>
        <translation>Data acquisition</translation>
    </message>
    <message>
        <source>开始脉宽采集</source>
        <translation>Start pulse width acquisition</translation>
    </message>
    <message>
        <source>开始反射率采集</source>
        <translation>Start reflectivity acquisition</translation>
    </message>
    <message>
        <source>加载采集数据</source>
        <translation>Load acquired data</translation>
    </message>
    <message>
        <source>烧录数据</source>
        <translation>Write data</translation>
    </message>
    <message>
        <source>加载校准参数并写入</source>
        <translation>Load and write calibration parameters</translation>
    </message>
    <message>
        <source>查询脉宽数据</source>
        <translation>Query pulse width data</translation>
    </message>
    <message>
        <source>运行生成反射率软件</source>
        <translation>Run the reflectivity generator</translation>
    </message>
    <message>
        <source>写入生成反射率数据</source>
        <translation>Write the generated reflectivity data</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save folder:</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>You didn&apos;t select any files.</translation>
    </message>
    <message>
        <source>关闭导轨串口</source>
        <translation>Close the rail port</translation>
    </message>
    <message>
        <source>关闭左右转台串口</source>
        <translation>Close the left-right turntable port</translation>
    </message>
    <message>
        <source>停止采集数据</source>
        <translation>Stop acquisition</translation>
    </message>
    <message>
        <source>停止采集</source>
        <translation>Stop acquisition</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请检查是否接入串口！</source>
        <translation>Please check that a serial port is connected!</translation>
    </message>
    <message>
        <source>打开导轨串口成功！</source>
        <translation>Rail port opened!</translation>
    </message>
    <message>
        <source>打开导轨串口失败！</source>
        <translation>Failed to open the rail port!</translation>
    </message>
    <message>
        <source>关闭导轨串口！</source>
        <translation>Rail port closed!</translation>
    </message>
    <message>
        <source>导轨串口未打开，请先连接导轨！</source>
        <translation>The rail port is not open, please connect the rail first!</translation>
    </message>
    <message>
        <source>打开左右转台串口失败！</source>
        <translation>Failed to open the left-right turntable port!</translation>
    </message>
    <message>
        <source>打开左右转台串口成功！</source>
        <translation>Left-right turntable port opened!</translation>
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
        <source>左右转台串口未打开，请先连接转台！</source>
        <translation>The left-right turntable port is not open, please connect the turntable first!</translation>
    </message>
    <message>
        <source>左右转台步进距离请不要输入0！</source>
        <translation>Do not enter 0 as the left-right turntable step!</translation>
    </message>
    <message>
        <source>已有采集正在进行，请先停止当前采集！</source>
        <translation>An acquisition is running, please stop it first!</translation>
    </message>
    <message>
        <source>机器编码不能包含“/”、“\”或“..”！</source>
        <translation>The machine code must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;!</translation>
    </message>
    <message>
        <source>数据保存完毕，保存路径为：</source>
        <translation>Data saved, path: </translation>
    </message>
    <message>
        <source>执行数据采集！</source>
        <translation>Acquiring data!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>脉宽采集完成!</source>
        <translation>Pulse width acquisition completed!</translation>
    </message>
    <message>
        <source> 左右当前起始位置：当前位置： %1</source>
        <translation> Left-right start position: current position: %1</translation>
    </message>
    <message>
        <source> 左右转台到达指定位置：当前位置： %1</source>
        <translation> Left-right turntable reached the position: current position: %1</translation>
    </message>
    <message>
        <source>反射率采集完成!</source>
        <translation>Reflectivity acquisition completed!</translation>
    </message>
    <message>
        <source>请确定雷达是否正常连接!</source>
        <translation>Please make sure the lidar is connected!</translation>
    </message>
    <message>
        <source>Error: opening file fail!!!</source>
        <translation>Error: opening file fail!!!</translation>
    </message>
    <message>
        <source>寫入完成</source>
        <translation>Write completed</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose files</translation>
    </message>
    <message>
        <source>机器编码和初始距离不能包含“/”、“\”或“..”！</source>
        <translation>The machine code and the initial distance must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;!</translation>
    </message>
    <message>
        <source>设备包中的雷达地址%1不是单一主机地址，未发送！</source>
        <translation>The lidar address %1 of the device packet is not a single host address; nothing was sent!</translation>
    </message>
    <message>
        <source>校准表文件未能保存：</source>
        <translation>The calibration table file could not be saved: </translation>
    </message>
    <message>
        <source>发送失败：数据包未能发往雷达 %1</source>
        <translation>Sending failed: the packet did not reach lidar %1</translation>
    </message>
    <message>
        <source>通道%1不在雷达的%2个通道之内，未写入！</source>
        <translation>Channel %1 is not one of the lidar&apos;s %2 channels; nothing was written!</translation>
    </message>
    <message>
        <source>清除完成</source>
        <translation>Clearing completed</translation>
    </message>
    <message>
        <source>写入反射率完成</source>
        <translation>Reflectivity written</translation>
    </message>
    <message>
        <source>未选择任何文件</source>
        <translation>No file chosen</translation>
    </message>
    <message>
        <source>反射率写入完成</source>
        <translation>Reflectivity write completed</translation>
    </message>
    <message>
        <source>反射率清空完成</source>
        <translation>Reflectivity cleared</translation>
    </message>
    <message>
        <source>发送失败：反射率表未能完整发往雷达 %1</source>
        <translation>Sending failed: the reflectivity table did not reach lidar %1 completely</translation>
    </message>
    <message>
        <source>通道%1的点数不足%2个，未生成校准表！</source>
        <translation>Channel %1 has fewer than %2 points; no calibration table was generated!</translation>
    </message>
    <message>
        <source>通道%1点%2不是有效数字，未生成校准表！</source>
        <translation>Channel %1 point %2 is not a valid number; no calibration table was generated!</translation>
    </message>
    <message>
        <source>通道%1点%2与点%3横坐标相同，未生成校准表！</source>
        <translation>Channel %1 point %2 has the same x as point %3; no calibration table was generated!</translation>
    </message>
    <message>
        <source>通道%1点%2到点%3的校准值超出范围，未生成校准表！</source>
        <translation>The calibration values of channel %1 from point %2 to point %3 are out of range; no calibration table was generated!</translation>
    </message>
    <message>
        <source>通道%1不存在，未生成校准表！</source>
        <translation>Channel %1 does not exist; no calibration table was generated!</translation>
    </message>
    <message>
        <source>通道%1点%2的起始值超出范围，未生成校准表！</source>
        <translation>The start value of channel %1 point %2 is out of range; no calibration table was generated!</translation>
    </message>
    <message>
        <source>%1：文件名中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准类型，未加载！</source>
        <translation>%1: the file name holds neither “RangeCalibration” nor “ReflectivityCalibration”, so the kind of calibration is unknown; not loaded!</translation>
    </message>
    <message>
        <source>%1：文件名中没有反射率标记“_10%_”、“_70%_”或“_200%_”，未加载！</source>
        <translation>%1: the file name holds none of the reflectivity markers “_10%_”, “_70%_” or “_200%_”; not loaded!</translation>
    </message>
    <message>
        <source>%1：文件中没有可用的数据行，未加载！</source>
        <translation>%1: the file holds no usable data row; not loaded!</translation>
    </message>
    <message>
        <source>%1：跳过%2行不完整、通道号无效或数值无效的数据</source>
        <translation>%1: skipped %2 rows that are incomplete or hold an invalid channel number or value</translation>
    </message>
    <message>
        <source>%1：文件大于%2字节，不是校准表文件，未写入！</source>
        <translation>%1: the file is larger than %2 bytes and is no calibration table file; nothing written!</translation>
    </message>
    <message>
        <source>%1：文件中没有校准表数据，未写入！</source>
        <translation>%1: the file holds no calibration table data; nothing written!</translation>
    </message>
    <message>
        <source>%1：第%2行不是有效的校准表数据，未写入！
%3</source>
        <translation>%1: line %2 is no valid calibration table data; nothing written!
%3</translation>
    </message>
    <message>
        <source>%1：路径中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准表类型，未写入！</source>
        <translation>%1: the path holds neither “RangeCalibration” nor “ReflectivityCalibration”, so the kind of table is unknown; nothing written!</translation>
    </message>
    <message>
        <source>%1：校准表不完整，未写入！缺少：
%2</source>
        <translation>%1: the calibration table is incomplete; nothing written! Missing:
%2</translation>
    </message>
    <message>
        <source>通道%1的第%2段</source>
        <translation>channel %1: segment %2</translation>
    </message>
    <message>
        <source>通道%1的起始行（以T结尾）</source>
        <translation>channel %1: start line (ending in T)</translation>
    </message>
    <message>
        <source>%1：第%2行没有行尾，文件可能在这一行中被截断，未写入！
%3</source>
        <translation>%1: line %2 has no line end: the file may have been cut short inside it; nothing written!
%3</translation>
    </message>
    <message>
        <source>%1：单通道校准表，只写入通道%2，其他通道保持雷达当前的值</source>
        <translation>%1: single-channel table: only channel %2 is written, the other channels keep the lidar&apos;s current values</translation>
    </message>
    <message>
        <source>通道%1写入完成，其他通道未改变</source>
        <translation>Channel %1 written; the other channels were left unchanged</translation>
    </message>
    <message>
        <source>左右转台清零后位置为%1，不是0，本次采集不摆动转台！</source>
        <translation>After clearing, the left-right turntable reads %1, not 0: it will not swing during this acquisition!</translation>
    </message>
    <message>
        <source>左右转台清零后读不到位置，本次采集不摆动转台！</source>
        <translation>After clearing, the left-right turntable&apos;s position could not be read: it will not swing during this acquisition!</translation>
    </message>
    <message>
        <source>左右转台没有回答停稳，本次采集不摆动转台！</source>
        <translation>The left-right turntable did not answer that it stands still: it will not swing during this acquisition!</translation>
    </message>
    <message>
        <source>%1：所选路径标明%2，而文件实际所在的路径%3标明%4，无法确定校准数据的型号和类型，未加载！</source>
        <translation>%1: the path chosen names %2, but the path where the file really lies, %3, names %4: the model and kind of the data cannot be told; not loaded!</translation>
    </message>
    <message>
        <source>校准表已写入，雷达尚未在设备包中报告写入后的校准表：收到下一个设备包后才能写入单通道校准表，未写入！</source>
        <translation>A calibration table was written and the lidar has not yet reported its new tables in a device packet: a single channel can be written only after the next device packet; nothing written!</translation>
    </message>
    <message>
        <source>%1：所选路径标明%2，而文件实际所在的路径%3标明%4，无法确定校准表的型号和类型，未写入！</source>
        <translation>%1: the path chosen names %2, but the path where the file really lies, %3, names %4: the model and kind of the table cannot be told; nothing written!</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>左右转台仍在结束上次采集的摆动并返回起点，本次采集等转台停稳后再摆动！</source>
        <translation>The left-right turntable is still ending the last run&apos;s sweep and going back to its start: this run swings it once it stands still!</translation>
    </message>
</context>
<context>
    <name>CalibrationTableSender</name>
    <message>
        <source>校准表正在写入雷达，请等待当前写入完成！</source>
        <translation>A calibration table is being written to the lidar, please wait until it is done!</translation>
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
        <translation>lidarConnect</translation>
    </message>
    <message>
        <source>LidarIP:</source>
        <translation>LidarIP:</translation>
    </message>
    <message>
        <source>10.10.10.254</source>
        <translation>10.10.10.254</translation>
    </message>
    <message>
        <source>LidarParamChange</source>
        <translation>LidarParamChange</translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>Data Port:</source>
        <translation>Data Port:</translation>
    </message>
    <message>
        <source>2368</source>
        <translation>2368</translation>
    </message>
    <message>
        <source>Dest IP:</source>
        <translation>Dest IP:</translation>
    </message>
    <message>
        <source>192.168.1.102</source>
        <translation>192.168.1.102</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>2369</source>
        <translation>2369</translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation>Moto PRM：</translation>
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
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to %1.x.x.x!!!</source>
        <translation>The Lidar IP cannot be set to %1.x.x.x!!!</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to broadcast(x.x.x.255)!!!</source>
        <translation>The Lidar IP cannot be set to broadcast(x.x.x.255)!!!</translation>
    </message>
    <message>
        <source>The Dest IP cannot be set to %1.x.x.x!!!</source>
        <translation>The Dest IP cannot be set to %1.x.x.x!!!</translation>
    </message>
    <message>
        <source>Ladar IP cannot be the same!!!</source>
        <translation>Ladar IP cannot be the same!!!</translation>
    </message>
    <message>
        <source>Ladar IP and destination IP cannot be the same!!!</source>
        <translation>Ladar IP and destination IP cannot be the same!!!</translation>
    </message>
    <message>
        <source>Data Port and Equipment Port cannot be the same!!!</source>
        <translation>Data Port and Equipment Port cannot be the same!!!</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address!!</source>
        <translation>Please enter the full Lidar IP address!!</translation>
    </message>
    <message>
        <source>Please enter the full Dest IP address!!</source>
        <translation>Please enter the full Dest IP address!!</translation>
    </message>
    <message>
        <source>Please check the DataPort！Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>Please check the DataPort！Port cannot be lower than 1025 and be upperr than 65535!!</translation>
    </message>
    <message>
        <source>Please check the EquipmentPort！Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>Please check the EquipmentPort！Port cannot be lower than 1025 and be upperr than 65535!!</translation>
    </message>
    <message>
        <source>The new address could not be sent to the lidar at %1!</source>
        <translation>The new address could not be sent to the lidar at %1!</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Setup completed</translation>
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
    <name>CodeDialog</name>
    <message>
        <source>CodeDialog</source>
        <translation>CodeDialog</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600; color:#000000;&quot;&gt;Code：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600; color:#000000;&quot;&gt;Code：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DevicePacketAge</name>
    <message>
        <source>参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的值：收到雷达的下一个设备包后才能写入，未写入！</source>
        <translation>Parameters or calibration tables were written to the lidar and the lidar has not yet reported the values after that write in a device packet: this write can be made only after the lidar&apos;s next device packet; nothing written!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>校准表正在写入雷达：表写完后收到雷达的下一个设备包才能写入，未写入！</source>
        <translation>A calibration table is being written to the lidar: this write can be made only after the lidar&apos;s next device packet once the table has gone out; nothing written!</translation>
    </message>
    <message>
        <source>校准表正在写入雷达：表写完后收到雷达的下一个设备包才能显示雷达中的表，请稍后再查询！</source>
        <translation>A calibration table is being written to the lidar: the tables the lidar holds can be shown only after its next device packet once the table has gone out. Please query again later!</translation>
    </message>
    <message>
        <source>参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的表：收到雷达的下一个设备包后才能显示雷达中的表，请稍后再查询！</source>
        <translation>Parameters or calibration tables were written to the lidar and the lidar has not yet reported its tables after that write in a device packet: the tables the lidar holds can be shown only after its next device packet. Please query again later!</translation>
    </message>
</context>
<context>
    <name>DimmingToolWindow</name>
    <message>
        <source>正在测试采集数据, 请等待...</source>
        <translation>Testing, collecting data, please wait...</translation>
    </message>
    <message>
        <source>正在测试采集数据，请等待...</source>
        <translation>Testing, collecting data, please wait...</translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation>Start dimming test</translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation>Start saving curve data</translation>
    </message>
    <message>
        <source>停止保存曲线数据</source>
        <translation>Stop saving curve data</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>采集次数必须大于0！</source>
        <translation>The number of acquisitions must be greater than 0!</translation>
    </message>
    <message>
        <source>开始测试: 当前采集的APD 通道为:   %1;		 从x轴 %2 开始采集; 阈值为：%3</source>
        <translation>Test started: APD channel acquired:   %1;		 acquisition from x %2; threshold: %3</translation>
    </message>
    <message>
        <source>ADP 通道： %1 ;	结束测试</source>
        <translation>ADP channel: %1 ;	test ended</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>The path of saving the file is incorrect!</source>
        <translation>The path of saving the file is incorrect!</translation>
    </message>
    <message>
        <source>第%1 次 第一个波 最大值为：%2  : 最小值为：%3 :  阈值以上求和值： %4:</source>
        <translation>Run %1 first wave maximum: %2  : minimum: %3 :  sum above the threshold: %4:</translation>
    </message>
    <message>
        <source>：		第二个波 最大值为：%1  : 最小值为：%2 :  阈值以上求和值： %3</source>
        <translation>:		second wave maximum: %1  : minimum: %2 :  sum above the threshold: %3</translation>
    </message>
    <message>
        <source>：		此次基线的叠加数量: %1 , 基线值平均值为：%2 </source>
        <translation>:		baseline samples summed this time: %1 , mean baseline: %2 </translation>
    </message>
    <message>
        <source>第一个波信号 一共测试: %1 次： 所有最大值的平均值为：%2  : 所有阈值以上的和 平均值为： %3</source>
        <translation>First wave signal tested %1 times: mean of all maxima: %2  : mean of all sums above the threshold: %3</translation>
    </message>
    <message>
        <source>第二个波信号 一共测试: %1 次： 所有最大值的平均值为：%2  : 所有阈值以上的和 平均值为：%3</source>
        <translation>Second wave signal tested %1 times: mean of all maxima: %2  : mean of all sums above the threshold: %3</translation>
    </message>
    <message>
        <source>基线值 一共测试: %1 次： 基线值平均值为：%2</source>
        <translation>Baseline tested %1 times: mean baseline: %2</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely!</source>
        <translation>The file %1 could not be written completely!</translation>
    </message>
</context>
<context>
    <name>DimmingTool_NV</name>
    <message>
        <source>1550混合固态_发射接收控制软件</source>
        <translation>1550 hybrid solid-state emission and reception control</translation>
    </message>
    <message>
        <source>雷达调试</source>
        <translation>Lidar debugging</translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation>Start saving curve data</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial port settings</translation>
    </message>
    <message>
        <source>串口号：</source>
        <translation>Serial port:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>状态控制及显示</source>
        <translation>State control and display</translation>
    </message>
    <message>
        <source>高压1(V)：</source>
        <translation>High voltage 1 (V):</translation>
    </message>
    <message>
        <source>高压2(V)：</source>
        <translation>High voltage 2 (V):</translation>
    </message>
    <message>
        <source>接收1温度：</source>
        <translation>Receiver 1 temperature:</translation>
    </message>
    <message>
        <source>接收2温度：</source>
        <translation>Receiver 2 temperature:</translation>
    </message>
    <message>
        <source>接收3温度：</source>
        <translation>Receiver 3 temperature:</translation>
    </message>
    <message>
        <source>接收4温度：</source>
        <translation>Receiver 4 temperature:</translation>
    </message>
    <message>
        <source>激光器设置</source>
        <translation>Laser settings</translation>
    </message>
    <message>
        <source>左激光器开关：</source>
        <translation>Left laser switch:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>激光脉宽：</source>
        <translation>Laser pulse width:</translation>
    </message>
    <message>
        <source>脉冲个数：</source>
        <translation>Pulse count:</translation>
    </message>
    <message>
        <source>单脉冲</source>
        <translation>Single pulse</translation>
    </message>
    <message>
        <source>双脉冲</source>
        <translation>Double pulse</translation>
    </message>
    <message>
        <source>重频(K)：</source>
        <translation>Repetition rate (K):</translation>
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
        <translation>Right laser switch:</translation>
    </message>
    <message>
        <source>光功率模式：</source>
        <translation>Optical power mode:</translation>
    </message>
    <message>
        <source>节能模式：</source>
        <translation>Energy saving mode:</translation>
    </message>
    <message>
        <source>点云颜色依据：</source>
        <translation>Point colour by:</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>棱镜面</source>
        <translation>Prism face</translation>
    </message>
    <message>
        <source>ADC通道</source>
        <translation>ADC channel</translation>
    </message>
    <message>
        <source>电机设置</source>
        <translation>Motor settings</translation>
    </message>
    <message>
        <source>慢轴电机方向：</source>
        <translation>Slow axis motor direction:</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>慢轴光学角度：</source>
        <translation>Slow axis optical angle:</translation>
    </message>
    <message>
        <source>慢轴电机步进：</source>
        <translation>Slow axis motor step:</translation>
    </message>
    <message>
        <source>变速控制模式：</source>
        <translation>Variable speed control mode:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>慢轴电机转速：</source>
        <translation>Slow axis motor speed:</translation>
    </message>
    <message>
        <source>慢轴电机位置：</source>
        <translation>Slow axis motor position:</translation>
    </message>
    <message>
        <source>快轴使能</source>
        <translation>Fast axis enable</translation>
    </message>
    <message>
        <source>慢轴使能</source>
        <translation>Slow axis enable</translation>
    </message>
    <message>
        <source>自动调光测试</source>
        <translation>Automatic dimming test</translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation>Start dimming test</translation>
    </message>
    <message>
        <source>单路测试</source>
        <translation>Single channel test</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>第一波最大值</source>
        <translation>First pulse maximum</translation>
    </message>
    <message>
        <source>第一波能量值</source>
        <translation>First pulse energy</translation>
    </message>
    <message>
        <source>第二波最大值减基线</source>
        <translation>Second pulse maximum minus baseline</translation>
    </message>
    <message>
        <source>第二波能量值</source>
        <translation>Second pulse energy</translation>
    </message>
    <message>
        <source>基线</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>APD采样通道0：</source>
        <translation>APD sampling channel 0:</translation>
    </message>
    <message>
        <source>APD采样通道1：</source>
        <translation>APD sampling channel 1:</translation>
    </message>
    <message>
        <source>APD采样通道2：</source>
        <translation>APD sampling channel 2:</translation>
    </message>
    <message>
        <source>APD采样通道3：</source>
        <translation>APD sampling channel 3:</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>Data display</translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation>APD on/off:</translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation>APD sampling channels</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation>Display mode:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>叠加</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>图层：</source>
        <translation>Layer:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X：</translation>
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
        <translation>Y：</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>振镜步进</source>
        <translation>Galvanometer step</translation>
    </message>
    <message>
        <source>步进方向：</source>
        <translation>Step direction:</translation>
    </message>
    <message>
        <source>正</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>反</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>持续发送</source>
        <translation>Send continuously</translation>
    </message>
    <message>
        <source>振镜步进：</source>
        <translation>Galvanometer step:</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>参数校准</source>
        <translation>Parameter calibration</translation>
    </message>
    <message>
        <source>保存校准参数</source>
        <translation>Save calibration parameters</translation>
    </message>
    <message>
        <source>左棱镜起始角度</source>
        <translation>Left prism start angles</translation>
    </message>
    <message>
        <source>起始1：</source>
        <translation>Start 1:</translation>
    </message>
    <message>
        <source>起始2：</source>
        <translation>Start 2:</translation>
    </message>
    <message>
        <source>起始3：</source>
        <translation>Start 3:</translation>
    </message>
    <message>
        <source>起始4：</source>
        <translation>Start 4:</translation>
    </message>
    <message>
        <source>起始5：</source>
        <translation>Start 5:</translation>
    </message>
    <message>
        <source>起始6：</source>
        <translation>Start 6:</translation>
    </message>
    <message>
        <source>右棱镜起始角度</source>
        <translation>Right prism start angles</translation>
    </message>
    <message>
        <source>左视场水平光学角度</source>
        <translation>Left field of view horizontal optical angles</translation>
    </message>
    <message>
        <source>最左光学角度：</source>
        <translation>Leftmost optical angle:</translation>
    </message>
    <message>
        <source>最右光学角度：</source>
        <translation>Rightmost optical angle:</translation>
    </message>
    <message>
        <source>右视场水平光学角度</source>
        <translation>Right field of view horizontal optical angles</translation>
    </message>
    <message>
        <source>左视场光源水平角度偏移</source>
        <translation>Left field of view light source horizontal offset</translation>
    </message>
    <message>
        <source>左激光器：</source>
        <translation>Left laser:</translation>
    </message>
    <message>
        <source>右激光器：</source>
        <translation>Right laser:</translation>
    </message>
    <message>
        <source>右视场光源水平角度偏移</source>
        <translation>Right field of view light source horizontal offset</translation>
    </message>
    <message>
        <source>垂直光学角度偏移</source>
        <translation>Vertical optical angle offset</translation>
    </message>
    <message>
        <source>左振镜：</source>
        <translation>Left galvanometer:</translation>
    </message>
    <message>
        <source>右振镜：</source>
        <translation>Right galvanometer:</translation>
    </message>
    <message>
        <source>快轴振镜频率</source>
        <translation>Fast axis galvanometer frequency</translation>
    </message>
    <message>
        <source>左振镜频率：</source>
        <translation>Left galvanometer frequency:</translation>
    </message>
    <message>
        <source>右振镜频率：</source>
        <translation>Right galvanometer frequency:</translation>
    </message>
    <message>
        <source>快轴振镜角度</source>
        <translation>Fast axis galvanometer angle</translation>
    </message>
    <message>
        <source>左振镜角度：</source>
        <translation>Left galvanometer angle:</translation>
    </message>
    <message>
        <source>右振镜角度：</source>
        <translation>Right galvanometer angle:</translation>
    </message>
    <message>
        <source>快轴振镜幅值</source>
        <translation>Fast axis galvanometer amplitude</translation>
    </message>
    <message>
        <source>左振镜幅值：</source>
        <translation>Left galvanometer amplitude:</translation>
    </message>
    <message>
        <source>右振镜幅值：</source>
        <translation>Right galvanometer amplitude:</translation>
    </message>
    <message>
        <source>快轴振镜PSD距离</source>
        <translation>Fast axis galvanometer PSD distance</translation>
    </message>
    <message>
        <source>左振镜PSD距离：</source>
        <translation>Left galvanometer PSD distance:</translation>
    </message>
    <message>
        <source>右振镜PSD距离：</source>
        <translation>Right galvanometer PSD distance:</translation>
    </message>
    <message>
        <source>振镜角度延时</source>
        <translation>Galvanometer angle delay</translation>
    </message>
    <message>
        <source>左振镜角度延时：</source>
        <translation>Left galvanometer angle delay:</translation>
    </message>
    <message>
        <source>右振镜角度延时：</source>
        <translation>Right galvanometer angle delay:</translation>
    </message>
    <message>
        <source>状态控制</source>
        <translation>State control</translation>
    </message>
    <message>
        <source>阈值：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>信号增益：</source>
        <translation>Signal gain:</translation>
    </message>
    <message>
        <source>盲区：</source>
        <translation>Blind zone:</translation>
    </message>
    <message>
        <source>通道1距离补偿：</source>
        <translation>Channel 1 distance compensation:</translation>
    </message>
    <message>
        <source>通道2距离补偿：</source>
        <translation>Channel 2 distance compensation:</translation>
    </message>
    <message>
        <source>通道3距离补偿：</source>
        <translation>Channel 3 distance compensation:</translation>
    </message>
    <message>
        <source>通道4距离补偿：</source>
        <translation>Channel 4 distance compensation:</translation>
    </message>
    <message>
        <source>x轴开始带入计算</source>
        <translation>x axis start for the calculation</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>采集次数：</source>
        <translation>Acquisitions:</translation>
    </message>
    <message>
        <source>阈值设置：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>串口未打开</source>
        <translation>Serial port not open</translation>
    </message>
    <message>
        <source>串口打开</source>
        <translation>Serial port open</translation>
    </message>
    <message>
        <source>串口关闭</source>
        <translation>Serial port closed</translation>
    </message>
    <message>
        <source>步进中</source>
        <translation>Stepping</translation>
    </message>
    <message>
        <source>模式%1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>单通道 %1通道 测试 完成;  测试结束!!! </source>
        <translation>Single channel test of channel %1 completed;  test ended!!! </translation>
    </message>
    <message>
        <source>所有 ADP 通道 结束测试!!! </source>
        <translation>All ADP channels tested!!! </translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>高压值须在20-60V之间！</source>
        <translation>The high voltage must be between 20 and 60 V!</translation>
    </message>
    <message>
        <source>光功率模式%1的功率值超出范围(0-FF)！</source>
        <translation>The power value of optical power mode %1 is out of range (0-FF)!</translation>
    </message>
    <message>
        <source>校准参数须在-32768到65535之间！</source>
        <translation>Calibration parameters must be between -32768 and 65535!</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>close the serial port</comment>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DimmingTool_NV_Net</name>
    <message>
        <source>1550混合固态_发射接收控制软件</source>
        <translation>1550 hybrid solid-state emission and reception control</translation>
    </message>
    <message>
        <source>雷达调试</source>
        <translation>Lidar debugging</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>开始保存曲线数据</source>
        <translation>Start saving curve data</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>Data display</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation>Display mode:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>叠加</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X：</translation>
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
        <translation>Y：</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>自动调光测试</source>
        <translation>Automatic dimming test</translation>
    </message>
    <message>
        <source>开始调光测试</source>
        <translation>Start dimming test</translation>
    </message>
    <message>
        <source>x轴开始带入计算</source>
        <translation>x axis start for the calculation</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>采集次数：</source>
        <translation>Acquisitions:</translation>
    </message>
    <message>
        <source>APD开/关：</source>
        <translation>APD on/off:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>APD采用通道</source>
        <translation>APD sampling channels</translation>
    </message>
    <message>
        <source>阈值设置：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>单路测试</source>
        <translation>Single channel test</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>第一波最大值</source>
        <translation>First pulse maximum</translation>
    </message>
    <message>
        <source>第一波能量值</source>
        <translation>First pulse energy</translation>
    </message>
    <message>
        <source>第二波最大值减基线</source>
        <translation>Second pulse maximum minus baseline</translation>
    </message>
    <message>
        <source>第二波能量值</source>
        <translation>Second pulse energy</translation>
    </message>
    <message>
        <source>基线</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>APD采样通道0：</source>
        <translation>APD sampling channel 0:</translation>
    </message>
    <message>
        <source>APD采样通道1：</source>
        <translation>APD sampling channel 1:</translation>
    </message>
    <message>
        <source>APD采样通道2：</source>
        <translation>APD sampling channel 2:</translation>
    </message>
    <message>
        <source>APD采样通道3：</source>
        <translation>APD sampling channel 3:</translation>
    </message>
    <message>
        <source>网未打开</source>
        <translation>Network port not open</translation>
    </message>
    <message>
        <source>网口打开失败</source>
        <translation>The network port could not be opened</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>网口打开</source>
        <translation>Network port open</translation>
    </message>
    <message>
        <source>网口关闭</source>
        <translation>Network port closed</translation>
    </message>
    <message>
        <source>网口连接</source>
        <translation>Network connection</translation>
    </message>
    <message>
        <source>网口打开失败：端口 %1 无法绑定</source>
        <translation>Failed to open the network port: port %1 cannot be bound</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>单通道 %1通道 测试 完成;  测试结束!!! </source>
        <translation>Single channel test of channel %1 completed;  test ended!!! </translation>
    </message>
</context>
<context>
    <name>DrawAndChoose</name>
    <message>
        <source>DrawAndChoose</source>
        <translation>DrawAndChoose</translation>
    </message>
    <message>
        <source>点1:</source>
        <translation>Point 1:</translation>
    </message>
    <message>
        <source>点2:</source>
        <translation>Point 2:</translation>
    </message>
    <message>
        <source>点3:</source>
        <translation>Point 3:</translation>
    </message>
    <message>
        <source>点4:</source>
        <translation>Point 4:</translation>
    </message>
    <message>
        <source>点5:</source>
        <translation>Point 5:</translation>
    </message>
    <message>
        <source>点6:</source>
        <translation>Point 6:</translation>
    </message>
    <message>
        <source>点7:</source>
        <translation>Point 7:</translation>
    </message>
    <message>
        <source>点8:</source>
        <translation>Point 8:</translation>
    </message>
    <message>
        <source>点9:</source>
        <translation>Point 9:</translation>
    </message>
    <message>
        <source>点10:</source>
        <translation>Point 10:</translation>
    </message>
    <message>
        <source>点11:</source>
        <translation>Point 11:</translation>
    </message>
    <message>
        <source>点12:</source>
        <translation>Point 12:</translation>
    </message>
    <message>
        <source>点13:</source>
        <translation>Point 13:</translation>
    </message>
    <message>
        <source>点14:</source>
        <translation>Point 14:</translation>
    </message>
    <message>
        <source>点15:</source>
        <translation>Point 15:</translation>
    </message>
    <message>
        <source>点16:</source>
        <translation>Point 16:</translation>
    </message>
    <message>
        <source>点17:</source>
        <translation>Point 17:</translation>
    </message>
    <message>
        <source>点18:</source>
        <translation>Point 18:</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>平移:</source>
        <translation>Shift:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>单线烧录</source>
        <translation>Write single line</translation>
    </message>
    <message>
        <source>点19:</source>
        <translation>Point 19:</translation>
    </message>
    <message>
        <source>点20:</source>
        <translation>Point 20:</translation>
    </message>
    <message>
        <source>点21:</source>
        <translation>Point 21:</translation>
    </message>
    <message>
        <source>点22:</source>
        <translation>Point 22:</translation>
    </message>
    <message>
        <source>点23:</source>
        <translation>Point 23:</translation>
    </message>
    <message>
        <source>点24:</source>
        <translation>Point 24:</translation>
    </message>
    <message>
        <source>点25:</source>
        <translation>Point 25:</translation>
    </message>
    <message>
        <source>点26:</source>
        <translation>Point 26:</translation>
    </message>
    <message>
        <source>点27:</source>
        <translation>Point 27:</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Setup completed</translation>
    </message>
    <message>
        <source>脉宽值</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>差值/mm</source>
        <translation>Difference/mm</translation>
    </message>
    <message>
        <source>雷达实际距离/mm</source>
        <translation>Lidar actual distance/mm</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>错误 选点的横坐标不能小于10 ，当前选的点横坐标为：%1 , </source>
        <translation>Error: the x of a picked point must not be below 10, the point picked has x: %1 , </translation>
    </message>
    <message>
        <source>请先选点！</source>
        <translation>Please pick points first!</translation>
    </message>
    <message>
        <source>点数未选够！</source>
        <translation>Not enough points picked!</translation>
    </message>
</context>
<context>
    <name>InquireData</name>
    <message>
        <source>雷达新校准方式参数bin文件写入</source>
        <translation>Calibration table (bin file) writer</translation>
    </message>
    <message>
        <source>写入反射率：</source>
        <translation>Reflectivity to write:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Address to write:</translation>
    </message>
    <message>
        <source>FF1000</source>
        <translation>FF1000</translation>
    </message>
    <message>
        <source>打开bin文件</source>
        <translation>Open bin file</translation>
    </message>
    <message>
        <source>写入雷达</source>
        <translation>Write to lidar</translation>
    </message>
    <message>
        <source>写入脉宽  ：</source>
        <translation>Pulse width to write  :</translation>
    </message>
    <message>
        <source>FF2000</source>
        <translation>FF2000</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>WireSharkCaptureFile</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>没有选择bin文件!</source>
        <translation>No bin file chosen!</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>文件打开成功！</source>
        <translation>The file has been opened!</translation>
    </message>
    <message>
        <source>没有文件 请先打开Bin文件!</source>
        <translation>No file: please open a bin file first!</translation>
    </message>
    <message>
        <source>写入地址必须是不大于7FFFFFFF的十六进制数!</source>
        <translation>The write address must be a hexadecimal number no greater than 7FFFFFFF!</translation>
    </message>
    <message>
        <source>bin文件写入完成!</source>
        <translation>The bin file has been written!</translation>
    </message>
    <message>
        <source>bin文件写入失败：第%1个数据包未能发送到%2!</source>
        <translation>Writing the bin file failed: packet %1 could not be sent to %2!</translation>
    </message>
    <message>
        <source>%1大于雷达可写入的最大校准表（%2字节），未打开！</source>
        <translation>%1 is larger than the largest calibration table the lidar takes (%2 bytes); not opened!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSetInit</name>
    <message>
        <source>The change could not be logged: %1 cannot be written.</source>
        <translation>The change could not be logged: %1 cannot be written.</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to %1.x.x.x!!!</source>
        <translation>The Lidar IP cannot be set to %1.x.x.x!!!</translation>
    </message>
    <message>
        <source>The Dest IP cannot be set to %1.x.x.x!!!</source>
        <translation>The Dest IP cannot be set to %1.x.x.x!!!</translation>
    </message>
    <message>
        <source>The NTP IP cannot be set to %1.x.x.x!!!</source>
        <translation>The NTP IP cannot be set to %1.x.x.x!!!</translation>
    </message>
    <message>
        <source>The Lidar IP cannot be set to broadcast(x.x.x.255)!!!</source>
        <translation>The Lidar IP cannot be set to broadcast(x.x.x.255)!!!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Refresh completed</source>
        <translation>Refresh completed</translation>
    </message>
    <message>
        <source>The device packet names no single lidar (%1); nothing was sent.</source>
        <translation>The device packet names no single lidar (%1); nothing was sent.</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_GZ0</name>
    <message>
        <source>Param1</source>
        <translation>Param1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>Standby mode：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>Standby </translation>
    </message>
    <message>
        <source>Threshold Adjustment</source>
        <translation>Threshold Adjustment</translation>
    </message>
    <message>
        <source>Config Flag：</source>
        <translation>Config Flag：</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>UTC time:</source>
        <translation>UTC time:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Week:</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>Min_Leaf_Distance(m):</source>
        <translation>Min_Leaf_Distance(m):</translation>
    </message>
    <message>
        <source>Max_Leaf_Distance(m):</source>
        <translation>Max_Leaf_Distance(m):</translation>
    </message>
    <message>
        <source>Min_Ground_Value(m):</source>
        <translation>Min_Ground_Value(m):</translation>
    </message>
    <message>
        <source>Max_Ground_Value(m):</source>
        <translation>Max_Ground_Value(m):</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Pattern Of Echo：</source>
        <translation>Pattern Of Echo：</translation>
    </message>
    <message>
        <source>Single echo</source>
        <translation>Single echo</translation>
    </message>
    <message>
        <source>Double echo</source>
        <translation>Double echo</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>Can Data:</source>
        <translation>Can Data:</translation>
    </message>
    <message>
        <source>RTC_PowerDownFlag：</source>
        <translation>RTC_PowerDownFlag：</translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation>APD_T_Left:</translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation>APD_T_Right:</translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation>LD_T_Left:</translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation>LD_T_Right:</translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation>APD_HP_Left:</translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation>APD_HP_Right:</translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation>Left_Regulated:</translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation>Right_Regulated:</translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation>Hight_T_Stop:</translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation>Machine_Stop_T:</translation>
    </message>
    <message>
        <source>2.5v_Voltage:</source>
        <translation>2.5v_Voltage:</translation>
    </message>
    <message>
        <source>1.8v_Voltage::</source>
        <translation>1.8v_Voltage::</translation>
    </message>
    <message>
        <source>1.2v_Voltage:</source>
        <translation>1.2v_Voltage:</translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation>12v_Voltage:</translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation>launch_Left_V:</translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation>launch_Right_V:</translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation>Control_Panel_T:</translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation>FPGA_T:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation>Cover_Dirt_info:</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>Squalidity</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation>Cover_Dirt_Count:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation>Cover_Dirt_Energy:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The week must be a whole number from 0 to 7!</source>
        <translation>The week must be a whole number from 0 to 7!</translation>
    </message>
    <message>
        <source>Please enter the full UTC time, as year/month/day hour:minute:second (2024/3/5 7:8:9)!</source>
        <translation>Please enter the full UTC time, as year/month/day hour:minute:second (2024/3/5 7:8:9)!</translation>
    </message>
    <message>
        <source>The threshold adjustment must be a number from 0 to 65535!</source>
        <translation>The threshold adjustment must be a number from 0 to 65535!</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 655.35!</source>
        <translation>%1 must be a number from 0 to 655.35!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_HVW</name>
    <message>
        <source>激光设置并开启</source>
        <translation>Set and switch on the laser</translation>
    </message>
    <message>
        <source>激光关闭</source>
        <translation>Switch off the laser</translation>
    </message>
    <message>
        <source>数据上传开启</source>
        <translation>Start data upload</translation>
    </message>
    <message>
        <source>数据上传关闭</source>
        <translation>Stop data upload</translation>
    </message>
    <message>
        <source>速度叠帧数量选择</source>
        <translation>Velocity frame stacking</translation>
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
        <translation>Set</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Setup completed</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>The command could not be sent to %1, port %2!</source>
        <translation>The command could not be sent to %1, port %2!</translation>
    </message>
    <message>
        <source>Please enter eight bytes in hexadecimal, separated by single blanks!</source>
        <translation>Please enter eight bytes in hexadecimal, separated by single blanks!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_NV</name>
    <message>
        <source>InteractionMuchSet_NV</source>
        <translation>InteractionMuchSet_NV</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>NV51_Show</source>
        <translation>NV51_Show</translation>
    </message>
    <message>
        <source>all_Show</source>
        <translation>all_Show</translation>
    </message>
    <message>
        <source>0x80_show</source>
        <translation>0x80_show</translation>
    </message>
    <message>
        <source>0x40_show</source>
        <translation>0x40_show</translation>
    </message>
    <message>
        <source>Frame Rate：</source>
        <translation>Frame Rate：</translation>
    </message>
    <message>
        <source>Nominal Frame Rate</source>
        <translation>Nominal Frame Rate</translation>
    </message>
    <message>
        <source>50% Frame Rate</source>
        <translation>50% Frame Rate</translation>
    </message>
    <message>
        <source>25% Frame Rate</source>
        <translation>25% Frame Rate</translation>
    </message>
    <message>
        <source>FrameModeSwitch</source>
        <translation>FrameModeSwitch</translation>
    </message>
    <message>
        <source>Single-frame display</source>
        <translation>Single-frame display</translation>
    </message>
    <message>
        <source>Laminated display</source>
        <translation>Laminated display</translation>
    </message>
    <message>
        <source>Even-frame display</source>
        <translation>Even-frame display</translation>
    </message>
    <message>
        <source>Odd-frame display</source>
        <translation>Odd-frame display</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>2368</source>
        <translation>2368</translation>
    </message>
    <message>
        <source>Dest IP：     </source>
        <translation>Dest IP：     </translation>
    </message>
    <message>
        <source>192.168.1.102</source>
        <translation>192.168.1.102</translation>
    </message>
    <message>
        <source>Dev Port：  </source>
        <translation>Dev Port：  </translation>
    </message>
    <message>
        <source>2369</source>
        <translation>2369</translation>
    </message>
    <message>
        <source>Gateway：    </source>
        <translation>Gateway：    </translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Subnet Mask： </source>
        <translation>Subnet Mask： </translation>
    </message>
    <message>
        <source>NTP IP：    </source>
        <translation>NTP IP：    </translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
    <message>
        <source>Clock Source:</source>
        <translation>Clock Source:</translation>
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
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>Longitude：</source>
        <translation>Longitude：</translation>
    </message>
    <message>
        <source>Latitude：</source>
        <translation>Latitude：</translation>
    </message>
    <message>
        <source>Mac Address：</source>
        <translation>Mac Address：</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>Standby mode：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>Standby </translation>
    </message>
    <message>
        <source>HV1(V)：</source>
        <translation>HV1(V)：</translation>
    </message>
    <message>
        <source>HV2(V)：</source>
        <translation>HV2(V)：</translation>
    </message>
    <message>
        <source>PhaseLocked Switch</source>
        <translation>PhaseLocked Switch</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>PhaseLocked Status</source>
        <translation>PhaseLocked Status</translation>
    </message>
    <message>
        <source>GPS State：</source>
        <translation>GPS State：</translation>
    </message>
    <message>
        <source>PPS State：</source>
        <translation>PPS State：</translation>
    </message>
    <message>
        <source>PTP State：</source>
        <translation>PTP State：</translation>
    </message>
    <message>
        <source>Running Time</source>
        <translation>Running Time</translation>
    </message>
    <message>
        <source>Running Time：</source>
        <translation>Running Time：</translation>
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
        <translation>Set filter parameter</translation>
    </message>
    <message>
        <source>Lidar Correction:</source>
        <translation>Lidar Correction:</translation>
    </message>
    <message>
        <source>Send invalid data:</source>
        <translation>Send invalid data:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Don&apos;t send</translation>
    </message>
    <message>
        <source>H_angle resolution:</source>
        <translation>H_angle resolution:</translation>
    </message>
    <message>
        <source>Decreased</source>
        <translation>Decreased</translation>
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
        <translation>V_angle resolution:</translation>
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
        <translation>Set min H_angle:</translation>
    </message>
    <message>
        <source>Set max H_angle:</source>
        <translation>Set max H_angle:</translation>
    </message>
    <message>
        <source>Set min V_angl:</source>
        <translation>Set min V_angl:</translation>
    </message>
    <message>
        <source>Set max V_angle:</source>
        <translation>Set max V_angle:</translation>
    </message>
    <message>
        <source>Set min distanceValue(m):</source>
        <translation>Set min distanceValue(m):</translation>
    </message>
    <message>
        <source>Set max distanceValue(m):</source>
        <translation>Set max distanceValue(m):</translation>
    </message>
    <message>
        <source>Lidar Status</source>
        <translation>Lidar Status</translation>
    </message>
    <message>
        <source>Lidar Running Status:</source>
        <translation>Lidar Running Status:</translation>
    </message>
    <message>
        <source>Receiving T Status:</source>
        <translation>Receiving T Status:</translation>
    </message>
    <message>
        <source>B Code Sending Status:</source>
        <translation>B Code Sending Status:</translation>
    </message>
    <message>
        <source>Internal Timing Flag Bit:</source>
        <translation>Internal Timing Flag Bit:</translation>
    </message>
    <message>
        <source>Self-inspection Status</source>
        <translation>Self-inspection Status</translation>
    </message>
    <message>
        <source>Motor State：</source>
        <translation>Motor State：</translation>
    </message>
    <message>
        <source>High voltage State：</source>
        <translation>High voltage State：</translation>
    </message>
    <message>
        <source>Temperature State：</source>
        <translation>Temperature State：</translation>
    </message>
    <message>
        <source>Laser State：</source>
        <translation>Laser State：</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>self-inspection</source>
        <translation>self-inspection</translation>
    </message>
    <message>
        <source>The port numbers cannot be the same!!</source>
        <translation>The port numbers cannot be the same!!</translation>
    </message>
    <message>
        <source>Please enter the full Lidar Source IP address!!</source>
        <translation>Please enter the full Lidar Source IP address!!</translation>
    </message>
    <message>
        <source>PD06 and PD06_C keep the standby switch in this byte: no maximum distance is shown or set here.</source>
        <translation>PD06 and PD06_C keep the standby switch in this byte: no maximum distance is shown or set here.</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK128x1</name>
    <message>
        <source>Param1</source>
        <translation>Param1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>Moto RPM：</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>Moto State：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Source Selection:</source>
        <translation>Source Selection:</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>PTP（p2p+l2）</source>
        <translation>PTP（p2p+l2）</translation>
    </message>
    <message>
        <source>PTP（p2p+udpv4）</source>
        <translation>PTP（p2p+udpv4）</translation>
    </message>
    <message>
        <source>PTP（e2e+l2）</source>
        <translation>PTP（e2e+l2）</translation>
    </message>
    <message>
        <source>PTP（e2e+udpv4）</source>
        <translation>PTP（e2e+udpv4）</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>Phase Angle Locked</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>Phase Locked Status</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>Disenable</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>Standby mode：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>Standby </translation>
    </message>
    <message>
        <source>Line Switching：</source>
        <translation>Line Switching：</translation>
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
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Cue Light</source>
        <translation>Cue Light</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation>PhaseLockDeviation</translation>
    </message>
    <message>
        <source>PTP Status:</source>
        <translation>PTP Status:</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS:Longitude：</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS:latitude：</translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation>APD_T_Left:</translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation>APD_T_Right:</translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation>LD_T_Left:</translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation>LD_T_Right:</translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation>APD_HP_Left:</translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation>APD_HP_Right:</translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation>Left_Regulated:</translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation>Right_Regulated:</translation>
    </message>
    <message>
        <source>GPS Status:</source>
        <translation>GPS Status:</translation>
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
        <source>PPS Status:</source>
        <translation>PPS Status:</translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation>Hight_T_Stop:</translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation>Machine_Stop_T:</translation>
    </message>
    <message>
        <source>Input_Voltage:</source>
        <translation>Input_Voltage:</translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation>12v_Voltage:</translation>
    </message>
    <message>
        <source>Input_Current：</source>
        <translation>Input_Current：</translation>
    </message>
    <message>
        <source>5v_Voltage:</source>
        <translation>5v_Voltage:</translation>
    </message>
    <message>
        <source>Input_Power：</source>
        <translation>Input_Power：</translation>
    </message>
    <message>
        <source>2.5v_Voltage:</source>
        <translation>2.5v_Voltage:</translation>
    </message>
    <message>
        <source>1.8v_Voltage::</source>
        <translation>1.8v_Voltage::</translation>
    </message>
    <message>
        <source>1.2v_Voltage:</source>
        <translation>1.2v_Voltage:</translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation>FPGA_T:</translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation>launch_Left_V:</translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation>launch_Right_V:</translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation>Control_Panel_T:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation>Cover_Dirt_info:</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>Squalidity</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation>Cover_Dirt_Energy:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Initial:</source>
        <translation>Cover_Dirt_Initial:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation>Cover_Dirt_Count:</translation>
    </message>
    <message>
        <source>setAddress1:</source>
        <translation>setAddress1:</translation>
    </message>
    <message>
        <source>write1:</source>
        <translation>write1:</translation>
    </message>
    <message>
        <source>read1:</source>
        <translation>read1:</translation>
    </message>
    <message>
        <source>Param2</source>
        <translation>Param2</translation>
    </message>
    <message>
        <source>Running Time：</source>
        <translation>Running Time：</translation>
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
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>open ChangeIP</source>
        <translation>open ChangeIP</translation>
    </message>
    <message>
        <source>The initial cover-dirt value must be a whole number from 0 to 255!</source>
        <translation>The initial cover-dirt value must be a whole number from 0 to 255!</translation>
    </message>
    <message>
        <source>The byte to write must be a whole number from 0 to 255!</source>
        <translation>The byte to write must be a whole number from 0 to 255!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_RK16</name>
    <message>
        <source>InteractionMuchSet_RK16</source>
        <translation>InteractionMuchSet_RK16</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>Moto RPM：</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>Moto State：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>Packet interval：</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>Phase Angle Locked</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>Phase Locked Status</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>Disenable</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation>PhaseLockDeviation</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS:latitude：</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS:Longitude：</translation>
    </message>
    <message>
        <source>High pressure：</source>
        <translation>High pressure：</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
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
    <name>InteractionMuchSet_RK64</name>
    <message>
        <source>InteractionMuchSet_RK64</source>
        <translation>InteractionMuchSet_RK64</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>Moto RPM：</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>Moto State：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>Packet interval：</translation>
    </message>
    <message>
        <source>Phase Angle Locked</source>
        <translation>Phase Angle Locked</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>Phase Locked Status</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>Disenable</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>PhaseLockDeviation</source>
        <translation>PhaseLockDeviation</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS:latitude：</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS:Longitude：</translation>
    </message>
    <message>
        <source>High pressure：</source>
        <translation>High pressure：</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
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
    <name>InteractionMuchSet_TQ_v3_0</name>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation>Moto PRM：</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>Moto State：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>Standby mode：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>Standby </translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>Packet interval：</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>Set PPS Angel：</source>
        <translation>Set PPS Angel：</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS:Longitude：</translation>
    </message>
    <message>
        <source>GPS:Latitude：</source>
        <translation>GPS:Latitude：</translation>
    </message>
    <message>
        <source>GPS Status：</source>
        <translation>GPS Status：</translation>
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
        <source>PPS Status：</source>
        <translation>PPS Status：</translation>
    </message>
    <message>
        <source>LVDS:</source>
        <translation>LVDS:</translation>
    </message>
    <message>
        <source>0: LVDS锁定</source>
        <translation>0: LVDS locked</translation>
    </message>
    <message>
        <source>1: LVDS未锁定</source>
        <translation>1: LVDS unlocked</translation>
    </message>
    <message>
        <source>PPS Angle Deviation：</source>
        <translation>PPS Angle Deviation：</translation>
    </message>
    <message>
        <source>High_T Pause:</source>
        <translation>High_T Pause:</translation>
    </message>
    <message>
        <source>Machine Stopped-T：</source>
        <translation>Machine Stopped-T：</translation>
    </message>
    <message>
        <source>Plate-2 Temperature：</source>
        <translation>Plate-2 Temperature：</translation>
    </message>
    <message>
        <source>Plate-3 Voltage：</source>
        <translation>Plate-3 Voltage：</translation>
    </message>
    <message>
        <source>Lidar cleanliness:</source>
        <translation>Lidar cleanliness:</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Mild pollution</source>
        <translation>Mild pollution</translation>
    </message>
    <message>
        <source>Serious pollution</source>
        <translation>Serious pollution</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>AdvancedSet</translation>
    </message>
    <message>
        <source>Echo Pattern：</source>
        <translation>Echo Pattern：</translation>
    </message>
    <message>
        <source>Single Echo</source>
        <translation>Single Echo</translation>
    </message>
    <message>
        <source>Double Echo</source>
        <translation>Double Echo</translation>
    </message>
    <message>
        <source>Zero Position:</source>
        <translation>Zero Position:</translation>
    </message>
    <message>
        <source>Terminal is zero</source>
        <translation>Terminal is zero</translation>
    </message>
    <message>
        <source>Right in front  is zero</source>
        <translation>Right in front  is zero</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The packet interval must be a whole number from 0 to 65535!</source>
        <translation>The packet interval must be a whole number from 0 to 65535!</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_TQ_v4_0</name>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Moto PRM：</source>
        <translation>Moto PRM：</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>Moto State：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Source Selection：</source>
        <translation>Source Selection：</translation>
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
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Packet interval：</source>
        <translation>Packet interval：</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>Standby mode：</source>
        <translation>Standby mode：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standby </source>
        <translation>Standby </translation>
    </message>
    <message>
        <source>Lasercom：</source>
        <translation>Lasercom：</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Set PPS Angel：</source>
        <translation>Set PPS Angel：</translation>
    </message>
    <message>
        <source>PPS Angle Deviation：</source>
        <translation>PPS Angle Deviation：</translation>
    </message>
    <message>
        <source>Trailing filtering：</source>
        <translation>Trailing filtering：</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS:Longitude：</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS:latitude：</translation>
    </message>
    <message>
        <source>APD_T：</source>
        <translation>APD_T：</translation>
    </message>
    <message>
        <source>LD_T：</source>
        <translation>LD_T：</translation>
    </message>
    <message>
        <source>APD_HP_0：</source>
        <translation>APD_HP_0：</translation>
    </message>
    <message>
        <source>LD_HP：</source>
        <translation>LD_HP：</translation>
    </message>
    <message>
        <source>APD_HP_1：</source>
        <translation>APD_HP_1：</translation>
    </message>
    <message>
        <source>PlateV_2_T:</source>
        <translation>PlateV_2_T:</translation>
    </message>
    <message>
        <source>PlateV_3_T：</source>
        <translation>PlateV_3_T：</translation>
    </message>
    <message>
        <source>PlateV_3_Humidity：</source>
        <translation>PlateV_3_Humidity：</translation>
    </message>
    <message>
        <source>GPS Status：</source>
        <translation>GPS Status：</translation>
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
        <source>PPS Status：</source>
        <translation>PPS Status：</translation>
    </message>
    <message>
        <source>PTP Status：</source>
        <translation>PTP Status：</translation>
    </message>
    <message>
        <source>Input_Voltage：</source>
        <translation>Input_Voltage：</translation>
    </message>
    <message>
        <source>Input_Electricity：</source>
        <translation>Input_Electricity：</translation>
    </message>
    <message>
        <source>Hight_T_Stop：</source>
        <translation>Hight_T_Stop：</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count：</source>
        <translation>Cover_Dirt_Count：</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy：</source>
        <translation>Cover_Dirt_Energy：</translation>
    </message>
    <message>
        <source>Regulated_Adjust：</source>
        <translation>Regulated_Adjust：</translation>
    </message>
    <message>
        <source>Cover_Dirt_info：</source>
        <translation>Cover_Dirt_info：</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>Squalidity</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
    <message>
        <source>Working Hours（HH::mm）</source>
        <translation>Working Hours（HH::mm）</translation>
    </message>
    <message>
        <source>Total Working Hours：</source>
        <translation>Total Working Hours：</translation>
    </message>
    <message>
        <source>Less than -40℃：</source>
        <translation>Less than -40℃：</translation>
    </message>
    <message>
        <source>-40℃ ~ -10℃：</source>
        <translation>-40℃ ~ -10℃：</translation>
    </message>
    <message>
        <source>-10℃ ~ 30℃：</source>
        <translation>-10℃ ~ 30℃：</translation>
    </message>
    <message>
        <source>30℃ ~ 70℃：</source>
        <translation>30℃ ~ 70℃：</translation>
    </message>
    <message>
        <source>70℃ ~ 100℃：</source>
        <translation>70℃ ~ 100℃：</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>AdvancedSet</source>
        <translation>AdvancedSet</translation>
    </message>
    <message>
        <source>Echo Pattern：</source>
        <translation>Echo Pattern：</translation>
    </message>
    <message>
        <source>Single Echo</source>
        <translation>Single Echo</translation>
    </message>
    <message>
        <source>Double Echo</source>
        <translation>Double Echo</translation>
    </message>
    <message>
        <source>Calibration  Mode</source>
        <translation>Calibration  Mode</translation>
    </message>
    <message>
        <source>Zero Position:</source>
        <translation>Zero Position:</translation>
    </message>
    <message>
        <source>Terminal is zero</source>
        <translation>Terminal is zero</translation>
    </message>
    <message>
        <source>Right in front  is zero</source>
        <translation>Right in front  is zero</translation>
    </message>
    <message>
        <source>Terminal 270° is zero</source>
        <translation>Terminal 270° is zero</translation>
    </message>
    <message>
        <source>Terminal 90° is zero</source>
        <translation>Terminal 90° is zero</translation>
    </message>
    <message>
        <source>Set defogging ：</source>
        <translation>Set defogging ：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The trailing filter must be a whole number from 0 to 255!</source>
        <translation>The trailing filter must be a whole number from 0 to 255!</translation>
    </message>
    <message>
        <source>The defogging value must be a whole number from 0 to 255!</source>
        <translation>The defogging value must be a whole number from 0 to 255!</translation>
    </message>
    <message>
        <source>Actual Channel</source>
        <translation>Actual Channel</translation>
    </message>
    <message>
        <source>ReView Angle</source>
        <translation>ReView Angle</translation>
    </message>
    <message>
        <source>Set Angle</source>
        <translation>Set Angle</translation>
    </message>
    <message>
        <source>ReView H_Angle</source>
        <translation>ReView H_Angle</translation>
    </message>
    <message>
        <source>Set H_Angle</source>
        <translation>Set H_Angle</translation>
    </message>
    <message>
        <source>Settings: channels</source>
        <translation>Settings: channels</translation>
    </message>
    <message>
        <source> The deviation is greater than plus or minus 1.5, please re-enter</source>
        <translation> The deviation is greater than plus or minus 1.5, please re-enter</translation>
    </message>
    <message>
        <source>The set angles of channel %1 must be numbers from -327.67 to 327.67!</source>
        <translation>The set angles of channel %1 must be numbers from -327.67 to 327.67!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>InteractionMuchSet_WD64S1</name>
    <message>
        <source>InteractionMuchSet_WD64S1</source>
        <translation>InteractionMuchSet_WD64S1</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>Laser Config</source>
        <translation>Laser Config</translation>
    </message>
    <message>
        <source>Lidar IP：</source>
        <translation>Lidar IP：</translation>
    </message>
    <message>
        <source>Data Port：</source>
        <translation>Data Port：</translation>
    </message>
    <message>
        <source>Computer IP：</source>
        <translation>Computer IP：</translation>
    </message>
    <message>
        <source>Equipment Port：</source>
        <translation>Equipment Port：</translation>
    </message>
    <message>
        <source>Moto RPM：</source>
        <translation>Moto RPM：</translation>
    </message>
    <message>
        <source>Moto State：</source>
        <translation>Moto State：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mac：</source>
        <translation>Mac：</translation>
    </message>
    <message>
        <source>Source Selection:</source>
        <translation>Source Selection:</translation>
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
        <translation>Phase Angle Locked</translation>
    </message>
    <message>
        <source>Phase Locked Status</source>
        <translation>Phase Locked Status</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>Disenable</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>NTP IP：</source>
        <translation>NTP IP：</translation>
    </message>
    <message>
        <source>Gateway IP：</source>
        <translation>Gateway IP：</translation>
    </message>
    <message>
        <source>Subnet mask IP：</source>
        <translation>Subnet mask IP：</translation>
    </message>
    <message>
        <source>Laser State</source>
        <translation>Laser State</translation>
    </message>
    <message>
        <source>Phase lock deviation</source>
        <translation>Phase lock deviation</translation>
    </message>
    <message>
        <source>GPS time：</source>
        <translation>GPS time：</translation>
    </message>
    <message>
        <source>GPS:Longitude：</source>
        <translation>GPS:Longitude：</translation>
    </message>
    <message>
        <source>GPS:latitude：</source>
        <translation>GPS:latitude：</translation>
    </message>
    <message>
        <source>APD_T_Left:</source>
        <translation>APD_T_Left:</translation>
    </message>
    <message>
        <source>APD_T_Right:</source>
        <translation>APD_T_Right:</translation>
    </message>
    <message>
        <source>LD_T_Left:</source>
        <translation>LD_T_Left:</translation>
    </message>
    <message>
        <source>LD_T_Right:</source>
        <translation>LD_T_Right:</translation>
    </message>
    <message>
        <source>APD_HP_Left:</source>
        <translation>APD_HP_Left:</translation>
    </message>
    <message>
        <source>APD_HP_Right:</source>
        <translation>APD_HP_Right:</translation>
    </message>
    <message>
        <source>Left_Regulated:</source>
        <translation>Left_Regulated:</translation>
    </message>
    <message>
        <source>Right_Regulated:</source>
        <translation>Right_Regulated:</translation>
    </message>
    <message>
        <source>GPS Status:</source>
        <translation>GPS Status:</translation>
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
        <source>PPS Status:</source>
        <translation>PPS Status:</translation>
    </message>
    <message>
        <source>Hight_T_Stop:</source>
        <translation>Hight_T_Stop:</translation>
    </message>
    <message>
        <source>Machine_Stop_T:</source>
        <translation>Machine_Stop_T:</translation>
    </message>
    <message>
        <source>Input_Voltage:</source>
        <translation>Input_Voltage:</translation>
    </message>
    <message>
        <source>12v_Voltage:</source>
        <translation>12v_Voltage:</translation>
    </message>
    <message>
        <source>5v_Voltage:</source>
        <translation>5v_Voltage:</translation>
    </message>
    <message>
        <source>3.3v_Voltage::</source>
        <translation>3.3v_Voltage::</translation>
    </message>
    <message>
        <source>1.8v_Voltage:</source>
        <translation>1.8v_Voltage:</translation>
    </message>
    <message>
        <source>FPGA_T:</source>
        <translation>FPGA_T:</translation>
    </message>
    <message>
        <source>launch_Left_V:</source>
        <translation>launch_Left_V:</translation>
    </message>
    <message>
        <source>launch_Right_V:</source>
        <translation>launch_Right_V:</translation>
    </message>
    <message>
        <source>Control_Panel_T:</source>
        <translation>Control_Panel_T:</translation>
    </message>
    <message>
        <source>Cover_Dirt_info:</source>
        <translation>Cover_Dirt_info:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Squalidity</source>
        <translation>Squalidity</translation>
    </message>
    <message>
        <source>Cover_Dirt_Count:</source>
        <translation>Cover_Dirt_Count:</translation>
    </message>
    <message>
        <source>Cover_Dirt_Energy:</source>
        <translation>Cover_Dirt_Energy:</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
    <message>
        <source>Set filter parameter</source>
        <translation>Set filter parameter</translation>
    </message>
    <message>
        <source>Send invalid data:</source>
        <translation>Send invalid data:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Don&apos;t send</translation>
    </message>
    <message>
        <source>Set min distanceValue(m):</source>
        <translation>Set min distanceValue(m):</translation>
    </message>
    <message>
        <source>Set max distanceValue(m):</source>
        <translation>Set max distanceValue(m):</translation>
    </message>
    <message>
        <source>ReSetLidar</source>
        <translation>ReSetLidar</translation>
    </message>
    <message>
        <source>Source IP：   </source>
        <translation>Source IP：   </translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>ReSet</source>
        <translation>ReSet</translation>
    </message>
    <message>
        <source>Refresh state</source>
        <translation>Refresh state</translation>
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
    <name>LidarIntegration</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>MotorSDK</name>
    <message>
        <source>轴控串口打开失败</source>
        <translation>Failed to open the axis controller port</translation>
    </message>
    <message>
        <source> Motor 转台电机没有响应！！！ 请检查电机！！!</source>
        <translation> Motor: the turntable motor does not respond!!! Please check the motor!!!</translation>
    </message>
    <message>
        <source> Motor 转台电机等待超时!</source>
        <translation> Motor: waiting for the turntable motor timed out!</translation>
    </message>
    <message>
        <source>继续查询！！</source>
        <translation>Querying again!!</translation>
    </message>
    <message>
        <source> 左右转台到达指定位置，当前距离： %1</source>
        <translation> Left-right turntable reached the position, current distance: %1</translation>
    </message>
    <message>
        <source> 上下转台到达指定位置，当前距离： %1</source>
        <translation> Up-down turntable reached the position, current distance: %1</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Up-down</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <source>%1转台的目标位置%2超出范围（-%3～%3），未转动！</source>
        <translation>%1 turntable: the target position %2 is out of range (-%3 to %3); it was not turned!</translation>
    </message>
    <message>
        <source>%1转台的转动距离%2超出范围（-%3～%3），未转动！</source>
        <translation>%1 turntable: the turn distance %2 is out of range (-%3 to %3); it was not turned!</translation>
    </message>
    <message>
        <source>%1转台的转动速度%2超出范围（0～%3），未转动！</source>
        <translation>%1 turntable: the turn speed %2 is out of range (0 to %3); it was not turned!</translation>
    </message>
    <message>
        <source> Motor 转台控制器未接受转动指令（状态 %1）！</source>
        <translation> Motor: the turntable controller did not accept the move (status %1)!</translation>
    </message>
    <message>
        <source> Motor 转台停在 %1，未到达指定位置 %2！</source>
        <translation> Motor: the turntable stopped at %1 and did not reach the set position %2!</translation>
    </message>
    <message>
        <source>%1转台的转动距离%2超出复位尚可转动的%3，未转动！</source>
        <translation>%1 turntable: the turn distance %2 is more than the %3 the return may still turn; it was not turned!</translation>
    </message>
    <message>
        <source> Motor 转台已发出停止指令，但未读到转台停稳后的位置！</source>
        <translation> Motor: the turntable was told to stop, but no position was read once it stood still!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），未转动！</source>
        <translation>%1 turntable: it did not answer that it stands still (it may still be turning); it was not turned!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），未读取位置！</source>
        <translation>%1 turntable: it did not answer that it stands still (it may still be turning); its position was not taken!</translation>
    </message>
    <message>
        <source>%1转台没有回答停稳（可能仍在转动），未清零！</source>
        <translation>%1 turntable: it did not answer that it stands still (it may still be turning); its position was not cleared!</translation>
    </message>
    <message>
        <source> Motor 转台已发出停止指令，但转台仍回答正在转动！</source>
        <translation> Motor: the turntable was told to stop, but it still answers that it is turning!</translation>
    </message>
</context>
<context>
    <name>RkSettingsWindow</name>
    <message>
        <source>The phase lock angle must be a number from 0 to 655.34!</source>
        <translation>The phase lock angle must be a number from 0 to 655.34!</translation>
    </message>
    <message>
        <source>The packet interval must be a whole number from 0 to 65535!</source>
        <translation>The packet interval must be a whole number from 0 to 65535!</translation>
    </message>
</context>
<context>
    <name>SaveAndPlay</name>
    <message>
        <source>SaveAndPlay</source>
        <translation>SaveAndPlay</translation>
    </message>
    <message>
        <source>OpenData</source>
        <translation>OpenData</translation>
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
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>The path of opening the file is incorrect!</source>
        <translation>The path of opening the file is incorrect!</translation>
    </message>
    <message>
        <source>File data error!</source>
        <translation>File data error!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>The open file is Empty!</source>
        <translation>The open file is Empty!</translation>
    </message>
    <message>
        <source>WireSharkCaptureFile</source>
        <translation>WireSharkCaptureFile</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>串口打开失败</source>
        <translation>Failed to open the serial port</translation>
    </message>
    <message>
        <source>发送指令失败</source>
        <translation>Failed to send the command</translation>
    </message>
    <message>
        <source>串口打开成功</source>
        <translation>Serial port opened</translation>
    </message>
    <message>
        <source>查询超时</source>
        <translation>Query timed out</translation>
    </message>
    <message>
        <source>查询成功！</source>
        <translation>Query succeeded!</translation>
    </message>
    <message>
        <source>标识错误</source>
        <translation>Wrong identifier</translation>
    </message>
    <message>
        <source>数据错误</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>串口连接中断，串口已关闭</source>
        <translation>The serial line was lost; the port is closed</translation>
    </message>
</context>
<context>
    <name>SerialPortComboBox</name>
    <message>
        <source>串口“%1”不存在！</source>
        <translation>The serial port &quot;%1&quot; does not exist!</translation>
    </message>
    <message>
        <source>“%1”不是串口设备！</source>
        <translation>&quot;%1&quot; is not a serial device!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开：%2</source>
        <translation>The serial port &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>ServoDriver</name>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>the  port is in using！</source>
        <translation>the  port is in using！</translation>
    </message>
    <message>
        <source>%1超出导轨范围(0-65535)：%2</source>
        <translation>%1 is outside the rail range (0-65535): %2</translation>
    </message>
    <message>
        <source>导轨位置</source>
        <translation>Rail position</translation>
    </message>
    <message>
        <source>导轨目标位置</source>
        <translation>Rail target position</translation>
    </message>
    <message>
        <source>导轨当前位置未知，请先打开导轨串口读取位置！</source>
        <translation>The rail position is unknown, please open the rail port to read it first!</translation>
    </message>
    <message>
        <source>导轨电机多次尝试没有响应！！！ 请检查电机！！</source>
        <translation>The rail motor did not respond after several tries!!! Please check the motor!!</translation>
    </message>
    <message>
        <source>导轨电机等待超时%1次!</source>
        <translation>Waiting for the rail motor timed out %1 times!</translation>
    </message>
    <message>
        <source>绝对走位导轨到达指定位置，导轨距离为:%1</source>
        <translation>The rail reached the absolute position, rail distance: %1</translation>
    </message>
    <message>
        <source>导轨距离读取出错，，，重新读取中......</source>
        <translation>Reading the rail distance failed, reading again......</translation>
    </message>
    <message>
        <source>导轨返回当前值为:</source>
        <translation>Rail reports its position: </translation>
    </message>
    <message>
        <source>导轨正在移动，请等待本次移动结束！</source>
        <translation>The rail is moving, please wait until this move has ended!</translation>
    </message>
    <message>
        <source>导轨移动已中断，导轨未到达指定位置！</source>
        <translation>The rail move was interrupted, the rail did not reach the position!</translation>
    </message>
    <message>
        <source>导轨串口已断开，请检查导轨串口连接！</source>
        <translation>The rail port was disconnected, please check the rail port connection!</translation>
    </message>
</context>
<context>
    <name>SettingsWindowBase</name>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>The phase lock angle must be a number from 0 to 655.35!</source>
        <translation>The phase lock angle must be a number from 0 to 655.35!</translation>
    </message>
    <message>
        <source>Please check the device package port!</source>
        <translation>Please check the device package port!</translation>
    </message>
    <message>
        <source>Refresh completed</source>
        <translation>Refresh completed</translation>
    </message>
    <message>
        <source>Please enter the full Gateway IP address!!</source>
        <translation>Please enter the full Gateway IP address!!</translation>
    </message>
    <message>
        <source>Please enter the full Subnet mask IP address!!</source>
        <translation>Please enter the full Subnet mask IP address!!</translation>
    </message>
    <message>
        <source>Please enter the full Lidar IP address!!</source>
        <translation>Please enter the full Lidar IP address!!</translation>
    </message>
    <message>
        <source>Please enter the full Dest IP address!!</source>
        <translation>Please enter the full Dest IP address!!</translation>
    </message>
    <message>
        <source>Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!</translation>
    </message>
    <message>
        <source>Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!</source>
        <translation>Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!</translation>
    </message>
    <message>
        <source>Please enter the full NTP IP address!!</source>
        <translation>Please enter the full NTP IP address!!</translation>
    </message>
    <message>
        <source>Please enter the full NTP IP address!</source>
        <translation>Please enter the full NTP IP address!</translation>
    </message>
    <message>
        <source>The Computer IP cannot be set to the same as the Lidar IP.Please reset it!</source>
        <translation>The Computer IP cannot be set to the same as the Lidar IP.Please reset it!</translation>
    </message>
    <message>
        <source>The EquipmentPort cannot be set to the same as the DataPort .Please reset it!</source>
        <translation>The EquipmentPort cannot be set to the same as the DataPort .Please reset it!</translation>
    </message>
    <message>
        <source>Please click on the the &apos;Refresh State!!!</source>
        <translation>Please click on the the &apos;Refresh State!!!</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Setup completed</translation>
    </message>
    <message>
        <source>The settings could not be sent to the lidar at %1!</source>
        <translation>The settings could not be sent to the lidar at %1!</translation>
    </message>
    <message>
        <source>warring</source>
        <translation>warring</translation>
    </message>
    <message>
        <source>Password error!!</source>
        <translation>Password error!!</translation>
    </message>
    <message>
        <source>The address %1 names no single lidar; nothing was sent.</source>
        <translation>The address %1 names no single lidar; nothing was sent.</translation>
    </message>
    <message>
        <source>Reset completed !</source>
        <translation>Reset completed !</translation>
    </message>
    <message>
        <source>The reset packet could not be sent to %1!</source>
        <translation>The reset packet could not be sent to %1!</translation>
    </message>
</context>
<context>
    <name>StartChecks</name>
    <message>
        <source>%1应在%2到%3之间！！！</source>
        <translation>%1 must be between %2 and %3!!!</translation>
    </message>
    <message>
        <source>%1不能小于%2！！！</source>
        <translation>%1 must not be less than %2!!!</translation>
    </message>
    <message>
        <source>%1不能大于%2！！！</source>
        <translation>%1 must not be greater than %2!!!</translation>
    </message>
    <message>
        <source>%1为空！！！</source>
        <translation>%1 is empty!!!</translation>
    </message>
    <message>
        <source>%1不是有效的数字！！！</source>
        <translation>%1 is not a valid number!!!</translation>
    </message>
    <message>
        <source>%1必须大于0！！！</source>
        <translation>%1 must be greater than 0!!!</translation>
    </message>
    <message>
        <source>%1应为整数！！！</source>
        <translation>%1 must be a whole number!!!</translation>
    </message>
    <message>
        <source>%1为空，左边角度不能大于或等于右边！！！</source>
        <translation>%1 is empty, or the left angle is not below the right one!!!</translation>
    </message>
    <message>
        <source>%1左边不能大于右边！！！</source>
        <translation>%1: the left value must not be greater than the right one!!!</translation>
    </message>
    <message>
        <source>%1不为0时，绝对值不能小于%2！！！</source>
        <translation>%1: a value other than 0 must not be smaller than %2 in magnitude!!!</translation>
    </message>
</context>
<context>
    <name>TqAdvancedWindow</name>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Please enter the range !</source>
        <translation>Please enter the range !</translation>
    </message>
    <message>
        <source>Please enter a 20 digit serial number without adding other symbols!!!</source>
        <translation>Please enter a 20 digit serial number without adding other symbols!!!</translation>
    </message>
    <message>
        <source>Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!</source>
        <translation>Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!</translation>
    </message>
</context>
<context>
    <name>TqSettingsWindow</name>
    <message>
        <source>The PPS angle must be a number from 0 to 655.35!</source>
        <translation>The PPS angle must be a number from 0 to 655.35!</translation>
    </message>
</context>
</TS>
