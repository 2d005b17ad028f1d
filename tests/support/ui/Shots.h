#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace tivora::testing::ui {

// Writes a rendered picture under the build tree, as shots/<suite>/<name>-<dpi>.png,
// so that anyone can open it; returns its path.
std::filesystem::path writeShot(const std::string& suite, const std::string& name, int dpi, const QImage& image);

// The outcome of comparing a picture with its golden picture.
struct GoldenComparison
{
    bool matches;
    std::string detail;
};

// Compares with tests/golden/shots/<suite>/<name>-<dpi>.png: it matches when at least
// 99.5 % of the pixels differ by at most 2 in every channel. With the environment
// variable TIVORA_UPDATE_GOLDENS set, the golden is written instead.
GoldenComparison compareWithGolden(const std::string& suite, const std::string& name, int dpi, const QImage& image);

} // namespace tivora::testing::ui
