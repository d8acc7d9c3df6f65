#pragma once
// The widgets both dimming tool forms share by name: the waveform display and the dimming
// test with its result grid. A template, because the two forms are two generated classes.
#include "DimmingTestRun.h"
#include "WaveformDisplay.h"

template <class Form>
WaveformDisplay::Widgets waveformWidgetsOf(Form* ui)
{
    return {ui->widget_show,  ui->lineEdit_X_min, ui->lineEdit_X_max, ui->lineEdit_Y_min,
            ui->lineEdit_Y_max, ui->CBox_ShowMode,  ui->pushButton_stop};
}

template <class Form>
DimmingTestRun::Widgets dimmingTestWidgetsOf(QWidget* window, Form* ui)
{
    return {window,
            ui->lineEdit_XaxialValue,
            ui->lineEdit_ThresholdSetting,
            ui->lineEdit_CollectionTimes,
            ui->checkBox_SingleChannelTest,
            ui->pushButton_startTest,
            ui->pushButton_startTest_2,
            ui->lineEdit_APD_channel_2,
            {{{ui->lineEdit_EchoMax_1_0, ui->lineEdit_EchoIntegral_1_0, ui->lineEdit_EchoMax_2_0,
               ui->lineEdit_EchoIntegral_2_0, ui->lineEdit_BaseLineValue_0},
              {ui->lineEdit_EchoMax_1_1, ui->lineEdit_EchoIntegral_1_1, ui->lineEdit_EchoMax_2_1,
               ui->lineEdit_EchoIntegral_2_1, ui->lineEdit_BaseLineValue_1},
              {ui->lineEdit_EchoMax_1_2, ui->lineEdit_EchoIntegral_1_2, ui->lineEdit_EchoMax_2_2,
               ui->lineEdit_EchoIntegral_2_2, ui->lineEdit_BaseLineValue_2},
              {ui->lineEdit_EchoMax_1_3, ui->lineEdit_EchoIntegral_1_3, ui->lineEdit_EchoMax_2_3,
               ui->lineEdit_EchoIntegral_2_3, ui->lineEdit_BaseLineValue_3}}},
            {ui->label_XaxialValue, ui->label_ThresholdSetting, ui->label_CollectionTimes}};
}
