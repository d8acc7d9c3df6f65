#pragma once
// Files a user chose in a file dialog are opened only when they are regular files: a named
// pipe holds open() until a writer (or, to write to it, a reader) comes, a device such as
// /dev/zero never ends, a serial device raises its modem lines when opened, and a folder is
// no file. Each would hang the window, fill memory or act on a device. What the path names
// is looked at before any open, and the open does not wait and is examined on its
// descriptor (RegularFile.h), so a path swapped for a pipe after the dialog cannot hold the
// window either; anything but a regular file is refused with one box that names it.
#include <QString>

#include <memory>

class QFile;

namespace cw {

// The text of the box for a path that exists now and is no regular file (a link counts as
// what it points to), or that is a link leading nowhere, naming the whole path; empty for a
// regular file and for a path where nothing is. For a choice whose file is opened later, or
// by code without Qt, that refuses such files itself (openRegularFile): the box comes when
// the user chooses.
QString chosenFileRefusal(const QString& path);

// A chosen file opened in one step, or refused.
class ChosenFile {
public:
    enum class Use { Read, Write };  // Write: created when missing, emptied when there (once
                                     // it is known to be a regular file)

    // shownName names the file in the refusal; the whole path when empty.
    ChosenFile(const QString& path, Use use, const QString& shownName = QString());
    ~ChosenFile();
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The box's text when the path named no regular file or is a link that leads nowhere;
    // empty otherwise. Not open and no refusal: the open failed as for any file (missing, no
    // right), see error().
    const QString& refusal() const { return m_refusal; }
    int error() const { return m_error; }

    // The open file, handed over: a QFile on the descriptor, which closes it.
    std::unique_ptr<QFile> takeFile();
    // The open descriptor, handed over to the caller, who closes it.
    int takeDescriptor();

private:
    Use m_use;
    int m_fd = -1;
    int m_error = 0;
    QString m_refusal;
};

}  // namespace cw
