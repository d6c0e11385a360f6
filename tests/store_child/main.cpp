// The other process of the table-layer tests.
//   churn FOLDER SEED    posts inserts, edits and deletes with blobs until killed
//   edit FOLDER RECNO TITLE   changes one record's title and exits
//   full FOLDER OP       runs one write of the table F.ADT (or of the settings
//                        file F.ini) while no file of the process may grow past
//                        1 KB (a full disk, RLIMIT_FSIZE); prints the error and
//                        exits 1 when the write fails as it should, 0 when it
//                        went through. OP: insert, edit, delete, blob, pack,
//                        index, restructure, settings.
//   readonly FOLDER      as an unprivileged user when started as root: opens
//                        F.ADT of a write-protected folder for writing (must
//                        fail) and read-only (must work); prints the record
//                        count and the error
// Records written by "churn" are self-describing: the title "nNNNNNNN-vVVV"
// determines Num, Flag, the note and the picture, so that a reader can tell
// a whole record from a torn one.

#include "platform/ZebINI.h"
#include "store/AdsTable.h"
#include "store/AdsError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString ChurnTitle(int n, int version) {
    return QStringLiteral("n%1-v%2").arg(n, 7, 10, QLatin1Char('0')).arg(version, 3, 10, QLatin1Char('0'));
}

int RunChurn(const QString& folder, unsigned seed) {
    TAdsTable table;
    table.SetDatabaseName(folder);
    table.SetTableName(QStringLiteral("C.ADT"));
    table.Open();
    std::mt19937 random(seed);
    int counter = int(seed % 1000) * 100000;
    for (;;) {
        const int action = int(random() % 10);
        const int count = table.RecordCount();
        int n = 0;
        int version = 0;
        if (action < 5 || count == 0) {
            n = ++counter;
            table.Insert();
        } else {
            table.First();
            table.MoveBy(int(random() % unsigned(count)));
            if (action == 9) {
                table.Delete();
                continue;
            }
            const QString title = table.FieldByName(QStringLiteral("Title")).AsString();
            n = title.mid(1, 7).toInt();
            version = (title.mid(10).toInt() + 1) % 1000;
            table.Edit();
        }
        const QString title = ChurnTitle(n, version);
        const int size = int(random() % 5) * 3000;
        table.FieldByName(QStringLiteral("Title")).SetAsString(title);
        table.FieldByName(QStringLiteral("Num")).SetAsInteger(n % 1000 * 1000 + version);
        table.FieldByName(QStringLiteral("Flag")).SetAsBoolean(version % 2 == 1);
        table.FieldByName(QStringLiteral("Notes")).SetAsString(title.repeated(50));
        QByteArray picture = title.toLatin1().repeated(size / 13 + 1);
        picture.truncate(size);
        table.FieldByName(QStringLiteral("Pic")).SetAsBytes(picture);
        table.Post();
    }
}

int RunEdit(const QString& folder, qint64 recno, const QString& title) {
    TAdsTable table;
    table.SetDatabaseName(folder);
    table.SetTableName(QStringLiteral("T.ADT"));
    table.Open();
    if (!table.GotoRecNo(recno))
        return 3;
    table.Edit();
    table.FieldByName(QStringLiteral("Title")).SetAsString(title);
    table.Post();
    return 0;
}

void LimitFileSize(rlim_t bytes) {
    // A write past the limit then fails with EFBIG instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

int RunFull(const QString& folder, const QString& op) {
    try {
        if (op == QLatin1String("settings")) {
            TZebINI settings(QStringLiteral("ZebINI_Prog"), folder);
            settings.SetINIFileName(folder + QStringLiteral("/F.ini"));
            LimitFileSize(1024);
            if (settings.INIWriteString(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), QStringLiteral("99")))
                return 0;
            std::fprintf(stderr, "settings not written\n");
            return 1;
        }
        if (op == QLatin1String("restructure")) {
            LimitFileSize(1024);
            TAdsTable::RestructureAppend(folder + QStringLiteral("/F.ADT"), QStringLiteral("Extra,Char,200,0"));
            return 0;
        }
        TAdsTable table;
        table.SetDatabaseName(folder);
        table.SetTableName(QStringLiteral("F.ADT"));
        table.SetExclusive(op == QLatin1String("pack") || op == QLatin1String("index"));
        table.Open();
        table.Last();
        LimitFileSize(1024);
        if (op == QLatin1String("insert")) {
            table.Insert();
            table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("new"));
            table.FieldByName(QStringLiteral("Notes")).SetAsString(QString(5000, QLatin1Char('n')));
            table.Post();
        } else if (op == QLatin1String("edit")) {
            table.Edit();
            table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("changed"));
            table.Post();
        } else if (op == QLatin1String("delete")) {
            table.Delete();
        } else if (op == QLatin1String("blob")) {
            table.Edit();
            table.FieldByName(QStringLiteral("Pic")).SetAsBytes(QByteArray(200000, 'p'));
            table.Post();
        } else if (op == QLatin1String("pack")) {
            table.Pack();
        } else if (op == QLatin1String("index")) {
            table.CreateIndex({QStringLiteral("ByNotes"), QStringLiteral("Title"), QString(), false});
        } else {
            return 2;
        }
        return 0;
    } catch (const EAdsError& error) {
        std::fprintf(stderr, "%s\n", error.Message().toLocal8Bit().constData());
        return 1;
    }
}

int RunReadOnly(const QString& folder) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 4;
    TAdsTable table;
    table.SetDatabaseName(folder);
    table.SetTableName(QStringLiteral("F.ADT"));
    try {
        table.Open();
        return 3; // opened for writing in a write-protected folder
    } catch (const EAdsError& error) {
        if (error.Code() != TAdsTable::ErrorReadOnlyMedia)
            return 5;
        std::fprintf(stderr, "%s\n", error.Message().toLocal8Bit().constData());
    }
    table.SetReadOnly(true);
    table.Open();
    table.SetIndexName(table.HasIndexFile() ? QStringLiteral("ByTitle") : QString());
    std::printf("%d %d %d\n", table.TotalRecordCount(), table.HasIndexFile() ? 1 : 0, table.RecordCount());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 4 && args[1] == QLatin1String("churn"))
            return RunChurn(args[2], args[3].toUInt());
        if (args.size() == 5 && args[1] == QLatin1String("edit"))
            return RunEdit(args[2], args[3].toLongLong(), args[4]);
        if (args.size() == 4 && args[1] == QLatin1String("full"))
            return RunFull(args[2], args[3]);
        if (args.size() == 3 && args[1] == QLatin1String("readonly"))
            return RunReadOnly(args[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: churn FOLDER SEED | edit FOLDER RECNO TITLE | full FOLDER OP | readonly FOLDER\n");
    return 2;
}
