// The main window's ribbon after a language switch, in the engineering build: started in
// one language, every page looked at, and switched with the selector (from the "Lidar"
// page, where the selector is), every ribbon page lays out as in a window started in the
// new language, the "Lidar" page stands where it does then, no control lies over another,
// and a page wider than the window scrolls to all of it.
#include "AppTestSupport.h"

#include <IntegrationSeams.h>
#include <LanguageChoice.h>
#include <RibbonScrollArea.h>
#include <manwindow.h>

#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QWindow>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A start in one language, then the selector's entries in turn.
struct Walk {
    const char* name;
    const char* startFile;  // config.ini's LanguageType at start
    QRect screen;
    std::vector<const char*> entries;
};

const Walk kWalks[] = {
    {"FromChinese_1280x720", "language_zh.qm", QRect(0, 0, 1280, 720), {"English", "中文"}},
    {"FromKorean_1024x600", "language_ko.qm", QRect(0, 0, 1024, 600), {"English"}},
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

void settle()
{
    for (int i = 0; i < 12; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The engineering build's main window, started in a language and shown.
class Program {
public:
    explicit Program(const char* languageFile)
        : folder(QStringLiteral("[Config]\nLanguageType=%1\n").arg(QString::fromLatin1(languageFile)))
    {
        buildSwitches() = BuildSwitches{false, false, false};
        window = std::make_unique<manwindow>();
        window->show();
        apptest::waitFor([this] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 60000);
        settle();
    }

    apptest::ProgramFolder folder;
    apptest::BoxRecorder boxes;
    std::unique_ptr<manwindow> window;
};

QTabWidget* ribbonOf(manwindow& window)
{
    return apptest::child<QTabWidget>(window, "tabWidget");
}

// Where each shown control of each ribbon page lies in its page's content.
using Layout = std::map<QString, QRect>;

Layout ribbonLayout(manwindow& window)
{
    Layout layout;
    QTabWidget* tabs = ribbonOf(window);
    const int shown = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        settle();
        for (const RibbonScrollArea* area : tabs->widget(page)->findChildren<RibbonScrollArea*>())
            for (const QWidget* control : area->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (control->isVisible())
                    layout[control->objectName()] = control->geometry();
    }
    tabs->setCurrentIndex(shown);
    settle();
    return layout;
}

QString place(const QRect& rect)
{
    return QStringLiteral("%1..%2 x %3..%4").arg(rect.left()).arg(rect.right()).arg(rect.top()).arg(rect.bottom());
}

// The "Lidar" page in the window: the page, its scroll area and the content's height and
// top. How far the content is scrolled sideways is the user's doing and left out.
QString lidarPagePlace(manwindow& window)
{
    const QWidget* page = ribbonOf(window)->widget(0);
    const auto* area = page->findChild<RibbonScrollArea*>();
    return QStringLiteral("page %1, area %2, content %3 high at %4")
        .arg(place(QRect(page->mapTo(&window, QPoint()), page->size())))
        .arg(place(area->geometry()))
        .arg(area->widget()->height())
        .arg(area->widget()->mapTo(&window, QPoint()).y());
}

// Each ribbon page as the user meets it: no control over another, and the page scrolls
// (with its controls above the scroll bar) where it is wider than the window.
void expectPagesReachable(manwindow& window)
{
    QTabWidget* tabs = ribbonOf(window);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        settle();
        for (const RibbonScrollArea* area : tabs->widget(page)->findChildren<RibbonScrollArea*>()) {
            const QWidget* content = area->widget();
            const QString where = tabs->tabText(page);
            QList<const QWidget*> controls;
            for (const QWidget* control : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (control->isVisible())
                    controls << control;
            for (int i = 0; i < controls.size(); ++i)
                for (int j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << where.toStdString() << ": " << controls[i]->objectName().toStdString() << " ("
                        << place(controls[i]->geometry()).toStdString() << ") and "
                        << controls[j]->objectName().toStdString() << " ("
                        << place(controls[j]->geometry()).toStdString() << ")";
            EXPECT_GE(content->width(), content->sizeHint().width()) << where.toStdString();
            EXPECT_GE(area->viewport()->height(), content->height()) << where.toStdString();
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), std::max(0, content->width() - area->viewport()->width()))
                << where.toStdString();
        }
    }
    tabs->setCurrentIndex(0);
    settle();
}

// The ribbon of a window started in a language on the screen in force, each once per run:
// where the "Lidar" page stands as it shows first, and the controls of every page.
struct Started {
    QString lidarPage;
    Layout controls;
};

const Started& startedIn(const QString& languageFile)
{
    static std::map<QString, Started> started;
    const QRect screen = cw::seam::availableArea(nullptr);
    const QString key = QStringLiteral("%1 %2x%3").arg(languageFile).arg(screen.width()).arg(screen.height());
    if (!started.count(key)) {
        Program program(languageFile.toLatin1().constData());
        started[key].lidarPage = lidarPagePlace(*program.window);
        started[key].controls = ribbonLayout(*program.window);
        expectPagesReachable(*program.window);
    }
    return started[key];
}

class RibbonAfterSwitch : public ::testing::TestWithParam<Walk> {
protected:
    void SetUp() override
    {
        if (!apptest::displayAvailable())
            GTEST_SKIP() << "the main window's 3D view needs an X display";
        m_Screen.emplace(GetParam().screen);
    }

private:
    std::optional<apptest::ScreenArea> m_Screen;
};

TEST_P(RibbonAfterSwitch, LaysOutAsStartedInThatLanguage)
{
    const Walk walk = GetParam();
    for (const char* entry : walk.entries)
        startedIn(languageFileForSelector(QString::fromUtf8(entry), QString()));
    Program program(walk.startFile);
    manwindow& window = *program.window;
    ribbonLayout(window);  // every page looked at in the first language
    for (const char* entry : walk.entries) {
        SCOPED_TRACE(entry);
        ribbonOf(window)->setCurrentIndex(0);  // the selector's page
        settle();
        apptest::child<QComboBox>(window, "comboBox_Language")->setCurrentText(QString::fromUtf8(entry));
        settle();
        const Layout& started = startedIn(g_LanguageType).controls;
        const Layout switched = ribbonLayout(window);
        EXPECT_EQ(lidarPagePlace(window).toStdString(), startedIn(g_LanguageType).lidarPage.toStdString());
        for (const auto& [name, rect] : started) {
            const auto found = switched.find(name);
            if (found == switched.end()) {
                ADD_FAILURE() << name.toStdString() << " not shown after the switch";
                continue;
            }
            // The room it has when started so: the text whole, and no wider than the language
            // before left it.
            EXPECT_EQ(found->second.width(), rect.width())
                << name.toStdString() << ": " << place(found->second).toStdString() << " after the switch, "
                << place(rect).toStdString() << " when started so";
            EXPECT_EQ(found->second.height(), rect.height()) << name.toStdString();
        }
        EXPECT_EQ(switched.size(), started.size());
        expectPagesReachable(window);
    }
}

INSTANTIATE_TEST_SUITE_P(EachWay, RibbonAfterSwitch, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
