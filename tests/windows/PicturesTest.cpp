// The pictures the windows show: the photographs are their JPEG files pixel for pixel, and showing any
// picture loads no image plugin.
#include "WindowsFixture.h"

#include "Controls.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

bool AnImagePluginIsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Looks at the process before the windows exist: a plugin loaded once stays for the life of the process.
class PicturesTest : public WindowsTest {
protected:
    void SetUp() override {
        pluginBefore_ = AnImagePluginIsLoaded();
        WindowsTest::SetUp();
    }
    bool pluginBefore_ = false;
};

}  // namespace

TEST_F(PicturesTest, EveryPictureIsDecodedWithoutAnImagePlugin) {
    if (pluginBefore_)
        GTEST_SKIP() << "an earlier case of this process loaded an image plugin; run this case on its own";
    // Every picture the controls show, and every picture built into the program (the window icon among them).
    for (toolkit::Form* form : toolkit::Application::Instance().Forms())
        for (const toolkit::qt::ImageWidget* image : Widget(form)->findChildren<toolkit::qt::ImageWidget*>())
            EXPECT_FALSE(image->Picture().isNull())
                << qPrintable(Widget(form)->objectName()) << "." << qPrintable(image->objectName());
    const QStringList builtIn = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    EXPECT_TRUE(builtIn.contains(QStringLiteral("taviron.png"))) << qPrintable(builtIn.join(u' '));
    for (const QString& name : builtIn)
        EXPECT_FALSE(toolkit::qt::DecodePicture(QStringLiteral(":/pictures/") + name).isNull()) << qPrintable(name);
    EXPECT_FALSE(AnImagePluginIsLoaded());
}

TEST_F(PicturesTest, ThePhotographsAreTheirJpegFilesPixelForPixel) {
    for (const char* name : {"hands", "clergyman", "graduate", "schoolgirl", "banner"}) {
        const QImage built =
            toolkit::qt::DecodePicture(QStringLiteral(":/pictures/%1.ppm").arg(QLatin1String(name))).toImage();
        const QImage source(QStringLiteral(PICTURES_DIR "/%1.jpg").arg(QLatin1String(name)));
        ASSERT_FALSE(source.isNull()) << name;
        EXPECT_EQ(built.size(), source.size()) << name;
        EXPECT_TRUE(built.convertToFormat(QImage::Format_RGB32) == source.convertToFormat(QImage::Format_RGB32))
            << name;
    }
}
