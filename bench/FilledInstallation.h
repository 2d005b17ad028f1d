#pragma once

#include <filesystem>
#include <string_view>

namespace tivora::bench {

// Writes an installation under `folder` as the app finds it: the blueprint in
// app/, and in storage/ the database built from the blueprint and then `fill`. A file
// that cannot be written ends the program.
void writeFilledInstallation(const std::filesystem::path& folder, std::string_view fill);

} // namespace tivora::bench
