#pragma once
// TCoverHeader: the rows' header of a list grid showing each record's small
// cover instead of the row number: a fixed column at the grid's left that
// stays in place when the grid scrolls sideways. The covers come from a
// TCoverCache; a cover still being decoded leaves its cell empty until it
// arrives, so painting never waits. Show() puts it on a grid and takes it
// off again (the grid's plain header comes back).

#include <QHeaderView>
#include <QPointer>

#include <functional>

class QTableView;
class TCoverCache;

class TCoverHeader : public QHeaderView {
    Q_OBJECT

public:
    // The record number shown in a row of the grid.
    using TRecNoAt = std::function<qint64(int row)>;

    TCoverHeader(TCoverCache& cache, TRecNoAt recnoAt, QWidget* parent = nullptr);

    // Puts the cover column on the grid (cache not null) or takes it off.
    // The grid's row height grows to the cover's and comes back afterwards.
    static void Show(QTableView* grid, TCoverCache* cache, TRecNoAt recnoAt);
    static bool Shown(const QTableView* grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    TCoverCache& cache_;
    TRecNoAt recnoAt_;
};
