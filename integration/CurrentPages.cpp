/*
 * Switches every page of each stack in a window, except the current one, to an Ignored policy, and
 * keeps the form's policy in a dynamic property until the page is current again or release() puts
 * it back; each page whose policy changes passes its hints up the layouts.
 */
#include "CurrentPages.h"

#include "FittedWindow.h"
#include "LayoutSettle.h"

#include <QStackedWidget>
#include <QVariant>

namespace {

// The size policy the form gave a page, kept while the page asks for no room.
const char* const kFormPolicy = "cw_currentPagesFormPolicy";

void askNoRoom(QWidget* page)
{
    // The form policy is saved only once, so a page already set to Ignored never has Ignored saved
    // as its form policy.
    if (!page->property(kFormPolicy).isValid())
        page->setProperty(kFormPolicy, QVariant::fromValue(page->sizePolicy()));
    QSizePolicy policy = page->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    policy.setVerticalPolicy(QSizePolicy::Ignored);
    if (policy != page->sizePolicy())
        page->setSizePolicy(policy);
}

void restoreFormPolicy(QWidget* page)
{
    const QVariant form = page->property(kFormPolicy);
    if (!form.isValid())
        return;
    // Clearing the property marks the page as holding its form policy again, which release() tests
    // to find the pages it must restore.
    page->setProperty(kFormPolicy, QVariant());
    page->setSizePolicy(form.value<QSizePolicy>());
}

// True when a page changed what it asks for.
bool sizeForCurrentPage(QStackedWidget* stack)
{
    bool changed = false;
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        const QSizePolicy before = page->sizePolicy();
        if (page == stack->currentWidget())
            restoreFormPolicy(page);
        else
            askNoRoom(page);
        if (page->sizePolicy() != before) {
            passHintsUp(page);
            changed = true;
        }
    }
    return changed;
}

QList<QStackedWidget*> stacksOf(QWidget* window)
{
    QList<QStackedWidget*> own;
    // Stacks that belong to windows inside this one are skipped; their own window follows them.
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>())
        if (stack->window() == window)
            own.append(stack);
    return own;
}

}  // namespace

void CurrentPages::follow(QWidget* window)
{
    FittedWindow* record = FittedWindow::of(window);
    for (QStackedWidget* stack : stacksOf(window)) {
        // startFollowing turns down a stack that is already followed, so calling follow() again
        // adds no second connection; with the stack as context, the connection ends when the stack
        // does.
        if (record->startFollowing(stack))
            QObject::connect(stack, &QStackedWidget::currentChanged, stack, [stack] { sizeForCurrentPage(stack); });
        if (sizeForCurrentPage(stack))
            settleLayoutsUpwards(stack);
    }
}

void CurrentPages::release(QWidget* window)
{
    for (QStackedWidget* stack : stacksOf(window)) {
        bool changed = false;
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            if (page->property(kFormPolicy).isValid()) {
                restoreFormPolicy(page);
                passHintsUp(page);
                changed = true;
            }
        }
        if (changed)
            settleLayoutsUpwards(stack);
    }
}
