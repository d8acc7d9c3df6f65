#pragma once
// Opening a file that a user named. A named pipe holds open() until a writer (or, to write
// to it, a reader) comes, a device such as /dev/zero never ends, opening a serial device
// raises its modem lines, and a folder is no file. So what the path names is looked at
// first and anything but a regular file is refused without being opened; and since a path
// that was looked at may have been swapped for one of them before the open, the open does
// not wait and what was opened is examined through its descriptor: a file that is kept open
// is always the regular file that was checked.
#include <UserText.h>

#include <string>

namespace cw {

// Opens the path without waiting for the other end of a named pipe (O_NONBLOCK; also
// O_CLOEXEC and O_NOCTTY), then makes the descriptor blocking again for the reads and
// writes that follow. -1 with errno when it cannot be opened.
int openWithoutWaiting(const std::string& path, int flags, unsigned mode = 0666);

struct RegularFileOpen {
    int fd = -1;                // open, blocking, on a regular file; the caller closes it
    bool notRegular = false;    // the path named a folder, a device or a named pipe (a link
                                // counts as what it leads to): nothing was kept open
    bool danglingLink = false;  // the path is a symbolic link that leads nowhere: nothing was
                                // opened, and nothing was created where it points
    int error = 0;              // the errno of an open that failed otherwise (missing, no right)
};

// Opens a regular file: a path whose stat() (a link counts as what it leads to) finds anything
// else is refused without an open; the open (openWithoutWaiting) keeps the descriptor only
// when fstat() finds a regular file. flags as for open(2): O_RDONLY, or O_WRONLY | O_CREAT |
// O_TRUNC and the like, with these differences: O_TRUNC empties the file only once the
// descriptor is known to be a regular file, and O_CREAT creates a file only where nothing
// stood (as O_EXCL); an existing regular file, also one reached through a link, is opened as
// it is. A link that leads nowhere is refused as such (danglingLink), to read or to write:
// creating through it would make a file elsewhere than the user was shown.
RegularFileOpen openRegularFile(const std::string& path, int flags, unsigned mode = 0666);

// Whether the path is a symbolic link that leads nowhere: what it points to does not exist
// (or is reached by no path: a loop, a file taken for a folder).
bool isDanglingLink(const std::string& path);

// The refusal of a path that names no regular file, naming it as shownName.
UserText notRegularFileText(const std::string& shownName);
// The refusal of a path that is a link leading nowhere, naming it as shownName.
UserText danglingLinkText(const std::string& shownName);
// The texts' catalogue context and sources, for code that translates them with Qt.
extern const char* const kNotRegularFileContext;
extern const char* const kNotRegularFileSource;
extern const char* const kDanglingLinkSource;

}  // namespace cw
