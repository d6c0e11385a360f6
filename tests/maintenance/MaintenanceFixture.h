#pragma once
// A catalogue in a temporary program folder, run as the window runs it: the
// session with its record rules and the full-text index plugged in.

#include "catalogue/CatalogueSession.h"
#include "fulltext/FullTextIndexer.h"
#include "platform/ZebINI.h"
#include "store/AdsTable.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include <sys/resource.h>

// A user interface that makes every file write of this process beyond a few
// bytes fail while the status window of the pack is up: the zip writer then
// fails as on a full or unwritable disk (also for root, whom file modes do
// not stop).
class FailingDiskUserInterface : public TRecordingUserInterface {
public:
    void StatusShow(const QString& text, bool gauges, bool second) override {
        TRecordingUserInterface::StatusShow(text, gauges, second);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        tiny.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    void Dialog(const QString& text, TDialogKind kind) override {
        setrlimit(RLIMIT_FSIZE, &saved_);
        TRecordingUserInterface::Dialog(text, kind);
    }
    void StatusClose() override {
        setrlimit(RLIMIT_FSIZE, &saved_);
        TRecordingUserInterface::StatusClose();
    }

private:
    rlimit saved_{};
};

class MaintenanceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open());
        indexer = std::make_unique<TFullTextIndexer>(Table(), folder.Path(), ui);
        session->SetIndexer(indexer.get());
        ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    }

    void TearDown() override {
        if (indexer)
            indexer->Close();
        session->SetIndexer(nullptr);
    }

    TAdsTable& Table() { return session->TableDVD(); }

    // A film record as the "+" button makes it; picture may be empty.
    void Add(const QString& title, const QString& notes = QString(), const QByteArray& picture = QByteArray()) {
        Table().Insert();
        Table().FieldByName(QStringLiteral("Title")).SetAsString(title);
        if (!notes.isEmpty())
            Table().FieldByName(QStringLiteral("NotesFilm")).SetAsString(notes);
        if (!picture.isEmpty())
            Table().FieldByName(QStringLiteral("Picture")).SetAsBytes(picture);
        Table().Post();
    }

    // Every record in record-number order: each field's value (blobs as
    // their bytes), one line per record, for comparing whole catalogues.
    QStringList Dump() {
        QStringList lines;
        std::vector<int> fields;
        for (int i = 0; i < Table().FieldCount(); ++i)
            fields.push_back(i);
        Table().ScanFields(QString(), fields, [&](qint64, const std::vector<QVariant>& values) {
            QStringList line;
            for (const QVariant& value : values)
                line << (value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                                  : value.toString());
            lines << line.join(QLatin1Char('|'));
        });
        return lines;
    }

    QStringList FilesLike(const QString& pattern) const {
        return QDir(folder.Path()).entryList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    TTempFolder folder;
    TRecordingUserInterface ui;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    std::unique_ptr<TCatalogueSession> session;
    std::unique_ptr<TFullTextIndexer> indexer;
};
