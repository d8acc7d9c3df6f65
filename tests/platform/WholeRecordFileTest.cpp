#include <WholeRecordFile.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A named pipe that nobody reads would hold a blocking open() for ever: the open fails at
// once instead, and a regular file opened the same way takes whole records as before.
TEST(WholeRecordFile, APipeWithoutReaderFailsAtOnceAndAFileTakesRecords)
{
    char folder[] = "/tmp/whole_record_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string pipe = std::string(folder) + "/pipe";
    const std::string file = std::string(folder) + "/records.bin";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    cw::WholeRecordFile records;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(records.open(pipe, cw::WholeRecordFile::Mode::Truncate));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(records.error(), ENXIO);
    EXPECT_FALSE(records.isOpen());

    ASSERT_TRUE(records.open(file, cw::WholeRecordFile::Mode::Truncate));
    EXPECT_TRUE(records.append(std::string(100000, 'r')));
    EXPECT_TRUE(records.close());
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 100000);

    unlink(pipe.c_str());
    unlink(file.c_str());
    rmdir(folder);
}

}  // namespace
