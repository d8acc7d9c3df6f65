#pragma once
// The library's own statuses; any other non-zero value is a controller's status byte.
namespace motion::status {
constexpr int kOk = 0;
constexpr int kNoSuchKey = 1;
constexpr int kShortReply = 1;
constexpr int kOpenFailed = 2;
constexpr int kNoPort = 4;              // no port open, or a write failed
constexpr int kDownloadUnfinished = 4;  // the controller asked past the end, or never let the download end
constexpr int kProgramTooLong = 5;
}  // namespace motion::status
