#pragma once
// Debug output with the source file name and line in square brackets.
#include <QDebug>
#include <QFileInfo>

#define CW_DEBUG()                                                                                       \
    qDebug().noquote() << QStringLiteral("[%1:%2]").arg(QFileInfo(QStringLiteral(__FILE__)).fileName()) \
                              .arg(__LINE__)
