// The dimming tools' layouts as a user meets them, alone and as pages of the NV advanced
// form, in English, Chinese and Korean: the network tool's waveform plot takes the room its
// page has and its value axis stays readable; the dimming statistics' column captions stand
// centred over their fields; every field shows its placeholder and its values whole.
#include "AppTestSupport.h"

#include <DimmingTool_NV.h>
#include <DimmingTool_NV_Net.h>
#include <IntegrationSeams.h>
#include <IntegrationSettings.h>
#include <InteractionMuchSetInit.h>
#include <LGraphView.h>
#include <LanguageChoice.h>
#include <LidarIntegration.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTranslator>
#include <QWindow>

#include <memory>

namespace {

const char* const kLanguages[] = {"language_en.qm", "language_zh.qm", "language_ko.qm"};

// The integration library's catalogue of a language (the tools' texts), installed while alive.
class Catalogue {
public:
    explicit Catalogue(const char* file)
    {
        EXPECT_TRUE(m_Translator.load(integrationCatalogue(QString::fromLatin1(file)))) << file;
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    QTranslator m_Translator;
};

void settle()
{
    for (int i = 0; i < 12; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void showAndSettle(QWidget& window)
{
    window.show();
    apptest::waitFor([&window] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 60000);
    settle();
}

// Shows the pages that hold the widget.
void showPageOf(QWidget* widget)
{
    for (QWidget* page = widget; page; page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);  // through the tab bar
        else
            stack->setCurrentWidget(page);
    }
    settle();
}

int centreX(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center()).x();
}

// The statistics' column captions and, per column, the fields of the four channel rows.
const char* const kCaptions[] = {"label_EchoMax_1", "label_EchoIntegral_1", "label_EchoMax_2", "label_EchoIntegral_2",
                                 "label_BaseLineValue"};
const char* const kFieldStems[] = {"lineEdit_EchoMax_1_", "lineEdit_EchoIntegral_1_", "lineEdit_EchoMax_2_",
                                   "lineEdit_EchoIntegral_2_", "lineEdit_BaseLineValue_"};

void expectCaptionsCentred(const QWidget& tool, const std::string& what)
{
    showPageOf(apptest::child<QWidget>(tool, kCaptions[0]));
    for (size_t column = 0; column < std::size(kCaptions); ++column) {
        const auto* caption = apptest::child<QLabel>(tool, kCaptions[column]);
        ASSERT_TRUE(caption->isVisible()) << what << " " << kCaptions[column];
        EXPECT_TRUE(caption->alignment() & Qt::AlignHCenter) << kCaptions[column];
        for (int row = 0; row < 4; ++row) {
            const std::string field = kFieldStems[column] + std::to_string(row);
            EXPECT_NEAR(centreX(caption), centreX(apptest::child<QWidget>(tool, field.c_str())), 2)
                << what << ": \"" << caption->text().toStdString() << "\" over " << field;
        }
    }
}

// The width QLineEdit gives its text (and its placeholder) inside its frame and margins.
int textRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins text = edit->textMargins();
    const int kSides = 2 * 2;  // QLineEdit's own margin on each side of its text
    return contents.width() - text.left() - text.right() - kSides -
           std::max(0, -edit->fontMetrics().minLeftBearing());
}

bool showsWhole(const QLineEdit* field, const QString& text)
{
    return field->fontMetrics().elidedText(text, Qt::ElideRight, textRoom(field)) == text;
}

// Values typed over shorter ones the form gives.
struct Typed {
    const char* field;
    const char* value;
};
const Typed kTyped[] = {{"lineEdit_X_min", "-1700"}, {"lineEdit_X_max", "17000"}};

// Fields that stand in rows sharing their width by fixed shares, or that hold a few digits.
const char* const kNarrowFields[] = {"lineEdit_X_min",           "lineEdit_X_max",         "lineEdit_Y_min",
                                     "lineEdit_Y_max",           "lineEdit_XaxialValue",   "lineEdit_CollectionTimes",
                                     "lineEdit_ThresholdSetting", "lineEdit_APD_channel_2"};

// Every field the tool shows (the status, laser and motor groups of the serial tool never
// show) holds each of its values whole: its placeholder, what it holds (the form's value or
// the settings file's), a number as long as its length limit allows and a value typed over
// the form's.
void expectFieldsWhole(const QWidget& tool, const std::string& what)
{
    QStringList checked;
    for (QLineEdit* field : tool.findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(field->parentWidget()))
            continue;  // a port list's typed path
        showPageOf(field);
        if (!field->isVisible())
            continue;
        const QString held = field->text();
        QStringList values{field->placeholderText(), held};
        if (field->maxLength() < 32767)  // QLineEdit's own limit: none set
            values << QString(field->maxLength(), QLatin1Char('9'));
        for (const Typed& typed : kTyped)
            if (field->objectName() == QLatin1String(typed.field))
                values << QString::fromLatin1(typed.value);
        for (const QString& value : values) {
            if (value.isEmpty())
                continue;
            if (value != held && value != field->placeholderText()) {
                field->setText(value);
                settle();
            }
            EXPECT_TRUE(showsWhole(field, value))
                << what << ": " << field->objectName().toStdString() << " \"" << value.toStdString() << "\" in "
                << field->width() << " px, room " << textRoom(field) << " for "
                << field->fontMetrics().horizontalAdvance(value);
        }
        field->setText(held);
        checked << field->objectName();
    }
    settle();
    for (const char* name : kNarrowFields)
        if (tool.findChild<QLineEdit*>(QString::fromLatin1(name)))
            EXPECT_TRUE(checked.contains(QString::fromLatin1(name))) << what << ": " << name << " not shown";
}

// The plot's value axis after a draw: each tick label has the height of its text between
// it and the next one.
void expectValueAxisReadable(LGraphView* plot, const std::string& what)
{
    showPageOf(plot);
    plot->replot();
    const QVector<double> ticks = plot->yAxis->tickVector();
    ASSERT_GE(ticks.size(), 2) << what;
    const int labelHeight = QFontMetrics(plot->yAxis->tickLabelFont()).height();
    for (int i = 1; i < ticks.size(); ++i)
        EXPECT_GE(std::abs(plot->yAxis->coordToPixel(ticks[i]) - plot->yAxis->coordToPixel(ticks[i - 1])), labelHeight)
            << what << ": labels " << ticks[i - 1] << " and " << ticks[i] << " in a data area "
            << plot->axisRect()->height() << " px high";
}

// The page's upper group keeps the height it needs; the rest goes to the plot's group.
void expectNoRoomLeftAbovePlot(const QWidget& tool, const std::string& what)
{
    const auto* controls = apptest::child<QGroupBox>(tool, "groupBox_3");
    EXPECT_EQ(controls->height(), controls->sizeHint().height()) << what;
}

using apptest::kScreens;
using apptest::Screen;

class DimmingToolsAlone : public ::testing::TestWithParam<Screen> {};

TEST_P(DimmingToolsAlone, CaptionsCentredOverTheirColumnsAndEveryFieldWhole)
{
    const apptest::ScreenArea screen(GetParam().area);
    apptest::BoxRecorder boxes;
    for (const char* language : kLanguages) {
        const Catalogue catalogue(language);
        const std::string what = std::string(language) + " " + GetParam().name;
        DimmingTool_NV serial(nullptr);
        showAndSettle(serial);
        expectCaptionsCentred(serial, "serial " + what);
        expectFieldsWhole(serial, "serial " + what);
        EXPECT_EQ(apptest::child<QLineEdit>(serial, "lineEdit_APD_channel")->placeholderText(), QStringLiteral("0-64"));
        serial.close();
        DimmingTool_NV_Net network(nullptr);
        showAndSettle(network);
        expectFieldsWhole(network, "network " + what);
    }
}

INSTANTIATE_TEST_SUITE_P(EachScreen, DimmingToolsAlone, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

TEST(NetworkDimmingToolLayout, PlotTakesThePagesRoomAt1280x720)
{
    const apptest::ScreenArea screen(QRect(0, 0, 1280, 720));
    for (const char* language : kLanguages) {
        const Catalogue catalogue(language);
        DimmingTool_NV_Net tool(nullptr);
        showAndSettle(tool);
        auto* plot = apptest::child<LGraphView>(tool, "widget_show");
        expectValueAxisReadable(plot, language);
        expectNoRoomLeftAbovePlot(tool, language);
        EXPECT_GE(plot->axisRect()->height(), 200) << language;
        expectCaptionsCentred(tool, language);
    }
}

// The NV advanced form offers every page (the serial tool's among them) while alive: the
// integration library's config.ini in the test's own folder.
class EveryNvPage {
public:
    EveryNvPage()
    {
        QSettings(integrationConfigPath(), QSettings::IniFormat).setValue(QStringLiteral("Config/ControlDisplay"), 1);
    }
    ~EveryNvPage()
    {
        QFile::remove(integrationConfigPath());
        readIntegrationSettings();
    }
};

// Both tools as pages of the NV advanced form (every page offered), where the form's own
// rows take part of the height: at 1280 x 720 the network tool's plot keeps a data area of
// 200 px; at 1024 x 600 the form scrolls to a readable plot.
class HostedDimmingToolsLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(HostedDimmingToolsLayout, InTheNvAdvancedForm)
{
    const apptest::ScreenArea screen(GetParam().area);
    const EveryNvPage everyPage;
    apptest::BoxRecorder boxes;
    apptest::NoLongWaits noWaits;
    for (const char* language : kLanguages) {
        const Catalogue catalogue(language);
        LidarIntegration integration;
        ASSERT_TRUE(integration.initClassLidarType("GetLidarDataType_NV500W"));
        std::unique_ptr<QWidget> form(std::exchange(integration.m_AdvancedWindow, nullptr));
        ASSERT_TRUE(form);
        showAndSettle(*form);
        const std::string what = std::string(language) + " hosted " + GetParam().name;
        const auto* serial = form->findChild<DimmingTool_NV*>();
        const auto* network = form->findChild<DimmingTool_NV_Net*>();
        ASSERT_TRUE(serial && network);
        expectCaptionsCentred(*serial, what);
        expectFieldsWhole(*serial, "serial " + what);
        expectValueAxisReadable(apptest::child<LGraphView>(*serial, "widget_show"), what);
        auto* plot = apptest::child<LGraphView>(*network, "widget_show");
        expectValueAxisReadable(plot, what);
        if (GetParam().area.size() == QSize(1280, 720))
            EXPECT_GE(plot->axisRect()->height(), 200) << what;
        expectNoRoomLeftAbovePlot(*network, what);
        expectCaptionsCentred(*network, what);
        expectFieldsWhole(*network, "network " + what);
    }
}

INSTANTIATE_TEST_SUITE_P(EachScreen, HostedDimmingToolsLayout, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
