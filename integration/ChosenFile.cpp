#include "ChosenFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace cw {

QString chosenFileRefusal(const QString& path, const QString& shownName)
{
    // stat() looks at the path without opening it, so a pipe cannot hold the window here.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    return QCoreApplication::translate(
               "ChosenFile", "%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.")
        .arg(shownName);
}

QString chosenFileRefusal(const QString& path)
{
    return chosenFileRefusal(path, QDir::toNativeSeparators(path));
}

}  // namespace cw
