#include "LinkedDrivers.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Cloudwright_v2.5.6_202405");
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget(&window);
    for (const char* name : kLinkedDrivers)
        list->addItem(name);
    layout->addWidget(new QLabel(list->count() ? "Driver libraries:" : "No driver library linked.", &window));
    layout->addWidget(list);
    window.resize(480, 360);
    window.show();
    return app.exec();
}
