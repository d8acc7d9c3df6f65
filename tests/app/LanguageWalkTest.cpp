// A walk over every text the user can see, in each language: the main window, its dialogs,
// the bench windows and the settings, advanced-parameter and About windows (with their
// access-code prompts, the NV advanced form's tools and the calibration bench's
// point-picking windows) of one model of every window set. A window is checked as built in
// a language and after the switch to the other one; switching there and back leaves every
// text as it was. Also: what the code without Qt reports reaches the user in the language.
#include "AppTestSupport.h"

#include <CalibrationDig_NV.h>
#include <DrawAndChoose.h>
#include <DatagramLossReport.h>
#include <IntegrationSeams.h>
#include <LidarIntegration.h>
#include <OffLineClass.h>
#include <ProgramSettings.h>
#include <UiSeams.h>
#include <manwindow.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <map>
#include <memory>

namespace {

using apptest::child;

enum class Language { English, Chinese, Korean };

const char* name(Language language)
{
    switch (language) {
    case Language::English:
        return "English";
    case Language::Chinese:
        return "Chinese";
    case Language::Korean:
        return "Korean";
    }
    return "";
}

// Latin words that stay in every language: units, signal names, the acronyms of the
// lidar's parts, file formats and the names the translations keep. Any token with a digit in
// it (a model, a version, a voltage), a path or file name, and any single letter (an axis, a
// point) stays as well.
const QSet<QString>& keptWords()
{
    static const QSet<QString> words{
        // units, interfaces and signals
        "mm", "cm", "ps", "HZ", "IP", "MAC", "Mac", "NTP", "GPS", "PPS", "PTP", "UTC", "RTC", "CAN", "LVDS", "PWM", "ID",
        // parts of a lidar and their drive values
        "FPGA", "APD", "LD", "ADC", "TDC", "TEC", "SiPM", "PSD", "ROI", "Uq", "uq", "KP", "KI", "Kp", "Ki",
        // files, formats and programs
        "PCD", "Pcap", "Las", "LAS", "bin", "XY", "XYZ", "XYZI", "Qt", "DLL", "dll",
        // names: the program, model families, config.ini's group and keys, keyboard keys
        "Cloudwright", "RK", "VQ", "NV", "PD", "TQ", "Config", "LidarType", "oldRK", "Shift",
        // words that the established Chinese and Korean captions keep
        "Packet",
        // the channel selector's own column header stays untranslated
        "Channel"};
    return words;
}

bool hasHan(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{3400}-\\x{4DBF}]"));
    return text.contains(han);
}

bool hasHangul(const QString& text)
{
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7AF}\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}]"));
    return text.contains(hangul);
}

// A token that names something rather than says it: a model, version or value (it holds a
// digit), a byte of a packet in hexadecimal, a path, a file name or a lidar type name.
bool isName(const QString& token)
{
    static const QRegularExpression fileName(QStringLiteral("^\\w+(\\.\\w+)+$"));
    static const QRegularExpression hexByte(QStringLiteral("^[0-9A-F]{2}$"));
    return token.contains(QRegularExpression(QStringLiteral("[0-9]"))) || hexByte.match(token).hasMatch()
        || token.contains(QLatin1String(":/"))
        || token.startsWith(QLatin1Char('/')) || fileName.match(token).hasMatch()
        || token.contains(QLatin1String("GetLidarDataType"));
}

// The first Latin word of a text that the language would have translated, or nothing.
QString untranslatedWord(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("[A-Za-z0-9_./:\\-]+"));
    static const QRegularExpression joints(QStringLiteral("[_./:\\-]"));
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (isName(word))
            continue;
        for (const QString& part : word.split(joints, Qt::SkipEmptyParts))
            if (part.size() > 1 && !keptWords().contains(part))
                return part;
    }
    return QString();
}

// Why a text does not belong to the language, or nothing when it does.
QString misfit(const QString& text, Language language)
{
    switch (language) {
    case Language::English:
        if (hasHan(text) || hasHangul(text))
            return QStringLiteral("Chinese or Korean");
        return QString();
    case Language::Chinese:
        if (hasHangul(text))
            return QStringLiteral("Korean");
        break;
    case Language::Korean:
        if (hasHan(text))
            return QStringLiteral("Chinese");
        break;
    }
    const QString word = untranslatedWord(text);
    return word.isEmpty() ? QString() : QStringLiteral("English \"%1\"").arg(word);
}

// Every text a window shows, keyed by where it shows.
using Texts = std::map<QString, QString>;

QString place(const QWidget* widget, const QWidget* top)
{
    QStringList parts;
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    parts.prepend(top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                              : top->objectName());
    return parts.join(QLatin1Char('/'));
}

// Hidden on purpose (a group this model does not have), not merely a page behind another.
bool hiddenByChoice(const QWidget* widget, const QWidget* top)
{
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return true;
    }
    return false;
}

void add(Texts& texts, const QString& where, QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (!text.trimmed().isEmpty())
        texts[where] = text;
}

void collect(QWidget* top, const QString& key, Texts& texts)
{
    add(texts, key + place(top, top) + QStringLiteral("#title"), top->windowTitle());
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->isWindow() || hiddenByChoice(w, top))
            continue;
        if (w->objectName() == QLatin1String("comboBox_Language"))
            continue;  // the language names, each in its own language
        const QString where = key + place(w, top);
        if (auto* label = qobject_cast<QLabel*>(w))
            add(texts, where, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(texts, where, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(texts, where, group->title());
        else if (auto* dock = qobject_cast<QDockWidget*>(w))
            add(texts, where, dock->windowTitle());
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                add(texts, where, edit->text());
            add(texts, where + QStringLiteral("#placeholder"), edit->placeholderText());
        }
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            add(texts, where + QStringLiteral("#prefix"), spin->prefix());
            add(texts, where + QStringLiteral("#suffix"), spin->suffix());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, where + QStringLiteral("#tab%1").arg(i), tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(texts, where + QStringLiteral("#item%1").arg(i), combo->itemText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                add(texts, where + QStringLiteral("#column%1").arg(column),
                    model->headerData(column, Qt::Horizontal).toString());
            // Fixed items of the forms' own tables and lists (not the point tables), but not the
            // adapters' names and descriptions, which come from the system.
            const bool adapterTable = top->inherits("NetWorkAdapterView");
            if (qobject_cast<QTableWidget*>(w) || qobject_cast<QListWidget*>(w))
                for (int row = 0; row < model->rowCount(); ++row)
                    for (int column = 0; column < model->columnCount(); ++column)
                        if (!adapterTable || column == 0 || column == 3)
                            add(texts, where + QStringLiteral("#cell%1,%2").arg(row).arg(column),
                                model->index(row, column).data().toString());
        }
    }
}

// Chooses the model and opens every window: the main window's dialogs and the windows the
// model choice built (settings, advanced-parameter and About windows, their access-code
// prompts, the IP changer). The main window itself stays hidden (its 3D view needs a display).
std::vector<QWidget*> openWindows(manwindow& window, const QSet<QWidget*>& dialogs, const char* model)
{
    const QSet<QWidget*> before = apptest::topLevels();
    EXPECT_TRUE(window.integration()->initClassLidarType(model));
    std::vector<QWidget*> windows(dialogs.begin(), dialogs.end());
    for (QWidget* built : apptest::topLevels() - before)
        if (!qobject_cast<QMenu*>(built))
            windows.push_back(built);
    for (QWidget* w : windows)
        w->show();
    windows.insert(windows.begin(), &window);
    return windows;
}

// The calibration bench's point-picking windows, which open only when acquisition files are
// loaded: a range file loaded on the bench of the model's advanced form, when it has one.
std::vector<QWidget*> openPickingWindows(const std::vector<QWidget*>& windows, const QString& folder)
{
    CalibrationDig_NV* bench = nullptr;
    for (QWidget* w : windows)
        if (!bench)
            bench = w->findChild<CalibrationDig_NV*>();
    if (!bench)
        return {};
    const QString path = folder + QStringLiteral("/NV_S1_RangeCalibration_A01_10%_2024.csv");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T\n0,250,100,0,200,T\n1,250,101,-1,201,T\n");
    file.close();
    const cw::seam::PathHook previous =
        cw::seam::setPathHook([path](QWidget*, const cw::seam::PathQuestion&) { return QStringList{path}; });
    EXPECT_TRUE(bench->on_pbn_loadData());
    cw::seam::setPathHook(previous);
    std::vector<QWidget*> picking;
    for (const auto& window : bench->chooseWindows())
        if (window)
            picking.push_back(window.data());
    EXPECT_FALSE(picking.empty());
    return picking;
}

// Closes what openWindows opened (the model's windows outlive the next model choice).
void hide(const std::vector<QWidget*>& windows)
{
    for (QWidget* w : windows)
        w->hide();
}

Texts shownTexts(const std::vector<QWidget*>& windows)
{
    Texts texts;
    for (size_t i = 0; i < windows.size(); ++i)  // windows of one class apart
        collect(windows[i], QStringLiteral("%1:").arg(i), texts);
    return texts;
}

// Fails the test once for every text whose language is not the chosen one.
void expectLanguage(const Texts& texts, Language language, const char* when)
{
    for (const auto& [where, text] : texts) {
        const QString why = misfit(text, language);
        if (!why.isEmpty())
            ADD_FAILURE() << when << " " << name(language) << ": " << where.toStdString() << " shows \""
                          << text.toStdString() << "\" (" << why.toStdString() << ")";
    }
}

// Fails the test once for every text that a switch there and back changed.
void expectUnchanged(const Texts& before, const Texts& after, const char* when)
{
    for (const auto& [where, text] : after) {
        const auto was = before.find(where);
        if (was == before.end() || was->second != text)
            ADD_FAILURE() << when << ": " << where.toStdString() << " showed \""
                          << (was == before.end() ? std::string() : was->second.toStdString()) << "\", now \""
                          << text.toStdString() << "\"";
    }
    for (const auto& [where, text] : before)
        if (!after.count(where))
            ADD_FAILURE() << when << ": " << where.toStdString() << " no longer shows \"" << text.toStdString() << "\"";
}

// One model of every window set.
const char* const kModels[] = {"GetLidarDataType_RK256",  "GetLidarDataType_WD64S1", "GetLidarDataType_NV500W",
                               "GetLidarDataType_RK16",   "GetLidarDataType_RK64",  "GetLidarDataType_RK128",
                               "GetLidarDataType_TQ_v3_0", "GetLidarDataType_TQ_v4_0", "GetLidarDataType_HVW",
                               "GetLidarDataType_GZ05"};

// The user's choice in the language selector; choosing the current entry again (or, in the
// Korean build, whose selector is hidden, any other text) reruns the switch.
void choose(manwindow& window, const char* entry)
{
    const QString text = QString::fromUtf8(entry);
    auto* selector = child<QComboBox>(window, "comboBox_Language");
    if (selector->currentText() != text && selector->findText(text) >= 0)
        selector->setCurrentText(text);
    else
        QMetaObject::invokeMethod(&window, "LanguageSelection", Q_ARG(QString, text));
    // Windows that follow the catalogues by themselves get the change as an event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

struct Walk {
    Language first;
    const char* firstEntry;
    const char* otherEntry;
    Language other;
};

// The engineering build (every launcher, the NV advanced form with its tools), its main
// window and the dialogs the main window builds.
class Program {
public:
    explicit Program(bool koreanBuild)
    {
        buildSwitches() = BuildSwitches{false, false, koreanBuild};
        const QSet<QWidget*> before = apptest::topLevels();
        window = std::make_unique<manwindow>();
        dialogs = apptest::topLevels() - before;
        dialogs.remove(window.get());
    }

    apptest::ProgramFolder folder;
    apptest::BoxRecorder boxes;
    apptest::NoLongWaits noWaits;  // each model choice stops the previous model's driver
    std::unique_ptr<manwindow> window;
    QSet<QWidget*> dialogs;
};

class LanguageWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(LanguageWalk, EveryWindowShowsTheChosenLanguageAndSwitchesBackWithoutStaleText)
{
    const Walk walk = GetParam();
    Program program(false);
    manwindow& window = *program.window;
    choose(window, walk.firstEntry);
    QTemporaryDir files;
    bool pickingWalked = false;

    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        std::vector<QWidget*> windows = openWindows(window, program.dialogs, model);
        const std::vector<QWidget*> picking = openPickingWindows(windows, files.path());
        windows.insert(windows.end(), picking.begin(), picking.end());
        pickingWalked = pickingWalked || !picking.empty();
        expectLanguage(shownTexts(windows), walk.first, "built in");
        choose(window, walk.firstEntry);  // the same language again: a retranslation
        const Texts switched = shownTexts(windows);
        choose(window, walk.otherEntry);
        expectLanguage(shownTexts(windows), walk.other, "switched to");
        choose(window, walk.firstEntry);
        expectUnchanged(switched, shownTexts(windows), "there and back");
        hide(windows);
    }
    EXPECT_TRUE(pickingWalked) << "no model's advanced form offered the calibration bench";
}

INSTANTIATE_TEST_SUITE_P(FromEachSide, LanguageWalk,
                         ::testing::Values(Walk{Language::English, "English", "中文", Language::Chinese},
                                           Walk{Language::Chinese, "中文", "English", Language::English}),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(name(info.param.first)); });

// The Korean build setting: the program starts in Korean, and a later switch to English
// leaves no Korean behind.
TEST(LanguageWalk, KoreanBuildShowsKoreanAndSwitchesToEnglishWithoutStaleText)
{
    Program program(true);
    manwindow& window = *program.window;
    ASSERT_EQ(g_LanguageType, "language_ko.qm");
    // The main window's dialogs and benches are built in the configured language, before
    // any event has been delivered.
    expectLanguage(shownTexts({program.dialogs.begin(), program.dialogs.end()}), Language::Korean, "as built");
    QTemporaryDir files;

    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        std::vector<QWidget*> windows = openWindows(window, program.dialogs, model);
        const std::vector<QWidget*> picking = openPickingWindows(windows, files.path());
        windows.insert(windows.end(), picking.begin(), picking.end());
        expectLanguage(shownTexts(windows), Language::Korean, "built in");
        choose(window, "English");
        expectLanguage(shownTexts(windows), Language::English, "switched to");
        // Back to the Korean catalogue for the next model, as the build setting stores it: a
        // text that is no selector entry loads the stored catalogue again.
        g_LanguageType = QStringLiteral("language_ko.qm");
        choose(window, "Korean");
        hide(windows);
    }
}

// What the libraries without Qt report (here a file that playback refuses and a driver's
// report of lost datagrams) and the integration library's notice box reach the user in the
// chosen language, and in English again after the switch back.
TEST(LanguageWalk, LibraryReportsFollowTheChosenLanguage)
{
    Program program(false);
    manwindow& window = *program.window;
    auto* player = window.findChild<OffLineClass*>();  // in the main window's player dock
    ASSERT_NE(player, nullptr);
    g_LidarDataType = 1;
    g_LidarTypeName = QStringLiteral("GetLidarDataType_RK16");

    QTemporaryDir files;
    const QString foreign = files.filePath(QStringLiteral("notes.pcap"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a capture file at all");
    file.close();
    const cw::ui::PathHook previous =
        cw::ui::setPathHook([foreign](QWidget*, const cw::ui::PathQuestion&) { return foreign; });
    const std::string lossReport = DatagramLossReport::Text({0, 0, 1});

    const struct {
        const char* entry;
        const char* refusal;     // the player's box
        const char* refusalTitle;
        const char* lossLine;    // the message log's line
        const char* noticeTitle; // the integration library's box of an unknown model
    } languages[] = {
        {"中文", "不是pcap文件：未知的文件标识（magic number）", "提示", "丢失 1 个数据报：1 个短于本雷达的数据报。", "提示"},
        {"English", "Not a pcap file: unknown magic number", "warning",
         "Lost 1 datagram: 1 was shorter than this lidar's datagrams.", "Tips"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.entry);
        choose(window, language.entry);
        program.boxes.clear();
        EXPECT_FALSE(player->OpenOffLine());
        EXPECT_TRUE(program.boxes.saw(QString::fromUtf8(language.refusalTitle), QString::fromUtf8(language.refusal)))
            << (program.boxes.boxes().empty() ? std::string("no box")
                                               : program.boxes.boxes().back().text.toStdString());

        window.appendDatagramLossReport(QString::fromStdString(lossReport));
        const auto* model = child<QListView>(window, "listView_tips")->model();
        const QString last = model->index(model->rowCount() - 1, 0).data().toString();
        EXPECT_TRUE(last.endsWith(QStringLiteral(": ") + QString::fromUtf8(language.lossLine))) << last.toStdString();

        program.boxes.clear();
        EXPECT_FALSE(window.integration()->initClassLidarType("GetLidarDataType_NoSuchModel"));
        EXPECT_TRUE(program.boxes.saw(QString::fromUtf8(language.noticeTitle), QStringLiteral("Do not Find")));
    }
    cw::ui::setPathHook(previous);
}

}  // namespace
