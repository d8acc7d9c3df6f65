// Opening a chosen file: what is no regular file is refused without ever being opened (an
// open of a serial device alone raises its modem lines), while a regular file, also one
// reached through a link, opens as before: read, emptied or appended to.
#include <NodeOpenWatch.h>
#include <PseudoTerminal.h>
#include <RegularFile.h>
#include <WholeRecordFile.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

class TempFolder {
public:
    TempFolder()
    {
        char name[] = "/tmp/regular_file_XXXXXX";
        m_path = ::mkdtemp(name) ? name : "";
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeContent(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Each opener of a chosen file, as the program's places use them: whether it kept the path
// open, and whether it refused it as no regular file.
struct Outcome {
    bool opened;
    bool notRegular;
    bool danglingLink;
};

Outcome openRegular(const std::string& path, int flags)
{
    const cw::RegularFileOpen opened = cw::openRegularFile(path, flags);
    if (opened.fd >= 0)
        ::close(opened.fd);
    return {opened.fd >= 0, opened.notRegular, opened.danglingLink};
}

Outcome openRecords(const std::string& path)
{
    cw::WholeRecordFile records;
    const bool opened =
        records.open(path, cw::WholeRecordFile::Mode::Truncate, cw::WholeRecordFile::Accept::RegularFile);
    return {opened, records.notRegular(), records.danglingLink()};
}

struct Opener {
    const char* name;
    std::function<Outcome(const std::string&)> open;
};

const Opener kOpeners[] = {
    {"read", [](const std::string& p) { return openRegular(p, O_RDONLY); }},
    {"save", [](const std::string& p) { return openRegular(p, O_WRONLY | O_CREAT | O_TRUNC); }},
    {"append", [](const std::string& p) { return openRegular(p, O_WRONLY | O_CREAT | O_APPEND); }},
    {"record file", openRecords},
};

// A chosen "zero.csv" that is a link to a named pipe (with a reader, so that an open to write
// would succeed), to a terminal device or to a folder, or is the pipe itself: every opener
// refuses it, and the node was never opened.
TEST(RegularFile, WhatIsNoRegularFileIsRefusedWithoutAnOpen)
{
    TempFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.device().empty());
    const std::string subfolder = folder.file("folder");
    ASSERT_EQ(::mkdir(subfolder.c_str(), 0700), 0);

    struct Node {
        const char* kind;
        std::string target;
        bool throughLink;
    } const nodes[] = {
        {"named pipe", pipe, true},
        {"named pipe", pipe, false},
        {"terminal device", terminal.device(), true},
        {"folder", subfolder, true},
    };
    for (const Node& node : nodes) {
        std::string path = node.target;
        if (node.throughLink) {
            path = folder.file("zero.csv");
            ::unlink(path.c_str());
            ASSERT_EQ(::symlink(node.target.c_str(), path.c_str()), 0);
        }
        for (const Opener& opener : kOpeners) {
            SCOPED_TRACE(std::string(node.kind) + (node.throughLink ? " through a link, " : ", ") + opener.name);
            NodeOpenWatch watch;
            ASSERT_TRUE(watch.watch(node.target));
            const Outcome outcome = opener.open(path);
            EXPECT_EQ(watch.opens(), 0);
            EXPECT_TRUE(outcome.notRegular);
            EXPECT_FALSE(outcome.danglingLink);
            EXPECT_FALSE(outcome.opened);
        }
    }
    // Nothing reached the pipe, and the link still leads to it.
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    struct stat info {};
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A saver still overwrites or extends a regular file it is led to through a link, and
// creates a missing file; a file is created only where nothing stood, so a link that leads
// nowhere is not followed to make one: every opener refuses it as such (to a missing file, to
// a name below a file, a link that leads to itself), so that the user is told what it is.
TEST(RegularFile, RegularFilesOpenAsBeforeAndCreationFollowsNoLink)
{
    TempFolder folder;
    const std::string file = folder.file("table.csv");
    const std::string link = folder.file("chosen.csv");
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);

    struct Case {
        const char* name;
        int flags;
        const char* before;  // nullptr: no file
        const char* after;   // after "new" was written, or nullptr when refused
        int error;
    } const cases[] = {
        {"save over a file", O_WRONLY | O_CREAT | O_TRUNC, "old content", "new", 0},
        {"append to a file", O_WRONLY | O_CREAT | O_APPEND, "old ", "old new", 0},
        {"save a new file", O_WRONLY | O_CREAT | O_TRUNC, nullptr, "new", 0},
        {"read a missing file", O_RDONLY, nullptr, nullptr, ENOENT},
        {"write a missing file without creating", O_WRONLY, nullptr, nullptr, ENOENT},
    };
    for (const Case& c : cases) {
        for (const std::string& path : {file, link}) {
            if (path == link && !c.before)
                continue;  // a link that leads nowhere: below
            SCOPED_TRACE(std::string(c.name) + (path == link ? " through a link" : ""));
            ::unlink(file.c_str());
            if (c.before)
                writeContent(file, c.before);
            const cw::RegularFileOpen opened = cw::openRegularFile(path, c.flags, 0640);
            EXPECT_FALSE(opened.notRegular);
            EXPECT_EQ(opened.error, c.error);
            if (!c.after) {
                EXPECT_LT(opened.fd, 0);
                EXPECT_NE(::access(file.c_str(), F_OK), 0) << "nothing is created";
                continue;
            }
            ASSERT_GE(opened.fd, 0);
            EXPECT_EQ(::write(opened.fd, "new", 3), 3);
            ::close(opened.fd);
            EXPECT_EQ(contentOf(file), c.after);
        }
    }
    // The link is still a link to the file.
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));

    // A link that leads nowhere makes no file where it points, and is named as such.
    writeContent(file, "kept");
    const std::string dangling = folder.file("dangling.csv");
    for (const std::string& nowhere : {folder.file("nowhere.csv"), file + "/below.csv", dangling}) {
        ::unlink(dangling.c_str());
        ASSERT_EQ(::symlink(nowhere.c_str(), dangling.c_str()), 0);
        EXPECT_TRUE(cw::isDanglingLink(dangling)) << nowhere;
        for (const Opener& opener : kOpeners) {
            SCOPED_TRACE("a link to " + nowhere + ", " + opener.name);
            const Outcome outcome = opener.open(dangling);
            EXPECT_FALSE(outcome.opened);
            EXPECT_FALSE(outcome.notRegular);
            EXPECT_TRUE(outcome.danglingLink);
            EXPECT_NE(::access(folder.file("nowhere.csv").c_str(), F_OK), 0);
            EXPECT_EQ(contentOf(file), "kept");
        }
    }
    EXPECT_FALSE(cw::isDanglingLink(link));
    EXPECT_FALSE(cw::isDanglingLink(file));
    EXPECT_FALSE(cw::isDanglingLink(folder.file("missing.csv")));
    EXPECT_EQ(cw::danglingLinkText("/x/dangling.csv").english(),
              "/x/dangling.csv is a symbolic link that leads nowhere (what it points to does not exist) and is not "
              "opened.");
}

}  // namespace
