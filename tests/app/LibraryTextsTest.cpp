// The texts that the code without Qt builds for the user are found in the Chinese and
// Korean catalogues under the context each piece names: a context that differs from the
// one its text is marked in would leave the text in English.
#include <CsvFrameRecorder.h>
#include <DatagramLossReport.h>
#include <LasFrameRecorder.h>
#include <LiveCapture.h>
#include <PcapRecordReader.h>
#include <PcapToPcdConversion.h>
#include <WholeFile.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

std::string writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path.toStdString();
}

// A pcap global header: magic, version 2.4, snapshot length 65535 and the link type.
QByteArray pcapHeader(uint32_t magic, uint32_t linkType)
{
    QByteArray header(24, '\0');
    const auto put32 = [&header](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put32(0, magic);
    header[4] = 2;
    header[6] = 4;
    put32(16, 65535);
    put32(20, linkType);
    return header;
}

// At least one text of every context, each from the failure that makes it.
std::vector<cw::UserText> libraryTexts(const QTemporaryDir& dir)
{
    std::vector<cw::UserText> texts;
    const auto refusal = [&texts](const std::string& path) {
        cw::playback::PcapRecordReader reader;
        EXPECT_FALSE(reader.open(path)) << path;
        texts.push_back(reader.error());
    };
    refusal(dir.filePath(QStringLiteral("missing.pcap")).toStdString());
    refusal(writeFile(dir, "short.pcap", "abc"));
    refusal(writeFile(dir, "next.pcapng", pcapHeader(0x0A0D0D0A, 1)));
    refusal(writeFile(dir, "unknown.pcap", pcapHeader(0x12345678, 1)));
    refusal(writeFile(dir, "wifi.pcap", pcapHeader(0xA1B2C3D4, 105)));
    for (auto status : {cw::playback::PcapReadStatus::Truncated, cw::playback::PcapReadStatus::Oversized,
                        cw::playback::PcapReadStatus::IoError})
        texts.push_back(cw::playback::describeReadStop(status));
    texts.push_back(cw::playback::conversionSummary({5, 1, 1, 1}));

    cw::LasFrameRecorder las;
    texts.push_back(las.start(""));
    texts.push_back(las.start(dir.filePath(QStringLiteral("absent")).toStdString()));
    texts.push_back(cw::fileErrorText(cw::FileStep::Create, "a.csv"));
    texts.push_back(cw::fileErrorText(cw::FileStep::Write, "a.csv"));

    cw::CsvFrameRecorder csv;
    cw::CsvOptions noFrames;
    noFrames.frameNumber = 0;
    texts.push_back(csv.beginQueueing(noFrames, {}, ""));
    texts.push_back(csv.startWriting(dir.filePath(QStringLiteral("a.csv")).toStdString()));
    cw::CsvFrameRecorder toFolder;
    cw::CsvOptions oneFrame;
    oneFrame.frameNumber = 1;
    EXPECT_TRUE(toFolder.beginQueueing(oneFrame, {}, "").empty());
    texts.push_back(toFolder.startWriting(dir.path().toStdString()));  // a chosen path that names no file

    cw::LiveCapture capture;
    texts.push_back(capture.start({"cw-no-such-adapter0", dir.filePath(QStringLiteral("c.pcap")).toStdString(), "udp "}));

    texts.push_back(DatagramLossReport::Report({3, 2, 1}));
    texts.push_back(DatagramLossReport::Report({0, 0, 2}));
    return texts;
}

TEST(LibraryTexts, EveryPieceIsFoundUnderItsContextInTheChineseAndKoreanCatalogues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<cw::UserText> texts = libraryTexts(dir);
    for (const char* catalogue : {"language_zh.qm", "language_ko.qm"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/Language/Resources/Language/") + QLatin1String(catalogue)));
        for (const cw::UserText& text : texts) {
            ASSERT_FALSE(text.empty());
            for (const cw::UserText::Piece& piece : text.pieces())
                EXPECT_FALSE(translator.translate(piece.context, piece.source).isEmpty())
                    << catalogue << ": " << piece.context << " | " << piece.source;
        }
    }
}

}  // namespace
