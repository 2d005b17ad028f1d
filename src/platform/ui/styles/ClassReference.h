#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

// A style's value that names something to make: a picture of the image set, known by
// its asset name, or a display class with a factory. Two references are the same
// class when they carry the same name.
class ClassReference
{
public:
    using Factory = std::function<std::unique_ptr<DisplayObject>()>;

    static ClassReference picture(QString assetName);
    static ClassReference factory(std::string name, Factory make);
    template <typename T> static ClassReference of(std::string name)
    {
        return factory(std::move(name), [] { return std::unique_ptr<DisplayObject>(std::make_unique<T>()); });
    }

    bool isPicture() const { return !make_; }
    // The asset name of a picture, the class name of a factory.
    const std::string& name() const { return name_; }
    QString assetName() const { return QString::fromStdString(name_); }
    // A new instance of a factory's class; none for a picture, which the image set makes.
    std::unique_ptr<DisplayObject> create() const;
    // The instance as `T`, or none when it is no `T` (it is then dropped).
    template <typename T> std::unique_ptr<T> createAs() const
    {
        std::unique_ptr<DisplayObject> made = create();
        if (auto* typed = dynamic_cast<T*>(made.get())) {
            made.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }

    bool operator==(const ClassReference& other) const
    {
        return name_ == other.name_ && isPicture() == other.isPicture();
    }

private:
    ClassReference(std::string name, Factory make) : name_(std::move(name)), make_(std::move(make)) {}

    std::string name_;
    Factory make_;
};

} // namespace tivora::platform::ui
