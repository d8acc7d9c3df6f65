/*
 * Gives the window fit tests their shared helpers. Catalogues swaps the global language type and
 * installs two translators for as long as it lives, then restores both. IntegrationConfig writes
 * one key into the integration library's ini file and, when destroyed, deletes the file and
 * rereads the settings. modelWindows has the context's LidarIntegration build a model's windows
 * and hands them to the caller, with a deleter that clears the integration's pointers to them
 * first. settle turns the event loop, and bringForward and showPage switch stacked pages so that a
 * widget shows and can be put back later.
 */
#include "WindowFitSupport.h"

#include <About.h>
#include <InteractionMuchSetInit.h>
#include <IntegrationSettings.h>
#include <LanguageChoice.h>

#include <QFile>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWindow>

namespace fittest {

// The previous type is kept before g_LanguageType is overwritten, so the destructor can restore
// it. A catalogue that fails to load is only reported, and the test goes on with untranslated
// text.
Catalogues::Catalogues(const Language& language) : m_PreviousType(g_LanguageType)
{
    g_LanguageType = QString::fromLatin1(language.catalogue);
    EXPECT_TRUE(m_Program.load(programCatalogue(g_LanguageType))) << language.catalogue;
    EXPECT_TRUE(m_Integration.load(integrationCatalogue(g_LanguageType))) << language.catalogue;
    QCoreApplication::installTranslator(&m_Program);
    QCoreApplication::installTranslator(&m_Integration);
    // Posted language changes are delivered now rather than on the next loop turn, so every window
    // is retranslated before the caller checks it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Catalogues::~Catalogues()
{
    // Removing the translators posts the change again, and it is flushed before the old type comes
    // back.
    QCoreApplication::removeTranslator(&m_Program);
    QCoreApplication::removeTranslator(&m_Integration);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    g_LanguageType = m_PreviousType;
}

IntegrationConfig::IntegrationConfig(const char* key, int value)
{
    // QSettings writes the value out at the latest when ini goes out of scope.
    QSettings ini(integrationConfigPath(), QSettings::IniFormat);
    ini.setValue(QString::fromLatin1(key), value);
}

IntegrationConfig::~IntegrationConfig()
{
    // The settings are reread once the file is gone, so the key no longer applies.
    QFile::remove(integrationConfigPath());
    readIntegrationSettings();
}

Opened modelWindows(Context& context, const char* model)
{
    // The integration object is held in the context, so it lives as long as the windows it built.
    context.integration = std::make_unique<LidarIntegration>();
    EXPECT_TRUE(context.integration->initClassLidarType(model)) << model;
    LidarIntegration* integration = context.integration.get();
    Opened opened;
    // Null pointers are skipped, because a model need not build all three windows.
    for (QWidget* window : std::initializer_list<QWidget*>{integration->m_SettingsWindow, integration->m_AdvancedWindow,
                                                           integration->m_AboutWindow})
        if (window)
            opened.windows.emplace_back(window);
    opened.retranslate = [integration] { integration->setRefreshUI(); };
    // A shared_ptr to null with a deleter still calls the deleter when the last copy goes. Since
    // handOver is Opened's last member, it is destroyed first, so these pointers are cleared
    // before the windows are deleted.
    opened.handOver = std::shared_ptr<void>(nullptr, [integration](void*) {
        integration->m_SettingsWindow = nullptr;
        integration->m_AdvancedWindow = nullptr;
        integration->m_AboutWindow = nullptr;
    });
    return opened;
}

void settle()
{
    // Twelve rounds match the dozen levels a hosted tool's page can lie below its window.
    for (int i = 0; i < 12; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QRect frameOnScreen(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    // A window without a native handle yet falls back to the widget's own frame geometry.
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

void showPage(QStackedWidget* stack, int index)
{
    stack->setCurrentIndex(index);
    // When the stack belongs to a tab widget, that tab widget is switched too, so the tab bar
    // agrees with the stack.
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
        tabs->setCurrentIndex(index);  // a tab widget's own pages: through the tab bar
}

std::vector<std::pair<QStackedWidget*, int>> bringForward(QWidget* widget, const QWidget* window)
{
    std::vector<std::pair<QStackedWidget*, int>> before;
    // The walk climbs from the widget to the window, recording each enclosing stack's index before
    // showing that stack's page, innermost first. For a widget on page 2 of an inner stack that
    // sits on page 1 of an outer stack, the result is [(inner, old), (outer, old)].
    for (QWidget* page = widget; page && page != window; page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()); stack && stack->indexOf(page) >= 0) {
            before.emplace_back(stack, stack->currentIndex());
            showPage(stack, stack->indexOf(page));
        }
    return before;
}

}  // namespace fittest
