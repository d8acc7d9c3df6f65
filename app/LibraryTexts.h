#pragma once
// Texts that the code without Qt builds for the user (the pcap reader's, the recorders'
// and the live capture's errors and summaries, the drivers' datagram-loss report), in the
// language of the installed catalogues.
#include <UserText.h>

#include <QString>

// Every piece translated in its own context, then its values filled in.
QString translated(const cw::UserText& text);

// The message-log line of a driver's datagram-loss report, translated; a text that is no
// such report stays as the driver sent it.
QString datagramLossLine(const QString& report);
