#pragma once
// Where the program's files live. The Windows build took these from the module path,
// the current directory and the drive "D:/"; here each has one helper.
#include <string>

namespace cw {

// Folder of the running executable (from /proc/self/exe), without a trailing slash.
std::string programFolder();

// The process's current directory, without a trailing slash.
std::string workingDirectory();

// Root under which result and log folders are written: $CLOUDWRIGHT_RESULT_ROOT when set
// and not empty, else $HOME/CloudwrightData. No trailing slash.
std::string resultRoot();

// Maps a "D:/<rest>" (or "D:\<rest>") path onto "<result root>/<rest>"; any other path is
// returned unchanged.
std::string mapResultPath(const std::string& windowsPath);

// Joins a folder and a relative name with exactly one "/".
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace cw
