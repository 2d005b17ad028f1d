#pragma once

#include <QSize>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::tools {

// Where a picture belongs: the style sheet's images folder (by family, or directly in
// it), the style objects' pictures, or the splash.
enum class PictureSet { Phone, Common, Desktop, Top, Style, Splash };

std::string_view nameOf(PictureSet set);
std::optional<PictureSet> pictureSetNamed(std::string_view name);
bool isSheetImage(PictureSet set);

// One line of the manifest: a picture to draw.
struct ManifestEntry
{
    PictureSet set;
    // Style sheet images: the path under the images folder without ".png"
    // ("phone/static/240/checkbox_up"); style objects' pictures and splash: the asset name.
    std::string name;
    // 160, 240 or 320; none for a style sheet image without a density folder.
    std::optional<int> density;
    QSize size;
    // L, T, R, B as a style's "slices" gives them; none for a picture drawn whole.
    std::optional<std::array<int, 4>> cut;
    std::string recipe;
    int line;

    // Pixels per pixel at 160 DPI: 1, 1.5 or 2; 1 without a density.
    double scale() const;
    // The file under the output folder, which is also its path in the resources under
    // ":/pictures/": images/<name>.png, assets/<name>.png or splash/<name>.png.
    std::string fileName() const;
};

// The manifest, assets/images/manifest.tsv: every picture of the app, one a line.
class Manifest
{
public:
    // The entries of `text`; on a line it cannot read, none and the line and reason in
    // `error`. Names are unique.
    static std::optional<Manifest> parse(std::string_view text, std::string& error);
    static std::optional<Manifest> read(const std::filesystem::path& file, std::string& error);

    const std::vector<ManifestEntry>& entries() const { return entries_; }
    const ManifestEntry* find(PictureSet set, std::string_view name) const;

private:
    std::vector<ManifestEntry> entries_;
};

} // namespace tivora::tools
