#pragma once
// The real place of a result or log path that the lidar tools name on drive D: ("D:/<rest>"
// lies under the result root). One mapping, used both to write there and to show the user
// where it went.
#include <Folders.h>

#include <QString>

namespace cw {

inline QString resultPath(const QString& path)
{
    return QString::fromStdString(mapResultPath(path.toStdString()));
}

}  // namespace cw
