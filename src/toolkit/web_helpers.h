// HTTP for the game logic: form posts with their answer or error, and downloads kept in memory by relative path.
// Requests run in the background; their callbacks run on the main thread, in a later scheduler step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UtilsExtend {

// Named text fields of a form post.
using Form = std::vector<std::pair<std::string, std::string>>;

// Posts the form that dataField fills to the address, with a time-out of 10 s. On an HTTP status of 400 or above or
// a network failure errorCall gets the error text, which is then logged as an error; otherwise returnCall gets the
// body. Either callback may be empty.
void PostRequest(const std::string& url, const std::function<void(Form&)>& dataField,
                 std::function<void(const std::string&)> returnCall, std::function<void(const std::string&)> errorCall);

// Downloads the address into the cache under the relative path. A failed download is logged and caches nothing; a
// path already cached keeps its first bytes.
void DownlodFile(std::string relativePath, const std::string& fullPath);
// The cached bytes of a relative path, or null when none were downloaded.
const std::vector<uint8_t>* GetFileData(std::string_view filePath);

// Requests still running. Tools and tests may block until one finishes; the frame loop never does.
size_t PendingWebRequests();
bool WaitForWebEvents(double seconds);

}  // namespace UtilsExtend
