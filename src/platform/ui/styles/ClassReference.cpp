/*
 * Makes references by name; having no factory is what marks one as a picture, so create gives none
 * for it.
 */
#include "platform/ui/styles/ClassReference.h"

namespace tivora::platform::ui {

ClassReference ClassReference::picture(QString assetName)
{
    return ClassReference(assetName.toStdString(), {});
}

ClassReference ClassReference::factory(std::string name, Factory make)
{
    return ClassReference(std::move(name), std::move(make));
}

std::unique_ptr<DisplayObject> ClassReference::create() const
{
    return make_ ? make_() : nullptr;
}

} // namespace tivora::platform::ui
