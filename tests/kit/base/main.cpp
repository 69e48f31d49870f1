// The entry point of every test program.
#include <QApplication>

#include "kit/base/testing.h"

int main(int argc, char** argv) {
    // The smallest screen that the forms must fit. VUK_TEST_SCREEN=real keeps QT_QPA_PLATFORM, so that the forms can
    // be tried under a real window manager and its panel, where the pictures check that each lies inside the screen.
    if (qEnvironmentVariable("VUK_TEST_SCREEN") != "real")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + (vuk::test::source_folder() / "tests/kit/ui/screen.json").native().toUtf8());
    // The off-screen platform reports everything that a real window system would have done.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR")) {
                usual(type, context, text);
            }
        });
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
