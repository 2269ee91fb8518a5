// The window's first frame, pixel for pixel, against the one the tool drew before its fonts
// were resolved ahead and its hidden parts made later: tests/app/data/first_frame.png, drawn
// offscreen on Debian 12 with fonts-liberation and fonts-dejavu-core standing in for the
// design's faces. Where the design's own faces are installed the reference does not apply.
//   ORMIS_WRITE_FIRST_FRAME=tests/app/data build/tests/app/app_tests --gtest_filter='FirstFrame.*'
// draws new ones.
#include "running_window.h"

#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

using ormis::app::testing::RunningWindow;

namespace {

bool designFacesInstalled()
{
    const QStringList families = QFontDatabase::families();
    for (const char* face : {"Times New Roman", "MS Sans Serif", "Microsoft Sans Serif"})
        if (families.contains(QString::fromLatin1(face), Qt::CaseInsensitive))
            return true;
    return false;
}

// Each view drawn, then compared with its reference; with ORMIS_WRITE_FIRST_FRAME set to a
// folder, written there instead.
struct View {
    const char* file;
    void (*open)(RunningWindow&);
};

const View kViews[] = {
    {"first_frame.png", [](RunningWindow&) {}},
    // The type palette, opened by a press on its dot, as start-up left everything else.
    {"type_palette_open.png", [](RunningWindow& w) { w.pressDot(ormis::marking::kPalettes[0].dot); }},
};

}  // namespace

TEST(FirstFrame, DrawnAsBeforePixelForPixel)
{
    const bool substitutes = !designFacesInstalled();
    for (const View& view : kViews) {
        SCOPED_TRACE(view.file);
        RunningWindow w;
        ASSERT_TRUE(w.loaded && w.exposed);
        view.open(w);
        const QImage frame = w.form.widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const char* out = std::getenv("ORMIS_WRITE_FIRST_FRAME")) {
            EXPECT_TRUE(frame.save(QString::fromLocal8Bit(out) + QLatin1Char('/') + QLatin1String(view.file)));
            continue;
        }
        if (!substitutes)
            GTEST_SKIP() << "the design's own faces are installed; the references were drawn with their stand-ins";
        const QImage reference =
            QImage(QStringLiteral(ORMIS_SOURCE_DIR "/tests/app/data/") + QLatin1String(view.file))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull());
        ASSERT_EQ(frame.size(), reference.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, y) != reference.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << "first difference at " << first.x() << "," << first.y();
    }
}
