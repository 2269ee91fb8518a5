#include "drawn_window.h"
#include "window/app_icon.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <vector>

using namespace ormis::window;
namespace toolkit = ormis::toolkit;
using ormis::window::testing::DrawnWindow;

namespace {

bool oneOf(const QString& family, std::initializer_list<const char*> families)
{
    for (const char* f : families)
        if (family == QLatin1String(f))
            return true;
    return false;
}

void expectSerif(const QFont& font, int pixels, bool bold)
{
    const QFontInfo info(font);
    EXPECT_TRUE(oneOf(info.family(), {"Times New Roman", "Liberation Serif", "Tinos"})) << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), pixels);
    EXPECT_EQ(info.bold(), bold);
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0411))) << "Cyrillic glyphs";
}

void expectSans(const QFont& font, int pixels)
{
    const QFontInfo info(font);
    EXPECT_TRUE(oneOf(info.family(), {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo"}))
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), pixels);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0411))) << "Cyrillic glyphs";
}

// Where Tab goes from a widget: the next one in the chain that takes focus by Tab.
QWidget* nextTabStop(QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus))
        w = w->nextInFocusChain();
    return w;
}

}  // namespace

TEST(MainWindow, FixedFrameWithCaptionMinimizeAndClose)
{
    DrawnWindow w;
    QWidget* window = w.ui.form.widget();
    EXPECT_EQ(w.ui.form.caption(), QString::fromUtf8("Ormis (TO-92)  версия 2.0"));
    EXPECT_EQ(w.metrics.wf, 7500.0f);
    EXPECT_EQ(w.metrics.hf, 4600.0f);
    EXPECT_EQ(window->size(), QSize(494, 281));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::Tool)) << "keeps its task-bar entry";
}

TEST(MainWindow, CentredOnTheScreenWhenFirstShown)
{
    DrawnWindow w;
    w.showAndWait();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer(w.ui.form.widget()->pos(), QSize(500, 306));
    EXPECT_NEAR(outer.center().x(), available.center().x(), 1);
    EXPECT_NEAR(outer.center().y(), available.center().y(), 1);
}

TEST(MainWindow, ParameterLinesAreBorderlessReadOnlyOnTheMenuColour)
{
    DrawnWindow w;
    struct Case {
        const toolkit::TextBox* box;
        const char* text;
        QRect pixels;
    };
    const Case cases[] = {
        {&w.ui.Text2, "Text2", {184, 90, 217, 22}},  {&w.ui.Text3, "Text3", {184, 112, 219, 22}},
        {&w.ui.Text4, "Text4", {184, 134, 221, 22}}, {&w.ui.Text5, "Text5", {184, 156, 221, 19}},
        {&w.ui.Text6, "Text6", {184, 174, 219, 22}}, {&w.ui.Text7, "Text7", {184, 196, 345, 22}},
    };
    const QColor menu = toolkit::toQColor(toolkit::systemColour(toolkit::SystemColour::menu));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QLineEdit* edit = c.box->lineEdit();
        EXPECT_EQ(edit->text(), QString(c.text));
        EXPECT_EQ(edit->geometry(), c.pixels);
        EXPECT_FALSE(edit->hasFrame());
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->palette().color(QPalette::Base), menu);
        expectSerif(edit->font(), 13, true);
    }
    EXPECT_GT(w.ui.Text7.left() + w.ui.Text7.width(), w.metrics.wf) << "runs past the window's right edge";
}

TEST(MainWindow, ButtonsLabelsAndPatterns)
{
    DrawnWindow w;
    EXPECT_EQ(w.ui.sw.caption(), QString::fromUtf8("2-точки"));
    EXPECT_TRUE(w.ui.sw.visible());
    EXPECT_EQ(w.ui.sw.widget()->geometry(), QRect(284, 23, 89, 22));
    expectSans(w.ui.sw.button()->font(), 11);
    for (const toolkit::CommandButton* b : {&w.ui.up, &w.ui.down}) {
        EXPECT_FALSE(b->visible());
        EXPECT_FALSE(b->widget()->isVisibleTo(w.ui.form.widget()));
        expectSans(b->button()->font(), 13);
    }
    EXPECT_EQ(w.ui.up.caption(), QString(">>"));
    EXPECT_EQ(w.ui.down.caption(), QString("<<"));

    EXPECT_EQ(w.ui.text1.caption(), QString());
    EXPECT_EQ(w.ui.text1.left(), 2760.0f);
    EXPECT_EQ(w.ui.text1.top(), 1020.0f);
    expectSerif(w.ui.text1.font(), 13, true);
    EXPECT_EQ(w.ui.transistor.caption(), QString::fromUtf8("KT503А")) << "Latin K and T, Cyrillic А";
    EXPECT_EQ(w.ui.transistor.alignment(), toolkit::Alignment::centre);
    EXPECT_FALSE(w.ui.transistor.autoSize());
    expectSerif(w.ui.transistor.font(), 13, true);
    EXPECT_EQ(w.ui.oprnold.caption(), QString("Quendal"));
    expectSerif(w.ui.oprnold.font(), 11, false);
    expectSans(w.ui.vyv(0).font(), 13);
    EXPECT_EQ(w.ui.vyv(0).backColor(), std::optional<toolkit::Colour>(0xC0C0C0));
    EXPECT_TRUE(w.ui.vyv(0).autoSize());
    EXPECT_FALSE(w.ui.text1.backColor().has_value()) << "the window's background shows";

    const toolkit::PictureBox& swatch = w.ui.cv(0);
    EXPECT_EQ(swatch.backColor(), 0xC0C0C0u);
    EXPECT_EQ(swatch.tag(), QString::fromUtf8("КТ203"));
    EXPECT_EQ(swatch.toolTipText(), QString::fromUtf8("бордовый"));
    EXPECT_EQ(w.ui.pal(0).backColor(), 0xC0C0C0u);
    EXPECT_EQ(w.ui.shape(1).borderColor(), toolkit::systemColour(toolkit::SystemColour::windowText));
}

TEST(MainWindow, TabOrderOfTheDesign)
{
    DrawnWindow w;
    const std::vector<const toolkit::Control*> design{
        &w.ui.sw,    &w.ui.down,  &w.ui.up,    &w.ui.oprnold, &w.ui.transistor, &w.ui.vyv(0), &w.ui.cv(0), &w.ui.pal(0),
        &w.ui.Text2, &w.ui.text1, &w.ui.Text3, &w.ui.Text4,   &w.ui.Text5,      &w.ui.Text6,  &w.ui.Text7};
    for (std::size_t i = 0; i < design.size(); ++i)
        EXPECT_EQ(design[i]->tabIndex(), int(i));

    const std::vector<const toolkit::WindowedControl*> widgets{&w.ui.sw,     &w.ui.down,  &w.ui.up,    &w.ui.cv(0),
                                                               &w.ui.pal(0), &w.ui.Text2, &w.ui.Text3, &w.ui.Text4,
                                                               &w.ui.Text5,  &w.ui.Text6, &w.ui.Text7};
    for (std::size_t i = 1; i < widgets.size(); ++i)
        EXPECT_EQ(nextTabStop(widgets[i - 1]->widget()), widgets[i]->widget()) << i;
}

TEST(MainWindow, IconTakesItsLargeSizesOnceTheFirstFrameIsOut)
{
    DrawnWindow w;
    QWidget* window = w.ui.form.widget();
    EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    w.showAndWait();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowIcon().availableSizes().size() == 4; }));
    EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
}

TEST(MainWindow, IconIsDrawnAtEverySizeFromItsVectorParts)
{
    const QIcon icon = applicationIcon();
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        const auto at = [&](double x, double y) { return QColor(image.pixel(int(x * size / 32), int(y * size / 32))); };
        EXPECT_EQ(at(1, 1), QColor(0, 0, 128)) << "navy ground";
        EXPECT_EQ(at(16, 5), QColor(0, 0, 0)) << "black rounded top";
        EXPECT_EQ(at(16, 15), QColor(128, 128, 128)) << "grey body";
        EXPECT_EQ(at(11.5, 12), QColor(255, 0, 0));
        EXPECT_EQ(at(20.5, 12), QColor(0, 255, 0));
        EXPECT_EQ(at(11.5, 18.5), QColor(255, 255, 0));
        EXPECT_EQ(at(20.5, 18.5), QColor(255, 255, 255));
        EXPECT_EQ(at(16, 28), QColor(0, 128, 128)) << "teal lead";
    }
}
