#pragma once
// What the window fit tests share: the languages and their catalogues, the model windows as
// the integration object builds them, and the event loop's turns between a user's clicks.
#include "AppTestSupport.h"

#include <LidarIntegration.h>

#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QStackedWidget;

namespace fittest {

struct Language {
    const char* name;
    const char* catalogue;
};
inline const Language kLanguages[] = {
    {"English", "language_en.qm"}, {"Chinese", "language_zh.qm"}, {"Korean", "language_ko.qm"}};
inline const Language& kEnglish = kLanguages[0];
inline const Language& kChinese = kLanguages[1];
inline const Language& kKorean = kLanguages[2];

// The program's and the integration library's catalogues of one language, installed while
// alive; installing and removing each deliver the change to every window.
class Catalogues {
public:
    explicit Catalogues(const Language& language);
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

private:
    QTranslator m_Program;
    QTranslator m_Integration;
    QString m_PreviousType;
};

// The windows one row opens, and what the program calls on them after a language change
// beyond the change event (the model windows retranslate when the main window says so).
struct Opened {
    std::vector<std::unique_ptr<QWidget>> windows;
    std::function<void()> retranslate;
    // Hands the windows over from what built them just before they are deleted (the last
    // member goes first): its pointers to them must not outlive them.
    std::shared_ptr<void> handOver;
};

// The integration library's config.ini in the test's own folder, while alive.
class IntegrationConfig {
public:
    IntegrationConfig(const char* key, int value);
    ~IntegrationConfig();
};

// What a row's windows need around them: a program folder, answered boxes, no long waits
// and the integration object that builds a model's windows.
struct Context {
    apptest::ProgramFolder folder;
    apptest::BoxRecorder boxes;
    apptest::NoLongWaits noWaits;
    std::optional<IntegrationConfig> config;
    std::unique_ptr<LidarIntegration> integration;
};

// The settings, advanced and About windows of a model, as the integration object builds
// them; the windows are the caller's to delete, and the integration object (the context's)
// knows them until then, so a language change reaches them as the program's does.
Opened modelWindows(Context& context, const char* model);

// As the event loop does between a user's clicks: a layout change passes up one level of
// the window per posted request, and a hosted tool's page lies a dozen levels deep.
void settle();

// The window's frame as the window system has it now. QWidget::frameGeometry() adds a frame
// it learns only from the window system's move and resize reports, so under a window
// manager it can lag behind the frame; the window's own handle asks for the frame each time.
QRect frameOnScreen(const QWidget* window);

// Shows the stack's page, a tab widget's own pages through its tab bar.
void showPage(QStackedWidget* stack, int index);

// The pages that hold the widget shown, outermost last; returns what was shown before.
std::vector<std::pair<QStackedWidget*, int>> bringForward(QWidget* widget, const QWidget* window);

}  // namespace fittest
