#pragma once
// Files a user chose in a file dialog are opened only when they are regular files: a named
// pipe holds open() until a writer (or, to write to it, a reader) comes, a device such as
// /dev/zero never ends, and a folder is no file. Each would hang the window or fill memory,
// so the path is refused at once, before anything opens it.
#include <QString>

namespace cw {

// The text of the box that refuses a chosen path that exists but is no regular file (a link
// counts as what it points to), naming it as shownName; empty for a regular file and for a
// path where nothing is: the open that follows reports a missing file to read as it always
// has, and creates the file to write.
QString chosenFileRefusal(const QString& path, const QString& shownName);
// Naming the whole path.
QString chosenFileRefusal(const QString& path);

}  // namespace cw
