/*
 * Turns the language-neutral texts built outside Qt into translated strings, one piece at a time.
 * It also recognises the drivers' datagram-loss reports among message-log lines.
 */
#include "LibraryTexts.h"

#include <DatagramLossReport.h>

#include <QCoreApplication>

QString translated(const cw::UserText& text)
{
    QString shown;
    for (const cw::UserText::Piece& piece : text.pieces()) {
        // The source is translated before its values are filled in, so the catalogue is searched
        // with the placeholders intact and the values themselves are never looked up.
        const QString source = QCoreApplication::translate(piece.context, piece.source);
        shown += QString::fromStdString(cw::fillValues(source.toStdString(), piece.values));
    }
    return shown;
}

QString datagramLossLine(const QString& report)
{
    // An empty result means the text is not a loss report, so it is passed back unchanged.
    const auto lost = DatagramLossReport::ReadText(report.toStdString());
    return lost ? translated(DatagramLossReport::Report(*lost)) : report;
}
