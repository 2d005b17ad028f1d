#include "platform/ui/EmbeddedPictures.h"

#include <QString>
#include <map>
#include <string>

// The resources are compiled into this static library; naming their set here keeps the
// linker from leaving them out. It must stand outside every namespace.
static void registerPictureResources()
{
    Q_INIT_RESOURCE(tivora_pictures);
}

namespace tivora::platform::ui::EmbeddedPictures {

namespace {

// Names are plain words with "/" between folders, so that no name reaches outside the
// folder it is looked up in.
bool isPlainName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string_view::npos)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/'))
            return false;
    return true;
}

// Read once, on the UI thread, and kept in the format bitmaps use, so that a bitmap
// shares the pixels instead of converting them.
QImage load(const char* folder, std::string_view name)
{
    static const bool registered = (registerPictureResources(), true);
    static std::map<std::string, QImage, std::less<>> loaded;
    (void)registered;
    if (!isPlainName(name))
        return {};
    std::string path = std::string(":/pictures/") + folder + "/" + std::string(name) + ".png";
    auto known = loaded.find(path);
    if (known != loaded.end())
        return known->second;
    QImage image(QString::fromStdString(path));
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return loaded.emplace(path, image).first->second;
}

} // namespace

QImage sheetImage(std::string_view path)
{
    return load("images", path);
}

QImage styleAsset(std::string_view name)
{
    return load("assets", name);
}

QImage splash(int densityClass)
{
    if (densityClass != 160 && densityClass != 240 && densityClass != 320)
        return {};
    return load("splash", "splash_" + std::to_string(densityClass));
}

std::shared_ptr<BitmapData> bitmapOf(const QImage& picture)
{
    return picture.isNull() ? nullptr : BitmapData::fromImage(picture);
}

} // namespace tivora::platform::ui::EmbeddedPictures
