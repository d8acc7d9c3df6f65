/*
 * Finds the executable's folder, the current directory and the result root, and maps drive-D paths
 * beneath that root. Each result has its trailing slashes removed, with "/" kept as it is.
 * joinPath links a folder and a name with a slash.
 */
#include "Folders.h"

#include <cstdlib>
#include <limits.h>
#include <unistd.h>

namespace cw {
namespace {

std::string stripTrailingSlash(std::string path)
{
    // Stops at one character, so "/" stays the root instead of turning empty, while "a//" becomes
    // "a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string programFolder()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the string is built from the length it returns; on failure
    // the current directory is used.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return workingDirectory();
    std::string path(buffer, static_cast<size_t>(length));
    const auto slash = path.rfind('/');
    // A slash at index 0, as in "/prog", gives "/"; "/opt/app/bin" gives "/opt/app".
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string workingDirectory()
{
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof(buffer)))
        return ".";
    return stripTrailingSlash(buffer);
}

std::string resultRoot()
{
    const char* configured = std::getenv("CLOUDWRIGHT_RESULT_ROOT");
    if (configured && *configured)
        return stripTrailingSlash(configured);
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the folder goes under the current directory.
    return joinPath(home && *home ? home : workingDirectory(), "CloudwrightData");
}

std::string mapResultPath(const std::string& windowsPath)
{
    const bool onDriveD = windowsPath.size() >= 3 && (windowsPath[0] == 'D' || windowsPath[0] == 'd')
        && windowsPath[1] == ':' && (windowsPath[2] == '/' || windowsPath[2] == '\\');
    if (!onDriveD)
        return windowsPath;
    std::string rest = windowsPath.substr(3);
    for (char& c : rest)
        if (c == '\\')
            c = '/';
    // "D:\logs\a.csv" becomes "<root>/logs/a.csv".
    return joinPath(resultRoot(), rest);
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    std::string relative = name;
    // Leading slashes are dropped so "/a" joins as "folder/a" rather than doubling the slash.
    while (!relative.empty() && relative.front() == '/')
        relative.erase(relative.begin());
    return folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

}  // namespace cw
