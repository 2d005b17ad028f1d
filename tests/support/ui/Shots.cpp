/*
 * Stores rendered pictures and judges them against golden ones, with both kinds of file named by
 * the same scheme under different roots. A comparison either rewrites the golden or loads it,
 * checks the size and then counts the pixels that are too far off.
 */
#include "support/ui/Shots.h"

#include <QColor>
#include <cstdlib>

namespace tivora::testing::ui {

namespace {

std::filesystem::path fileOf(const std::filesystem::path& root, const std::string& suite, const std::string& name,
                             int dpi)
{
    return root / suite / (name + "-" + std::to_string(dpi) + ".png");
}

bool save(const std::filesystem::path& path, const QImage& image)
{
    // Creates missing folders first, as saving an image does not; folders that exist already are
    // no error.
    std::filesystem::create_directories(path.parent_path());
    return image.save(QString::fromStdString(path.string()), "PNG");
}

} // namespace

std::filesystem::path writeShot(const std::string& suite, const std::string& name, int dpi, const QImage& image)
{
    std::filesystem::path path = fileOf(TIVORA_SHOTS_DIR, suite, name, dpi);
    save(path, image);
    return path;
}

GoldenComparison compareWithGolden(const std::string& suite, const std::string& name, int dpi, const QImage& image)
{
    std::filesystem::path golden = fileOf(TIVORA_GOLDEN_DIR, suite, name, dpi);
    // Only the variable's presence counts, so even an empty value or "0" rewrites the golden. A
    // failed write is reported as a mismatch.
    if (std::getenv("TIVORA_UPDATE_GOLDENS")) {
        bool written = save(golden, image.convertToFormat(QImage::Format_ARGB32));
        return {written, written ? "golden written: " + golden.string() : "cannot write " + golden.string()};
    }
    QImage expected(QString::fromStdString(golden.string()));
    if (expected.isNull())
        return {false, "no golden picture " + golden.string() + " (scripts/update-goldens writes it)"};
    // Has to come before the loop, which reads both pictures at the same coordinates.
    if (expected.size() != image.size())
        return {false, "size differs from " + golden.string()};
    QImage actual = image.convertToFormat(QImage::Format_ARGB32);
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    long long total = static_cast<long long>(actual.width()) * actual.height();
    long long off = 0;
    int worst = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            QColor a = actual.pixelColor(x, y);
            QColor e = expected.pixelColor(x, y);
            // The channel that differs most decides, alpha included: differences of 1, 0, 3 and 0
            // give 3, which counts as off.
            int difference = std::max({std::abs(a.red() - e.red()), std::abs(a.green() - e.green()),
                                       std::abs(a.blue() - e.blue()), std::abs(a.alpha() - e.alpha())});
            worst = std::max(worst, difference);
            if (difference > 2)
                ++off;
        }
    // Whole numbers keep the limit exact: of 153600 pixels, 768 may be off, since 768 * 1000
    // equals 153600 * 5, and 769 fail.
    bool matches = off * 1000 <= total * 5;
    return {matches, std::to_string(off) + " of " + std::to_string(total) + " pixels differ by more than 2 (worst " +
                         std::to_string(worst) + ") from " + golden.string()};
}

} // namespace tivora::testing::ui
