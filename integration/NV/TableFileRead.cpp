#include "TableFileRead.h"

#include <QFile>

namespace cw::tablewrite {

TableFileRead readTableFile(QFile& file, qint64 largestBytes)
{
    TableFileRead read;
    if (file.size() > largestBytes) {
        read.outcome = TableFileRead::Outcome::TooLarge;
        return read;
    }
    // A device or a file still growing can hold more than its size said: one byte more
    // than allowed is enough to tell.
    QByteArray bytes = file.read(largestBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return read;
    if (bytes.size() > largestBytes) {
        read.outcome = TableFileRead::Outcome::TooLarge;
        return read;
    }
    read.outcome = TableFileRead::Outcome::Read;
    read.bytes = std::move(bytes);
    return read;
}

}  // namespace cw::tablewrite
