#include "drawn_window.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ormis::window;
namespace toolkit = ormis::toolkit;
using ormis::window::testing::DrawnWindow;

namespace {

// Control values are given to four places where the fraction does not end.
constexpr double kFourPlaces = 0.0001;

struct ElementRow {
    int k;
    std::int32_t xel, yel, wel, hel;
    double left, top, width, height;
};

constexpr ElementRow kWorkedTable[] = {
    {1, 1250, 1495, 1400, 1400, 550, 795, 1400, 1400},
    {2, 1250, 795, 1400, 700, 550, 375, 1400, 700},
    {3, 783, 2720, 175, 1050, 695.8333, 2175, 175, 1050},
    {4, 1250, 2720, 175, 1050, 1162.5, 2175, 175, 1050},
    {5, 1717, 2720, 175, 1050, 1629.1667, 2175, 175, 1050},
    {6, 1250, 620, 467, 233, 1016.6667, 503.3333, 466.6667, 233.3333},
    {7, 1250, 1495, 400, 400, 1050, 1295, 400, 400},
    {8, 900, 1145, 0, 0, 750, 995, 300, 300},
    {9, 1600, 1145, 0, 0, 1450, 995, 300, 300},
    {10, 900, 1845, 0, 0, 750, 1695, 300, 300},
    {11, 1600, 1845, 0, 0, 1450, 1695, 300, 300},
};

}  // namespace

TEST(PackageDrawing, ElementTableAndShapesMatchTheWorkedNumbers)
{
    DrawnWindow w;
    for (const ElementRow& row : kWorkedTable) {
        SCOPED_TRACE("element " + std::to_string(row.k));
        EXPECT_EQ(w.el.xel[row.k], row.xel);
        EXPECT_EQ(w.el.yel[row.k], row.yel);
        EXPECT_EQ(w.el.wel[row.k], row.wel);
        EXPECT_EQ(w.el.hel[row.k], row.hel);
        const toolkit::Shape& s = w.ui.shape(row.k);
        EXPECT_NEAR(s.left(), row.left, kFourPlaces);
        EXPECT_NEAR(s.top(), row.top, kFourPlaces);
        EXPECT_NEAR(s.width(), row.width, kFourPlaces);
        EXPECT_NEAR(s.height(), row.height, kFourPlaces);
    }
    EXPECT_EQ(w.el.rxd, 233.5) << "from the rounded width, not the drawn 233.33";
    EXPECT_EQ(w.el.ryd, 116.5);
    EXPECT_EQ(w.el.rdot[7], 200);
    for (int k = 8; k <= 11; ++k)
        EXPECT_EQ(w.el.rdot[k], 150) << k;
}

TEST(PackageDrawing, FractionalPlacesAreTheSinglePrecisionValues)
{
    DrawnWindow w;
    const double s = 875.0 / 6;  // lead margin 145.8333
    EXPECT_EQ(w.ui.shape(3).left(), float(550 + s));
    EXPECT_EQ(w.ui.shape(5).left(), float(550 + s + 2 * (175 + 2 * s)));
    const float dotWidth = float(1400.0 / 3);
    EXPECT_EQ(w.ui.shape(6).width(), dotWidth);
    EXPECT_EQ(w.ui.shape(6).height(), float(dotWidth * 0.5));
    EXPECT_EQ(w.ui.shape(6).left(), float(1250 - dotWidth / 2.0));
}

TEST(PackageDrawing, LabelsArePlacedFromTheBodyAndTheWindow)
{
    DrawnWindow w;
    EXPECT_EQ(w.ui.transistor.left(), 42.5f);
    EXPECT_EQ(w.ui.transistor.top(), 3772.0f);
    EXPECT_EQ(w.ui.transistor.width(), 2415.0f);
    EXPECT_EQ(w.ui.oprnold.left(), 6835.0f);
    EXPECT_EQ(w.ui.oprnold.top(), 4002.0f);
}

TEST(PackageDrawing, LeadLettersAreCentredOnTheirLeadsAtOneTopEdge)
{
    DrawnWindow w;
    const char* const letters[] = {"К", "Б", "Э"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(letters[i]);
        const toolkit::Label& letter = w.ui.vyv(i);
        EXPECT_EQ(letter.caption(), QString::fromUtf8(letters[i]));
        EXPECT_TRUE(letter.visible());
        EXPECT_EQ(letter.top(), 3240.0f);
        EXPECT_GT(letter.width(), 0.0f);
        EXPECT_EQ(letter.width(), float(QFontMetrics(letter.font()).horizontalAdvance(letter.caption()) * 15));
        EXPECT_EQ(letter.left(), float(w.el.xel[3 + i] - letter.width() / 2.0));
        EXPECT_EQ(letter.alignment(), toolkit::Alignment::centre);
        EXPECT_EQ(letter.font(), w.ui.vyv(0).font());
    }
}

TEST(PackageDrawing, KindsFillsAndVisibility)
{
    DrawnWindow w;
    const auto& c = w.colours;
    struct Case {
        int k;
        toolkit::ShapeKind kind;
        toolkit::Colour fill;
        bool visible;
    };
    const Case cases[] = {
        {1, toolkit::ShapeKind::rectangle, 0x808080, true}, {2, toolkit::ShapeKind::oval, 0, true},
        {3, toolkit::ShapeKind::rectangle, c.silver, true}, {4, toolkit::ShapeKind::rectangle, c.silver, true},
        {5, toolkit::ShapeKind::rectangle, c.silver, true}, {6, toolkit::ShapeKind::oval, c.bordo, true},
        {7, toolkit::ShapeKind::circle, c.yellow, true},    {8, toolkit::ShapeKind::circle, c.yellow, false},
        {9, toolkit::ShapeKind::circle, c.pink, false},     {10, toolkit::ShapeKind::circle, c.white, false},
        {11, toolkit::ShapeKind::circle, c.green, false},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE("shape " + std::to_string(e.k));
        const toolkit::Shape& s = w.ui.shape(e.k);
        EXPECT_EQ(s.shape(), e.kind);
        EXPECT_EQ(s.fillColor(), e.fill);
        EXPECT_EQ(s.fillStyle(), toolkit::FillStyle::solid) << "taken over from the body";
        EXPECT_EQ(s.visible(), e.visible);
    }
}

TEST(PackageDrawing, StackingBackToFront)
{
    DrawnWindow w;
    std::vector<int> order;
    for (const toolkit::GraphicControl* g : w.ui.form.graphics())
        for (int k = 1; k <= 11; ++k)
            if (g == &w.ui.shape(k))
                order.push_back(k);
    ASSERT_EQ(order.size(), 11u);
    std::vector<int> leads(order.begin(), order.begin() + 3);
    std::sort(leads.begin(), leads.end());
    EXPECT_EQ(leads, (std::vector<int>{3, 4, 5})) << "the leads lie at the back";
    EXPECT_EQ(std::vector<int>(order.begin() + 3, order.end()), (std::vector<int>{2, 1, 6, 7, 8, 9, 10, 11}));
}
