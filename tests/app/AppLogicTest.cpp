// The main window's logic that needs no window: settings parsing, the log numbering and
// texts, the stacking ring, the title and file-name texts, the address check and the
// language mapping.
#include <BuildSwitches.h>
#include <ConnectChecks.h>
#include <FrameRing.h>
#include <LanguageChoice.h>
#include <LogTexts.h>
#include <NumberedLog.h>
#include <ProgramSettings.h>
#include <WindowTexts.h>

#include <LidarTypeTable.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Writes the text as config.ini in the temporary folder and returns its path. A failed open fails
// the calling test, but the path is still returned.
QString writeIni(const QTemporaryDir& dir, const char* text)
{
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// The network fields, the zero-distance filter and the channel count as shipped.
void expectShippedDefaults()
{
    EXPECT_EQ(g_LidarDestIP, "192.168.1.102");
    EXPECT_EQ(g_LidarGroupIP, "224.1.1.1");
    EXPECT_EQ(g_LidarDataPort, "2368");
    EXPECT_EQ(g_LidarDevPort, "2369");
    EXPECT_TRUE(g_bFilterDistanceZero);
    EXPECT_EQ(g_LidarTypeLineNumber, 256);
}

TEST(ProgramSettings, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    // The list and the address are given other values first, so the checks below show that reading
    // a missing file resets them rather than keeping what an earlier test set.
    g_LidarTypeList_RK = QStringList{QStringLiteral("left over")};
    g_LidarDestIP = QStringLiteral("10.0.0.1");
    readProgramSettings(dir.filePath(QStringLiteral("absent.ini")));
    // allConfiguredTypes joins every per-family list, so an empty result shows that the RK list
    // set above was cleared as well.
    EXPECT_TRUE(allConfiguredTypes().isEmpty());
    expectShippedDefaults();
    EXPECT_TRUE(g_LanguageType.isEmpty());
}

TEST(ProgramSettings, ReadsListsInChooserOrderAndPortsAsText)
{
    QTemporaryDir dir;
    // The RK line has two names separated by a run of spaces plus a trailing space; the expected
    // list shows that whitespace runs separate names and the ends are trimmed.
    readProgramSettings(writeIni(dir,
                                 "[Config]\n"
                                 "LidarType_S=GetLidarDataType_S1\n"
                                 "LidarType_RK=GetLidarDataType_RK16  GetLidarDataType_RK64 \n"
                                 "LidarType_NV=GetLidarDataType_NV_S3\n"
                                 "LidarType_VQ=GetLidarDataType_VQ6S3A\n"
                                 "LidarDataPort=3001\n"
                                 "LidarDestIP=127.0.0.1\n"
                                 "isFilerDistanceZero=false\n"
                                 "LidarTypeLineNumber=64\n"
                                 "LanguageType=language_zh.qm\n"));
    EXPECT_EQ(g_LidarTypeList_RK, (QStringList{"GetLidarDataType_RK16", "GetLidarDataType_RK64"}));
    // The combined list follows the RK, VQ, NV, S family order, not the order of the lines in the
    // file.
    EXPECT_EQ(allConfiguredTypes(),
              (QStringList{"GetLidarDataType_RK16", "GetLidarDataType_RK64", "GetLidarDataType_VQ6S3A",
                           "GetLidarDataType_NV_S3", "GetLidarDataType_S1"}));
    // Ports are kept as text, so they compare with strings, not numbers.
    EXPECT_EQ(g_LidarDataPort, "3001");
    EXPECT_EQ(g_LidarDestIP, "127.0.0.1");
    // The key as written in the ini text, isFilerDistanceZero=false, turns the zero-distance
    // filter off.
    EXPECT_FALSE(g_bFilterDistanceZero);
    EXPECT_EQ(g_LidarTypeLineNumber, 64);
    EXPECT_EQ(g_LanguageType, "language_zh.qm");
}

TEST(ProgramSettings, StarterConfigListsEveryTypeOnceWithTheNetworkDefaults)
{
    // Both paths come from the build; only the starter copy is read here.
    EXPECT_TRUE(QFile::exists(QStringLiteral(CW_PROGRAM_CONFIG))) << "the build puts a config.ini beside the program";
    readProgramSettings(QStringLiteral(CW_STARTER_CONFIG));
    fillLidarTypeMap();
    QStringList table;
    for (const auto& entry : g_LidarTypeMap)
        table << QString::fromStdString(entry.first);
    QStringList listed = allConfiguredTypes();
    listed.sort();
    table.sort();
    // Sorting both lists compares them as sets. Since the table is built from map keys, the equal
    // lists together with the size check mean that each of the 43 types is configured exactly
    // once.
    EXPECT_EQ(listed, table);
    EXPECT_EQ(table.size(), 43);
    expectShippedDefaults();
    EXPECT_EQ(g_LanguageType, "language_en.qm");
}

TEST(BuildSwitches, ShippedValuesComeFromTheBuildOptions)
{
    // These values are fixed by the build options the tests are built with, so a build with other
    // options fails here.
    const BuildSwitches shipped = shippedBuildSwitches();
    EXPECT_FALSE(shipped.unbranded);
    EXPECT_TRUE(shipped.restricted);
    EXPECT_FALSE(shipped.alias);
}

TEST(NumberedLog, NumbersLinesAndRestartsAfterMoreThanHundred)
{
    NumberedLog log;
    // After 101 appends the log still holds every line, so the restart comes only on the append
    // after more than a hundred lines.
    for (int i = 1; i <= 101; ++i)
        log.append(QStringLiteral("line"));
    ASSERT_EQ(log.lines().size(), 101);
    EXPECT_EQ(log.lines().first(), "1: line");
    EXPECT_EQ(log.lines().last(), "101: line");
    log.append(QStringLiteral("next"));
    // The 102nd append drops the old lines and starts numbering at 1 again.
    EXPECT_EQ(log.lines(), QStringList{"1: next"});
}

TEST(NumberedLog, TextWithPercentSignsIsKeptAsWritten)
{
    NumberedLog log;
    // Percent signs and %1 pass through untouched, so the log does no placeholder filling of its
    // own.
    log.append(QStringLiteral("50% %1 %2"));
    EXPECT_EQ(log.lines().first(), "1: 50% %1 %2");
}

TEST(NumberedLog, ClearingLinesKeepsTheNumbering)
{
    NumberedLog log;
    log.append(QStringLiteral("a"));
    log.append(QStringLiteral("b"));
    // clearLines drops the lines but keeps the counter at 2, so the next line is 3; reset below
    // clears both.
    log.clearLines();
    log.append(QStringLiteral("c"));
    EXPECT_EQ(log.lines(), QStringList{"3: c"});
    log.reset();
    log.append(QStringLiteral("d"));
    EXPECT_EQ(log.lines(), QStringList{"1: d"});
}

TEST(LogTexts, StatusBitsInAscendingOrderOnlyLowByte)
{
    // 0x81 has bits 0 and 7 set, and the two texts come lowest bit first, including the trailing
    // tab stored with the text.
    EXPECT_EQ(statusBitTexts(0x81),
              (QStringList{"Overvoltage (beyond 36V)", "APD high voltage (greater than standard 10V)\t"}));
    // 0x100 & 0xFF is 0, so a bit above the low byte gives no text.
    EXPECT_TRUE(statusBitTexts(0x100 & 0xFF).isEmpty());
    EXPECT_EQ(statusBitTexts(0x02), QStringList{"Undervoltage (below 12V)\t"});
}

TEST(LogTexts, FaultAndSoftwareCodes)
{
    EXPECT_EQ(faultCodeText(256), "The left APD plate temperature is abnormal\t");
    EXPECT_EQ(faultCodeText(1281), "Set UDP network address invalid\t");
    // A code missing from the table gives a null QString, not text.
    EXPECT_TRUE(faultCodeText(261).isNull());
    EXPECT_EQ(softwareErrorText(10001), "Failed to bind the data port");
    EXPECT_EQ(softwareErrorText(10022), "All points have a distance of 0");
    EXPECT_EQ(softwareErrorText(10026), "Error setting destination IP");
    EXPECT_TRUE(softwareErrorText(10000).isNull());
    // The known codes have gaps: 10000 and 10011 give null, while codes on either side of them
    // have texts.
    EXPECT_TRUE(softwareErrorText(10011).isNull());
}

TEST(FrameRing, StackOfTwoAlternatesSlots)
{
    FrameRing ring;
    std::vector<int> visited;
    for (int i = 0; i < 5; ++i)
        visited.push_back(ring.advance(2));
    // advance returns the slot for the new frame. With a stack of two it starts at 1 and then
    // alternates, and a later advance(1) returns 0.
    EXPECT_EQ(visited, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(ring.advance(1), 0);
}

TEST(FrameRing, NeverLeavesItsTwentySlotsWhateverTheStackCount)
{
    struct Case {
        std::vector<int> stackCounts;
    };
    // Each case feeds its stack counts to a fresh ring: counts above kSlots, a shrink below the
    // current position, a shrink right after twenty full-size steps, and zero or negative counts.
    const Case cases[] = {
        {std::vector<int>(60, 25)},                   // more than the ring holds
        {std::vector<int>(60, 1000)},
        {{5, 5, 5, 5, 2, 2, 2}},                      // shrinking below the position
        {{20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 3}},
        {{-4, 0, 7, -1}},
    };
    for (const Case& c : cases) {
        FrameRing ring;
        for (int stack : c.stackCounts) {
            const int slot = ring.advance(stack);
            ASSERT_GE(slot, 0);
            ASSERT_LT(slot, FrameRing::kSlots);
            // usableStack limits the count; taking the max with 1 still allows slot 0 when the
            // count is limited to 0 or less.
            ASSERT_LT(slot, std::max(FrameRing::usableStack(stack), 1));
            // Writing a new cloud through the returned index uses the slot the way the window
            // does.
            ring[slot].reset(new FrameRing::Cloud);
        }
    }
}

TEST(FrameRing, ModelSlotsStayWithinTheRing)
{
    for (int stack : {1, 3, 19, 20, 50}) {
        FrameRing ring;
        int highest = 0;
        for (int i = 0; i < 100; ++i) {
            // Model slots start at 1, and the highest one reached is the stack count capped at
            // kSlots - 1: for example 19 for a stack of 20 or 50, and 1 for a stack of 1.
            const int slot = ring.advanceModelSlot(stack);
            ASSERT_GE(slot, 1);
            ASSERT_LT(slot, FrameRing::kSlots);
            highest = std::max(highest, slot);
        }
        EXPECT_EQ(highest, std::min(stack, FrameRing::kSlots - 1));
    }
}

TEST(FrameRing, MergedHoldsTheFirstStackSlotsInOrder)
{
    FrameRing ring;
    // Each slot already holds a cloud. Giving each one a point whose x is its slot number makes
    // the merged order visible through x.
    for (int slot = 0; slot < FrameRing::kSlots; ++slot) {
        PointInfo point{};
        point.x = static_cast<float>(slot);
        ring[slot]->push_back(point);
    }
    const auto merged = ring.merged(3);
    ASSERT_EQ(merged->size(), 3u);
    EXPECT_EQ((*merged)[0].x, 0.0f);
    EXPECT_EQ((*merged)[2].x, 2.0f);
    // A count above the ring size merges all 20 slots.
    EXPECT_EQ(ring.merged(99)->size(), 20u);
    EXPECT_EQ(ring[0]->size(), 1u) << "merging never changes a ring frame";
}

TEST(WindowTexts, TitleVersionAndEchoSelector)
{
    EXPECT_EQ(versionText(false), "v2.5.6_202405");
    // The flagged version text is one character longer than the plain one; only the length is
    // checked.
    EXPECT_EQ(versionText(true).size(), QString("v2.5.6_202405").size() + 1);
    EXPECT_EQ(frameTitle("Lidar Viewer_v2.5.6_202405", "GetLidarDataType_RK16", " --Double Echo Version"),
              "Lidar Viewer_v2.5.6_202405 --GetLidarDataType_RK16 --Double Echo Version");
    EXPECT_TRUE(echoSelectorShown(" --Double Echo Version"));
    // Of these suffixes only " --Single Echo Version" hides the selector; the lowercase "
    // --single" still shows it.
    EXPECT_FALSE(echoSelectorShown(" --Single Echo Version"));
    EXPECT_TRUE(echoSelectorShown(" --TQ16"));
    EXPECT_TRUE(echoSelectorShown(" --single"));
}

TEST(ConnectChecks, ComputerAddressNeedsFourParts)
{
    EXPECT_TRUE(isCompleteComputerAddress("192.168.1.102"));
    EXPECT_TRUE(isCompleteComputerAddress("127.0.0.1"));
    // A trailing dot, or fewer than four parts, is rejected.
    EXPECT_FALSE(isCompleteComputerAddress("192.168.1."));
    EXPECT_FALSE(isCompleteComputerAddress("192.168.1"));
    EXPECT_FALSE(isCompleteComputerAddress("192.168"));
}

TEST(LanguageChoice, SelectorAndFileNames)
{
    EXPECT_EQ(languageFileForSelector("中文", "language_en.qm"), "language_zh.qm");
    EXPECT_EQ(languageFileForSelector("English", "language_zh.qm"), "language_en.qm");
    // Selector text that names no known language keeps the current file.
    EXPECT_EQ(languageFileForSelector("Deutsch", "language_zh.qm"), "language_zh.qm");
    EXPECT_EQ(selectorTextForLanguageFile("language_zh.qm"), "中文");
    EXPECT_EQ(selectorTextForLanguageFile("language_en.qm"), "English");
    EXPECT_TRUE(selectorTextForLanguageFile("language_ko.qm").isNull());
    EXPECT_TRUE(selectorTextForLanguageFile("").isNull());
    EXPECT_EQ(qtCatalogueForLanguageFile("language_zh.qm"), "qtbase_zh_CN");
    // A language with no special case maps to qtbase_ plus its code, and English has no Qt
    // catalogue at all.
    EXPECT_EQ(qtCatalogueForLanguageFile("language_ko.qm"), "qtbase_ko");
    EXPECT_TRUE(qtCatalogueForLanguageFile("language_en.qm").isNull());
    EXPECT_TRUE(qtCatalogueForLanguageFile("no_such.qm").isNull());
    EXPECT_EQ(programCatalogue("language_zh.qm"), ":/Language/Resources/Language/language_zh.qm");
    EXPECT_EQ(integrationCatalogue("language_zh.qm"), ":/Language/Resources/Language/DLL_language_zh.qm");
}

}  // namespace
