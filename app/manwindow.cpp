/*
 * Runs the main window. It connects to a live lidar or plays a recording through LidarIntegration,
 * receives each frame in CalculateMuch, feeds the benches, the detection count and the recorders,
 * and draws the newest frame in the 3D view. Drawing is deferred through queueDraw so that only
 * one draw waits in the event queue. A statistics thread reads m_TableFrame, handed over behind
 * m_bTableFrameReady, while m_AccuracyCloud is shared under m_TableMutex. Connect, Disconnect,
 * model changes and closing wait on the integration's asynchronous stop and resume in
 * onRunStopped. Language catalogues are swapped at run time and every form is retranslated.
 */
#include "manwindow.h"

#include "AccuracyTest.h"
#include "AccuracyTest_NV.h"
#include "AccuracyTest_TQ.h"
#include "BuildSwitches.h"
#include "CloudView.h"
#include "ConnectChecks.h"
#include "LanguageChoice.h"
#include "LibraryTexts.h"
#include "LogTexts.h"
#include "NetWorkAdapterView.h"
#include "OffLineClass.h"
#include "PointAnalysisDlg.h"
#include "PointDetectioRate.h"
#include "QLaserSelectionMuch.h"
#include "ProgramSettings.h"
#include "RepAccuracy.h"
#include "RibbonScrollArea.h"
#include "SaveData.h"
#include "SelectLidar.h"
#include "SelectPointRange.h"
#include "SetMeasurementGrid.h"
#include "UiSeams.h"
#include "WindowTexts.h"
#include "selectSaveDataPacket.h"
#include "ui_manwindow.h"

#include <About.h>
#include <CsvFrameRecorder.h>
#include <FreedMemoryReturn.h>
#include <LasFrameRecorder.h>
#include <PcdFrameRecorder.h>
#include <GetLidarData.h>
#include <InteractionMuchSetInit.h>
#include <LidarIntegration.h>
#include <LidarTypes.h>
#include <Sleep.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTranslator>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace {
// Accepts a dotted quad whose four numbers each lie in 0 to 255, bounded as a whole word. A 256 in
// any place is refused as the user types.
const char* const kAddressPattern =
    "\\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";
// Colour of the selection-box overlay, drawn over the frame at kOverlayPointSize.
const CloudView::Colour kSelectionColour{196, 18, 205};
const CloudView::Colour kWhite{255, 255, 255};
constexpr int kOverlayPointSize = 5;
constexpr int kMaxPointSize = 10;
constexpr int kAddressLabelMaxWidth = 110;

// Builds the view ids of stacked slots: ("realTime_points", 1) gives "realTime_points_1", the same
// names the drawing code removes as literals.
std::string indexed(const char* id, int slot)
{
    return std::string(id) + "_" + std::to_string(slot);
}

// The string-based SIGNAL/SLOT connections and the queued deliveries from the driver's threads
// carry these types, so each is registered under the spelling its signatures use. The two
// reference spellings cover signals that pass vectors by reference.
void registerMetaTypes()
{
    qRegisterMetaType<MuchLidarFramePtr>("std::shared_ptr<std::vector<MuchLidarData>>");
    qRegisterMetaType<pcl::PointCloud<PointInfo>::Ptr>("pcl::PointCloud<PointInfo>::Ptr");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QVector<double>>("QVector<double>&");
    qRegisterMetaType<QVector<int>>("QVector<int>&");
}
}  // namespace

manwindow::manwindow(QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::manwindowClass>()),
      m_CurrentFrame(new Cloud),
      m_MergedCloud(new Cloud),
      m_AccuracyCloud(new Cloud)
{
    ui->setupUi(this);
    // Build switches come first: they set the version text, the hidden buttons and the title
    // before the form is used.
    applyBuildSwitches();
    applyPalette();
    setWindowState(Qt::WindowMaximized);
    // The settings object is written by the alias branch below and by LanguageSelection, which
    // both store the language choice.
    m_pSettings = std::make_unique<QSettings>(programConfigPath(), QSettings::IniFormat);
    m_pSettings->setIniCodec("utf-8");
    if (buildSwitches().alias) {
        ui->label_Language->hide();
        ui->comboBox_Language->hide();
        // An alias build always uses this catalogue and stores it, with the selector hidden, so
        // every start reads the same language.
        g_LanguageType = QStringLiteral("language_ko.qm");
        m_pSettings->setValue(QStringLiteral("Config/LanguageType"), g_LanguageType);
        m_pSettings->sync();
    }
    // Form title plus version, as applyBuildSwitches left it. applyTitle rebuilds it after every
    // retranslation.
    m_BaseTitle = windowTitle();
    setupViewer();
    // Registered before any connection that carries these types is made.
    registerMetaTypes();
    m_pIntegration = new LidarIntegration();
    // Created before the children because createChildren hands it to OffLineClass, and the rest of
    // construction calls into it.
    m_pIntegration->m_bRestrictedMode = buildSwitches().restricted;
    connect(m_pIntegration, &LidarIntegration::runStopped, this, &manwindow::onRunStopped);
    // The configured catalogues before the dialogs and benches: each is built in the
    // user's language (the benches then follow every change by themselves).
    m_pQtTranslator = new QTranslator();
    m_pAppTranslator = new QTranslator();
    m_pDllTranslator = new QTranslator();
    loadCatalogues();
    createChildren();
    RibbonScrollArea::wrapPages(ui->tabWidget);
    setupRecorders();
    setupBenchControls();
    applyUiDefaults();
    resetPointTables();
    connectPointTables();
    initUiConnections();
    initViewInteraction();
    // Started last, once the tables, models and clouds it reads exist.
    m_StatisticsThread.start([this] { statisticsPass(); });
}

manwindow::~manwindow()
{
    // The statistics thread reads this window's frame state: join it before anything goes.
    m_StatisticsThread.stop();
    // The recorders write what they hold before the window goes (their reports are
    // dropped with it).
    endCsvRecordings();
    m_PcdRecorder.reset();
    m_LasRecorder.reset();
    delete m_pLaserSelection;
    m_pLaserSelection = nullptr;
    // A live driver keeps calling into the relay from its threads; end it with the window.
    if (m_bLidarRunning)
        m_pIntegration->stoptRun();
    // Waits for any stop still running, including one started by onDisconnect or by a deferred
    // model choice, before the driver's objects are deleted.
    m_pIntegration->waitForStop();
    delete m_pOffLine;
    m_pOffLine = nullptr;
    delete m_pNetWorkAdapterView;
    m_pNetWorkAdapterView = nullptr;
    // The ring's clouds are released only after the driver has stopped.
    m_FrameRing.resetClouds();
    delete m_pAccuracyTest;
    m_pAccuracyTest = nullptr;
    // The other windows and the table models this window made without a parent, and the
    // integration object once its stop has ended, go with the window.
    for (QObject* made : std::initializer_list<QObject*>{
             m_pSetMeasurementGrid, m_pSelectPointRange, m_pPointAnalysisDlg, m_pPointDetectioRate, m_pRepAccuracy,
             m_pAccuracyTest_TQ, m_pAccuracyTest_NV, m_pSelectSaveDataPacket, m_pSaveData, m_pSelectLidar,
             m_PointModel, m_StatsModel, m_pIntegration})
        delete made;
    // Each translator is removed from the application before it is deleted, so the application
    // keeps no pointer to a freed catalogue.
    for (QTranslator* translator : {m_pQtTranslator, m_pAppTranslator, m_pDllTranslator}) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// ---- construction --------------------------------------------------------------------

void manwindow::applyBuildSwitches()
{
    const BuildSwitches& switches = buildSwitches();
    m_VersionText = versionText(switches.unbranded);
    if (switches.restricted) {
        ui->toolButton_AdvancedParamSet->hide();
        ui->toolButton_accuracy->hide();
        ui->toolButton_ref->hide();
    }
    // Always hidden at start. getLidarType shows it for NV_ and PD06 models in unrestricted
    // builds.
    ui->toolButton_PointDetectioRate->hide();
    setWindowTitle(windowTitle() + QLatin1Char('_') + m_VersionText);
}

void manwindow::applyPalette()
{
    QPalette palette;
    // Each role gets one brush in all three colour groups, so inactive and disabled widgets keep
    // the same colours.
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
        const QBrush brush(colour, Qt::SolidPattern);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, role, brush);
    };
    set(QPalette::Window, QColor(230, 230, 230));
    set(QPalette::WindowText, Qt::black);
    set(QPalette::Base, QColor(255, 255, 255));
    set(QPalette::AlternateBase, QColor(105, 105, 105));
    set(QPalette::ToolTipBase, Qt::black);
    set(QPalette::ToolTipText, Qt::black);
    set(QPalette::Text, Qt::black);
    set(QPalette::Button, QColor(105, 105, 105));
    set(QPalette::ButtonText, Qt::black);
    set(QPalette::BrightText, Qt::red);
    set(QPalette::Highlight, QColor(142, 45, 197).lighter(150));
    set(QPalette::HighlightedText, Qt::black);
    QApplication::setPalette(palette);
}

void manwindow::setupViewer()
{
    m_pView = std::make_unique<CloudView>(ui->screen);
    m_CurrentFrame.reset(new Cloud);
    // The '+' and '-' keys in the view change the point size used by the next draw.
    m_pView->setKeyHandler([this](char key) { onViewerKey(key); });
    m_MergedCloud.reset(new Cloud);
    m_FrameRing.resetClouds();
    m_pView->render();

    m_StatusLabel = new QLabel(this);
    m_StatusLabel->setMinimumSize(150, 20);
    m_TipLabel = new QLabel(QStringLiteral("\t\t"), this);
    m_TipLabel->setMinimumSize(150, 20);
    auto* spare = new QLabel(this);
    spare->setMinimumSize(100, 20);
    ui->statusBar->addWidget(m_StatusLabel, 0);
    ui->statusBar->addWidget(m_TipLabel, 0);
    ui->statusBar->addWidget(spare, 0);
    // setTipsBar(true, text) shows the text; false blanks the label with a single space.
    // CalculateMuch and clear blank it on every frame and every clear.
    connect(this, &manwindow::setTipsBar, this,
            [this](bool off, QString text) { m_TipLabel->setText(off ? text : QStringLiteral(" ")); },
            Qt::UniqueConnection);

    QString icon = QStringLiteral(":/image/Resources/images/NVAppLogo.ico");
    // Unbranded builds use the neutral icon and get no maker link. retranslateMainForm sets the
    // link text only when the label exists.
    if (buildSwitches().unbranded) {
        icon = QStringLiteral(":/image/Resources/images/ViewLogo.ico");
    } else {
        m_MakerLink = new QLabel(this);
        m_MakerLink->setTextFormat(Qt::RichText);
        m_MakerLink->setOpenExternalLinks(true);
        ui->statusBar->addPermanentWidget(m_MakerLink);
    }
    setWindowIcon(QIcon(icon));
}

void manwindow::createChildren()
{
    // These windows are made without a parent, so they open on their own and the destructor
    // deletes them explicitly.
    m_pSelectLidar = new SelectLidar();
    connect(m_pSelectLidar, SIGNAL(sendLidarType(QString)), this, SLOT(getLidarType(QString)));
    m_pSaveData = new SaveData();
    m_pSelectSaveDataPacket = new selectSaveDataPacket();

    m_TipsModel = new QStringListModel(this);
    ui->listView_tips->setModel(m_TipsModel);
    m_ErrorModel = new QStringListModel(this);
    ui->listView_tips_Error->setModel(m_ErrorModel);
    // The models are attached before resetLogs, so the emptied logs show at once.
    resetLogs();

    m_pOffLine = new OffLineClass();
    m_pOffLine->setIntegration(m_pIntegration);
    auto* offLineLayout = new QHBoxLayout(ui->tab_offLine);
    offLineLayout->addWidget(ui->toolButton_SavePacketData);
    offLineLayout->addWidget(ui->toolButton_SaveLasPacket);
    offLineLayout->addWidget(m_pOffLine);
    m_pNetWorkAdapterView = new NetWorkAdapterView();
    connect(m_pOffLine, SIGNAL(sendLidarStop()), this, SLOT(stopLidarDemo()), Qt::UniqueConnection);
    connect(m_pOffLine, SIGNAL(sendFinish(bool)), this, SLOT(getOffLineFinish(bool)), Qt::UniqueConnection);
    connect(m_pOffLine, SIGNAL(SendLidarMessge(std::string, int)), this, SLOT(showErrorMessage(std::string, int)),
            Qt::UniqueConnection);

    m_pAccuracyTest_NV = new AccuracyTest_NV();
    connect(this, SIGNAL(SendAccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr, int)), m_pAccuracyTest_NV,
            SLOT(AccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr, int)), Qt::UniqueConnection);
    m_pAccuracyTest_TQ = new AccuracyTest_TQ();
    // m_TestMode is 0 while the TQ bench tests and -1 after it ends. CalculateMuch hands each
    // whole frame to that bench only at 0.
    connect(m_pAccuracyTest_TQ, &AccuracyTest_TQ::startTesting, this, [this] { m_TestMode.exchange(0); });
    connect(m_pAccuracyTest_TQ, &AccuracyTest_TQ::endTesting, this, [this] { m_TestMode.exchange(-1); });
    // Swapped under m_TableMutex because drawAccuracyCloud reads the pointer under the same lock.
    // A null cloud becomes an empty one, so the view always has a cloud to add.
    connect(m_pAccuracyTest_TQ, &AccuracyTest_TQ::setTestData, this, [this](Cloud::Ptr cloud) {
        std::lock_guard<std::mutex> lock(m_TableMutex);
        m_AccuracyCloud = cloud ? cloud : Cloud::Ptr(new Cloud);
    });
    m_pAccuracyTest = new AccuracyTest();
    m_pRepAccuracy = new RepAccuracy();
    // The reflectivity bench gets each channel's intensities through sendGetData, and
    // sendRepAClear empties its log.
    connect(this, &manwindow::sendGetData, m_pRepAccuracy, &RepAccuracy::disposeRef, Qt::UniqueConnection);
    connect(this, &manwindow::sendRepAClear, m_pRepAccuracy, &RepAccuracy::on_pushButton_clear_clicked,
            Qt::UniqueConnection);
    m_pPointDetectioRate = new PointDetectioRate();
    // The detection-rate round trip: sendOkSignal starts or stops counting in
    // getPointDetectioRateSolt, and sendStartSaveDataSignal hands the collected counts back to the
    // bench.
    connect(m_pPointDetectioRate, SIGNAL(sendOkSignal(bool)), this, SLOT(getPointDetectioRateSolt(bool)),
            Qt::UniqueConnection);
    connect(this, SIGNAL(sendStartSaveDataSignal(QVector<int>, bool)), m_pPointDetectioRate,
            SLOT(getStartSaveDataSlot(QVector<int>, bool)), Qt::UniqueConnection);
    connect(ui->toolButton_PointDetectioRate, &QToolButton::clicked, this, [this] {
        m_pPointDetectioRate->setWindowFlags(Qt::WindowFlags());
        m_pPointDetectioRate->show();
    });
}

void manwindow::applyUiDefaults()
{
    ui->toolButton_Lidar_Discon->setEnabled(false);
    ui->checkBo_FilerDisZero->hide();
    // Index 1 is the top-down camera in view(), which is applied at once.
    ui->comboBox_View->setCurrentIndex(1);
    view();
    ui->tabWidget->setCurrentIndex(0);

    m_PointModel = new QStandardItemModel();
    m_StatsModel = new QStandardItemModel();
    ui->tableView->setModel(m_PointModel);
    ui->tableView_R->setModel(m_StatsModel);
    ui->LidraDataDock->hide();
    ui->LidraDataDock_R->hide();

    // Colour bars are offered only when the NV list is the only non-empty model list and the bar
    // selector has entries; otherwise comboBox_4 is shown. getLidarType decides again for each
    // chosen model.
    const bool onlyNv = !g_LidarTypeList_NV.isEmpty() && g_LidarTypeList_RK.isEmpty() &&
                        g_LidarTypeList_oldRK.isEmpty() && g_LidarTypeList_VQ.isEmpty() &&
                        g_LidarTypeList_TQ.isEmpty() && g_LidarTypeList_Z301.isEmpty() && g_LidarTypeList_S.isEmpty();
    const bool colourBars = onlyNv && ui->comboBox_Colornbar->count() > 0;
    ui->comboBox_Colornbar->setVisible(colourBars);
    ui->comboBox_4->setVisible(!colourBars);

    ui->lineEdit_ComputerIP->setText(g_LidarDestIP);
    ui->lineEdit_GroupIP->setText(g_LidarGroupIP);
    ui->lineEdit_DataPort->setText(g_LidarDataPort);
    ui->lineEdit_DevPort->setText(g_LidarDevPort);
    const QRegularExpression address(QString::fromLatin1(kAddressPattern));
    ui->lineEdit_ComputerIP->setValidator(new QRegularExpressionValidator(address, ui->lineEdit_ComputerIP));
    ui->lineEdit_GroupIP->setValidator(new QRegularExpressionValidator(address, ui->lineEdit_GroupIP));
    // Both ports must lie in 1024 to 65535.
    ui->lineEdit_DataPort->setValidator(new QIntValidator(1024, 65535, ui->lineEdit_DataPort));
    ui->lineEdit_DevPort->setValidator(new QIntValidator(1024, 65535, ui->lineEdit_DevPort));
}

void manwindow::initUiConnections()
{
    connect(ui->toolButton_clear, &QToolButton::clicked, this, &manwindow::clear);
    connect(ui->comboBox_View, SIGNAL(activated(int)), this, SLOT(view()));
    connect(ui->toolButton_Coor, &QToolButton::clicked, this, &manwindow::onCoordinate);
    connect(ui->toolButton_LidarDataList, &QToolButton::clicked, this, &manwindow::toggleLeftPointList);
    connect(ui->toolButton_LidarDataList_R, &QToolButton::clicked, this, &manwindow::toggleRightPointList);
    connect(ui->toolButton_Lidar, &QToolButton::clicked, this, &manwindow::onConnect);
    connect(ui->toolButton_Lidar_Discon, &QToolButton::clicked, this, &manwindow::onDisconnect);
    ui->tolbtn_SuspendData->setEnabled(false);
    connect(ui->toolButton_About, &QToolButton::clicked, this, &manwindow::onAbout);
    connect(ui->toolButton_AboutQt, &QToolButton::clicked, this, &manwindow::onAboutQt);
    connect(ui->checkBo_FilerDisZero, SIGNAL(stateChanged(int)), this, SLOT(onIsFilerDisZero(int)));

    // The form is translated and the language selector filled before its signal is connected, so
    // filling it here does not call LanguageSelection.
    retranslateAll();
    showLanguageInSelector();
    connect(ui->comboBox_Language, SIGNAL(currentTextChanged(const QString&)), this,
            SLOT(LanguageSelection(const QString&)), Qt::UniqueConnection);
}

// ---- language ------------------------------------------------------------------------

void manwindow::loadCatalogues()
{
    // All three translators are taken out first, so every call installs them again in the same
    // order, whatever language was loaded before.
    for (QTranslator* translator : {m_pQtTranslator, m_pAppTranslator, m_pDllTranslator})
        QCoreApplication::removeTranslator(translator);
    // Qt's own dialogs and buttons speak the chosen language where the system has Qt's
    // catalogue; where it has none (or for English) they keep Qt's English texts.
    // Installed first, so that the program's own catalogues are asked before it.
    const QString qtCatalogue = qtCatalogueForLanguageFile(g_LanguageType);
    // A null catalogue name means none exists for this language, and the Qt translator then stays
    // uninstalled.
    if (!qtCatalogue.isNull()
        && m_pQtTranslator->load(qtCatalogue, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_pQtTranslator);
    // A failed load leaves an empty catalogue: the source texts show.
    (void)m_pAppTranslator->load(programCatalogue(g_LanguageType));
    (void)m_pDllTranslator->load(integrationCatalogue(g_LanguageType));
    QCoreApplication::installTranslator(m_pAppTranslator);
    QCoreApplication::installTranslator(m_pDllTranslator);
}

void manwindow::showLanguageInSelector()
{
    // A language the selector does not list shows no entry, so that choosing either listed
    // one is a change and switches.
    const QString entry = selectorTextForLanguageInUse(g_LanguageType, !m_pAppTranslator->isEmpty());
    // The entry depends on the language file and on whether the program's catalogue loaded any
    // text. A null entry clears the selection.
    if (entry.isNull())
        ui->comboBox_Language->setCurrentIndex(-1);
    else
        ui->comboBox_Language->setCurrentText(entry);
}

void manwindow::retranslateMainForm()
{
    ui->retranslateUi(this);
    if (m_MakerLink)
        m_MakerLink->setText(tr("<a href=\"https://www.cloudwright-lidar.example/\">Lidar maker's website</a>"));
    // The selector's entries are language names, never translated; refilled, "English" first.
    ui->comboBox_Language->clear();
    // Clearing and refilling the selector emits currentTextChanged. initUiConnections connects the
    // selector only afterwards, and LanguageSelection blocks its signals around this, so the
    // refill never triggers a switch.
    ui->comboBox_Language->addItems({QStringLiteral("English"), QStringLiteral("中文")});
    // The address labels keep their 110-px limit unless a language's text needs more.
    for (QLabel* label : {ui->label_ComputerIP, ui->label_GroupIP})
        label->setMaximumWidth(std::max(kAddressLabelMaxWidth, label->sizeHint().width()));
    applyTitle();
}

void manwindow::applyTitle()
{
    // retranslateUi has just written the bare form title: put the version and the running
    // model back behind it.
    m_BaseTitle = windowTitle() + QLatin1Char('_') + m_VersionText;
    setWindowTitle(m_BaseTitle + m_TitleSuffix);
}

void manwindow::retranslateAll()
{
    retranslateMainForm();
    m_pNetWorkAdapterView->retranslate();
    m_pOffLine->retranslate();
    m_pLaserSelection->retranslate();
    m_pSaveData->retranslate();
    m_pSelectLidar->retranslate();
    m_pSelectSaveDataPacket->retranslate();
    // The view's forms are created after the start-up translation (and translate themselves
    // when built); from then on they follow every language change.
    if (m_pPointAnalysisDlg)
        m_pPointAnalysisDlg->retranslate();
    if (m_pSelectPointRange)
        m_pSelectPointRange->retranslate();
    if (m_pSetMeasurementGrid)
        m_pSetMeasurementGrid->retranslate();
}

void manwindow::LanguageSelection(const QString& typeName)
{
    // The selector text is turned into a language file name, with the current file as the
    // fallback.
    g_LanguageType = languageFileForSelector(typeName, g_LanguageType);
    loadCatalogues();
    m_pSettings->setValue(QStringLiteral("Config/LanguageType"), g_LanguageType);
    m_pSettings->sync();
    // Signals are blocked while the selector is cleared and refilled and then restored to their
    // previous state, so the retranslation cannot call this method again.
    const bool wasBlocked = ui->comboBox_Language->blockSignals(true);
    retranslateAll();
    showLanguageInSelector();
    ui->comboBox_Language->blockSignals(wasBlocked);
    m_pIntegration->setRefreshUI();
}

// ---- Connect, model choice, Disconnect -----------------------------------------------

void manwindow::onConnect()
{
    // Both addresses must be present. The computer address must also be complete, because the
    // validator lets partial text through while the user types.
    if (ui->lineEdit_ComputerIP->text().isEmpty() || ui->lineEdit_GroupIP->text().isEmpty()) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Tips"), tr("Dest IP or Multi IP is empty"));
        return;
    }
    if (!isCompleteComputerAddress(ui->lineEdit_ComputerIP->text())) {
        cw::ui::showBox(cw::ui::BoxKind::Information, nullptr, tr("warning"),
                        tr("Please enter the full Lidar IP address"));
        return;
    }
    // A Connect is always live: the playback flag is cleared and any playback is asked to stop
    // before the model is chosen.
    m_bOffLinePlay = false;
    m_pOffLine->requestStop();
    chooseOrShowChooser();
}

void manwindow::chooseOrShowChooser()
{
    // With a single listed model, no chooser opens: that model is selected and applied at once.
    if (m_pSelectLidar->list()->count() == 1) {
        m_pSelectLidar->list()->setCurrentRow(0);
        getLidarType(m_pSelectLidar->list()->item(0)->text());
        return;
    }
    m_pSelectLidar->setWindowFlags(Qt::WindowFlags());
    m_pSelectLidar->show();
}

void manwindow::getLidarType(QString typeName)
{
    const BuildSwitches& switches = buildSwitches();
    if (switches.alias) {
        // Alias builds map these display names to the driver's model names before anything uses
        // them. The end of this method maps them back for the title.
        if (typeName.contains(QLatin1String("128W")))
            typeName = QStringLiteral("GetLidarDataType_RK128x1");
        else if (typeName.contains(QLatin1String("64W")))
            typeName = QStringLiteral("GetLidarDataType_WD64S1");
    }
    // A stop in progress defers the choice; onRunStopped calls this method again with it.
    if (deferUntilDriverStopped(typeName))
        return;
    m_pAccuracyTest->setLidarType(typeName);
    m_pAccuracyTest_TQ->setLidarType(typeName);
    g_LidarTypeName = typeName;

    // Both rings restart at slot 0, and the group size falls back to 4 until the integration
    // reports the model's own value below.
    m_FrameRing.setIndex(0);
    m_RecordRing.setIndex(0);
    m_pSaveData->setGroupSize(4);
    m_pLaserSelection->setResetPending();
    m_pLaserSelection->setGroupSize(4);
    ui->toolButton_Channel->setVisible(!typeName.contains(QLatin1String("RK1W")));
    if (!switches.restricted && (typeName.contains(QLatin1String("NV_")) || typeName.contains(QLatin1String("PD06"))))
        ui->toolButton_PointDetectioRate->show();

    // QD500 models hide the three sort buttons and table columns 0, 2, 3, 6, 7 and 8.
    const bool qd500 = typeName.contains(QLatin1String("QD500_View_V1"));
    ui->pushButton_ID_Sort->setVisible(!qd500);
    ui->pushButton_H_angle_Sort->setVisible(!qd500);
    ui->pushButton_V_angle_Sort->setVisible(!qd500);
    if (qd500) {
        for (int column : {0, 2, 3, 6, 7, 8})
            ui->tableView->setColumnHidden(column, true);
    }
    resetPointTables();
    resetLogs();
    // Skipped-frame reporting restarts from the current skipped count, so a new run reports only
    // its own drops.
    m_SkippedFrameReport.restart(m_UndrawnFrame.skipped());

    const unsigned dataPort = ui->lineEdit_DataPort->text().toUInt();
    const unsigned devPort = ui->lineEdit_DevPort->text().toUInt();
    const std::string computerIP = ui->lineEdit_ComputerIP->text().toStdString();
    const std::string groupIP = ui->lineEdit_GroupIP->text().toStdString();

    // An unknown or unavailable model stops here with a box, before any signal is connected or any
    // run is started.
    if (!m_pIntegration->initClassLidarType(g_LidarTypeName.toStdString())) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Tips"),
                        tr("Failed to open this LidarType model! Please determine if this type of lidar is available"));
        return;
    }

    // The model's format, channel count, group size and horizontal limits go into the globals, the
    // dialogs and the angle spin boxes. Each limit is set before the value, so the spin box does
    // not clip the value to its old range.
    g_LidarDataType = m_pIntegration->m_DataFormatCode;
    emit setGridText3D(m_pIntegration->m_SelectShowXY);
    g_LidarTypeLineNumber = m_pIntegration->m_ChannelCount;
    m_pSaveData->setGroupSize(m_pIntegration->m_ChannelGroupSize);
    m_pLaserSelection->setGroupSize(m_pIntegration->m_ChannelGroupSize);
    ui->doubleSpinBox_minAngle->setMinimum(m_pIntegration->m_HAngleMin);
    ui->doubleSpinBox_minAngle->setValue(m_pIntegration->m_HAngleMin);
    ui->doubleSpinBox_maxAngle->setMaximum(m_pIntegration->m_HAngleMax);
    ui->doubleSpinBox_maxAngle->setValue(m_pIntegration->m_HAngleMax);
    m_pSaveData->setHAngleLimits(m_pIntegration->m_HAngleMin, m_pIntegration->m_HAngleMax);
    m_pSaveData->setChannelCount(m_pIntegration->m_ChannelCount);
    m_pLaserSelection->setChannelCount(g_LidarTypeLineNumber);

    // A colour bar is used only when the form has bar entries and the model supports one.
    // Intensity colouring is selected in both cases, with 1 or 0 as the second argument.
    if (ui->comboBox_Colornbar->count() > 0 && m_pIntegration->m_bColorbarSupported) {
        ui->comboBox_Colornbar->show();
        ui->comboBox_4->hide();
        m_pIntegration->onRGB_TypeSelection(RGB_INTENSITY, 1);
    } else {
        ui->comboBox_4->show();
        ui->comboBox_Colornbar->hide();
        m_pIntegration->onRGB_TypeSelection(RGB_INTENSITY, 0);
    }

    QObject* relay = m_pIntegration->m_GetLidarData;
    // _HVW models deliver a model cloud as well and use the five-argument CalculateMuch, with the
    // ring restarting unfilled. UniqueConnection keeps repeated Connects from adding duplicate
    // connections.
    if (g_LidarTypeName.contains(QLatin1String("_HVW"))) {
        m_bRingFilled = false;
        connect(relay,
                SIGNAL(SendLidarDataPrt(pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr,
                                        pcl::PointCloud<PointInfo>::Ptr, int, QString)),
                this,
                SLOT(CalculateMuch(pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr,
                                   pcl::PointCloud<PointInfo>::Ptr, int, QString)),
                Qt::UniqueConnection);
    } else {
        connect(relay,
                SIGNAL(SendLidarDataPrt(pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString)),
                this, SLOT(CalculateMuch(pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString)),
                Qt::UniqueConnection);
    }
    if (m_pIntegration->m_AdvancedWindow) {
        connect(m_pIntegration->m_AdvancedWindow, SIGNAL(sendLidarMessage(int, int)), this,
                SLOT(showErrorTips(int, int)), Qt::UniqueConnection);
    }
    connect(m_pIntegration, SIGNAL(SendLidarErrorMessge(QString, int, int)), this,
            SLOT(setMessageEventLog_SoftwareErrorCode(QString, int, int)), Qt::UniqueConnection);
    connect(m_pIntegration, &LidarIntegration::SendDatagramLossReport, this, &manwindow::appendDatagramLossReport,
            Qt::UniqueConnection);

    // Frames are admitted from here on, before the run starts, so admitFrame does not drop the
    // first ones.
    m_bAcceptFrames = true;
    if (m_bOffLinePlay) {
        ui->toolButton_Lidar->setEnabled(false);
        // Only a playback that ends gives Connect back: an open that plays nothing
        // (cancelled, refused, no frames) gives it back at once.
        const bool playable = m_pOffLine->OpenOffLine() && m_pOffLine->frameCount() > 0;
        // The run is started in playback mode whether or not the file opened and has frames.
        m_pIntegration->startRun(dataPort, devPort, computerIP, groupIP, true);
        if (playable) {
            m_StatusLabel->setText(tr("Current play Pcap pcaket: ") + m_pOffLine->filePath());
            ui->tolbtn_SuspendData->setEnabled(false);
        } else {
            // The previous recording was closed by this open: the status names none.
            m_StatusLabel->clear();
            ui->toolButton_Lidar->setEnabled(connectAvailable());
        }
    } else {
        const auto started = m_pIntegration->startRun(dataPort, devPort, computerIP, groupIP, false);
        // A null text means the start succeeded. Otherwise endFailedStart logs and shows the
        // reason.
        const QString failure = runStartFailureText(started, ui->lineEdit_ComputerIP->text(), dataPort, devPort);
        if (!failure.isNull()) {
            endFailedStart(failure);
            return;
        }
        // A live run disables Connect, enables Disconnect and pause, and unlocks the player.
        ui->toolButton_Lidar->setEnabled(false);
        m_bLidarRunning = true;
        m_pOffLine->setPlayerLocked(false);
        ui->toolButton_Lidar_Discon->setEnabled(true);
        ui->tolbtn_SuspendData->setEnabled(true);
        m_StatusLabel->clear();
    }
    // The current zero-distance filter setting is applied to every new run.
    m_pIntegration->onSetFilteDistanceZero(g_bFilterDistanceZero);
    ui->tolbtn_SuspendData->setChecked(false);

    if (switches.alias) {
        if (g_LidarTypeName.contains(QLatin1String("RK128x1")))
            g_LidarTypeName = QStringLiteral("GetLidarDataType_YB128W");
        else if (g_LidarTypeName.contains(QLatin1String("WD64S1")))
            g_LidarTypeName = QStringLiteral("GetLidarDataType_YB64W");
    }
    m_TitleSuffix = QStringLiteral(" --") + g_LidarTypeName;
    setWindowTitle(m_BaseTitle + m_TitleSuffix);
    ui->comboBox_EchoSelection->setCurrentIndex(0);
    showNoFrame();
    view();
}

bool manwindow::connectAvailable() const
{
    // Connect is usable only with no live run and no stop in progress.
    return !m_bLidarRunning && !m_pIntegration->isStopping();
}

void manwindow::onDisconnect()
{
    // Only a live run is stopped here, and only then are frames refused; a frame already queued is
    // then dropped by drawUndrawnFrame.
    if (m_bLidarRunning) {
        m_pIntegration->stoptRun();
        m_bLidarRunning = false;
        m_bAcceptFrames = false;
    }
    // The driver stops off the GUI thread; Connect comes back when it has (onRunStopped).
    ui->toolButton_Lidar->setEnabled(!m_pIntegration->isStopping());
    // The player is locked again after a disconnect.
    m_pOffLine->setPlayerLocked(true);
    ui->toolButton_Lidar_Discon->setEnabled(false);
    m_TitleSuffix.clear();
    setWindowTitle(m_BaseTitle);
}

bool manwindow::deferUntilDriverStopped(const QString& typeName)
{
    // The driver left by a playback is stopped here rather than by the model choice, which
    // would wait for it on the GUI thread. An unknown name keeps it, as the choice then fails.
    if (!m_pIntegration->isStopping() && g_pLidarDriver && !m_bLidarRunning
        && g_LidarTypeMap.count(typeName.toStdString()) > 0) {
        m_pIntegration->stoptRun();
        ui->toolButton_Lidar->setEnabled(false);
    }
    if (!m_pIntegration->isStopping())
        return false;
    m_PendingChoice = typeName;  // the latest choice wins
    return true;
}

void manwindow::onRunStopped()
{
    // runStopped can arrive while another stop is still pending; only the last one continues.
    if (m_pIntegration->isStopping())
        return;
    // A close that was refused while stopping is carried out now.
    if (m_bCloseWhenStopped) {
        close();
        return;
    }
    if (!m_bLidarRunning)
        ui->toolButton_Lidar->setEnabled(true);
    // The stored choice is cleared before it is applied, so if the choice is deferred again it is
    // stored afresh.
    if (!m_PendingChoice.isNull())
        getLidarType(std::exchange(m_PendingChoice, QString()));
}

void manwindow::endFailedStart(const QString& reason)
{
    // As before the Connect: no driver, Connect back once it has stopped, no model in the title.
    m_bAcceptFrames = false;
    // The driver left by the failed start is stopped. Connect comes back here only if that stop
    // has already ended, otherwise in onRunStopped.
    m_pIntegration->stoptRun();
    ui->toolButton_Lidar->setEnabled(!m_pIntegration->isStopping());
    ui->toolButton_Lidar_Discon->setEnabled(false);
    m_TitleSuffix.clear();
    setWindowTitle(m_BaseTitle);
    m_ErrorLog.append(reason);
    showLog(m_ErrorLog, m_ErrorModel, ui->listView_tips_Error);
    cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), reason);
}

void manwindow::closeEvent(QCloseEvent* event)
{
    // The driver's stop takes at least 2 s: the window stays responsive meanwhile and
    // closes when the stop has ended.
    if (m_bLidarRunning)
        onDisconnect();
    // While stopping, the close is ignored and any pending model choice is dropped. onRunStopped
    // closes the window once the stop ends.
    if (m_pIntegration->isStopping()) {
        m_bCloseWhenStopped = true;
        m_PendingChoice.clear();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void manwindow::stopLidarDemo()
{
    // The player asks for a model: with the playback flag set, getLidarType opens and plays the
    // file instead of starting a live run.
    m_bOffLinePlay = true;
    chooseOrShowChooser();
}

// ---- frames --------------------------------------------------------------------------

bool manwindow::admitFrame()
{
    // Nothing is taken before a Connect, or after a Disconnect or a failed start.
    if (!m_bAcceptFrames)
        return false;
    // Every arriving frame empties the error log, paused or not.
    m_ErrorLog.clearLines();
    showLog(m_ErrorLog, m_ErrorModel, ui->listView_tips_Error);
    // A paused view drops the frame completely: no benches, no counts, no recording and no
    // drawing.
    return !ui->tolbtn_SuspendData->isChecked();
}

void manwindow::CalculateMuch(Cloud::Ptr all, Cloud::Ptr selection, int stackCount, QString displayText)
{
    if (!admitFrame())
        return;
    // Null clouds become empty ones, so every consumer below can dereference them.
    if (!all)
        all.reset(new Cloud);
    if (!selection)
        selection.reset(new Cloud);

    // Every frame: the benches, the title, the detection count and the recorders. Only the
    // drawing waits for the window's thread to be free (queueDraw).
    emit setTipsBar(false, QString());

    // The NV bench, while testing, gets the selection box only. Otherwise the TQ bench gets the
    // whole frame while its test runs. AccuracyTest is offered every frame.
    if (m_pAccuracyTest_NV->isTesting())
        emit SendAccuracyTestbegin(selection, 0);
    else if (m_TestMode.load() == 0)
        m_pAccuracyTest_TQ->processFrame(all);
    m_pAccuracyTest->offerFrame(*all);

    // Only a non-empty display text changes the title and shows or hides the echo selector.
    if (!displayText.isEmpty()) {
        m_TitleSuffix = QStringLiteral(" --") + g_LidarTypeName + displayText;
        setWindowTitle(frameTitle(m_BaseTitle, g_LidarTypeName, displayText));
        ui->comboBox_EchoSelection->setVisible(echoSelectorShown(displayText));
    }

    // The record ring takes every admitted frame, whether or not it is later drawn.
    m_RecordRing[m_RecordRing.advance(stackCount)] = all;

    // Counts the selection box's points per frame for a detection-rate run, which needs
    // frameCount() + 1 frames. With 10 frames, the 11th frame ends counting and all 11 counts go
    // to the bench. A display text naming 400 or 320 on any counted frame sets the flag for the
    // whole run.
    if (m_bCountDetection) {
        ++m_DetectionFrames;
        m_DetectionCounts.append(static_cast<int>(selection->size()));
        if (displayText.contains(QLatin1String("400")) || displayText.contains(QLatin1String("320")))
            m_bDetection400or320 = true;
        if (m_DetectionFrames == m_pPointDetectioRate->frameCount() + 1) {
            m_bCountDetection = false;
            emit sendStartSaveDataSignal(m_DetectionCounts, m_bDetection400or320);
        }
    }

    if (offerFrameToRecorders(all, stackCount))
        return;  // the last frame of a PCD recording is saved, not drawn

    // While the player converts a recording, frames still reach the benches and recorders but are
    // not drawn.
    if (m_pOffLine->isConverting())
        return;

    queueDraw(LiveFrame{all, nullptr, selection, stackCount});
}

void manwindow::CalculateMuch(Cloud::Ptr all, Cloud::Ptr model, Cloud::Ptr selection, int stackCount,
                              QString displayText)
{
    (void)displayText;
    if (!admitFrame())
        return;
    // This form only shows frames and feeds the point table: all of it waits for the view.
    queueDraw(LiveFrame{all ? all : Cloud::Ptr(new Cloud), model ? model : Cloud::Ptr(new Cloud),
                        selection ? selection : Cloud::Ptr(new Cloud), stackCount});
}

void manwindow::queueDraw(LiveFrame frame)
{
    // One draw waits in the window's event queue at a time, and it draws the newest frame:
    // a lidar that sends faster than the view draws cannot fill the queue with frames.
    if (m_UndrawnFrame.put(std::move(frame)))
        QMetaObject::invokeMethod(this, [this] { drawUndrawnFrame(); }, Qt::QueuedConnection);
    // Checked on every arrival, so a report can appear even while draws are being skipped.
    reportSkippedFrames();
}

void manwindow::reportSkippedFrames()
{
    // poll decides from the running skipped count and the monotonic time whether to report. When
    // it returns a count, one tips line is added.
    if (const auto skipped = m_SkippedFrameReport.poll(m_UndrawnFrame.skipped(), cw::monotonicNow()))
        appendTipsLine(skippedFramesText(*skipped));
}

void manwindow::drawUndrawnFrame()
{
    const std::optional<LiveFrame> frame = m_UndrawnFrame.take();
    // Paused or stopped since the frame came: it is dropped like the frames arriving now.
    if (!frame || !m_bAcceptFrames || ui->tolbtn_SuspendData->isChecked())
        return;
    // Three-cloud frames carry a model cloud; two-cloud frames have none.
    if (frame->model)
        drawThreeCloudFrame(*frame);
    else
        drawTwoCloudFrame(*frame);
}

void manwindow::drawTwoCloudFrame(const LiveFrame& frame)
{
    const Cloud::Ptr& all = frame.all;
    const int stackCount = frame.stackCount;
    // The selection cloud becomes m_CurrentFrame, drawn as the overlay and possibly handed to the
    // table.
    m_CurrentFrame = frame.selection;
    const int previousStack = m_StackCount;
    m_StackCount = stackCount;
    m_FrameRing[m_FrameRing.advance(stackCount)] = all;

    // The point table and statistics follow the frames the view shows.
    if (!buildSwitches().alias) {
        if (g_LidarTypeName.contains(QLatin1String("GZ0"))) {
            m_bCropEnable = true;
            if (!m_bTableFrameReady.load()) {
                m_TableFrame = all;
                m_bTableFrameReady.store(true);
            }
        } else if ((m_bCropEnable.load() || m_TestMode.load() != 0) && !m_bTableFrameReady.load()) {
            m_TableFrame = m_CurrentFrame;
            m_bTableFrameReady.store(true);
        }
    }

    // Slots a larger stack used before would otherwise keep showing old frames.
    const int usable = stackCount >= 2 ? FrameRing::usableStack(stackCount) : 0;
    // Stacks below 2 use no numbered slots, so usable is 0 and every slot the previous stack used
    // is removed. A smaller stack removes only the slots beyond its own.
    for (int slot = usable; slot < FrameRing::usableStack(previousStack); ++slot) {
        m_pView->removeCloud(indexed("realTime_points", slot));
        m_pView->removeCloud(indexed("clicked_points_select", slot));
    }
    drawFrame(all, stackCount);
    drawAccuracyCloud();
}

manwindow::Cloud::Ptr manwindow::frameToRecord(const FrameRing& ring, const Cloud::Ptr& all, int stackCount)
{
    // A single-frame stack records the frame itself.
    if (stackCount <= 1)
        return all;
    // A fresh cloud: the merged cloud may share a ring frame, which must never change.
    Cloud::Ptr merged = ring.merged(stackCount);
    m_MergedCloud.reset(new Cloud);
    return merged;
}

void manwindow::drawFrame(const Cloud::Ptr& all, int stackCount)
{
    const int slot = m_FrameRing.index();
    // Stacked frames are drawn each under its own slot id, so the stack stays visible together.
    // The plain id and this slot's previous clouds are removed first.
    if (stackCount >= 2) {
        m_pView->removeCloud("realTime_points");
        m_pView->removeCloud(indexed("realTime_points", slot));
        m_pView->addFrameCloud(indexed("realTime_points", slot), all, m_PointSize);
        for (const char* id : {"realTime_points_mPointShow", "clicked_points", "clicked_points_select"})
            m_pView->removeCloud(id);
        m_pView->removeCloud(indexed("clicked_points_select", slot));
        m_pView->addColourCloud(indexed("clicked_points_select", slot), m_CurrentFrame, kSelectionColour,
                                kOverlayPointSize);
        return;
    }
    // A single frame removes the numbered ids of slots 0 and 1 and the plain ids, then draws under
    // the plain ids.
    for (const char* id : {"realTime_points_0", "realTime_points_1", "realTime_points"})
        m_pView->removeCloud(id);
    m_pView->addFrameCloud("realTime_points", all, m_PointSize);
    for (const char* id : {"clicked_points_select_0", "clicked_points_select_1", "realTime_points_mPointShow",
                           "clicked_points", "clicked_points_select"})
        m_pView->removeCloud(id);
    m_pView->addColourCloud("clicked_points_select", m_CurrentFrame, kSelectionColour, kOverlayPointSize);
}

void manwindow::drawAccuracyCloud()
{
    // Removed and added again on every draw, so the view follows the cloud the TQ bench last set.
    m_pView->removeCloud("accuracy_test_points");
    {
        std::lock_guard<std::mutex> lock(m_TableMutex);
        m_pView->addColourCloud("accuracy_test_points", m_AccuracyCloud, kWhite, kOverlayPointSize);
    }
    m_pView->updateCamera();
    m_pView->render();
}

void manwindow::drawThreeCloudFrame(const LiveFrame& frame)
{
    const Cloud::Ptr& all = frame.all;
    const Cloud::Ptr& model = frame.model;
    const int stackCount = frame.stackCount;
    m_CurrentFrame = frame.selection;

    const auto removeSlot = [this](int slot) {
        m_pView->removeCloud(indexed("realTime_points", slot));
        m_pView->removeCloud(indexed("clicked_points_select", slot));
    };
    // A changed stack count restarts the ring and removes every slot, so no frame of the old stack
    // stays drawn.
    if (stackCount != m_StackCount) {
        m_FrameRing.setIndex(0);
        m_bRingFilled = false;
        for (int slot = 0; slot < FrameRing::kSlots; ++slot)
            removeSlot(slot);
    }
    m_StackCount = stackCount;
    // Slot 0 always holds the whole frame; the model cloud goes to the advanced slot when that
    // slot is 1 or more.
    m_FrameRing[0] = all;
    if (stackCount >= 1) {
        const int slot = m_FrameRing.advanceModelSlot(stackCount);
        if (slot >= 1)
            m_FrameRing[slot] = model;
    }

    if ((m_bCropEnable.load() || m_TestMode.load() != 0) && !m_bTableFrameReady.load()) {
        m_TableFrame = m_CurrentFrame;
        m_bTableFrameReady.store(true);
    }

    const int slot = m_FrameRing.index();
    if (stackCount >= 2) {
        m_pView->removeCloud("realTime_points");
        // Once the index reaches the usable model stack, the ring counts as filled, and from then
        // on each slot's old clouds are removed before it is drawn again.
        if (slot == FrameRing::usableModelStack(stackCount))
            m_bRingFilled = true;
        if (m_bRingFilled)
            removeSlot(slot);
        m_pView->addFrameCloud(indexed("realTime_points", slot), model, m_PointSize);
        m_pView->removeCloud("realTime_points");
        m_pView->addFrameCloud("realTime_points", all, m_PointSize);
        for (const char* id : {"realTime_points_mPointShow", "clicked_points", "clicked_points_select"})
            m_pView->removeCloud(id);
        m_pView->addColourCloud(indexed("clicked_points_select", slot), m_CurrentFrame, kSelectionColour,
                                kOverlayPointSize);
    } else {
        // Below a stack of 2, every slot is cleared and only the plain ids are drawn.
        for (int i = 0; i < FrameRing::kSlots; ++i)
            removeSlot(i);
        m_pView->removeCloud("realTime_points");
        m_pView->addFrameCloud("realTime_points", all, m_PointSize);
        for (const char* id : {"clicked_points_select_0", "clicked_points_select_1", "realTime_points_mPointShow",
                               "clicked_points", "clicked_points_select"})
            m_pView->removeCloud(id);
        m_pView->addColourCloud("clicked_points_select", m_CurrentFrame, kSelectionColour, kOverlayPointSize);
    }
    drawAccuracyCloud();
}

// ---- logs ----------------------------------------------------------------------------

void manwindow::showLog(const NumberedLog& log, QStringListModel* model, QListView* view)
{
    // Shows the whole log and scrolls to its newest line.
    model->setStringList(log.lines());
    view->scrollToBottom();
}

void manwindow::resetLogs()
{
    m_TipsLog.reset();
    m_ErrorLog.reset();
    showLog(m_TipsLog, m_TipsModel, ui->listView_tips);
    showLog(m_ErrorLog, m_ErrorModel, ui->listView_tips_Error);
}

void manwindow::appendTipsLine(QString text)
{
    m_TipsLog.append(text);
    showLog(m_TipsLog, m_TipsModel, ui->listView_tips);
}

void manwindow::appendDatagramLossReport(const QString& report)
{
    appendTipsLine(datagramLossLine(report));
}

void manwindow::showErrorTips(int value, int kind)
{
    // Kind 1 is a status word whose low byte is decoded bit by bit: value 0x1234 uses 0x34. Kind 0
    // is a fault code, logged only when it has a text. Other kinds are ignored.
    if (kind == 1) {
        for (const QString& line : statusBitTexts(value & 0xFF))
            appendTipsLine(line);
    } else if (kind == 0) {
        const QString text = faultCodeText(value);
        if (!text.isNull())
            appendTipsLine(text);
    }
}

void manwindow::setMessageEventLog_SoftwareErrorCode(QString ErrorString, int ErrorCode, int controlCode)
{
    (void)ErrorString;
    (void)controlCode;
    // A full log is restarted before the new line goes in.
    m_ErrorLog.restartIfFull();
    // Socket messages are not logged, but the view is still refreshed.
    if (ErrorCode != LIDAR_MSG_SOCKET) {
        m_ErrorLog.append(softwareErrorText(ErrorCode));
    }
    showLog(m_ErrorLog, m_ErrorModel, ui->listView_tips_Error);
}

void manwindow::showErrorMessage(std::string Mess, int g_Value)
{
    // Only messages with value 0 open a box; all others are dropped.
    if (g_Value == 0)
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), QString::fromStdString(Mess));
}

// ---- view ----------------------------------------------------------------------------

void manwindow::onViewerKey(char key)
{
    // The size stays between 1 and kMaxPointSize and takes effect with the next drawn frame.
    if (key == '+')
        m_PointSize = std::min(m_PointSize + 1, kMaxPointSize);
    else if (key == '-')
        m_PointSize = std::max(m_PointSize - 1, 1);
}

void manwindow::view()
{
    using V = CloudView::Vec3;
    // GZ0 models always look from above with x up, whatever the selector says.
    if (g_LidarTypeName.contains(QLatin1String("GZ0"))) {
        m_pView->setCamera(V{0, 0, 30}, V{0, 0, 0}, V{1, 0, 0});
    } else {
        switch (ui->comboBox_View->currentIndex()) {
        case 0:
            m_pView->setCamera(V{0, -10, 0}, V{0, 0.2, -0.2}, V{0, 0, 1});
            break;
        case 1:
            m_pView->setCamera(V{0, 0, 30}, V{0, 0, 0}, V{0, 1, 0});
            break;
        case 2:
            m_pView->setCamera(V{-30, 0, 0}, V{0, 0, -0.2}, V{0, 0, 1});
            break;
        // An index outside 0 to 2 leaves the camera as it is and skips the render.
        default:
            return;
        }
    }
    m_pView->render();
}

void manwindow::onCoordinate()
{
    if (m_bCoordinateShown) {
        m_pView->removeAxes();
        m_bCoordinateShown = false;
    } else {
        m_pView->addAxes();
        m_bCoordinateShown = true;
    }
    m_pView->resetCamera();
    m_pView->render();
    // The button's checked state mirrors m_bCoordinateShown after each toggle; clear() resets
    // both.
    ui->toolButton_Coor->setChecked(m_bCoordinateShown);
}

void manwindow::clear()
{
    if (m_bAreaSelectMode)
        SelectPoints();
    // The crop box is reset to inverted bounds, minimum 10000 and maximum -10000, so no point lies
    // inside it. The integration gets the same box with selection off.
    m_CropBox.xMin.exchange(10000);
    m_CropBox.yMin.exchange(10000);
    m_CropBox.zMin.exchange(10000);
    m_CropBox.xMax.exchange(-10000);
    m_CropBox.yMax.exchange(-10000);
    m_CropBox.zMax.exchange(-10000);
    m_bCropEnable.exchange(false);
    m_PickedIndices.clear();
    if (m_pIntegration)
        m_pIntegration->onSelectRange(false, 10000, 10000, 10000, -10000, -10000, -10000);
    // GZ0 models keep cropping enabled after a clear, as drawTwoCloudFrame does for them on every
    // frame.
    if (g_LidarTypeName.contains(QLatin1String("GZ0")))
        m_bCropEnable.exchange(true);
    m_bGridShown = false;
    ui->toolButton_MeaGrid->setChecked(false);
    {
        // Emptied under m_TableMutex, the lock this window takes around the shared table and
        // accuracy data.
        std::lock_guard<std::mutex> lock(m_TableMutex);
        m_PointModel->removeRows(0, m_PointModel->rowCount());
        m_StatsModel->removeRows(0, m_StatsModel->rowCount());
    }
    // The grid's circles are plain actors of the renderer; everything else goes through the
    // visualiser's ids, which are forgotten too, so later adds under them work again.
    m_pView->removeAllActors();
    m_pView->removeAllItems();
    m_bCoordinateShown = false;
    ui->toolButton_Coor->setChecked(false);

    // The current ring frame is drawn again without overlays, under the slot id or the plain id
    // depending on the stack.
    const Cloud::Ptr current = m_FrameRing[m_FrameRing.index()];
    if (m_StackCount >= 2) {
        const std::string id = indexed("realTime_points", m_FrameRing.index());
        m_pView->removeCloud("realTime_points");
        m_pView->removeCloud(id);
        m_pView->addPlainCloud(id, current, m_PointSize);
    } else {
        for (const char* id : {"realTime_points_0", "realTime_points_1", "realTime_points"})
            m_pView->removeCloud(id);
        m_pView->addPlainCloud("realTime_points", current, m_PointSize);
    }
    m_pView->render();

    m_TipsLog.clearLines();
    m_ErrorLog.clearLines();
    showLog(m_TipsLog, m_TipsModel, ui->listView_tips);
    showLog(m_ErrorLog, m_ErrorModel, ui->listView_tips_Error);
    if (m_bPointAnalysisMode) {
        onQuitPointAnalysis();  // as closing the dialog ends the mode
        m_pPointAnalysisDlg->hide();
    }
    emit setTipsBar(false, QString());
}

void manwindow::toggleLeftPointList()
{
    ui->LidraDataDock->setVisible(!ui->LidraDataDock->isVisible());
}

void manwindow::toggleRightPointList()
{
    ui->LidraDataDock_R->setVisible(!ui->LidraDataDock_R->isVisible());
}

// ---- small slots ---------------------------------------------------------------------

void manwindow::onAbout()
{
    About* about = m_pIntegration->m_AboutWindow;
    if (!about)
        return;
    about->setInfoLabelsHidden(buildSwitches().unbranded);
    about->setWindowFlags(Qt::WindowFlags());
    about->show();
}

void manwindow::onAboutQt()
{
    QMessageBox::aboutQt(this, tr("About Qt消息框"));
}

void manwindow::onIsFilerDisZero(int state)
{
    (void)state;
    // The box's current state is sent to the integration, and the outcome is shown either way.
    const bool checked = ui->checkBo_FilerDisZero->isChecked();
    if (m_pIntegration->onSetFilteDistanceZero(checked)) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Tips"), tr("Setup succeeded"));
    } else {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Tips"), tr("Setup failed"));
        ui->checkBo_FilerDisZero->setCheckable(!checked);
    }
}

void manwindow::getPointDetectioRateSolt(bool start)
{
    // Both a start and a stop drop earlier counts. A stop also turns counting off, so no counts
    // reach the bench.
    m_DetectionCounts.clear();
    m_bCountDetection = start;
    // Each run counts from its own first frame, with its own 400/320 flag.
    if (start) {
        m_DetectionFrames = 0;
        m_bDetection400or320 = false;
    }
}
