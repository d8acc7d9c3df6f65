// The main window's launchers of the test benches, the model's settings windows, the
// channel chooser and the recording options, and the view settings it forwards to the
// integration object. All run in the GUI thread.
#include "manwindow.h"

#include "AccuracyTest.h"
#include "AccuracyTest_NV.h"
#include "AccuracyTest_TQ.h"
#include "ProgramSettings.h"
#include "QLaserSelectionMuch.h"
#include "RepAccuracy.h"
#include "SaveData.h"
#include "ui_manwindow.h"

#include <InteractionMuchSetInit.h>
#include <LidarIntegration.h>
#include <LidarTypes.h>

namespace {
// Values of g_LidarDataType that choose the bench and the advanced window's layout. Any other
// family, and the -1 used before any model is chosen, gets the generic AccuracyTest bench.
constexpr int kNvFamily = 3;
constexpr int kDefaultFamily = 1;
// The board of the repeatability bench: 40 cm wide, up to 30 m ahead, from 10 cm below
// to 30 cm above the lidar.
const pick::CropBounds kRepeatabilityBox{-0.2f, 0.2f, 0.0f, 30.0f, -0.1f, 0.3f};
// All six bounds are zero. onRepAccuracyFinish writes this box back into the crop bounds when it
// also turns cropping off.
const pick::CropBounds kNoBox{0, 0, 0, 0, 0, 0};

// Clearing the flags drops any dialog or tool flags the widget was made with, so it opens as an
// ordinary top-level window. setWindowFlags hides a visible widget, which is why show() must
// follow it.
void showAsPlainWindow(QWidget* window)
{
    window->setWindowFlags(Qt::WindowFlags());
    window->show();
}
}  // namespace

// Must run after m_pRepAccuracy exists, since its finishACC signal is connected here.
// Qt::UniqueConnection makes a repeated call add no second connection to any slot.
void manwindow::setupBenchControls()
{
    m_pLaserSelection = new QLaserSelectionMuch(nullptr);
    connect(m_pLaserSelection, &QLaserSelectionMuch::sendChannelSelectValue, this, &manwindow::onChannelSelectValue,
            Qt::UniqueConnection);

    connect(ui->toolButton_ref, &QToolButton::clicked, this, [this] { onRepAccuracyShow(); }, Qt::UniqueConnection);
    connect(ui->toolButton_accuracy, &QToolButton::clicked, this, [this] { onTestFormsShow(); },
            Qt::UniqueConnection);
    connect(m_pRepAccuracy, &RepAccuracy::finishACC, this, [this] { onRepAccuracyFinish(); }, Qt::UniqueConnection);

    connect(ui->toolButton_Setting, &QToolButton::clicked, this, &manwindow::OnSettingShow, Qt::UniqueConnection);
    connect(ui->toolButton_AdvancedParamSet, &QToolButton::clicked, this, &manwindow::OnAdvancedParamSetShow,
            Qt::UniqueConnection);
    connect(ui->toolButton_Channel, &QToolButton::clicked, this, &manwindow::OnChannelShow, Qt::UniqueConnection);
    connect(ui->toolButton_SaveData, &QToolButton::clicked, this, &manwindow::OnSaveDataShow, Qt::UniqueConnection);
    // The string-based connections use activated(int), which Qt emits only on a user's choice.
    // Setting these combo boxes from code therefore sends nothing to the driver.
    connect(ui->comboBox_EchoSelection, SIGNAL(activated(int)), this, SLOT(OnAirReturn_Mode()),
            Qt::UniqueConnection);
    connect(ui->comboBox_4, SIGNAL(activated(int)), this, SLOT(OnRGB_Type()), Qt::UniqueConnection);
    connect(ui->comboBox_Colornbar, SIGNAL(activated(int)), this, SLOT(OnColorbarFile_Type()), Qt::UniqueConnection);
    // Both spin boxes feed the same slot, which reads both values, so finishing an edit in either
    // sends the full min/max pair.
    connect(ui->doubleSpinBox_minAngle, SIGNAL(editingFinished()), this, SLOT(OnHangleRange()),
            Qt::UniqueConnection);
    connect(ui->doubleSpinBox_maxAngle, SIGNAL(editingFinished()), this, SLOT(OnHangleRange()),
            Qt::UniqueConnection);
}

void manwindow::writeCropBox(const pick::CropBounds& box)
{
    // One bound at a time: the statistics and recorder threads read them while we write.
    m_CropBox.xMin.exchange(box.xMin);
    m_CropBox.xMax.exchange(box.xMax);
    m_CropBox.yMin.exchange(box.yMin);
    m_CropBox.yMax.exchange(box.yMax);
    m_CropBox.zMin.exchange(box.zMin);
    m_CropBox.zMax.exchange(box.zMax);
}

// Narrows the crop to the board box in two places: this window's atomic copy, which other threads
// read, and the driver through onSelectRange.
void manwindow::onRepAccuracyShow()
{
    writeCropBox(kRepeatabilityBox);
    m_bCropEnable.exchange(true);
    if (m_pIntegration) {
        const pick::CropBounds& b = kRepeatabilityBox;
        // onSelectRange takes all three minima and then all three maxima, unlike CropBounds, which
        // holds a min/max pair per axis.
        m_pIntegration->onSelectRange(true, b.xMin, b.yMin, b.zMin, b.xMax, b.yMax, b.zMax);
    }
    m_TestMode.exchange(NoTest);
    // Shows the point-list dock and checks its toolbar button with it, so the button stays in step
    // with the dock.
    if (!ui->LidraDataDock->isVisible()) {
        ui->toolButton_LidarDataList->setChecked(true);
        ui->LidraDataDock->show();
    }
    showAsPlainWindow(m_pRepAccuracy);
    // Opens on the first page every time, whatever page the bench was left on.
    m_pRepAccuracy->setCurrentPage(0);
}

void manwindow::onTestFormsShow()
{
    // Before the first model choice the turntable bench is the one that fits.
    const int family = g_LidarTypeName.isEmpty() ? -1 : g_LidarDataType;
    // Family 3 gets the NV bench and family 1 the TQ bench. -1 (no model chosen yet) and every
    // other value fall through to the generic AccuracyTest.
    if (family == kNvFamily)
        showAsPlainWindow(m_pAccuracyTest_NV);
    else if (family == kDefaultFamily)
        showAsPlainWindow(m_pAccuracyTest_TQ);
    else
        showAsPlainWindow(m_pAccuracyTest);
}

// Undoes onRepAccuracyShow: zero bounds, cropping off both here and in the driver, and
// sendRepAClear for listeners to reset.
void manwindow::onRepAccuracyFinish()
{
    writeCropBox(kNoBox);
    m_bCropEnable.exchange(false);
    if (m_pIntegration)
        m_pIntegration->onSelectRange(false, 0, 0, 0, 0, 0, 0);
    m_TestMode.exchange(NoTest);
    emit sendRepAClear();
}

void manwindow::OnSettingShow()
{
    // The window belongs to the integration object, so nothing opens before the integration exists
    // or while it has no settings window.
    InteractionMuchSetInit* window = m_pIntegration ? m_pIntegration->m_SettingsWindow : nullptr;
    if (!window)
        return;
    window->refreshRequest = 1;
    window->statusRefresh = true;
    window->setWindowFlags(Qt::WindowFlags());
    window->setMaximumHeight(0);
    // A top-level window's position is in screen coordinates, so the window sits a quarter of the
    // main window's width from the screen's left edge, at the top.
    window->move(width() / 4, 0);
    window->show();
}

void manwindow::OnAdvancedParamSetShow()
{
    InteractionMuchSetInit* window = m_pIntegration ? m_pIntegration->m_AdvancedWindow : nullptr;
    if (!window)
        return;
    window->refreshRequest = 1;
    // The NV family's advanced form keeps its own size and place.
    if (g_LidarDataType != kNvFamily) {
        window->setWindowFlags(Qt::WindowFlags());
        window->setMaximumHeight(0);
        window->move(width() / 8, 0);
    }
    window->show();
}

void manwindow::OnChannelShow()
{
    // The chooser is resized to the current model's channel count at every opening, so a model
    // change since the last opening is picked up.
    m_pLaserSelection->setChannelCount(g_LidarTypeLineNumber);
    m_pLaserSelection->show();
}

void manwindow::OnSaveDataShow()
{
    m_pSaveData->setChannelCount(g_LidarTypeLineNumber);
    m_pSaveData->show();
}

void manwindow::onChannelSelectValue(const int* values)
{
    if (m_pIntegration)
        m_pIntegration->onChannelSelection(values);
}

void manwindow::OnRGB_Type()
{
    // The combo index is cast straight to _SetRGB_Type, so the entries must keep the enum's order.
    // The second argument 0 marks a colour mode rather than a table number (compare
    // OnColorbarFile_Type).
    if (m_pIntegration)
        m_pIntegration->onRGB_TypeSelection(static_cast<_SetRGB_Type>(ui->comboBox_4->currentIndex()), 0);
}

void manwindow::OnColorbarFile_Type()
{
    // With the table switch on, the value is the colour table's number in the file.
    if (m_pIntegration)
        m_pIntegration->onRGB_TypeSelection(static_cast<_SetRGB_Type>(ui->comboBox_Colornbar->currentIndex()), 1);
}

void manwindow::OnHangleRange()
{
    if (m_pIntegration)
        m_pIntegration->onHangleRange(static_cast<float>(ui->doubleSpinBox_minAngle->value()),
                                      static_cast<float>(ui->doubleSpinBox_maxAngle->value()));
}

void manwindow::OnAirReturn_Mode()
{
    const int index = ui->comboBox_EchoSelection->currentIndex();
    // An index outside 0..2, such as -1 from an empty combo, keeps the previous echo mode, and
    // that previous mode is still sent to the driver.
    if (index >= 0 && index <= 2)
        m_EchoMode = index;
    if (m_pIntegration)
        m_pIntegration->SetEcho_SingleOrDouble(m_EchoMode);
}
