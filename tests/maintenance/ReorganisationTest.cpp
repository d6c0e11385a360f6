/*
 * Tests TReorganisation::Reorganisieren1Click, which packs the catalogue table and keeps the
 * full-text index in step. SetUp fills the table with 30 large records, builds the index, deletes
 * records until 10 remain and notes their titles in kept; the tests then check a successful pack,
 * a refusal, a table held by another process and a deleted table file.
 */
#include "MaintenanceFixture.h"

#include "fulltext/WordParser.h"
#include "maintenance/Reorganisation.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

class ReorganisationTest : public MaintenanceFixture {
protected:
    void SetUp() override {
        MaintenanceFixture::SetUp();
        // Records with words of their own and a note to make them big.
        for (int i = 0; i < 30; ++i)
            Add(QStringLiteral("Titel%1").arg(QChar(u'a' + i % 26)) + QString(i / 26 + 1, QLatin1Char('x')),
                QString(4000, QLatin1Char('n')));
        // The index is built while all 30 records exist, so the pack must drop the words of the
        // deleted ones.
        indexer->OpenAtStart();
        // Two thirds deleted.
        Table().First();
        // Deletes and moves on until 10 records remain; the survivors depend on cursor movement,
        // so they are read back into kept rather than assumed.
        while (Table().TotalRecordCount() > 10) {
            Table().Delete();
            Table().Next();
        }
        Table().Checkpoint();
        for (Table().First(); !Table().Eof(); Table().Next())
            kept << Table().FieldByName(QStringLiteral("Title")).AsString();
        ui.calls.clear();
    }

    qint64 FileSize() const {
        return QFileInfo(folder.File(QStringLiteral("DVD.ADT"))).size();
    }

    // A word counts as indexed when its folded form has at least one row in the index.
    bool Indexed(const QString& word) {
        return !indexer->WordRows(TrbWordParser::Fold(word.toLatin1())).isEmpty();
    }

    QString TablePath() const { return folder.File(QStringLiteral("DVD.ADT")); }
    QStringList kept;
};

TEST_F(ReorganisationTest, PackShrinksTheFileAndTheIndexCoversExactlyTheRemainingRecords) {
    const qint64 before = FileSize();
    ui.answers = {true};
    TReorganisation reorganisation(Table(), folder.Path(), ui, indexer.get());
    EXPECT_TRUE(reorganisation.Reorganisieren1Click());
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Fertig")});
    EXPECT_EQ(ui.hourglassDepth, 0);
    EXPECT_LT(FileSize(), before);

    ASSERT_TRUE(Table().Active());
    EXPECT_FALSE(Table().Exclusive());
    EXPECT_FALSE(Table().ControlsDisabled());
    EXPECT_EQ(Table().TotalRecordCount(), 10);
    Table().SetIndexName(QString());
    Table().First();
    // With no index tag the first record has number 1, so the pack removed the gaps the deletions
    // left.
    EXPECT_EQ(Table().RecNo(), 1); // record numbers are dense again
    QStringList remaining;
    for (Table().First(); !Table().Eof(); Table().Next())
        remaining << Table().FieldByName(QStringLiteral("Title")).AsString();
    EXPECT_EQ(QSet<QString>(remaining.begin(), remaining.end()), QSet<QString>(kept.begin(), kept.end()));

    // The titles are built as in SetUp; each must be indexed exactly when its record was kept.
    for (int i = 0; i < 30; ++i) {
        const QString title = QStringLiteral("Titel%1").arg(QChar(u'a' + i % 26)) + QString(i / 26 + 1, QLatin1Char('x'));
        EXPECT_EQ(Indexed(title), kept.contains(title)) << title.toStdString();
    }
}

TEST_F(ReorganisationTest, AnsweringNoChangesNothing) {
    const qint64 before = FileSize();
    ui.answers = {false};
    TReorganisation reorganisation(Table(), folder.Path(), ui, indexer.get());
    EXPECT_FALSE(reorganisation.Reorganisieren1Click());
    EXPECT_EQ(FileSize(), before);
    EXPECT_EQ(ui.Messages(), QStringList());
    EXPECT_TRUE(Table().Active());
}

TEST_F(ReorganisationTest, AnotherProgramHoldingTheTableStopsThePack) {
    QProcess holder;
    // flock -s holds a shared lock on the table file for 30 s; the pause gives it time to take the
    // lock before the pack starts.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-s"), TablePath(), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    QThread::msleep(300);
    const qint64 before = FileSize();
    const std::vector<qint64> recnos = Table().ViewRecNos();

    ui.answers = {true};
    TReorganisation reorganisation(Table(), folder.Path(), ui, indexer.get());
    EXPECT_FALSE(reorganisation.Reorganisieren1Click());
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Fehler beim Öffnen von ") + TablePath() + QStringLiteral(" !")});
    EXPECT_EQ(FileSize(), before);
    ASSERT_TRUE(Table().Active());
    EXPECT_FALSE(Table().Exclusive());
    EXPECT_FALSE(Table().ControlsDisabled());
    // The view shows the same records in the same order as before the attempt.
    EXPECT_EQ(Table().ViewRecNos(), recnos);
    EXPECT_EQ(ui.hourglassDepth, 0);
}

TEST_F(ReorganisationTest, AMissingTableIsReported) {
    Table().Close();
    indexer->Close();
    TAdsTable::DeleteTable(TablePath());
    ui.answers = {true};
    // The indexer is closed and none is passed, so the pack runs without a full-text index.
    TReorganisation reorganisation(Table(), folder.Path(), ui, nullptr);
    EXPECT_FALSE(reorganisation.Reorganisieren1Click());
    const QString missing = QStringLiteral("Datenbank ") + TablePath() + QStringLiteral(" ist nicht vorhanden !");
    EXPECT_TRUE(ui.Messages().contains(missing)) << ui.calls.join('\n').toStdString();
    // The message that the table does not exist comes among the others; the last one is the open
    // failure.
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("Fehler beim Öffnen von ") + TablePath() + QStringLiteral(" !"));
}

} // namespace
