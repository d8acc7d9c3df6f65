#pragma once
// Reads a calibration table file whole, but never one larger than the largest table it may
// hold: the size is checked before the bytes are read, so a large or endless file picked
// by mistake (a recording, a device) is refused at once instead of filling memory.
#include <QByteArray>

class QFile;

namespace cw::tablewrite {

struct TableFileRead {
    enum class Outcome { Read, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes;  // the whole file, when read
};

// From a file open for reading (a chosen file, ChosenFile.h).
TableFileRead readTableFile(QFile& file, qint64 largestBytes);

}  // namespace cw::tablewrite
