// The device's identity: a stable identifier kept under the data folder, and the device's name.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// 32 lower-case hexadecimal digits, drawn once from the cryptographic source and kept in the file "device_id" of the
// data folder; a damaged file is replaced. When the folder cannot be written the identifier still holds for this run.
std::string DeviceUniqueId(const std::filesystem::path& dataFolder);

// The machine's host name, or "unknown" when it has none.
std::string DeviceName();

}  // namespace platform
