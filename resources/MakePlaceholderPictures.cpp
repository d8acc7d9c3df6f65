// Draws the program's placeholder pictures at build time: one small icon per name, its
// colour and shape derived from the name, so the buttons differ without any image files
// in the tree. Usage: MakePlaceholderPictures <output folder> <name.png|name.ico>...
#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
QImage drawPicture(const QString& name)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    const QColor fill = QColor::fromHsv(static_cast<unsigned char>(hash[0]) * 360 / 256, 160, 200);
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(160), 2));
    painter.setBrush(fill);
    switch (static_cast<unsigned char>(hash[1]) % 3) {
    case 0:
        painter.drawEllipse(3, 3, 26, 26);
        break;
    case 1:
        painter.drawRoundedRect(3, 3, 26, 26, 6, 6);
        break;
    default:
        painter.drawPolygon(QPolygon({QPoint(16, 3), QPoint(29, 28), QPoint(3, 28)}));
        break;
    }
    return image;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: MakePlaceholderPictures <folder> <name>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString path = folder.filePath(name);
        if (!drawPicture(name).save(path, QFileInfo(name).suffix().toLatin1().constData())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
