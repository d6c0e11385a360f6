// Lining elements up in the report designer, snapping them to each other's
// edges, and undoing all of it: the real designer on the offscreen
// platform, driven by its actions and the mouse.

#include "PrintingTestSupport.h"

#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "printing/ui/DesignCanvas.h"
#include "printing/ui/ReportDesigner.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QUndoStack>

namespace {

class DesignerAlignment : public ::testing::Test {
protected:
    void SetUp() override { EnsurePrintingApplication(); }
};

void Mouse(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

// A press, two moves and the release.
void Drag(QWidget& widget, const QPointF& from, const QPointF& to) {
    Mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void Click(QWidget& widget, const QPointF& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    Mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

QAction& Action(TReportDesigner& designer, const char* name) {
    auto* action = designer.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return *action;
}

TReportElement Box(const char* name, double left, double top, double width, double height) {
    TReportElement e;
    e.name = QLatin1String(name);
    e.text = e.name;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

// One detail band, 30 mm high, with the given elements.
TReportLayout DetailWith(std::vector<TReportElement> elements) {
    TReportLayout layout;
    TReportBand& detail = layout.EnsureBand(TBandKind::Detail);
    detail.height = 30;
    detail.elements = std::move(elements);
    return layout;
}

const TReportElement& At(const TReportDesigner& designer, int band, int element) {
    return designer.Layout().bands[size_t(band)].elements[size_t(element)];
}

} // namespace

// The list template: the title field of the detail band first, then the
// title head of the header and the producer field with Ctrl and Shift.
// "Links ausrichten" puts their left edges on the title field's; undo puts
// them back and keeps them selected, redo and undo again; then the three are
// dragged together by the title field: each goes the same distance, and the
// alignment can no longer be redone.
TEST_F(DesignerAlignment, UndoAnAlignmentThenMoveTheElements) {
    const TReportLayout start = TReportTemplate::FromXml(
        TReportTemplates::Shipped(TDvdKind::Film, TReportLanguage::German), QStringLiteral("shipped"));
    TReportDesigner designer(start, {QStringLiteral("Title"), QStringLiteral("Producer")});
    designer.show();
    designer.SetZoom(2.0);
    designer.SetSnapToEdges(false);
    EXPECT_FALSE(Action(designer, "snap_edges").isChecked());
    TDesignCanvas& canvas = designer.Canvas();
    const int header = 0, detail = 1;
    const TReportElement& titleField = At(designer, detail, 1);
    const TReportElement& titleHead = At(designer, header, 2);
    const TReportElement& producer = At(designer, detail, 2);
    ASSERT_EQ(titleField.field, QStringLiteral("Title"));
    ASSERT_EQ(titleHead.name, QStringLiteral("TitleHead"));
    ASSERT_EQ(producer.field, QStringLiteral("Producer"));
    const double titleLeft = titleField.left, headLeft = titleHead.left, producerLeft = producer.left;

    Click(canvas, canvas.ToCanvas(detail, titleLeft + 5, 3));
    EXPECT_FALSE(Action(designer, "align_left").isEnabled()); // one element: nothing to line up
    Click(canvas, canvas.ToCanvas(header, headLeft + 5, 17), Qt::ControlModifier);
    Click(canvas, canvas.ToCanvas(detail, producerLeft + 5, 3), Qt::ShiftModifier);
    const std::vector<TElementRef> three{{detail, 1}, {header, 2}, {detail, 2}};
    ASSERT_EQ(designer.Selection(), three);
    ASSERT_TRUE(Action(designer, "align_left").isEnabled());

    Action(designer, "align_left").trigger();
    EXPECT_DOUBLE_EQ(At(designer, header, 2).left, titleLeft);
    EXPECT_DOUBLE_EQ(At(designer, detail, 2).left, titleLeft);
    EXPECT_DOUBLE_EQ(At(designer, detail, 1).left, titleLeft);
    EXPECT_EQ(designer.UndoStack().undoText(), QStringLiteral("Links ausrichten"));

    designer.UndoStack().undo();
    EXPECT_DOUBLE_EQ(At(designer, header, 2).left, headLeft);
    EXPECT_DOUBLE_EQ(At(designer, detail, 2).left, producerLeft);
    EXPECT_EQ(designer.Selection(), three);
    designer.UndoStack().redo();
    EXPECT_DOUBLE_EQ(At(designer, header, 2).left, titleLeft);
    EXPECT_DOUBLE_EQ(At(designer, detail, 2).left, titleLeft);
    designer.UndoStack().undo();
    EXPECT_EQ(designer.Selection(), three);

    // Dragged by the title field 9.8 mm right and 0.3 mm down: its left
    // lands on whole millimetres, the others keep their distance to it.
    const QPointF grab = canvas.ToCanvas(detail, titleLeft + 5, 3);
    Drag(canvas, grab, canvas.ToCanvas(detail, titleLeft + 14.8, 3.3));
    const double dx = 65 - titleLeft;
    EXPECT_DOUBLE_EQ(At(designer, detail, 1).left, 65);
    EXPECT_DOUBLE_EQ(At(designer, header, 2).left, headLeft + dx);
    EXPECT_DOUBLE_EQ(At(designer, detail, 2).left, producerLeft + dx);
    EXPECT_DOUBLE_EQ(At(designer, detail, 1).top, 1); // 1.058 + 0.3 on the grid
    EXPECT_DOUBLE_EQ(At(designer, header, 2).top, start.bands[0].elements[2].top + 1 - 1.058);
    EXPECT_EQ(designer.UndoStack().undoText(), QStringLiteral("Verschieben"));
    EXPECT_FALSE(designer.UndoStack().canRedo()); // the alignment is gone from redo

    designer.UndoStack().undo();
    EXPECT_EQ(TReportTemplate::ToXml(designer.Layout()), TReportTemplate::ToXml(start));
    designer.UndoStack().redo();
    EXPECT_DOUBLE_EQ(At(designer, header, 2).left, headLeft + dx);

    // Aligned, then moved: they stay aligned.
    Action(designer, "align_left").trigger();
    Drag(canvas, canvas.ToCanvas(detail, 70, 3), canvas.ToCanvas(detail, 60, 3));
    EXPECT_DOUBLE_EQ(At(designer, detail, 1).left, 55);
    EXPECT_DOUBLE_EQ(At(designer, header, 2).left, 55);
    EXPECT_DOUBLE_EQ(At(designer, detail, 2).left, 55);
    // A click on one of them, without dragging, leaves it selected alone.
    Click(canvas, canvas.ToCanvas(header, 60, 17));
    EXPECT_EQ(designer.Selection(), (std::vector<TElementRef>{{header, 2}}));
}

// Every alignment against the first selected element (left 10, top 2,
// 30 × 6 mm), each one step that undo takes back exactly.
TEST_F(DesignerAlignment, EveryAlignmentAndItsUndo) {
    struct TCase {
        const char* action;
        const char* caption;
        double left, top, width, height; // the second element afterwards
    };
    const TCase cases[] = {
        {"align_left", "Links ausrichten", 10, 8, 10, 2},
        {"align_right", "Rechts ausrichten", 30, 8, 10, 2},
        {"align_hcentre", "Horizontal zentrieren", 20, 8, 10, 2},
        {"align_top", "Oben ausrichten", 50, 2, 10, 2},
        {"align_bottom", "Unten ausrichten", 50, 6, 10, 2},
        {"align_vcentre", "Vertikal zentrieren", 50, 4, 10, 2},
        {"same_width", "Gleiche Breite", 50, 8, 30, 2},
        {"same_height", "Gleiche Höhe", 50, 8, 10, 6},
    };
    const TReportLayout start =
        DetailWith({Box("Ref", 10, 2, 30, 6), Box("Other", 50, 8, 10, 2), Box("Narrow", 2, 20, 5, 5)});
    TReportDesigner designer(start, {});
    designer.show();
    // The menu holds what the toolbar holds.
    QMenu* menu = designer.findChild<QMenuBar*>()->actions().front()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Ausrichten"));
    designer.Select(0, 0);
    designer.ToggleSelected(0, 1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.action);
        QAction& action = Action(designer, c.action);
        EXPECT_TRUE(menu->actions().contains(&action));
        EXPECT_EQ(action.text(), QString::fromUtf8(c.caption));
        action.trigger();
        const TReportElement& other = At(designer, 0, 1);
        EXPECT_DOUBLE_EQ(other.left, c.left);
        EXPECT_DOUBLE_EQ(other.top, c.top);
        EXPECT_DOUBLE_EQ(other.width, c.width);
        EXPECT_DOUBLE_EQ(other.height, c.height);
        EXPECT_EQ(designer.UndoStack().undoText(), QString::fromUtf8(c.caption));
        designer.UndoStack().undo();
        EXPECT_EQ(TReportTemplate::ToXml(designer.Layout()), TReportTemplate::ToXml(start));
    }
    // An element that cannot go as far stops at the band's left.
    designer.Select(0, 2);
    designer.ToggleSelected(0, 0);
    Action(designer, "align_right").trigger();
    EXPECT_DOUBLE_EQ(At(designer, 0, 0).left, 0);
    // Lining up what is already lined up is no step.
    const int steps = designer.UndoStack().count();
    Action(designer, "align_right").trigger();
    EXPECT_EQ(designer.UndoStack().count(), steps);
}

// A dragged element's left edge 0.3 mm from another's right edge snaps onto
// it; with edge snapping off it lands on whole millimetres. A resize grip
// pulled near another's left edge snaps the same way.
TEST_F(DesignerAlignment, MovingAndResizingSnapToOtherElementsEdges) {
    const TReportLayout start = DetailWith({Box("A", 0, 0, 20.4, 5), Box("B", 40.3, 10, 20, 5)});
    for (bool edges : {true, false}) {
        SCOPED_TRACE(edges ? "edges" : "grid");
        TReportDesigner designer(start, {});
        designer.show();
        designer.SetZoom(2.0);
        Action(designer, "snap_edges").setChecked(edges);
        EXPECT_EQ(designer.SnapToEdges(), edges);
        TDesignCanvas& canvas = designer.Canvas();

        Drag(canvas, canvas.ToCanvas(0, 45, 12), canvas.ToCanvas(0, 45 - 19.6, 12.2));
        EXPECT_DOUBLE_EQ(At(designer, 0, 1).left, edges ? 20.4 : 21);
        EXPECT_DOUBLE_EQ(At(designer, 0, 1).top, 10);
        designer.UndoStack().undo();
        EXPECT_DOUBLE_EQ(At(designer, 0, 1).left, 40.3);

        // A's grip pulled so that its right edge comes to 39.8 mm, 0.5 mm
        // before B's left edge, and its bottom to 9.8 mm, 0.2 mm above B's top.
        Click(canvas, canvas.ToCanvas(0, 5, 2));
        const QPointF grip = canvas.ToCanvas(0, 20.4, 5) - QPointF(3, 3);
        Drag(canvas, grip, grip + QPointF(19.4, 4.8) * canvas.Scale());
        EXPECT_DOUBLE_EQ(At(designer, 0, 0).width, edges ? 40.3 : 40);
        EXPECT_DOUBLE_EQ(At(designer, 0, 0).height, 10);
        EXPECT_EQ(designer.UndoStack().undoText(), QStringLiteral("Größe ändern"));
        designer.UndoStack().undo();
        EXPECT_DOUBLE_EQ(At(designer, 0, 0).width, 20.4);

        // A click without a drag moves nothing, even off the grid.
        Click(canvas, canvas.ToCanvas(0, 5, 2));
        EXPECT_DOUBLE_EQ(At(designer, 0, 0).width, 20.4);
        EXPECT_EQ(designer.UndoStack().count(), 1); // the resize replaced the undone move
    }
}

// The band's height dragged by its lower edge and typed into the panel,
// and deleting several elements: each one undo step.
TEST_F(DesignerAlignment, BandHeightAndDeletingSeveralAreUndoable) {
    const TReportLayout start = DetailWith({Box("A", 0, 0, 20, 5), Box("B", 40, 10, 20, 5), Box("C", 80, 1, 5, 5)});
    TReportDesigner designer(start, {});
    designer.show();
    TDesignCanvas& canvas = designer.Canvas();
    Drag(canvas, canvas.ToCanvas(0, 150, 30), canvas.ToCanvas(0, 150, 35.4));
    EXPECT_DOUBLE_EQ(designer.Layout().bands[0].height, 35);
    EXPECT_EQ(designer.UndoStack().undoText(), QStringLiteral("Bandhöhe"));
    designer.UndoStack().undo();
    EXPECT_DOUBLE_EQ(designer.Layout().bands[0].height, 30);
    designer.SetBandHeight(0, 12);
    designer.UndoStack().undo();
    EXPECT_DOUBLE_EQ(designer.Layout().bands[0].height, 30);

    designer.Select(0, 2);
    designer.ToggleSelected(0, 0);
    designer.DeleteSelected();
    ASSERT_EQ(designer.Layout().bands[0].elements.size(), 1u);
    EXPECT_EQ(At(designer, 0, 0).name, QStringLiteral("B"));
    EXPECT_TRUE(designer.Selection().empty());
    designer.UndoStack().undo();
    EXPECT_EQ(TReportTemplate::ToXml(designer.Layout()), TReportTemplate::ToXml(start));
    EXPECT_EQ(designer.Selection(), (std::vector<TElementRef>{{0, 2}, {0, 0}}));
}
