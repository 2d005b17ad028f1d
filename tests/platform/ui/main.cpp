// The UI tests run on the real Qt renderer: the application object comes first, on
// the offscreen platform unless another one is asked for.
#include <QApplication>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/ui/Fonts.h"

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    tivora::platform::ui::Fonts::load();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
