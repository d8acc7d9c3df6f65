/*
 * Runs the NV board accuracy test. A start button checks the form, opens a dated CSV result file
 * with a header for the chosen board, and starts one worker thread for that test.
 * AccuracyTestbegin parks the newest frame, with a snapshot of the form inputs, in a mutex-guarded
 * slot. The worker filters it into the per-board collections and channel counts, sends the counts
 * back by signal and, once board::complete holds, evaluates, writes and logs each required
 * channel. Completion returns queued to the GUI thread, where stopTest joins the worker, clears
 * the collections, closes the file and zeroes the counts; m_Running tracks which of the three
 * tests owns the buttons.
 */
#include "AccuracyTest_NV.h"

#include "BenchForms.h"
#include "UiSeams.h"
#include "ui_AccuracyTest_NV.h"

#include <BenchPaths.h>
#include <IntegrationSeams.h>
#include <StartChecks.h>

#include <QDir>
#include <QEvent>

#include <cmath>

namespace {
// checkTarget refuses a target above this bound, just as it refuses text that is no number.
constexpr double kFarthestTarget = 1e7;  // mm: beyond the range of every lidar
}  // namespace

AccuracyTest_NV::AccuracyTest_NV(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AccuracyTest_NV>())
{
    ui->setupUi(this);
    ui->comboBox_material->setCurrentIndex(0);
    ui->ComboBox_ReflectivitySelection->setCurrentText(QStringLiteral("10%"));
    // Registering the type by name lets it travel through queued connections, which sendtoui needs
    // when the worker thread emits it.
    qRegisterMetaType<MyStruct_NumberFrames>("MyStruct_NumberFrames");

    connect(ui->pushButton_AccuracyTest_10, &QPushButton::clicked, this, &AccuracyTest_NV::on_pbn_AccuracyTest_10);
    connect(ui->pushButton_AccuracyTest_70, &QPushButton::clicked, this, &AccuracyTest_NV::on_pbn_AccuracyTest_70);
    connect(ui->pushButton_LineSelectionAccuracyTest, &QPushButton::clicked, this,
            &AccuracyTest_NV::on_pbn_LienAccuracyTest);
    connect(ui->pushButton_clear, &QPushButton::clicked, this, &AccuracyTest_NV::on_pbn_Clear);
    // Both self-connections are automatic, so signals emitted on the worker thread are queued to
    // the GUI thread, where the widgets may be touched.
    connect(this, &AccuracyTest_NV::sendtoui, this, &AccuracyTest_NV::getfromuiset);
    // UniqueConnection stops a repeated identical connect from logging each line twice.
    connect(this, &AccuracyTest_NV::SendMessgeSignal, this, &AccuracyTest_NV::setMessageEventLogShow,
            Qt::UniqueConnection);
    m_Log = std::make_unique<DimmingMessageLog>(ui->listView_Log, 0);
}

AccuracyTest_NV::~AccuracyTest_NV()
{
    // The worker still uses the collections, counts and result file, so it must be joined before
    // those members are destroyed.
    stopTest();
}

void AccuracyTest_NV::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        bench::retranslateForm(this, *ui);
        // Only the test that is running shows its stop text; the other buttons get their start
        // text in the new language.
        for (Test test : {Test::Board10, Test::Board70, Test::SingleChannel})
            buttonOf(test)->setText(m_Running == test ? stopTextOf(test) : startTextOf(test));
    }
    QWidget::changeEvent(event);
}

// ---- Form ----

void AccuracyTest_NV::setAngleRange(QVector<int> angles)
{
    // With fewer than four values the fields keep what they held.
    if (angles.size() < 4)
        return;
    const auto show = [&angles](int i, QLineEdit* first, QLineEdit* second) {
        // Hundredths become degrees with up to six significant digits, e.g. -4500 gives "-45" and
        // 1250 gives "12.5"; both boards' fields get the same window.
        const QString text = QString::number(angles[i] / 100.0, 'g', 6);
        first->setText(text);
        second->setText(text);
    };
    show(0, ui->Edit_MinAngle_H_1, ui->Edit_MinAngle_H_2);
    show(1, ui->Edit_MaxAngle_H_1, ui->Edit_MaxAngle_H_2);
    show(2, ui->Edit_MinAngle_V_1, ui->Edit_MinAngle_V_2);
    show(3, ui->Edit_MaxAngle_V_1, ui->Edit_MaxAngle_V_2);
}

void AccuracyTest_NV::setMessageEventLogShow(QString str, int contrl)
{
    bench::showMessage(this, *m_Log, str, contrl);
}

void AccuracyTest_NV::on_pbn_Clear()
{
    m_Log->clear();
}

void AccuracyTest_NV::getfromuiset(MyStruct_NumberFrames getNumberFrames)
{
    // counts[0..3] go to the first row of fields and counts[4..7] to the second, in channel order.
    QLineEdit* const fields[board::kChannels] = {ui->Line_onenbr,   ui->Line_twonbr,   ui->Line_threenbr,
                                                 ui->Line_fownbr,   ui->Line_onenbr_2, ui->Line_twonbr_2,
                                                 ui->Line_threenbr_2, ui->Line_fownbr_2};
    for (size_t c = 0; c < size_t(board::kChannels); ++c)
        fields[c]->setText(QString::number(getNumberFrames.counts[c]));
}

board::FormInputs AccuracyTest_NV::formInputs() const
{
    board::FormInputs inputs;
    // Text that is no number reads as 0. AccuracyTestbegin calls this for every frame, so edits
    // made during a test reach the next frame.
    inputs.boards[board::Board10] = {ui->Edit_MinAngle_H_1->text().toFloat(), ui->Edit_MaxAngle_H_1->text().toFloat(),
                                     ui->Edit_MinAngle_V_1->text().toFloat(), ui->Edit_MaxAngle_V_1->text().toFloat(),
                                     ui->AuccrudistanNbr_10->text().toDouble()};
    inputs.boards[board::Board70] = {ui->Edit_MinAngle_H_2->text().toFloat(), ui->Edit_MaxAngle_H_2->text().toFloat(),
                                     ui->Edit_MinAngle_V_2->text().toFloat(), ui->Edit_MaxAngle_V_2->text().toFloat(),
                                     ui->AuccrudistanNbr_70->text().toDouble()};
    inputs.modelIndex = ui->comboBox_lidartype->currentIndex();
    inputs.channelIndex = ui->ComboBox_LineSelection->currentIndex();
    // The index and the number come from the same combo box: its position and its text; text that
    // is no number gives 0.
    inputs.channelNumber = ui->ComboBox_LineSelection->currentText().toInt();
    inputs.criterion = ui->Criteria->text().toInt();
    return inputs;
}

QPushButton* AccuracyTest_NV::buttonOf(Test test) const
{
    switch (test) {
    case Test::Board10:
        return ui->pushButton_AccuracyTest_10;
    case Test::Board70:
        return ui->pushButton_AccuracyTest_70;
    case Test::SingleChannel:
        return ui->pushButton_LineSelectionAccuracyTest;
    case Test::None:
        break;
    }
    // Test::None has no button; the callers pass only a test that is running or a listed one.
    return nullptr;
}

QString AccuracyTest_NV::startTextOf(Test test) const
{
    // Any other value, Test::None included, takes the single-channel text.
    return test == Test::Board10   ? tr("开始10%精度测试")
           : test == Test::Board70 ? tr("开始70%精度测试")
                                   : tr("单通道测试");
}

QString AccuracyTest_NV::stopTextOf(Test test) const
{
    return test == Test::Board10   ? tr("停止10%精度测试")
           : test == Test::Board70 ? tr("停止70%精度测试")
                                   : tr("停止单通道测试");
}

// ---- Start and stop ----

void AccuracyTest_NV::on_pbn_AccuracyTest_10()
{
    onBoardButton(board::Board10);
}

void AccuracyTest_NV::on_pbn_AccuracyTest_70()
{
    onBoardButton(board::Board70);
}

void AccuracyTest_NV::refuse(const QString& text)
{
    cw::ui::showBox(cw::ui::BoxKind::Information, nullptr, tr("提示"), text);
}

void AccuracyTest_NV::checkTarget(StartChecks& checks, board::Board which) const
{
    bool isNumber = false;
    // Example: " 5000 " trims and parses to 5000 and passes; "0", "-3" and "abc" fail, and
    // isfinite refuses infinities and NaN that parse as numbers.
    const double target =
        (which == board::Board10 ? ui->AuccrudistanNbr_10 : ui->AuccrudistanNbr_70)->text().trimmed().toDouble(&isNumber);
    checks.require(isNumber && std::isfinite(target) && target > 0 && target <= kFarthestTarget,
                   tr("请输入实际距离值！！！"));
}

void AccuracyTest_NV::checkCount(StartChecks& checks) const
{
    // Fewer than one point per channel leaves nothing to judge.
    checks.whole(StartChecks::nameOf(ui->label_7), ui->PointColdNumber->text(), 1, StartChecks::kLargestInt,
                 tr("请输入所需点云数量！！！"));
}

void AccuracyTest_NV::checkBoard(StartChecks& checks, board::Board which) const
{
    const bool ten = which == board::Board10;
    // The checks chain: machine code filled, criterion a whole number from 0, then the chosen
    // board's horizontal and vertical windows, each named after its label.
    checks.filled(StartChecks::nameOf(ui->label_MachineCoding), ui->lineEdit_MachineCoding->text())
        .whole(StartChecks::nameOf(ui->label_10), ui->Criteria->text(), 0, StartChecks::kLargestInt)
        .floatWindow(StartChecks::nameOf(ten ? ui->label_InitialDistance_3 : ui->label_InitialDistance_5),
                     (ten ? ui->Edit_MinAngle_H_1 : ui->Edit_MinAngle_H_2)->text(),
                     (ten ? ui->Edit_MaxAngle_H_1 : ui->Edit_MaxAngle_H_2)->text())
        .floatWindow(StartChecks::nameOf(ten ? ui->label_MachineCoding_3 : ui->label_MachineCoding_5),
                     (ten ? ui->Edit_MinAngle_V_1 : ui->Edit_MinAngle_V_2)->text(),
                     (ten ? ui->Edit_MaxAngle_V_1 : ui->Edit_MaxAngle_V_2)->text());
}

void AccuracyTest_NV::onBoardButton(board::Board which)
{
    const Test test = which == board::Board10 ? Test::Board10 : Test::Board70;
    // A stop always stops, whatever the fields hold now.
    if (m_Running == test) {
        stopTest();
        return;
    }
    // Board tests add the target, count, running-test and board checks in this order; the
    // single-channel path adds the same checks in another order.
    StartChecks checks;
    checkTarget(checks, which);
    checkCount(checks);
    // The tests share the counts, the collections and the result file.
    checks.require(m_Running == Test::None, tr("请先停止正在进行的测试！"));
    checkBoard(checks, which);
    if (!checks.passed())
        return refuse(checks.refusal());
    // The checks have passed, so this is a whole number of at least 1.
    requiredPoints = ui->PointColdNumber->text().toInt();
    boardUnderTest = which == board::Board10 ? QStringLiteral("10%") : QStringLiteral("70%");
    // This makes openResultFile name the file after the board instead of the material.
    boardTestStarted = true;
    // Only the two board buttons change; the single-channel button cannot be in its stop state
    // here.
    for (Test board : {Test::Board10, Test::Board70})
        buttonOf(board)->setText(board == test ? stopTextOf(board) : startTextOf(board));
    startTest(test);
}

void AccuracyTest_NV::on_pbn_LienAccuracyTest()
{
    if (m_Running == Test::SingleChannel) {
        stopTest();
        return;
    }
    // The filter and the evaluation take the chosen board's window and target.
    const board::Board which =
        ui->ComboBox_ReflectivitySelection->currentIndex() == 0 ? board::Board10 : board::Board70;
    StartChecks checks;
    checkCount(checks);
    checks.require(m_Running == Test::None, tr("请先停止正在进行的测试！"));
    checkBoard(checks, which);
    checkTarget(checks, which);
    if (!checks.passed())
        return refuse(checks.refusal());
    requiredPoints = ui->PointColdNumber->text().toInt();
    // boardTestStarted is left as it is, so the file name carries the material only if no board
    // test has started yet.
    ui->pushButton_LineSelectionAccuracyTest->setText(stopTextOf(Test::SingleChannel));
    // Setting a board name also makes openResultFile write the header, which it writes only for
    // "10%" or "70%".
    boardUnderTest = which == board::Board10 ? QStringLiteral("10%") : QStringLiteral("70%");
    startTest(Test::SingleChannel);
}

void AccuracyTest_NV::startTest(Test test)
{
    // m_Running is set before the file opens, so a failed file lets stopTest put this test's
    // button back.
    m_Running = test;
    // Folder: result root, model text plus "_AccuracyCalibration/", then today's date as
    // yyyy-MM-dd.
    const QString folder = benchpath::resultPath(QStringLiteral("D:/LidarCalibrationData/")) +
                           ui->comboBox_lidartype->currentText() + QStringLiteral("_AccuracyCalibration/") +
                           cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    openResultFile(folder);
    // A file that did not take its header ends the test before it begins.
    if (bench::reportFailedFiles(this, {&resultFile.file()})) {
        stopTest();
        return;
    }
    {
        // Reset under the lock so a stop flag or frame left from an earlier test cannot reach the
        // new worker.
        std::lock_guard<std::mutex> lock(frameMutex);
        m_StopWorker = false;
        pendingFrame.reset();
    }
    // testRunning lets the main window hand frames over, and acceptFrames admits them in
    // AccuracyTestbegin; both are set only after the slot is clean.
    testRunning = true;
    acceptFrames = true;
    // The test is captured by value; the worker never reads m_Running, which belongs to the GUI
    // thread.
    m_Worker = std::thread([this, test] { workerLoop(test); });
}

QString AccuracyTest_NV::openResultFile(QString folder)
{
    const QDateTime now = cw::seam::currentDateTime();
    QDir().mkpath(folder);
    // Example: a 70% board test gives "70%_AccuracyCalibration" as the third part.
    const QString third =
        boardTestStarted ? boardUnderTest + QStringLiteral("_AccuracyCalibration") : ui->comboBox_material->currentText();
    const QString model = ui->comboBox_lidartype->currentText();
    // Example: folder/Model_Code_70%_AccuracyCalibration_yyyy-MM-dd-hh-mm-ss.csv.
    const QString path = folder + QLatin1Char('/') + model + QLatin1Char('_') +
                         bench::namePart(ui->lineEdit_MachineCoding->text().trimmed()) + QLatin1Char('_') + third +
                         QLatin1Char('_') + now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
                         QStringLiteral(".csv");
    ui->lineEdit_SaveDataPath->setText(path);
    if (boardUnderTest == QLatin1String("10%") || boardUnderTest == QLatin1String("70%"))
        writeReportHeader(path);
    if (resultFile.isOpen())
        emit SendMessgeSignal(tr("数据保存完毕，保存路径为：") + path, 0);
    else if (!resultFile.file().failed())  // a header the file did not take is told by the start
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), tr("文件打开失败！！！"));
    return path;
}

void AccuracyTest_NV::writeReportHeader(const QString& path)
{
    // Closing first keeps the previous test's file from staying open when a new one opens.
    resultFile.close();
    if (!resultFile.open(path))
        return;
    const board::FormInputs inputs = formInputs();
    // Any value other than "70%" takes the 10% board's window.
    const board::Board which = boardUnderTest == QLatin1String("70%") ? board::Board70 : board::Board10;
    resultFile.writeHeader(ui->comboBox_lidartype->currentText(), ui->lineEdit_MachineCoding->text(),
                           inputs.boards[size_t(which)]);
}

void AccuracyTest_NV::stopTest()
{
    // The flag is set under the lock, so the worker's wait predicate cannot miss it between its
    // check and its sleep.
    if (m_Worker.joinable()) {
        {
            std::lock_guard<std::mutex> lock(frameMutex);
            m_StopWorker = true;
        }
        m_FrameArrived.notify_all();
        m_Worker.join();  // a pass or an evaluation in flight ends first
    }
    // This also runs without a worker, as when the file failed at start, to reset the flags,
    // buttons and counts.
    testRunning = false;
    acceptFrames = false;
    if (m_Running != Test::None)
        buttonOf(m_Running)->setText(startTextOf(m_Running));
    m_Running = Test::None;
    // The collections are cleared only after the join, since the worker writes them.
    for (board::Collection& collection : m_Collections)
        collection.clear();
    resultFile.close();
    // resetCounts calls getfromuiset directly and touches widgets, so stopTest must run on the GUI
    // thread.
    resetCounts();
}

void AccuracyTest_NV::resetCounts()
{
    channelCounts.fill(0);
    getfromuiset(MyStruct_NumberFrames{channelCounts});
}

// ---- Frames, on the worker ----

void AccuracyTest_NV::AccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr LidarDataValue, int Control)
{
    (void)Control;
    // Frames before a start or after completion are dropped without taking the lock.
    if (!acceptFrames.load())
        return;
    {
        std::lock_guard<std::mutex> lock(frameMutex);
        pendingFrame = LidarDataValue;  // a frame still waiting is dropped
        // The widgets are read here, so the worker works on a copy and never touches the form.
        m_PendingInputs = formInputs();
    }
    m_FrameArrived.notify_one();
}

void AccuracyTest_NV::workerLoop(Test test)
{
    for (;;) {
        pcl::PointCloud<PointInfo>::Ptr frame;
        board::FormInputs inputs;
        {
            std::unique_lock<std::mutex> lock(frameMutex);
            // The predicate covers spurious wakeups and a notify that came before the wait.
            m_FrameArrived.wait(lock, [this] { return m_StopWorker || pendingFrame; });
            // A stop wins over a frame that is waiting.
            if (m_StopWorker)
                return;
            // The swap empties the slot, so the same frame is never filtered twice.
            frame.swap(pendingFrame);
            inputs = m_PendingInputs;
        }
        // A frame that is handed over empty adds nothing, so the worker waits for the next one.
        if (frame->empty())
            continue;
        if (board::filterFrame(*frame, inputs, m_Collections, channelCounts))
            emit sendtoui(MyStruct_NumberFrames{channelCounts});  // once per pass
        // The first argument is true for board tests and false for the single-channel test.
        if (!board::complete(test != Test::SingleChannel, inputs, channelCounts, requiredPoints))
            continue;
        // Both are cleared before evaluating, so no new frames are taken in while results are
        // written.
        testRunning = false;
        acceptFrames = false;
        evaluate(test, inputs);
        // The worker cannot join itself, so the stop runs queued on the GUI thread after this
        // thread returns.
        QMetaObject::invokeMethod(this, [this] { onTestCompleted(); }, Qt::QueuedConnection);
        return;
    }
}

void AccuracyTest_NV::evaluate(Test test, const board::FormInputs& inputs)
{
    // boardUnderTest picks the collection and its target; any value other than "70%" takes the 10%
    // board.
    const board::Board which = boardUnderTest == QLatin1String("70%") ? board::Board70 : board::Board10;
    const board::Collection& collection = m_Collections[size_t(which)];
    for (int channel : board::requiredChannels(test != Test::SingleChannel, inputs)) {
        // Each channel's values are drawn from the collection, at the count the test asked for.
        const QVector<double> values = board::channelValues(collection, channel, requiredPoints);
        const board::ChannelResult result =
            board::evaluateChannel(values, inputs.boards[size_t(which)].target, inputs.criterion);
        resultFile.writeChannel(channel, values, result, inputs.criterion);
        for (const QString& line : board::channelLogLines(which, channel, result))
            emit SendMessgeSignal(line, 0);
    }
}

void AccuracyTest_NV::onTestCompleted()
{
    // A stop pressed while the test completed has already ended it.
    if (!m_Worker.joinable())
        return;
    // m_Running is read before stopTest resets it to Test::None.
    const Test test = m_Running;
    stopTest();
    // The file is closed by now, so any write failure is known and can be reported.
    bench::reportFailedFiles(this, {&resultFile.file()});
    if (test == Test::SingleChannel)
        return;
    emit SendMessgeSignal(test == Test::Board10 ? tr("10%精度测试完成！") : tr("70%精度测试完成！"), 1);
    // Only board tests clear boardUnderTest; after a single-channel test it keeps its board.
    boardUnderTest.clear();
}
