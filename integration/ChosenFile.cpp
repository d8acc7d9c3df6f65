/*
 * Checks a chosen path with stat() before any open, or opens it through openRegularFile and keeps
 * the descriptor, error and refusal text; the descriptor then has one owner at a time: this
 * object, a QFile or the caller.
 */
#include "ChosenFile.h"

#include <RegularFile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace cw {
namespace {

QString notRegularFileRefusal(const QString& shownName)
{
    return QCoreApplication::translate(kNotRegularFileContext, kNotRegularFileSource).arg(shownName);
}

QString danglingLinkRefusal(const QString& shownName)
{
    return QCoreApplication::translate(kNotRegularFileContext, kDanglingLinkSource).arg(shownName);
}

}  // namespace

QString chosenFileRefusal(const QString& path)
{
    // stat() looks at the path without opening it, so a pipe cannot hold the window here.
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    if (::stat(encoded.constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? QString() : notRegularFileRefusal(QDir::toNativeSeparators(path));
    // When stat() fails, only a link that leads nowhere is refused; other failures, such as a
    // missing path, give empty text and are left to the open.
    return isDanglingLink(encoded.toStdString()) ? danglingLinkRefusal(QDir::toNativeSeparators(path)) : QString();
}

ChosenFile::ChosenFile(const QString& path, Use use, const QString& shownName) : m_use(use)
{
    const int flags = use == Use::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    const RegularFileOpen opened = openRegularFile(QFile::encodeName(path).toStdString(), flags);
    m_fd = opened.fd;
    m_error = opened.error;
    const QString shown = shownName.isEmpty() ? QDir::toNativeSeparators(path) : shownName;
    if (opened.notRegular)
        m_refusal = notRegularFileRefusal(shown);
    else if (opened.danglingLink)
        m_refusal = danglingLinkRefusal(shown);
}

ChosenFile::~ChosenFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<QFile> ChosenFile::takeFile()
{
    auto file = std::make_unique<QFile>();
    const int fd = takeDescriptor();
    const QIODevice::OpenMode mode = m_use == Use::Read ? QIODevice::ReadOnly : QIODevice::WriteOnly;
    // The descriptor leaves this object first, so the destructor never closes it; a QFile that
    // cannot adopt it has it closed here, and a failed open (fd -1) also returns null.
    if (fd < 0 || !file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    return file;
}

int ChosenFile::takeDescriptor()
{
    // Leaving -1 behind makes the destructor skip close and makes any later take return -1.
    return std::exchange(m_fd, -1);
}

}  // namespace cw
