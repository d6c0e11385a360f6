// The cover column through the main window: off by default, switched on and
// off again in the options dialog, on every kind's list grid.

#include "FormMainFixture.h"

#include "app/ui/FormProgrammOptionen.h"
#include "app/ui/KindGrid.h"
#include "pictures/ui/CoverHeader.h"

#include <QCheckBox>

namespace {

// The cover column is checked on all three kinds' grids. Only the film grid's row height is
// compared, and only the film grid is checked after the column is switched off again.
TEST_F(FormMainTest, CoverColumnFollowsTheOption) {
    auto window = Start();
    for (TDvdKind kind : {TDvdKind::Film, TDvdKind::Music, TDvdKind::Data})
        EXPECT_FALSE(TCoverHeader::Shown(&window->Grid(kind)));
    // The film grid's default row height without cover pictures is the baseline for both later
    // height checks: taller once the column is on, equal once it is off.
    const int plainHeight = window->Grid(TDvdKind::Film).verticalHeader()->defaultSectionSize();

    // Each call installs the dialog callback that ProgramOptions1Click runs, checks the box's
    // state on opening, and clicks it once. So the first call switches the column on and the
    // second switches it off.
    auto toggle = [&](bool expectedBefore) {
        window->SetOptionsShown([&](TFormProgrammOptionen& d) {
            d.show();
            EXPECT_EQ(d.CheckBoxCoverColumn()->isChecked(), expectedBefore);
            d.CheckBoxCoverColumn()->click();
            d.close();
        });
        window->ProgramOptions1Click();
    };
    toggle(false);
    // Setting opens the INI file in the program folder anew, so "1" shows the option was stored in
    // the file, not only held by the window.
    EXPECT_EQ(Setting("CoverColumn"), QStringLiteral("1"));
    for (TDvdKind kind : {TDvdKind::Film, TDvdKind::Music, TDvdKind::Data})
        EXPECT_TRUE(TCoverHeader::Shown(&window->Grid(kind)));
    EXPECT_GT(window->Grid(TDvdKind::Film).verticalHeader()->defaultSectionSize(), plainHeight);

    toggle(true);
    EXPECT_EQ(Setting("CoverColumn"), QStringLiteral("0"));
    EXPECT_FALSE(TCoverHeader::Shown(&window->Grid(TDvdKind::Film)));
    EXPECT_EQ(window->Grid(TDvdKind::Film).verticalHeader()->defaultSectionSize(), plainHeight);
    window->close();
}

} // namespace
