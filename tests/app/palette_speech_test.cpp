// What a screen reader hears in a palette, and the keys that move there: each swatch described
// by its meaning in words a reader neither drops nor mistakes for a syllable, with its place
// ("группа бэ, 2 из 11"); Home and End to the first and last swatch; a press on the scheme
// button told as news.
#include "running_window.h"

#include "app/window_guide.h"
#include "marking/spoken_letters.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

using ormis::app::testing::q;
using ormis::app::testing::RunningWindow;

TEST(PaletteSpeech, EachSwatchIsDescribedByItsMeaningAndPlace)
{
    const std::pair<int, const char*> cases[] = {
        {0, "КТ203, 1 из 11"},          {10, "КП364, 11 из 11"},     {11, "группа а, 1 из 11"},
        {12, "группа бэ, 2 из 11"},     {13, "группа вэ, 3 из 11"},  {14, "группа гэ, 4 из 11"},
        {16, "группа е, 6 из 11"},      {19, "группа ка, 9 из 11"},  {20, "группа эль и, 10 из 11"},
        {21, "группа эм ка, 11 из 11"}, {32, "группа а, 1 из 10"},   {46, "май, 5 из 12"},
        {63, "1986, 10 из 10"},
    };
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    for (const auto& [i, description] : cases) {
        EXPECT_EQ(ormis::app::swatchDescription(i), q(description)) << i;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.swatchWidget(i))->text(QAccessible::Description),
                  q(description))
            << i;
    }
    EXPECT_EQ(ormis::marking::letterNames("Л(И)"), "эль и");
    EXPECT_EQ(ormis::marking::letterNames("Z"), "Z") << "a letter without a name stays";
}

TEST(PaletteSpeech, HomeAndEndGoToTheFirstAndLastSwatch)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    w.key(Qt::Key_Space);
    ASSERT_EQ(w.focused(), w.swatchWidget(6));
    w.key(Qt::Key_End);
    EXPECT_EQ(w.focused(), w.swatchWidget(10));
    w.key(Qt::Key_Home);
    EXPECT_EQ(w.focused(), w.swatchWidget(0));
    w.key(Qt::Key_Space);
    EXPECT_EQ(w.markingLine(), q("КТ203А"));
    // In four dots, the year palette.
    w.clickScheme();
    w.form.controls().shape(11).focusStop()->setFocus();
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Home);
    EXPECT_EQ(w.focused(), w.swatchWidget(54));
    w.key(Qt::Key_End);
    EXPECT_EQ(w.focused(), w.swatchWidget(63));
}

TEST(PaletteSpeech, APressOnTheSchemeButtonIsToldAsNews)
{
    RunningWindow w;
    ASSERT_TRUE(w.loaded);
    w.clickScheme();
    QLabel* news = nullptr;
    for (QLabel* label : w.form.widget().findChildren<QLabel*>())
        if (QAccessible::queryAccessibleInterface(label)->role() == QAccessible::Notification)
            news = label;
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->text(), q("Схема: 4-точки"));
    EXPECT_FALSE(news->isHidden());
    // A find that switches the scheme is told by the dot it leaves the focus on, not as news.
    w.clickScheme();
    EXPECT_EQ(news->text(), q("Схема: 2-точки"));
    w.form.session.find("kt3107b");
    EXPECT_EQ(w.schemeCaption(), q("4-точки"));
    EXPECT_EQ(news->text(), q("Схема: 2-точки"));
}
