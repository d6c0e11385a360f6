/*
 * Keeps a table in an SQLite file. `mvx_meta` holds the format, the write generation, durability,
 * the record-set stamp, counters and AutoInc counters. `mvx_fields` holds the field list,
 * `mvx_records` holds one column per non-blob field named by position, and `mvx_blobs` holds blob
 * data keyed by record number and 1-based field number. Index tags live in a second file attached
 * as `idx`, each one a table of (key, recno) pairs; both files carry a generation, and a mismatch
 * found at open rebuilds the tags. A cursor walks a view of (key, recno) entries built from the
 * current tag and filter. `Edit` or `Insert` fills a buffer that `Post` writes inside a
 * `TWriteTransaction`, checking `mvx_version` against concurrent changes and then patching the
 * view instead of rereading it. Reads made without the cursor share one deferred read transaction
 * between `BeginReads` and `EndReads`.
 */
#include "store/AdsTable.h"

#include "store/FilterExpression.h"

#include "platform/Ansi.h"
#include "store/AdsError.h"
#include "store/IndexKey.h"
#include "store/SqliteDb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>

// Engine-style error codes the callers may test.
namespace {
constexpr int kErrorNotFound = TAdsTable::ErrorNotFound;
constexpr int kErrorNotTable = TAdsTable::ErrorNotTable;
constexpr int kErrorReadOnlyMedia = TAdsTable::ErrorReadOnlyMedia;
constexpr int kErrorState = 5026;
constexpr int kErrorRecordChanged = TAdsTable::ErrorRecordChanged;
constexpr int kErrorDuplicateKey = 7057;
constexpr int kErrorNoIndex = 5073;
constexpr int kErrorReadOnly = 5075;
constexpr int kErrorExclusive = 5076;
constexpr int kErrorPermission = 5078;
constexpr int kErrorTableReplaced = TAdsTable::ErrorTableReplaced;
// Written as the 'format' entry when a table is created; `Open` refuses any file whose entry
// differs from this value.
constexpr int kFormat = 1;

// Columns are named by the field's position, not its name: field 0 is column "f1", field 2 is
// "f3".
QString ColumnName(int index) {
    return QStringLiteral("f%1").arg(index + 1);
}

QByteArray Sql(const QString& text) {
    return text.toUtf8();
}

// The first `length` characters of the text. A character outside the Basic
// Multilingual Plane is two UTF-16 units; cutting between them would leave
// half a character, which is stored as "?".
QString CutToCharacters(const QString& text, int length) {
    // A surrogate pair counts as one character and an unpaired surrogate as one unit. For example,
    // "a😀b" is 4 units; cut to 2 characters, units stops at 3 and "a😀" is kept whole.
    qsizetype units = 0;
    for (int characters = 0; units < text.size() && characters < length; ++characters)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate() ? 2 : 1;
    return units < text.size() ? text.left(units) : text;
}

// A number for a floating-point field. Infinity, not-a-number and what the
// field cannot show (a currency field of length 10 with 2 decimals holds
// less than 10^7) are refused as any unreadable number is.
double NumberFor(const TFieldDef& def, const QVariant& value) {
    bool ok = true;
    // A string is trimmed before parsing, so " 12.5 " reads as 12.5; any other type is converted
    // by QVariant.
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                               : value.toDouble(&ok);
    bool fits = ok && std::isfinite(number);
    if (fits && def.type == TFieldType::CurDouble && def.length > def.decimals + 1)
        fits = std::fabs(number) < std::pow(10.0, def.length - def.decimals - (def.decimals > 0 ? 1 : 0));
    if (!fits)
        throw EAdsError(QStringLiteral("Value %1 does not fit field %2").arg(value.toString(), def.name));
    return number;
}

// A value as the table keeps it in memory, from any QVariant the caller gives.
QVariant Normalize(const TFieldDef& def, const QVariant& value) {
    // An invalid or null input stays null for every field type, so no type gets a default value
    // here.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (def.type) {
    case TFieldType::Char: {
        // The text is cut to the field's length and stripped of trailing spaces; an empty or
        // all-blank result becomes null, so "" and "   " are stored the same way.
        QString text = CutToCharacters(value.toString(), def.length);
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == QLatin1Char(' '))
            --end;
        text.truncate(end);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case TFieldType::Date: {
        // Strings are read as day.month.four-digit-year; a string that does not parse becomes null
        // instead of raising an error.
        const QDate date = value.typeId() == QMetaType::QString
                               ? QDate::fromString(value.toString(), QStringLiteral("d.M.yyyy"))
                               : value.toDate();
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case TFieldType::Logical:
        return QVariant(value.toBool());
    case TFieldType::Integer:
    case TFieldType::AutoInc: {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // The value must fit 32 bits; "3000000000" or a string that does not convert is refused
        // with the field's name.
        if (!ok || number < INT32_MIN || number > INT32_MAX)
            throw EAdsError(QStringLiteral("Value %1 does not fit field %2").arg(value.toString(), def.name));
        return QVariant(int(number));
    }
    case TFieldType::ShortInt: {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // Same check as Integer, but for the 16-bit range -32768 to 32767.
        if (!ok || number < INT16_MIN || number > INT16_MAX)
            throw EAdsError(QStringLiteral("Value %1 does not fit field %2").arg(value.toString(), def.name));
        return QVariant(int(number));
    }
    case TFieldType::CurDouble: {
        const double number = NumberFor(def, value);
        // Rounded to the field's decimals, or to 4 places when it has none. For example, with 2
        // decimals 3.14159 becomes 314.159, which rounds to 314 and gives 3.14.
        const double scale = std::pow(10.0, def.decimals > 0 ? def.decimals : 4);
        return QVariant(std::round(number * scale) / scale);
    }
    case TFieldType::Double:
        return QVariant(NumberFor(def, value));
    case TFieldType::Raw: {
        QByteArray bytes = value.toByteArray();
        // Raw values always take exactly the field's length: shorter input is padded with zero
        // bytes and longer input is cut off.
        bytes.resize(def.length, '\0');
        return QVariant(bytes);
    }
    case TFieldType::Memo:
        // A memo keeps bytes as given; any other input is taken as text and encoded as UTF-8.
        return QVariant(value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8());
    case TFieldType::Image:
    case TFieldType::Binary:
        return QVariant(value.toByteArray());
    }
    return QVariant();
}

// A stored SQLite value back into the in-memory form.
QVariant FromStored(const TFieldDef& def, const TSqliteStmt& stmt, int column) {
    // SQL NULL is read back as a null QVariant whatever the field's type, which mirrors
    // `Normalize` and `ToStored`.
    if (stmt.IsNull(column))
        return QVariant();
    switch (def.type) {
    case TFieldType::Char:
        return QVariant(stmt.Text(column));
    case TFieldType::Date:
        // Dates are stored as Julian day numbers by `ToStored`, and this is their inverse.
        return QVariant(QDate::fromJulianDay(stmt.Int(column)));
    case TFieldType::Logical:
        return QVariant(stmt.Int(column) != 0);
    case TFieldType::Integer:
    case TFieldType::ShortInt:
    case TFieldType::AutoInc:
        return QVariant(int(stmt.Int(column)));
    case TFieldType::CurDouble:
    case TFieldType::Double:
        return QVariant(stmt.Double(column));
    case TFieldType::Raw:
        return QVariant(stmt.Blob(column));
    // Types without a case here come back null; blob bytes are read from `mvx_blobs` by
    // `FieldFromRow` and `BlobValue` instead.
    default:
        return QVariant();
    }
}

// The in-memory form into the value bound for SQLite.
QVariant ToStored(const TFieldDef& def, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (def.type) {
    case TFieldType::Date:
        // Only Date and Logical change form, becoming a Julian day number and 0/1; every other
        // type is bound as `Normalize` left it.
        return QVariant(qint64(value.toDate().toJulianDay()));
    case TFieldType::Logical:
        return QVariant(qint64(value.toBool() ? 1 : 0));
    default:
        return value;
    }
}

// Whether the table can be written where it lies: the file and its folder
// (SQLite keeps its journal files beside the table).
bool IsWritablePlace(const QString& path) {
    const QFileInfo file(path);
    // Write access is needed on the file and also on its folder, because SQLite creates its
    // journal and WAL files next to the table.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) == 0;
}

// Why a file could not be read as a table: it is another kind of file, or it
// is a table with damaged pages (the first damaged page is named).
QString OpenFailureCause(TSqliteDb& db, int code) {
    // An extended SQLite result code keeps its primary code in the low 8 bits, so every kind of
    // corruption code compares equal to SQLITE_CORRUPT here.
    const int primary = code & 0xFF;
    // A missing `mvx_meta` table makes the first query fail with SQLITE_ERROR, so a valid SQLite
    // file that is not a table is reported the same way as a file that is not SQLite at all.
    if (primary == SQLITE_NOTADB || code == kErrorNotTable || primary == SQLITE_ERROR)
        return QStringLiteral("not a table file");
    if (primary == SQLITE_CORRUPT) {
        QString page;
        try {
            // `quick_check(1)` stops after the first problem. The page number is taken from that
            // message's text, and any failure of the check itself is ignored so that the general
            // message remains.
            TSqliteStmt check(db, "PRAGMA quick_check(1)");
            if (check.Step()) {
                static const QRegularExpression pageNumber(QStringLiteral("[Pp]age (\\d+)"));
                const QRegularExpressionMatch match = pageNumber.match(check.Text(0));
                if (match.hasMatch())
                    page = match.captured(1);
            }
        } catch (const EAdsError&) {
        }
        return page.isEmpty() ? QStringLiteral("the table file is damaged")
                              : QStringLiteral("the table file is damaged at page %1").arg(page);
    }
    if (primary == SQLITE_READONLY)
        return QStringLiteral("the file or its folder is read-only");
    if (primary == SQLITE_PERM || primary == SQLITE_CANTOPEN)
        return QStringLiteral("permission denied");
    // Otherwise the connection's own cause text is used, trimmed and with its first and last
    // characters cut off; if there is no such text, a generic message is given.
    return TSqliteDb::Cause(code).trimmed().isEmpty() ? QStringLiteral("the file could not be read")
                                                      : TSqliteDb::Cause(code).trimmed().mid(1).chopped(1);
}

void RemoveFileSet(const QString& path) {
    // Removes the table file and its WAL, shared-memory and rollback-journal files, so no
    // companion file of the same name is left behind.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

// `id` names the tag's entry table and `key` computes entries from field values. The statement
// pointers belong to the connection's cache, so they are only valid while `db_` lives; `Close`
// clears `tags_` before resetting it.
struct TAdsTable::TTag {
    qint64 id = 0;
    TIndexDef def;
    std::unique_ptr<TIndexKey> key;
    // Statements of the connection's cache, found once (see PrepareStatements).
    TSqliteStmt* insert = nullptr;
    TSqliteStmt* remove = nullptr;
    TSqliteStmt* clash = nullptr;
    // Statements of the cursor-free reads, found on first use.
    TSqliteStmt* seek = nullptr;
    TSqliteStmt* first = nullptr;
    TSqliteStmt* last = nullptr;
    // For example, id 3 gives "idx.mvx_tag_3" in the attached index file.
    QByteArray TableName() const { return "idx.mvx_tag_" + QByteArray::number(id); }
};

// Begins a write transaction unless one is open, advances the generation of
// both files on commit, rolls back when it goes out of scope uncommitted.
class TAdsTable::TWriteTransaction {
public:
    // Inside an explicit transaction (`transactionDepth_ > 0`) this object joins the open write
    // and neither begins nor commits. Otherwise the shared read is ended first, because SQLite
    // refuses BEGIN while a transaction is open. The file identity is then checked after BEGIN
    // IMMEDIATE, so the check runs under the write lock.
    explicit TWriteTransaction(TAdsTable& table) : table_(table) {
        if (table_.transactionDepth_ == 0) {
            table_.EndSharedRead();
            table_.db_->Exec("BEGIN IMMEDIATE");
            owns_ = true;
            table_.RequireSameFile();
        }
    }
    // Rolls back only a transaction this object began and did not commit, for example when
    // `Post`'s update throws a changed-record error.
    ~TWriteTransaction() {
        if (owns_ && !done_) {
            try {
                table_.db_->Exec("ROLLBACK");
            } catch (const EAdsError&) {
                // The connection rolls back by itself when the commit failed.
            }
        }
    }
    // The generation this write stamps on the records it touches.
    qint64 Generation() {
        // Inside an explicit transaction all posts share one stamp: the
        // files are committed together anyway.
        if (generation_ == 0 && !owns_ && table_.transactionGeneration_ != 0)
            generation_ = table_.transactionGeneration_;
        // The first call raises the table's generation, reads it back and copies it into the index
        // file. Both files then carry the same number, for example 41 → 42, which is what
        // `CheckGenerations` compares at open.
        if (generation_ == 0) {
            table_.db_->Exec("UPDATE mvx_meta SET value = value + 1 WHERE key = 'generation'");
            TSqliteStmt& read = table_.db_->Cached("SELECT value FROM mvx_meta WHERE key = 'generation'");
            read.Step();
            generation_ = read.Int(0);
            read.Reset();
            if (table_.hasIndexFile_) {
                TSqliteStmt& write = table_.db_->Cached("UPDATE idx.mvx_meta SET value = ? WHERE key = 'generation'");
                write.Bind(1, generation_).Exec();
            }
            // Remembered for the explicit transaction so that later writes in it reuse the same
            // stamp; `Commit` and `Rollback` reset it to 0.
            if (!owns_)
                table_.transactionGeneration_ = generation_;
        }
        return generation_;
    }
    // An insert or a delete: the record set's stamp takes this write's
    // generation (once per transaction), so a reader can tell a changed set
    // of records from changed values.
    void RecordSetChanged() {
        // Inside an explicit transaction the flag belongs to the table, so only the first insert
        // or delete of the whole transaction writes the stamp; a transaction this object began has
        // its own flag.
        bool& stamped = owns_ ? recordSetStamped_ : table_.transactionRecordSetStamped_;
        if (stamped)
            return;
        TSqliteStmt& write =
            table_.db_->Cached("INSERT OR REPLACE INTO main.mvx_meta(key, value) VALUES('recordset', ?)");
        write.Bind(1, Generation()).Exec();
        stamped = true;
    }
    void Commit() {
        // Calling `Generation` here means every committed write advances the generation, even one
        // that stamped no record, such as `CreateIndex` or `Reindex`.
        Generation();
        if (owns_)
            table_.db_->Exec("COMMIT");
        // Also set when joining an outer transaction, so the destructor never rolls back a
        // transaction it does not own; the outer `Commit` or `Rollback` decides.
        done_ = true;
    }

private:
    TAdsTable& table_;
    bool owns_ = false;
    bool done_ = false;
    bool recordSetStamped_ = false;
    qint64 generation_ = 0;
};

TAdsTable::TAdsTable(QObject* parent) : QObject(parent) {}

TAdsTable::~TAdsTable() {
    try {
        Close();
    } catch (...) {
        // Closing never throws past a destructor.
    }
}

// ---------------------------------------------------------------- files

QString TAdsTable::IndexFileOf(const QString& path) {
    // "X.ADT" becomes "X.ADI". Any other case of ".adt" gets a lowercase 'i' in place of its last
    // letter, so "x.Adt" becomes "x.Adi". Every other path gets ".ADI" appended, so "x.dat"
    // becomes "x.dat.ADI".
    if (path.endsWith(QLatin1String(".ADT")))
        return path.left(path.size() - 1) + QLatin1Char('I');
    if (path.endsWith(QLatin1String(".adt"), Qt::CaseInsensitive))
        return path.left(path.size() - 1) + QLatin1Char('i');
    return path + QStringLiteral(".ADI");
}

bool TAdsTable::Exists(const QString& path) {
    return QFileInfo::exists(path);
}

void TAdsTable::CreateTable(const QString& path, const QString& definition, bool durable) {
    const QList<TFieldDef> defs = TFieldDefs::Parse(definition);
    if (defs.isEmpty())
        throw EAdsError(QStringLiteral("No fields given for table %1").arg(path));

    // Build the new table under a temporary name so that a table of the
    // final name is always complete.
    // The scratch name is this process's own, so that programs creating the
    // same table at once never remove each other's half-made file.
    static std::atomic<int> serial{0};
    // The name is made of the path, ".creating", the process id and a counter; the counter also
    // keeps apart two creations within the same process.
    const QString temp = QStringLiteral("%1.creating.%2.%3").arg(path).arg(::getpid()).arg(++serial);
    // Clears leftovers of an earlier attempt that ended with the same name.
    RemoveFileSet(temp);
    try {
        TSqliteDb db(temp, false, true);
        // Rollback journal mode keeps the finished table in one file, so renaming that file
        // carries everything; a WAL file would stay behind under the scratch name.
        db.Exec("PRAGMA journal_mode=DELETE");
        db.Exec("BEGIN");
        db.Exec("CREATE TABLE mvx_meta(key TEXT PRIMARY KEY, value)");
        db.Exec("CREATE TABLE mvx_fields(ord INTEGER PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL, "
                "length INTEGER NOT NULL, decimals INTEGER NOT NULL)");
        db.Exec("CREATE TABLE mvx_blobs(recno INTEGER NOT NULL, field INTEGER NOT NULL, data BLOB NOT NULL, "
                "PRIMARY KEY(recno, field))");
        QString columns;
        for (int i = 0; i < defs.size(); ++i)
            if (!defs[i].IsBlob())
                columns += QStringLiteral(", ") + ColumnName(i);
        // `mvx_version` receives the generation of each write to the record; `Post` and `Delete`
        // match it to notice changes made by other programs.
        db.Exec(Sql(QStringLiteral("CREATE TABLE mvx_records(recno INTEGER PRIMARY KEY, mvx_version INTEGER NOT NULL")
                    + columns + QLatin1Char(')')));
        TSqliteStmt meta(db, "INSERT INTO mvx_meta(key, value) VALUES(?, ?)");
        meta.Bind(1, QStringLiteral("format")).Bind(2, qint64(kFormat)).Exec();
        // A new table starts at generation 1, which is also what `CreateIndex` copies into a new
        // index file.
        meta.Bind(1, QStringLiteral("generation")).Bind(2, qint64(1)).Exec();
        meta.Bind(1, QStringLiteral("durable")).Bind(2, qint64(durable ? 1 : 0)).Exec();
        TSqliteStmt field(db, "INSERT INTO mvx_fields VALUES(?, ?, ?, ?, ?)");
        for (int i = 0; i < defs.size(); ++i) {
            // `ord` is 1-based, the same number that appears in column names and in
            // `mvx_blobs.field`.
            field.Bind(1, qint64(i + 1)).Bind(2, defs[i].name).Bind(3, TFieldDefs::TypeName(defs[i].type));
            field.Bind(4, qint64(defs[i].length)).Bind(5, qint64(defs[i].decimals)).Exec();
        }
        db.Exec("COMMIT");
    } catch (...) {
        RemoveFileSet(temp);
        throw;
    }
    // Any old table and its index file are removed before the rename, so an index built for the
    // old records never remains beside the new table.
    DeleteTable(path);
    if (!QFile::rename(temp, path)) {
        // If the rename fails, the scratch files are removed and the error is raised.
        RemoveFileSet(temp);
        throw EAdsError(QStringLiteral("Cannot create table %1").arg(path));
    }
}

void TAdsTable::DeleteTable(const QString& path) {
    RemoveFileSet(path);
    RemoveFileSet(IndexFileOf(path));
}

void TAdsTable::DeleteIndexFile(const QString& path) {
    RemoveFileSet(IndexFileOf(path));
}

void TAdsTable::RestructureAppend(const QString& path, const QString& definition) {
    if (!Exists(path))
        throw EAdsError(QStringLiteral("Table %1 not found").arg(path), kErrorNotFound);
    const QList<TFieldDef> added = TFieldDefs::Parse(definition);
    // Locked with the same flag `Open` uses for exclusive use, then changed inside one write
    // transaction.
    TTableLock lock(path, true);
    TSqliteDb db(path, false, false);
    db.Exec("BEGIN IMMEDIATE");
    try {
        QStringList existing;
        {
            TSqliteStmt names(db, "SELECT name FROM mvx_fields ORDER BY ord");
            while (names.Step())
                existing << names.Text(0);
        }
        // New fields are numbered after the existing ones: with 5 fields the first added one gets
        // ord 6 and column "f6", so existing columns keep their names.
        qint64 ord = existing.size();
        TSqliteStmt insert(db, "INSERT INTO mvx_fields VALUES(?, ?, ?, ?, ?)");
        for (const TFieldDef& def : added) {
            // The name check ignores case and includes names added earlier in this same call, so a
            // definition that repeats a name is refused as well.
            for (const QString& name : existing)
                if (name.compare(def.name, Qt::CaseInsensitive) == 0)
                    throw EAdsError(QStringLiteral("Field %1 exists already in %2").arg(def.name, path));
            existing << def.name;
            ++ord;
            if (!def.IsBlob())
                db.Exec(Sql(QStringLiteral("ALTER TABLE mvx_records ADD COLUMN ") + ColumnName(int(ord - 1))));
            if (def.type == TFieldType::AutoInc) {
                // Existing records get numbers in record order, new ones follow.
                db.Exec(Sql(QStringLiteral("UPDATE mvx_records SET %1 = recno").arg(ColumnName(int(ord - 1)))));
                TSqliteStmt next(db, "INSERT OR REPLACE INTO mvx_meta(key, value) "
                                     "VALUES(?, (SELECT COALESCE(MAX(recno), 0) + 1 FROM mvx_records))");
                next.Bind(1, QStringLiteral("autoinc.%1").arg(ord)).Exec();
            }
            insert.Bind(1, ord).Bind(2, def.name).Bind(3, TFieldDefs::TypeName(def.type));
            insert.Bind(4, qint64(def.length)).Bind(5, qint64(def.decimals)).Exec();
        }
        db.Exec("COMMIT");
    } catch (...) {
        // SQLite's ALTER TABLE is transactional, so the rollback also removes columns already
        // added.
        db.Exec("ROLLBACK");
        throw;
    }
}

// ---------------------------------------------------------------- opening

QString TAdsTable::FullPath() const {
    if (folder_.isEmpty())
        return tableName_;
    // The folder may or may not end with '/', and an empty folder leaves the table name as the
    // whole path.
    return folder_.endsWith(QLatin1Char('/')) ? folder_ + tableName_ : folder_ + QLatin1Char('/') + tableName_;
}

void TAdsTable::Open() {
    if (Active())
        return;
    const QString path = FullPath();
    if (!Exists(path))
        throw EAdsError(QStringLiteral("Table %1 not found").arg(path), kErrorNotFound);
    if (!QFileInfo(path).isReadable())
        throw EAdsError(QStringLiteral("Cannot open %1: permission denied").arg(path), kErrorPermission);
    // A table that cannot be written (read-only media, a write-protected file
    // or folder) is refused for writing with that reason; the caller may
    // open it read-only instead.
    const bool immutable = !IsWritablePlace(path);
    if (!readOnly_ && immutable)
        throw EAdsError(QStringLiteral("Cannot open %1 for writing: the file or its folder is read-only").arg(path),
                        kErrorReadOnlyMedia);

    // The lock is taken before the connection. It is moved into `lock_` only once the file has
    // been read, and the local `db` is declared after it, so on any earlier throw the connection
    // closes before the lock is released.
    TTableLock lock(path, exclusive_);
    auto db = std::make_unique<TSqliteDb>(path, readOnly_, false, readOnly_ && immutable);
    immutable_ = readOnly_ && immutable;
    // The device and inode of the file as opened; `RequireSameFile` compares them before every
    // write.
    struct stat opened {};
    if (::stat(QFile::encodeName(path).constData(), &opened) == 0) {
        fileDevice_ = opened.st_dev;
        fileInode_ = opened.st_ino;
    }
    bool durable = true;
    std::vector<TFieldDef> defs;
    try {
        TSqliteStmt format(*db, "SELECT value FROM mvx_meta WHERE key = 'format'");
        // An error thrown inside these reads, for example by a file that is not SQLite, carries
        // SQLite's code, and the catch below turns that code into a readable cause.
        if (!format.Step() || format.Int(0) != kFormat)
            throw EAdsError(QString(), kErrorNotTable);
        TSqliteStmt durability(*db, "SELECT value FROM mvx_meta WHERE key = 'durable'");
        // A table without a 'durable' entry counts as durable.
        durable = !durability.Step() || durability.Int(0) != 0;
        TSqliteStmt fields(*db, "SELECT name, type, length, decimals FROM mvx_fields ORDER BY ord");
        while (fields.Step()) {
            TFieldDef def;
            def.name = fields.Text(0);
            if (!TFieldDefs::TypeFromName(fields.Text(1), &def.type))
                throw EAdsError(QString(), kErrorNotTable);
            def.length = int(fields.Int(2));
            def.decimals = int(fields.Int(3));
            defs.push_back(def);
        }
        if (defs.empty())
            throw EAdsError(QString(), kErrorNotTable);
    } catch (const EAdsError& error) {
        throw EAdsError(QStringLiteral("Cannot open %1: %2").arg(path, OpenFailureCause(*db, error.Code())),
                        kErrorNotTable);
    }
    // Only a writable connection sets WAL and the sync level; a read-only one leaves the file's
    // journal mode as it is. Non-durable tables sync with NORMAL instead of FULL.
    if (!readOnly_) {
        db->Exec("PRAGMA journal_mode=WAL");
        db->Exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    }

    // Members change only after the file has been read successfully, so a failed open leaves the
    // table inactive with nothing half set.
    lock_ = std::move(lock);
    db_ = std::move(db);
    defs_ = std::move(defs);
    for (int i = 0; i < int(defs_.size()); ++i)
        fields_.push_back(std::make_unique<TField>(*this, i, defs_[i]));
    try {
        PrepareStatements();
        OpenIndexFile();
    } catch (...) {
        // `Close` here releases the lock and the connection and clears the fields just made.
        Close();
        throw;
    }
    state_ = TState::Browse;
    currentTag_ = -1;
    filtered_ = false;
    InvalidateView();
    // With no tag and no filter, `First` loads the lowest record number without building the view.
    First();
    Fire(AfterOpen);
    Notify(&TAdsTable::StateChanged);
    Notify(&TAdsTable::ViewChanged);
}

// The record statements are made once per open: every post and every move
// uses them, and their text is long.
void TAdsTable::PrepareStatements() {
    // Column order is `mvx_version`, then the non-blob fields in field order; `Post` binds the
    // generation as parameter 1 and the fields from 2 on. For three fields of which the second is
    // a memo, the insert is "INSERT INTO mvx_records(mvx_version,f1,f3) VALUES(?,?,?)".
    QString columns = QStringLiteral("mvx_version");
    QString marks = QStringLiteral("?");
    QString assignments = QStringLiteral("mvx_version = ?");
    for (int i = 0; i < int(defs_.size()); ++i) {
        if (defs_[i].IsBlob())
            continue;
        columns += QLatin1Char(',') + ColumnName(i);
        marks += QStringLiteral(",?");
        assignments += QLatin1Char(',') + ColumnName(i) + QStringLiteral(" = ?");
    }
    insertRecord_ = &db_->Cached(Sql(QStringLiteral("INSERT INTO mvx_records(%1) VALUES(%2)").arg(columns, marks)));
    updateRecord_ = &db_->Cached(
        Sql(QStringLiteral("UPDATE mvx_records SET %1 WHERE recno = ? AND mvx_version = ?").arg(assignments)));
    // Column 0 is the version and the non-blob fields follow from column 1; `LoadRecord` and
    // `ReadRecord` rely on this order.
    selectRecord_ = &db_->Cached(Sql(QStringLiteral("SELECT %1 FROM mvx_records WHERE recno = ?").arg(columns)));
}

void TAdsTable::OpenIndexFile() {
    // A missing index file means no tags, and it does not count as damaged.
    hasIndexFile_ = false;
    indexFileDamaged_ = false;
    tags_.clear();
    const QString indexPath = IndexFileOf(FullPath());
    if (!Exists(indexPath))
        return;
    try {
        TSqliteStmt attach(*db_, "ATTACH DATABASE ? AS idx");
        // On read-only media the index file is read as the table is (see TSqliteDb).
        if (immutable_)
            attach.Bind(1, QString::fromUtf8(QUrl::fromLocalFile(indexPath).toEncoded() + "?immutable=1")).Exec();
        else
            attach.Bind(1, indexPath).Exec();
    } catch (const EAdsError&) {
        // A file that cannot be attached is marked damaged but is left on disk.
        indexFileDamaged_ = true;
        return;
    }
    try {
        TSqliteStmt check(*db_, "PRAGMA idx.quick_check(1)");
        // A healthy file answers `quick_check` with the single row "ok".
        if (!check.Step() || check.Text(0) != QLatin1String("ok"))
            throw EAdsError(QString());
        if (!readOnly_) {
            db_->Exec("PRAGMA idx.journal_mode=WAL");
            db_->Exec("PRAGMA idx.synchronous=NORMAL");
        }
        hasIndexFile_ = true;
        LoadTags();
    } catch (const EAdsError&) {
        hasIndexFile_ = false;
        tags_.clear();
        indexFileDamaged_ = true;
        try {
            db_->Exec("DETACH DATABASE idx");
        } catch (const EAdsError&) {
        }
        // The index file is derived data: set the damaged one aside so that
        // the next index check builds it anew. The records are untouched.
        if (!readOnly_)
            RemoveFileSet(indexPath);
        return;
    }
    // Reached only with a sound index file; the generations decide whether its entries still match
    // the records.
    CheckGenerations();
}

void TAdsTable::LoadTags() {
    TSqliteStmt meta(*db_, "SELECT value FROM idx.mvx_meta WHERE key = 'generation'");
    // An index file without a generation row is treated like a damaged one.
    if (!meta.Step())
        throw EAdsError(QString());
    TSqliteStmt list(*db_, "SELECT id, name, expression, condition, isUnique FROM idx.mvx_tags ORDER BY id");
    QList<TFieldDef> defs(defs_.begin(), defs_.end());
    while (list.Step()) {
        auto tag = std::make_unique<TTag>();
        tag->id = list.Int(0);
        tag->def.name = list.Text(1);
        tag->def.expression = list.Text(2);
        tag->def.condition = list.Text(3);
        tag->def.unique = list.Int(4) != 0;
        // Each tag's key is compiled against the fields as they are now.
        tag->key = std::make_unique<TIndexKey>(tag->def.expression, tag->def.condition, defs);
        // Every tag listed must have its entry table; one missing table makes the whole index file
        // count as damaged.
        TSqliteStmt exists(*db_, "SELECT 1 FROM idx.sqlite_master WHERE type = 'table' AND name = ?");
        exists.Bind(1, QStringLiteral("mvx_tag_%1").arg(tag->id));
        if (!exists.Step())
            throw EAdsError(QString());
        tags_.push_back(std::move(tag));
    }
}

void TAdsTable::CheckGenerations() {
    // A read-only table cannot write a rebuild, so its tags are used as they are.
    if (!hasIndexFile_ || readOnly_)
        return;
    auto generations = [this](qint64* table, qint64* index) {
        TSqliteStmt& a = db_->Cached("SELECT value FROM main.mvx_meta WHERE key = 'generation'");
        a.Step();
        *table = a.Int(0);
        a.Reset();
        TSqliteStmt& b = db_->Cached("SELECT value FROM idx.mvx_meta WHERE key = 'generation'");
        b.Step();
        *index = b.Int(0);
        b.Reset();
    };
    // The write lock keeps another program from committing between the two reads.
    db_->Exec("BEGIN IMMEDIATE");
    try {
        qint64 table = 0;
        qint64 index = 0;
        generations(&table, &index);
        // Different numbers mean records were written without this index being updated, for
        // example table 57 against index 50. Every tag is then rebuilt and the index takes the
        // table's number. A duplicate in a unique tag throws here, rolls back, and `Open` closes
        // the table.
        if (table != index) {
            for (auto& tag : tags_)
                RebuildTagEntries(*tag);
            TSqliteStmt& write = db_->Cached("UPDATE idx.mvx_meta SET value = ? WHERE key = 'generation'");
            write.Bind(1, table).Exec();
        }
        db_->Exec("COMMIT");
    } catch (...) {
        db_->Exec("ROLLBACK");
        throw;
    }
}

void TAdsTable::RebuildTagEntries(TTag& tag) {
    // Rebuilding replaces all entries: they are cleared, computed from the records, sorted by key
    // and then record number, and inserted in that order.
    db_->Exec("DELETE FROM " + tag.TableName());
    struct TEntry {
        QByteArray key;
        qint64 recno;
        bool operator<(const TEntry& other) const {
            const int order = key.compare(other.key);
            return order < 0 || (order == 0 && recno < other.recno);
        }
    };
    std::vector<TEntry> entries;
    // Reserves room for every record, even though the tag's condition may leave some out.
    entries.reserve(size_t(TotalRecordCount()));
    {
        // Only the fields the key and its condition read are decoded.
        std::vector<int> used;
        QString columns = QStringLiteral("SELECT recno");
        // Only the columns the key and its condition depend on are selected; all other entries of
        // `values` stay null.
        for (int i = 0; i < int(defs_.size()); ++i) {
            if (!defs_[i].IsBlob() && tag.key->DependsOn(i)) {
                used.push_back(i);
                columns += QLatin1Char(',') + ColumnName(i);
            }
        }
        TSqliteStmt rows(*db_, Sql(columns + QStringLiteral(" FROM mvx_records")));
        std::vector<QVariant> values(defs_.size());
        while (rows.Step()) {
            for (int column = 0; column < int(used.size()); ++column)
                values[used[column]] = FromStored(defs_[used[column]], rows, column + 1);
            if (tag.key->Includes(values))
                entries.push_back({tag.key->KeyOf(values), rows.Int(0)});
        }
    }
    std::sort(entries.begin(), entries.end());
    TSqliteStmt insert(*db_, "INSERT INTO " + tag.TableName() + "(key, recno) VALUES(?, ?)");
    for (size_t i = 0; i < entries.size(); ++i) {
        // Sorting puts equal keys next to each other, so comparing neighbours finds any duplicate.
        // With keys A, B, B the third entry throws and names its record; the enclosing write
        // transaction then rolls back the whole rebuild.
        if (tag.def.unique && i > 0 && entries[i].key == entries[i - 1].key)
            throw EAdsError(QStringLiteral("Duplicate key in unique index %1 (record %2)")
                                .arg(tag.def.name).arg(entries[i].recno),
                            kErrorDuplicateKey);
        insert.BindBlob(1, entries[i].key).Bind(2, entries[i].recno).Exec();
    }
}

void TAdsTable::Close() {
    if (!Active())
        return;
    // A pending edit or insert is discarded without posting.
    if (state_ == TState::Edit || state_ == TState::Insert) {
        state_ = TState::Browse;
        buffer_.clear();
        bufferBlobs_.clear();
    }
    Fire(BeforeClose);
    try {
        EndSharedRead();
    } catch (const EAdsError&) {
    }
    readsDepth_ = 0;
    // An explicit transaction still open is rolled back; its changes are lost.
    if (transactionDepth_ > 0) {
        transactionDepth_ = 0;
        try {
            db_->Exec("ROLLBACK");
        } catch (const EAdsError&) {
        }
    }
    // The statements go with the connection, and the connection closes
    // before the lock goes (see TableLock.h).
    tags_.clear();
    // These pointers refer into the connection's statement cache and would dangle once `db_` is
    // reset.
    insertRecord_ = updateRecord_ = selectRecord_ = nullptr;
    fieldStatements_.clear();
    db_.reset();
    lock_.Release();
    fields_.clear();
    defs_.clear();
    hasIndexFile_ = false;
    currentTag_ = -1;
    view_.Clear();
    viewValid_ = false;
    // `defs_` is already cleared, so `values_` ends up empty.
    ClearRecord();
    position_ = -1;
    bof_ = eof_ = true;
    state_ = TState::Inactive;
    Notify(&TAdsTable::StateChanged);
    Notify(&TAdsTable::ViewChanged);
}

void TAdsTable::Checkpoint() {
    RequireActive();
    // This connection's own read snapshot is ended first so that it does not keep the checkpoint
    // from resetting the WAL to zero length.
    EndSharedRead();
    db_->Exec("PRAGMA main.wal_checkpoint(TRUNCATE)");
    if (hasIndexFile_)
        db_->Exec("PRAGMA idx.wal_checkpoint(TRUNCATE)");
}

// ---------------------------------------------------------------- fields

TField* TAdsTable::FindField(const QString& name) const {
    // Names match regardless of case; the first field in field order wins.
    for (const auto& field : fields_)
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

TField& TAdsTable::FieldByName(const QString& name) const {
    TField* field = FindField(name);
    if (!field)
        throw EAdsError(QStringLiteral("Field %1 not found in %2").arg(name, tableName_));
    return *field;
}

QList<TFieldDef> TAdsTable::FieldDefs() const {
    return QList<TFieldDef>(defs_.begin(), defs_.end());
}

QVariant TAdsTable::FieldValue(int index) const {
    // While editing or inserting, the buffer is returned, and `at` throws for an index out of
    // range. While browsing, no current record gives null, and blob fields are null in `values_`.
    if (state_ == TState::Edit || state_ == TState::Insert)
        return buffer_.at(index);
    if (recno_ == 0 || index >= int(values_.size()))
        return QVariant();
    return values_[index];
}

const QByteArray& TAdsTable::BlobValue(int index) const {
    static const QByteArray empty;
    // In edit state a blob set in the buffer wins and any other blob is read from the file. In
    // insert state an unset blob is empty, since there is no stored record yet.
    if (state_ == TState::Edit || state_ == TState::Insert) {
        auto changed = bufferBlobs_.find(index);
        if (changed != bufferBlobs_.end())
            return changed->second;
        if (state_ == TState::Insert)
            return empty;
    }
    if (recno_ == 0)
        return empty;
    // Blobs are loaded on demand and cached in `blobs_`, which `LoadRecord` clears when the
    // current record changes.
    OpenSharedRead();
    auto it = blobs_.find(index);
    if (it == blobs_.end() && defs_[index].type == TFieldType::Memo) {
        // Whoever reads one note of a record usually reads the others too
        // (the grid, the full-text index): one query loads all of them.
        // Pictures and other binary blobs stay unread until asked for.
        std::vector<int> memos;
        for (int i = 0; i < int(defs_.size()); ++i)
            if (defs_[i].type == TFieldType::Memo && !blobs_.contains(i))
                memos.push_back(i);
        std::vector<QVariant> values;
        // If the record has disappeared, `values` stays empty and every memo is cached as empty
        // bytes.
        ReadFields(recno_, memos, values); // no values: the record is gone
        for (size_t i = 0; i < memos.size(); ++i)
            blobs_.emplace(memos[i], i < values.size() ? values[i].toByteArray() : QByteArray());
        it = blobs_.find(index);
    }
    // A picture or other binary field, or any blob still uncached, is read by itself; a missing
    // row gives empty bytes.
    if (it == blobs_.end()) {
        TSqliteStmt& read = db_->Cached("SELECT data FROM mvx_blobs WHERE recno = ? AND field = ?");
        read.Bind(1, recno_).Bind(2, qint64(index + 1));
        QByteArray data = read.Step() ? read.Blob(0) : QByteArray();
        read.Reset();
        it = blobs_.emplace(index, std::move(data)).first;
    }
    return it->second;
}

void TAdsTable::SetFieldValue(int index, const QVariant& value) {
    RequireActive();
    if (state_ != TState::Edit && state_ != TState::Insert)
        throw EAdsError(QStringLiteral("Table %1 is not in edit or insert mode").arg(tableName_), kErrorState);
    const TFieldDef& def = defs_.at(index);
    if (def.type == TFieldType::AutoInc)
        throw EAdsError(QStringLiteral("Field %1 is assigned by the table and cannot be modified").arg(def.name),
                        kErrorReadOnly);
    // `Normalize` may throw, for example for an out-of-range number, and then the buffer keeps its
    // old value.
    QVariant normalized = Normalize(def, value);
    if (def.IsBlob())
        bufferBlobs_[index] = normalized.toByteArray();
    else
        buffer_[index] = std::move(normalized);
    Notify(&TAdsTable::RecordChanged);
}

// ---------------------------------------------------------------- tags

void TAdsTable::CreateIndex(const TIndexDef& def) {
    RequireActive();
    RequireWritable();
    RequireBrowsing("create an index");
    QList<TFieldDef> defs(defs_.begin(), defs_.end());
    // The key is compiled before anything is written, so a bad expression fails with the table and
    // the index file unchanged.
    auto key = std::make_unique<TIndexKey>(def.expression, def.condition, defs);
    if (def.name.trimmed().isEmpty())
        throw EAdsError(QStringLiteral("An index tag needs a name"));

    if (!hasIndexFile_) {
        // A new index file is made complete on a connection of its own, then
        // attached; it starts at the table's generation.
        const QString indexPath = IndexFileOf(FullPath());
        // A leftover index file that failed to open is removed before the new one is made.
        RemoveFileSet(indexPath);
        TSqliteStmt& generation = db_->Cached("SELECT value FROM mvx_meta WHERE key = 'generation'");
        generation.Step();
        const qint64 current = generation.Int(0);
        generation.Reset();
        {
            // A connection of its own, closed at the end of this block, before the file is
            // attached to the table's connection.
            TSqliteDb index(indexPath, false, true);
            index.Exec("PRAGMA journal_mode=WAL");
            index.Exec("BEGIN");
            index.Exec("CREATE TABLE mvx_meta(key TEXT PRIMARY KEY, value)");
            index.Exec("CREATE TABLE mvx_tags(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                       "expression TEXT NOT NULL, condition TEXT NOT NULL, isUnique INTEGER NOT NULL)");
            TSqliteStmt meta(index, "INSERT INTO mvx_meta(key, value) VALUES('generation', ?)");
            // Starting at the table's current generation means `CheckGenerations` sees equal
            // numbers at the next open.
            meta.Bind(1, current).Exec();
            index.Exec("COMMIT");
        }
        EndSharedRead(); // no ATTACH inside a transaction
        TSqliteStmt attach(*db_, "ATTACH DATABASE ? AS idx");
        attach.Bind(1, indexPath).Exec();
        db_->Exec("PRAGMA idx.synchronous=NORMAL");
        hasIndexFile_ = true;
    }

    // Remembered by name, because erasing a tag below shifts the positions `currentTag_` refers
    // to.
    const QString previousTag = IndexName();
    TWriteTransaction transaction(*this);
    // A tag of the same name is replaced: its table and row are dropped in the same transaction,
    // so a failed rebuild rolls back to the old tag.
    if (TTag* old = FindTag(def.name)) {
        db_->Exec("DROP TABLE " + old->TableName());
        TSqliteStmt drop(*db_, "DELETE FROM idx.mvx_tags WHERE id = ?");
        drop.Bind(1, old->id).Exec();
    }
    TSqliteStmt insert(*db_, "INSERT INTO idx.mvx_tags(name, expression, condition, isUnique) VALUES(?, ?, ?, ?)");
    insert.Bind(1, def.name.trimmed()).Bind(2, def.expression.trimmed()).Bind(3, def.condition.trimmed());
    insert.Bind(4, qint64(def.unique ? 1 : 0)).Exec();
    auto tag = std::make_unique<TTag>();
    tag->id = db_->LastInsertRowId();
    tag->def = {def.name.trimmed(), def.expression.trimmed(), def.condition.trimmed(), def.unique};
    tag->key = std::move(key);
    // With (key, recno) as the primary key of a table without rowid, the entries are stored in key
    // order, which is the order the view and the seeks read them in.
    db_->Exec("CREATE TABLE " + tag->TableName() +
              "(key BLOB NOT NULL, recno INTEGER NOT NULL, PRIMARY KEY(key, recno)) WITHOUT ROWID");
    // A duplicate in a unique tag throws here. The transaction rolls back and `tags_` stays as it
    // was, though a newly created index file stays attached.
    RebuildTagEntries(*tag);
    transaction.Commit();

    // Only now, with the file committed, does the in-memory list change.
    auto existing = std::find_if(tags_.begin(), tags_.end(), [&](const auto& t) {
        return t->def.name.compare(tag->def.name, Qt::CaseInsensitive) == 0;
    });
    if (existing != tags_.end())
        tags_.erase(existing);
    tags_.push_back(std::move(tag));
    // Reset because positions shifted. `SetIndexName` then selects the previous tag again by name,
    // which is the new definition if that tag was the one replaced.
    currentTag_ = -1;
    if (!previousTag.isEmpty())
        SetIndexName(previousTag);
}

QList<TIndexDef> TAdsTable::IndexDefs() const {
    QList<TIndexDef> defs;
    for (const auto& tag : tags_)
        defs << tag->def;
    return defs;
}

QStringList TAdsTable::IndexNames() const {
    QStringList names;
    for (const auto& tag : tags_)
        names << tag->def.name;
    return names;
}

void TAdsTable::Reindex() {
    RequireActive();
    RequireWritable();
    RequireBrowsing("reindex");
    // A table without an index file has nothing to rebuild, so this returns without writing.
    if (!hasIndexFile_)
        return;
    TWriteTransaction transaction(*this);
    for (auto& tag : tags_)
        RebuildTagEntries(*tag);
    transaction.Commit();
    // Only the view is marked stale; the cursor stays on its record.
    InvalidateView();
}

TAdsTable::TTag* TAdsTable::FindTag(const QString& name) const {
    // The name is trimmed, so " Name " finds the tag "name".
    const QString wanted = name.trimmed();
    // Names that match case-insensitively have the same length: the length
    // turns most tags away before the slower comparison.
    for (auto& tag : tags_)
        if (tag->def.name.size() == wanted.size() && tag->def.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return tag.get();
    return nullptr;
}

TAdsTable::TTag& TAdsTable::CurrentTag() {
    if (currentTag_ < 0)
        throw EAdsError(QStringLiteral("No index is selected for table %1").arg(tableName_), kErrorNoIndex);
    return *tags_[currentTag_];
}

void TAdsTable::SetIndexName(const QString& name) {
    RequireActive();
    // Posts any pending edit first; a failed post stops the change of tag.
    CheckBrowseMode();
    int tag = -1;
    // An empty or blank name selects record order, the same as `currentTag_ = -1`.
    if (!name.trimmed().isEmpty()) {
        TTag* found = FindTag(name);
        if (!found)
            throw EAdsError(QStringLiteral("Index %1 not found for table %2").arg(name, tableName_), kErrorNoIndex);
        tag = int(std::find_if(tags_.begin(), tags_.end(), [&](const auto& t) { return t.get() == found; }) -
                  tags_.begin());
    }
    if (tag == currentTag_)
        return;
    currentTag_ = tag;
    const qint64 current = recno_;
    InvalidateView();
    // Stays on the current record if the new view has it, since the tag's condition may leave it
    // out; otherwise goes to the first record.
    if (current == 0 || !GotoRecNo(current))
        First();
    Notify(&TAdsTable::ViewChanged);
}

QString TAdsTable::IndexName() const {
    return currentTag_ < 0 ? QString() : tags_[currentTag_]->def.name;
}

// ---------------------------------------------------------------- filter

void TAdsTable::SetFilter(const QString& expression) {
    // A constant needs no fields; anything else is compiled against the
    // open table's fields.
    const QString text = expression.trimmed();
    // Empty, ".T." and ".F." need no fields, so they may be set while the table is closed, when
    // `defs_` is empty.
    const bool constant = text.isEmpty() || text.compare(QLatin1String(".T."), Qt::CaseInsensitive) == 0 ||
                          text.compare(QLatin1String(".F."), Qt::CaseInsensitive) == 0;
    if (!constant && !Active())
        throw EAdsError(QStringLiteral("Table %1 is not open").arg(tableName_));
    // Compiled before anything is stored, so a bad expression throws and leaves the old filter in
    // place. The normalizing callback lets the filter compare field values of the same type as the
    // stored ones.
    TFilterExpression compiled(
        text, defs_,
        [this](const QString& name) {
            const TField* field = FindField(name);
            return field ? field->Index() : -1;
        },
        [](const TFieldDef& def, const QVariant& value) { return Normalize(def, value); });
    filterText_ = expression;
    filter_ = std::make_unique<TFilterExpression>(std::move(compiled));
    // A filter that is not switched on is only stored; switching it on later with `SetFiltered`
    // applies it.
    if (filtered_ && Active()) {
        CheckBrowseMode();
        InvalidateView();
        First();
        Notify(&TAdsTable::ViewChanged);
    }
}

void TAdsTable::SetFiltered(bool filtered) {
    if (filtered == filtered_)
        return;
    filtered_ = filtered;
    if (Active()) {
        CheckBrowseMode();
        const qint64 current = recno_;
        InvalidateView();
        // Switching the filter on always goes to the first record; switching it off keeps the
        // current record if it is still in the view.
        if (filtered || current == 0 || !GotoRecNo(current))
            First();
        Notify(&TAdsTable::ViewChanged);
    }
}

// ---------------------------------------------------------------- view

bool TAdsTable::InView(const std::vector<QVariant>& values) const {
    // A record is in the view when it meets the current tag's condition and also the filter;
    // `Post` uses this to patch the view.
    if (currentTag_ >= 0 && !tags_[currentTag_]->key->Includes(values))
        return false;
    return MatchesFilter(values);
}

bool TAdsTable::MatchesFilter(const std::vector<QVariant>& values) const {
    return !filtered_ || !filter_ || filter_->Matches(values);
}

QByteArray TAdsTable::ViewKey(const std::vector<QVariant>& values, qint64) const {
    // In record order every view key is empty, so the view is ordered by record number alone.
    return currentTag_ < 0 ? QByteArray() : tags_[currentTag_]->key->KeyOf(values);
}

void TAdsTable::InvalidateView() {
    viewValid_ = false;
}

void TAdsTable::BuildView() {
    OpenSharedRead();
    view_.Clear();
    // Only the fields the filter reads come with the rows.
    const bool filtering = filtered_ && filter_;
    // A filter that is always false gives an empty view without any query.
    const bool constantFalse = filtering && filter_->IsConstant() && !filter_->Matches({});
    if (!constantFalse) {
        // The fields the filter reads come as extra columns "r.fN" after the key and record
        // number.
        const std::vector<int> filterFields = filtering ? filter_->Fields() : std::vector<int>();
        QString columns;
        for (int field : filterFields)
            columns += QStringLiteral(", r.") + ColumnName(field);
        // A whole number the filter requires is picked by SQLite first (a
        // search's marks among 100,000 records): the rows it leaves out
        // could not match, and the filter still judges the rest.
        int requiredField = -1;
        qint64 requiredValue = 0;
        const bool required = filtering && filter_->RequiredWholeNumber(requiredField, requiredValue);
        // For example, a filter that requires field 4 to equal 17 adds " WHERE r.f5 = ?" with 17
        // bound, so SQLite only returns records with that value.
        const QString where = required ? QStringLiteral(" WHERE r.%1 = ?").arg(ColumnName(requiredField)) : QString();
        QByteArray sql;
        // In record order the key column is NULL, which gives empty keys.
        if (currentTag_ < 0) {
            sql = Sql(
                QStringLiteral("SELECT NULL, r.recno%1 FROM mvx_records r%2 ORDER BY r.recno").arg(columns, where));
        } else {
            const QByteArray table = tags_[currentTag_]->TableName();
            // With a tag but no filter, only the tag's table is read; with a filter it is joined
            // to the records for the filter's columns.
            sql = filterFields.empty()
                      ? "SELECT key, recno FROM " + table + " ORDER BY key, recno"
                      : "SELECT t.key, t.recno" + Sql(columns) + " FROM " + table +
                            " t JOIN mvx_records r ON r.recno = t.recno" + Sql(where) + " ORDER BY t.key, t.recno";
        }
        // The statement is cached by its text, so each combination of tag, filter columns and
        // condition is prepared once.
        TSqliteStmt& rows = db_->Cached(sql);
        rows.Reset();
        if (required)
            rows.Bind(1, requiredValue);
        // Sized from the previous build, with 32 bytes of key per entry for a tag view and none in
        // record order.
        view_.Reserve(size_t(lastViewSize_), size_t(lastViewSize_) * (currentTag_ < 0 ? 0 : 32));
        std::vector<QVariant> values;
        if (!filterFields.empty())
            values.resize(defs_.size());
        while (rows.Step()) {
            if (!filterFields.empty()) {
                // The tag's condition already holds for every tag entry.
                for (size_t i = 0; i < filterFields.size(); ++i)
                    values[size_t(filterFields[i])] = FromStored(defs_[size_t(filterFields[i])], rows, int(i) + 2);
                if (!filter_->Matches(values))
                    continue;
            }
            view_.Append(rows.BlobView(0), rows.Int(1));
        }
        rows.Reset();
    }
    // Remembered to size the next build.
    lastViewSize_ = view_.Size();
    viewValid_ = true;
}

void TAdsTable::EnsureView() {
    RequireActive();
    if (viewValid_)
        return;
    BuildView();
    // The position is recomputed from the current record, and is -1 when that record is not in the
    // new view.
    position_ = recno_ != 0 ? view_.IndexOfRecNo(recno_) : -1;
}

std::vector<qint64> TAdsTable::ViewRecNos() {
    EnsureView();
    std::vector<qint64> recnos;
    recnos.reserve(size_t(view_.Size()));
    for (qint64 i = 0; i < view_.Size(); ++i)
        recnos.push_back(view_.RecNoAt(i));
    return recnos;
}

// ---------------------------------------------------------------- navigation

void TAdsTable::ClearRecord() {
    // `recno_` 0 means no current record, and `values_` holds one null per field.
    recno_ = 0;
    version_ = 0;
    values_.assign(defs_.size(), QVariant());
    blobs_.clear();
}

void TAdsTable::LoadRecord(qint64 recno) {
    OpenSharedRead();
    TSqliteStmt& read = *selectRecord_;
    read.Reset();
    read.Bind(1, recno);
    // A record that no longer exists, for example one deleted by another program, leaves the
    // cursor with no record instead of throwing.
    if (!read.Step()) {
        read.Reset();
        ClearRecord();
        return;
    }
    recno_ = recno;
    version_ = read.Int(0);
    // Column 0 is the version; the non-blob fields follow from column 1, and blob entries stay
    // null.
    values_.assign(defs_.size(), QVariant());
    int column = 1;
    for (int i = 0; i < int(defs_.size()); ++i)
        if (!defs_[i].IsBlob())
            values_[i] = FromStored(defs_[i], read, column++);
    read.Reset();
    // The blob cache is cleared so it only ever holds the blobs of the record now loaded.
    blobs_.clear();
}

std::vector<QVariant> TAdsTable::ReadRecord(qint64 recno) {
    RequireActive();
    OpenSharedRead();
    TSqliteStmt& read = *selectRecord_;
    read.Reset();
    read.Bind(1, recno);
    // An empty vector means the record does not exist; otherwise blob fields are null and the
    // cursor is untouched.
    std::vector<QVariant> values;
    if (read.Step()) {
        values.assign(defs_.size(), QVariant());
        int column = 1;
        for (int i = 0; i < int(defs_.size()); ++i)
            if (!defs_[i].IsBlob())
                values[i] = FromStored(defs_[i], read, column++);
    }
    read.Reset();
    return values;
}

// ---------------------------------------------------------------- reading without the cursor

TAdsTable::TTag* TAdsTable::TagForRead(const QString& name) const {
    RequireActive();
    OpenSharedRead();
    // A blank name means record order and gives no tag; an unknown name throws.
    if (name.trimmed().isEmpty())
        return nullptr;
    TTag* tag = FindTag(name);
    if (!tag)
        throw EAdsError(QStringLiteral("Index %1 not found for table %2").arg(name, tableName_), kErrorNoIndex);
    return tag;
}

void TAdsTable::BeginReads() {
    RequireActive();
    // Calls nest. The shared read only starts with the first read, and ends when the outermost
    // `EndReads` is reached.
    ++readsDepth_;
}

void TAdsTable::EndReads() {
    if (readsDepth_ == 0)
        return;
    if (--readsDepth_ == 0)
        EndSharedRead();
}

void TAdsTable::OpenSharedRead() const {
    // Inside an explicit transaction the reads share that one already.
    if (readsDepth_ == 0 || sharedReadOpen_ || transactionDepth_ > 0 || !sqlite3_get_autocommit(db_->Handle()))
        return;
    // Deferred: the read transaction of each file starts with its first read.
    db_->Exec("BEGIN");
    sharedReadOpen_ = true;
}

void TAdsTable::EndSharedRead() const {
    if (!sharedReadOpen_)
        return;
    // Cleared before the COMMIT, so a COMMIT that throws does not leave the flag set.
    sharedReadOpen_ = false;
    // A failed read may have ended the transaction already.
    if (!sqlite3_get_autocommit(db_->Handle()))
        db_->Exec("COMMIT");
}

bool TAdsTable::HasRecords() const {
    RequireActive();
    OpenSharedRead();
    // Looks at the file's records and ignores the view, the tag's condition and the filter.
    TSqliteStmt& any = db_->Cached("SELECT 1 FROM mvx_records LIMIT 1");
    const bool found = any.Step();
    any.Reset();
    return found;
}

qint64 TAdsTable::FirstRecNo(const QString& tagName) const {
    return EndRecNo(tagName, false);
}

qint64 TAdsTable::LastRecNo(const QString& tagName) const {
    return EndRecNo(tagName, true);
}

qint64 TAdsTable::EndRecNo(const QString& tagName, bool last) const {
    TTag* tag = TagForRead(tagName);
    // DESC applies to both the key and the record number, so "last" is the highest key and, among
    // equal keys, the highest record number. An empty table or tag gives 0.
    const QByteArray order = last ? " DESC" : "";
    TSqliteStmt* statement = nullptr;
    if (!tag) {
        statement = &db_->Cached("SELECT recno FROM mvx_records ORDER BY recno" + order + " LIMIT 1");
    } else {
        // Cached on the tag on first use, one statement for first and one for last.
        TSqliteStmt*& kept = last ? tag->last : tag->first;
        if (!kept)
            kept = &db_->Cached("SELECT recno FROM " + tag->TableName() + " ORDER BY key" + order + ", recno" + order +
                                " LIMIT 1");
        statement = kept;
    }
    statement->Reset();
    const qint64 recno = statement->Step() ? statement->Int(0) : 0;
    statement->Reset();
    return recno;
}

qint64 TAdsTable::SeekRecNo(const QString& tagName, const QVariantList& values) const {
    TTag* tag = TagForRead(tagName);
    if (!tag)
        throw EAdsError(QStringLiteral("No index is selected for table %1").arg(tableName_), kErrorNoIndex);
    // Throws without a tag, since a seek needs keys; record order cannot be searched by value.
    const QByteArray key = tag->key->SeekKey(values, false);
    // SQLite orders BLOBs as the view does (memcmp, shorter first): the
    // first key not less than the sought one is where FindKey lands.
    if (!tag->seek)
        tag->seek = &db_->Cached("SELECT key, recno FROM " + tag->TableName() +
                                 " WHERE key >= ? ORDER BY key, recno LIMIT 1");
    TSqliteStmt& seek = *tag->seek;
    seek.Reset();
    seek.BindBlob(1, key);
    // The values are matched as a prefix: if a tag holds keys "MA" and "MB", a search for "M"
    // finds "MA". No match gives 0. The tag's condition applies, but the table's filter does not.
    const qint64 recno = seek.Step() && seek.BlobView(0).startsWith(key) ? seek.Int(1) : 0;
    seek.Reset();
    return recno;
}

void TAdsTable::RequireFieldNumber(int field) const {
    if (field < 0 || field >= int(defs_.size()))
        throw EAdsError(QStringLiteral("Field number %1 not found in %2").arg(field + 1).arg(tableName_));
}

const TAdsTable::TFieldsRead& TAdsTable::FieldsRead(const std::vector<int>& fields) const {
    // Cached by the exact field list, so the same fields in another order give another pair of
    // statements.
    auto found = fieldStatements_.find(fields);
    if (found != fieldStatements_.end())
        return found->second;
    TFieldsRead read;
    QByteArray sql = "SELECT recno";
    int columns = 0;
    QByteArray blobs; // "WHEN n THEN data" for each blob field n (1-based)
    int low = 0;
    int high = 0;
    for (int field : fields) {
        RequireFieldNumber(field);
        if (defs_[size_t(field)].IsBlob()) {
            // Blob fields get -1 and are read by the second statement. For fields {0, 2, 3} where
            // 2 and 3 are memos, the first statement is "SELECT recno, f1 …" with columns {1, -1,
            // -1}. The second is "… CASE field WHEN 3 THEN data WHEN 4 THEN data END … BETWEEN 3
            // AND 4".
            read.column.push_back(-1);
            low = blobs.isEmpty() ? field + 1 : std::min(low, field + 1);
            high = blobs.isEmpty() ? field + 1 : std::max(high, field + 1);
            blobs += " WHEN " + QByteArray::number(field + 1) + " THEN data";
        } else {
            read.column.push_back(++columns);
            sql += ", " + Sql(ColumnName(field));
        }
    }
    read.record = &db_->Cached(sql + " FROM mvx_records WHERE recno = ?1");
    // The blobs of a record lie side by side in the primary key: one range
    // of it holds every one asked for, and only their data is read (a
    // picture in between stays on disk). A CASE, not IN: IN would build a
    // temporary table on every run.
    if (!blobs.isEmpty())
        read.blobs = &db_->Cached("SELECT field, CASE field" + blobs + " END FROM mvx_blobs WHERE recno = ?1 " +
                                  "AND field BETWEEN " + QByteArray::number(low) + " AND " + QByteArray::number(high));
    // Both statements stay cached until `Close` clears `fieldStatements_`.
    return fieldStatements_.emplace(fields, read).first->second;
}

QVariant TAdsTable::FieldFromRow(int field, const TSqliteStmt& row, int column) const {
    const TFieldDef& def = defs_[size_t(field)];
    if (!def.IsBlob())
        return FromStored(def, row, column);
    if (row.IsNull(column))
        return QVariant();
    const QByteArrayView bytes = row.BlobView(column);
    // An empty blob reads as null, the same as a blob that has no row.
    if (bytes.isEmpty())
        return QVariant();
    return QByteArray(bytes.data(), bytes.size());
}

bool TAdsTable::ReadFields(qint64 recno, const std::vector<int>& fields, std::vector<QVariant>& values) const {
    RequireActive();
    OpenSharedRead();
    const TFieldsRead& read = FieldsRead(fields);
    values.clear();
    TSqliteStmt& record = *read.record;
    record.Reset();
    record.Bind(1, recno);
    // A missing record gives false and leaves `values` empty.
    if (!record.Step()) {
        record.Reset();
        return false;
    }
    values.resize(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        if (read.column[i] > 0)
            values[i] = FromStored(defs_[size_t(fields[i])], record, read.column[i]);
    record.Reset();
    if (read.blobs) {
        TSqliteStmt& blobs = *read.blobs;
        blobs.Reset();
        blobs.Bind(1, recno);
        while (blobs.Step()) {
            const int field = int(blobs.Int(0)) - 1;
            // Each blob row fills every slot of the list that asks for its field; a blob without a
            // row stays null.
            for (size_t i = 0; i < fields.size(); ++i)
                if (fields[i] == field && read.column[i] < 0)
                    values[i] = FieldFromRow(field, blobs, 1);
        }
        blobs.Reset();
    }
    return true;
}

QByteArray TAdsTable::RecordColumns(const std::vector<int>& fields) const {
    QByteArray columns = "r.recno";
    for (int field : fields) {
        RequireFieldNumber(field);
        // A blob is fetched by a subquery per record, so the result columns follow the order of
        // `fields` whatever their types.
        if (defs_[size_t(field)].IsBlob())
            columns += ", (SELECT data FROM mvx_blobs WHERE recno = r.recno AND field = " +
                       QByteArray::number(field + 1) + ")";
        else
            columns += ", r." + Sql(ColumnName(field));
    }
    return columns;
}

void TAdsTable::ScanFields(const QString& tagName, const std::vector<int>& fields, const TScanRecord& onRecord) const {
    TTag* tag = TagForRead(tagName);
    const QByteArray columns = RecordColumns(fields);
    // The tag drives the walk (CROSS JOIN keeps SQLite from turning it
    // round): its key order is the order asked for.
    const QByteArray sql = tag ? "SELECT " + columns + " FROM " + tag->TableName() +
                                     " t CROSS JOIN mvx_records r ON r.recno = t.recno ORDER BY t.key, t.recno"
                               : "SELECT " + columns + " FROM mvx_records r ORDER BY r.recno";
    // A statement of its own: onRecord may use the table's other reads.
    TSqliteStmt rows(*db_, sql);
    std::vector<QVariant> values(fields.size());
    while (rows.Step()) {
        for (size_t i = 0; i < fields.size(); ++i)
            values[i] = FieldFromRow(fields[i], rows, int(i) + 1);
        onRecord(rows.Int(0), values);
    }
}

void TAdsTable::ReadFieldsOf(const std::vector<qint64>& recnos, const std::vector<int>& fields,
                             const TScanRecord& onRecord) const {
    RequireActive();
    if (recnos.empty())
        return;
    OpenSharedRead();
    const QByteArray columns = RecordColumns(fields);
    // The numbers travel as one JSON array: a statement of any length with
    // one parameter, which SQLite walks as a table of values.
    QByteArray list;
    list.reserve(qsizetype(recnos.size()) * 8 + 2);
    list += '[';
    for (size_t i = 0; i < recnos.size(); ++i) {
        if (i > 0)
            list += ',';
        list += QByteArray::number(recnos[i]);
    }
    list += ']';
    TSqliteStmt& rows = db_->Cached("SELECT " + columns + " FROM mvx_records r WHERE r.recno IN " +
                                    "(SELECT value FROM json_each(?1)) ORDER BY r.recno");
    rows.Reset();
    rows.Bind(1, QString::fromLatin1(list));
    std::vector<QVariant> values(fields.size());
    try {
        while (rows.Step()) {
            for (size_t i = 0; i < fields.size(); ++i)
                values[i] = FieldFromRow(fields[i], rows, int(i) + 1);
            onRecord(rows.Int(0), values);
        }
    } catch (...) {
        // The cached statement is reset before the exception goes on, so it is not left
        // half-stepped and holding a read.
        rows.Reset();
        throw;
    }
    rows.Reset();
}

void TAdsTable::MoveTo(qint64 position) {
    // A position outside the view, such as -1 or the view's size, leaves no current record.
    if (position < 0 || position >= view_.Size()) {
        position_ = -1;
        ClearRecord();
        return;
    }
    position_ = position;
    LoadRecord(view_.RecNoAt(position));
}

void TAdsTable::Scrolled() {
    Fire(AfterScroll);
    Notify(&TAdsTable::RecordChanged);
}

void TAdsTable::First() {
    RequireActive();
    CheckBrowseMode();
    // Without a tag or a filter, the first record is the lowest record number and no view is
    // needed. `position_` is set to -1, and the position is filled in once `EnsureView` builds the
    // view.
    if (!viewValid_ && currentTag_ < 0 && !filtered_) {
        // The first record in record order needs no list of them all; the
        // list is made when the view is moved through.
        OpenSharedRead();
        TSqliteStmt& first = db_->Cached("SELECT MIN(recno) FROM mvx_records");
        first.Step();
        // MIN over an empty table is NULL, which marks the table as empty.
        const bool none = first.IsNull(0);
        const qint64 recno = first.Int(0);
        first.Reset();
        none ? ClearRecord() : LoadRecord(recno);
        position_ = -1;
        bof_ = true;
        eof_ = none;
        Scrolled();
        return;
    }
    EnsureView();
    MoveTo(view_.Empty() ? -1 : 0);
    bof_ = true;
    eof_ = view_.Empty();
    Scrolled();
}

void TAdsTable::Last() {
    RequireActive();
    CheckBrowseMode();
    EnsureView();
    MoveTo(view_.Size() - 1);
    eof_ = true;
    bof_ = view_.Empty();
    Scrolled();
}

void TAdsTable::Next() {
    MoveBy(1);
}

void TAdsTable::Prior() {
    MoveBy(-1);
}

int TAdsTable::MoveBy(int distance) {
    RequireActive();
    CheckBrowseMode();
    EnsureView();
    if (view_.Empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    // No position counts as position 0. For example, in a view of 5 at position 3, a distance of 4
    // aims at 7, is clamped to 4 and sets eof; the return value is the distance actually moved, 1.
    const qint64 from = position_ < 0 ? 0 : position_;
    qint64 to = from + distance;
    bof_ = eof_ = false;
    if (to >= view_.Size()) {
        to = view_.Size() - 1;
        eof_ = true;
    }
    if (to < 0) {
        to = 0;
        bof_ = true;
    }
    const bool moved = to != position_;
    MoveTo(to);
    if (moved)
        Scrolled();
    return int(to - from);
}

bool TAdsTable::IsEmpty() {
    EnsureView();
    return view_.Empty();
}

qint64 TAdsTable::RecNo() const {
    // A new record has no number until it is posted, so `Insert` reports 0 although the previous
    // record stays loaded.
    return state_ == TState::Insert ? 0 : recno_;
}

int TAdsTable::RecordCount() {
    // Counts the view, meaning the tag's condition and the filter; `TotalRecordCount` counts every
    // record in the file.
    EnsureView();
    return int(view_.Size());
}

int TAdsTable::TotalRecordCount() const {
    RequireActive();
    OpenSharedRead();
    TSqliteStmt& count = db_->Cached("SELECT COUNT(*) FROM mvx_records");
    count.Step();
    const int total = int(count.Int(0));
    count.Reset();
    return total;
}

bool TAdsTable::GotoRecNo(qint64 recno) {
    RequireActive();
    CheckBrowseMode();
    EnsureView();
    const qint64 found = view_.IndexOfRecNo(recno);
    // A record outside the view gives false, and the cursor stays where it was.
    if (found < 0)
        return false;
    const bool moved = found != position_ || recno_ != recno;
    MoveTo(found);
    bof_ = eof_ = false;
    if (moved)
        Scrolled();
    return true;
}

bool TAdsTable::FindKey(const QVariantList& values) {
    RequireActive();
    CheckBrowseMode();
    const QByteArray key = CurrentTag().key->SeekKey(values, false);
    EnsureView();
    // `LowerBound` gives the first entry whose key is not less than the sought key, and a prefix
    // match decides. Unlike `SeekRecNo`, this searches the view, so the filter applies.
    const qint64 found = view_.LowerBound(key);
    if (found >= view_.Size() || !view_.KeyAt(found).startsWith(key))
        return false;
    MoveTo(found);
    bof_ = eof_ = false;
    Scrolled();
    return true;
}

void TAdsTable::FindNearest(const QVariantList& values) {
    RequireActive();
    CheckBrowseMode();
    const QByteArray key = CurrentTag().key->SeekKey(values, true);
    EnsureView();
    const qint64 found = view_.LowerBound(key);
    bof_ = false;
    // A key past every entry puts the cursor on the last record with eof set.
    eof_ = found >= view_.Size();
    MoveTo(eof_ ? view_.Size() - 1 : found);
    Scrolled();
}

void TAdsTable::Refresh() {
    RequireActive();
    CheckBrowseMode();
    // Ending the shared read starts a new snapshot, so the view is built from what other programs
    // wrote since.
    EndSharedRead(); // what other programs wrote since becomes visible
    const qint64 current = recno_;
    const qint64 position = position_;
    InvalidateView();
    EnsureView();
    if (current == 0 || !GotoRecNo(current)) {
        // If the record has gone, the cursor keeps its position, clamped to the view: position 9
        // in a view now of 5 becomes 4, and an empty view gives -1.
        MoveTo(std::min(position, view_.Size() - 1));
        bof_ = eof_ = view_.Empty();
    }
    Notify(&TAdsTable::ViewChanged);
    Notify(&TAdsTable::RecordChanged);
}

// ---------------------------------------------------------------- counters

qint64 TAdsTable::ChangeStamp() const {
    RequireActive();
    OpenSharedRead();
    // The generation: every write transaction that changes records advances it.
    TSqliteStmt& read = db_->Cached("SELECT value FROM main.mvx_meta WHERE key = 'generation'");
    const qint64 value = read.Step() ? read.Int(0) : 0;
    read.Reset();
    return value;
}

qint64 TAdsTable::RecordSetStamp() const {
    RequireActive();
    OpenSharedRead();
    TSqliteStmt& read = db_->Cached("SELECT value FROM main.mvx_meta WHERE key = 'recordset'");
    const bool stamped = read.Step();
    const qint64 value = stamped ? read.Int(0) : 0;
    read.Reset();
    // A file no program of this version has added to or deleted from.
    return stamped ? value : ChangeStamp();
}

qint64 TAdsTable::Counter(const QString& name) const {
    RequireActive();
    OpenSharedRead();
    TSqliteStmt& read = db_->Cached("SELECT value FROM main.mvx_meta WHERE key = ?");
    read.Bind(1, QStringLiteral("counter.") + name);
    // A counter that was never set reads as 0.
    const qint64 value = read.Step() ? read.Int(0) : 0;
    read.Reset();
    return value;
}

void TAdsTable::AddToCounter(const QString& name, qint64 delta) {
    RequireActive();
    RequireWritable();
    EndSharedRead();
    // Inside a post (OnPostLocked) or an explicit transaction the change
    // joins the open write; otherwise it is a write of its own.
    const bool own = sqlite3_get_autocommit(db_->Handle()) != 0;
    if (own)
        db_->Exec("BEGIN IMMEDIATE");
    try {
        TSqliteStmt& write = db_->Cached("INSERT INTO main.mvx_meta(key, value) VALUES(?, ?) "
                                         "ON CONFLICT(key) DO UPDATE SET value = value + excluded.value");
        write.Bind(1, QStringLiteral("counter.") + name).Bind(2, delta).Exec();
        if (own)
            db_->Exec("COMMIT");
    } catch (...) {
        // Rolled back only if the connection's transaction is still open; SQLite may already have
        // ended it after the failure.
        if (own && !sqlite3_get_autocommit(db_->Handle())) {
            try {
                db_->Exec("ROLLBACK");
            } catch (const EAdsError&) {
            }
        }
        throw;
    }
}

void TAdsTable::SetCounter(const QString& name, qint64 value) {
    RequireActive();
    RequireWritable();
    EndSharedRead();
    // One statement: a transaction of its own, or part of the open write.
    TSqliteStmt& write = db_->Cached("INSERT OR REPLACE INTO main.mvx_meta(key, value) VALUES(?, ?)");
    write.Bind(1, QStringLiteral("counter.") + name).Bind(2, value).Exec();
}

bool TAdsTable::HasValue(const QString& fieldName, const QVariant& value) const {
    RequireActive();
    const TField& field = FieldByName(fieldName);
    if (field.IsBlob())
        throw EAdsError(QStringLiteral("Field %1 is a blob").arg(fieldName));
    OpenSharedRead();
    const int index = field.Index();
    TSqliteStmt& find = db_->Cached(
        Sql(QStringLiteral("SELECT 1 FROM mvx_records WHERE %1 = ? LIMIT 1").arg(ColumnName(index))));
    // The value is normalized and stored the way a post would store it, so "x  " finds "x". A null
    // value binds NULL, and "= NULL" matches no row in SQL, so the result is false.
    find.Bind(1, ToStored(defs_[index], Normalize(defs_[index], value)));
    const bool found = find.Step();
    find.Reset();
    return found;
}

// ---------------------------------------------------------------- changing

void TAdsTable::RequireActive() const {
    if (!Active())
        throw EAdsError(QStringLiteral("Table %1 is not open").arg(tableName_), kErrorState);
}

void TAdsTable::RequireSameFile() const {
    // SQLite goes on writing into a table file that was deleted or replaced
    // while open (in WAL mode it does not notice): those changes would be
    // lost with the old file. Checked under the write lock, at every write.
    struct stat now {};
    const QString path = FullPath();
    // Fails when the path no longer exists or now names another file, judged by device and inode.
    if (::stat(QFile::encodeName(path).constData(), &now) != 0 || now.st_dev != fileDevice_ ||
        now.st_ino != fileInode_)
        throw EAdsError(QStringLiteral("Cannot write %1: the table file was moved, deleted or replaced while it was "
                                       "open; close and open the table again")
                            .arg(path),
                        kErrorTableReplaced);
}

void TAdsTable::RequireWritable() const {
    if (readOnly_)
        throw EAdsError(QStringLiteral("Table %1 is open read-only").arg(tableName_), kErrorReadOnly);
}

void TAdsTable::RequireBrowsing(const char* what) const {
    if (state_ != TState::Browse)
        throw EAdsError(QStringLiteral("Cannot %1 of %2 while a record is being edited")
                            .arg(QString::fromLatin1(what), tableName_),
                        kErrorState);
}

void TAdsTable::CheckBrowseMode() {
    // Posts a pending edit or insert; if the post throws, the move or change that called this does
    // not happen.
    if (state_ == TState::Edit || state_ == TState::Insert)
        Post();
}

void TAdsTable::Insert() {
    RequireActive();
    RequireWritable();
    CheckBrowseMode();
    Fire(BeforeInsert);
    // The buffer starts with every field null. The previous record stays loaded underneath, so
    // cancelling returns to it.
    buffer_.assign(defs_.size(), QVariant());
    bufferBlobs_.clear();
    state_ = TState::Insert;
    Notify(&TAdsTable::StateChanged);
    Fire(AfterInsert);
    Scrolled();
}

void TAdsTable::Edit() {
    RequireActive();
    RequireWritable();
    if (state_ == TState::Edit || state_ == TState::Insert)
        return;
    if (recno_ == 0)
        throw EAdsError(QStringLiteral("Table %1 has no current record to edit").arg(tableName_), kErrorState);
    Fire(BeforeEdit);
    // Edit what is stored now, not what was read when the record was reached.
    EndSharedRead();
    LoadRecord(recno_);
    if (recno_ == 0) {
        // The view still lists the deleted record, so it is rebuilt at the next move.
        InvalidateView();
        throw EAdsError(QStringLiteral("The record was deleted by another program"), kErrorRecordChanged);
    }
    buffer_ = values_;
    bufferBlobs_.clear();
    state_ = TState::Edit;
    Notify(&TAdsTable::StateChanged);
}

qint64 TAdsTable::NextAutoInc(int field) {
    const QString key = QStringLiteral("autoinc.%1").arg(field + 1);
    TSqliteStmt& read = db_->Cached("SELECT value FROM mvx_meta WHERE key = ?");
    read.Bind(1, key);
    // A field without an entry starts at 1. A stored 8 returns 8 and stores 9, inside the post's
    // write transaction, so a failed post does not use up the number.
    qint64 next = read.Step() ? read.Int(0) : 1;
    read.Reset();
    TSqliteStmt& write = db_->Cached("INSERT OR REPLACE INTO mvx_meta(key, value) VALUES(?, ?)");
    write.Bind(1, key).Bind(2, next + 1).Exec();
    return next;
}

void TAdsTable::WriteBlobs(qint64 recno, bool inserting) {
    for (const auto& [field, data] : bufferBlobs_) {
        // On an update the old row is deleted first. Empty data then leaves no row, which reads
        // back as empty.
        if (!inserting) {
            TSqliteStmt& remove = db_->Cached("DELETE FROM mvx_blobs WHERE recno = ? AND field = ?");
            remove.Bind(1, recno).Bind(2, qint64(field + 1)).Exec();
        }
        if (!data.isEmpty()) {
            TSqliteStmt& insert = db_->Cached("INSERT INTO mvx_blobs(recno, field, data) VALUES(?, ?, ?)");
            insert.Bind(1, recno).Bind(2, qint64(field + 1)).BindBlob(3, data).Exec();
        }
    }
}

void TAdsTable::WriteTagEntries(qint64 recno, const std::vector<QVariant>* before,
                                const std::vector<QVariant>* after) {
    if (!hasIndexFile_)
        return;
    for (auto& tag : tags_) {
        // A null `before` means an insert and a null `after` means a delete. A record whose key is
        // unchanged in a tag is skipped, and one that leaves a tag's condition only loses its
        // entry.
        const bool wasIn = before && tag->key->Includes(*before);
        const bool isIn = after && tag->key->Includes(*after);
        const QByteArray oldKey = wasIn ? tag->key->KeyOf(*before) : QByteArray();
        const QByteArray newKey = isIn ? tag->key->KeyOf(*after) : QByteArray();
        if (wasIn && isIn && oldKey == newKey)
            continue;
        if (!tag->insert) {
            tag->insert = &db_->Cached("INSERT INTO " + tag->TableName() + "(key, recno) VALUES(?, ?)");
            tag->remove = &db_->Cached("DELETE FROM " + tag->TableName() + " WHERE key = ? AND recno = ?");
            tag->clash = &db_->Cached("SELECT recno FROM " + tag->TableName() + " WHERE key = ? LIMIT 1");
        }
        if (wasIn)
            tag->remove->BindBlob(1, oldKey).Bind(2, recno).Exec();
        if (isIn) {
            // The old entry was removed above, so the duplicate check only finds other records
            // with the new key. A throw rolls back the whole post.
            if (tag->def.unique) {
                tag->clash->BindBlob(1, newKey);
                const bool duplicate = tag->clash->Step();
                tag->clash->Reset();
                if (duplicate)
                    throw EAdsError(QStringLiteral("Duplicate key in unique index %1 of %2")
                                        .arg(tag->def.name, tableName_),
                                    kErrorDuplicateKey);
            }
            tag->insert->BindBlob(1, newKey).Bind(2, recno).Exec();
        }
    }
}

void TAdsTable::Post() {
    RequireActive();
    if (state_ != TState::Edit && state_ != TState::Insert)
        throw EAdsError(QStringLiteral("Table %1 is not in edit or insert mode").arg(tableName_), kErrorState);
    Fire(BeforePost); // may throw EAbort: nothing is written and the state stays

    const bool inserting = state_ == TState::Insert;
    std::vector<QVariant> record;
    qint64 recno = recno_;
    qint64 generation = 0;
    {
        TWriteTransaction transaction(*this);
        // Runs under the write lock, so a handler can change the buffer, for example from a
        // counter, before it is written.
        Fire(OnPostLocked); // may change the buffer or refuse the post
        record = buffer_;
        // The generation of this write becomes the record's new `mvx_version`.
        generation = transaction.Generation();
        if (inserting) {
            for (int i = 0; i < int(defs_.size()); ++i)
                if (defs_[i].type == TFieldType::AutoInc)
                    record[i] = QVariant(int(NextAutoInc(i)));
            TSqliteStmt& insert = *insertRecord_;
            insert.Reset();
            insert.Bind(1, generation);
            int column = 2;
            for (int i = 0; i < int(defs_.size()); ++i)
                if (!defs_[i].IsBlob())
                    insert.Bind(column++, ToStored(defs_[i], record[i]));
            insert.Exec();
            recno = db_->LastInsertRowId();
            transaction.RecordSetChanged();
            WriteBlobs(recno, true);
            WriteTagEntries(recno, nullptr, &record);
        } else {
            TSqliteStmt& update = *updateRecord_;
            update.Reset();
            update.Bind(1, generation);
            int column = 2;
            for (int i = 0; i < int(defs_.size()); ++i)
                if (!defs_[i].IsBlob())
                    update.Bind(column++, ToStored(defs_[i], record[i]));
            update.Bind(column, recno);
            update.Bind(column + 1, version_);
            update.Exec();
            // No changed row means the version no longer matches, or the record is gone; the
            // transaction rolls back and the buffer stays for cancelling.
            if (db_->Changes() != 1)
                throw EAdsError(QStringLiteral("The record was changed or deleted by another program since it "
                                               "was read; your changes were not saved. Cancel and edit it again."),
                                kErrorRecordChanged);
            WriteBlobs(recno, false);
            // `values_` is still the record as loaded at `Edit`, so the old tag entries are known
            // without reading them.
            WriteTagEntries(recno, &values_, &record);
        }
        transaction.Commit();
    }

    // Keep the view in step without reading it again.
    qint64 position = -1;
    // If the view is stale, there is nothing to patch and the next move rebuilds it. Otherwise a
    // changed key moves the entry: the old entry is erased and the new one is inserted at its
    // sorted place. A record that leaves the filter keeps position -1.
    if (viewValid_) {
        const bool wasIn = !inserting && InView(values_);
        const bool isIn = InView(record);
        const QByteArray oldKey = wasIn ? ViewKey(values_, recno) : QByteArray();
        const QByteArray newKey = isIn ? ViewKey(record, recno) : QByteArray();
        if (wasIn && isIn && oldKey == newKey) {
            position = position_;
        } else {
            if (wasIn) {
                const qint64 old = view_.Find(oldKey, recno);
                if (old >= 0)
                    view_.EraseAt(old);
            }
            if (isIn)
                position = view_.Insert(newKey, recno);
            Notify(&TAdsTable::ViewChanged);
        }
    }

    recno_ = recno;
    // Matches the `mvx_version` just written, so the next edit of this record passes the version
    // check.
    version_ = generation;
    values_ = std::move(record);
    // On insert the cache held the previous record's blobs, so it is cleared before the written
    // ones are added.
    if (inserting)
        blobs_.clear();
    for (auto& [field, data] : bufferBlobs_)
        blobs_[field] = data;
    buffer_.clear();
    bufferBlobs_.clear();
    state_ = TState::Browse;
    position_ = position;
    bof_ = eof_ = false;
    Notify(&TAdsTable::StateChanged);
    Fire(AfterPost);
    Notify(&TAdsTable::RecordChanged);
}

qint64 TAdsTable::AppendRecord(const std::vector<QVariant>& values) {
    RequireActive();
    RequireWritable();
    RequireBrowsing("append a record");
    // Appending writes nothing unless it is inside `BeginTransaction`, so many appends share one
    // commit.
    if (transactionDepth_ == 0)
        throw EAdsError(QStringLiteral("Appending to %1 needs an open transaction").arg(tableName_), kErrorState);
    if (values.size() != defs_.size())
        throw EAdsError(QStringLiteral("A record of %1 has %2 fields, not %3")
                            .arg(tableName_)
                            .arg(defs_.size())
                            .arg(values.size()),
                        kErrorState);
    // A member reused between calls; blobs go through `bufferBlobs_` exactly as in a post.
    appendRecord_.resize(defs_.size());
    bufferBlobs_.clear();
    TWriteTransaction transaction(*this);
    const qint64 generation = transaction.Generation();
    TSqliteStmt& insert = *insertRecord_;
    insert.Reset();
    insert.Bind(1, generation);
    int column = 2;
    for (int i = 0; i < int(defs_.size()); ++i) {
        const TFieldDef& def = defs_[i];
        // As a post holds them: blobs beside the record, AutoInc values drawn.
        if (def.IsBlob()) {
            appendRecord_[i] = QVariant();
            bufferBlobs_[i] = Normalize(def, values[i]).toByteArray();
            continue;
        }
        // A normalization error throws here, before anything is inserted; AutoInc values are drawn
        // in place of the given ones.
        appendRecord_[i] = def.type == TFieldType::AutoInc ? QVariant(int(NextAutoInc(i))) : Normalize(def, values[i]);
        insert.Bind(column++, ToStored(def, appendRecord_[i]));
    }
    insert.Exec();
    const qint64 recno = db_->LastInsertRowId();
    transaction.RecordSetChanged();
    try {
        WriteBlobs(recno, true);
        WriteTagEntries(recno, nullptr, &appendRecord_);
    } catch (...) {
        bufferBlobs_.clear();
        throw;
    }
    bufferBlobs_.clear();
    transaction.Commit();
    // The cursor does not move; the view is rebuilt at the next move and then includes the new
    // record.
    InvalidateView();
    return recno;
}

void TAdsTable::Cancel() {
    RequireActive();
    if (state_ != TState::Edit && state_ != TState::Insert)
        return;
    const bool inserting = state_ == TState::Insert;
    buffer_.clear();
    bufferBlobs_.clear();
    state_ = TState::Browse;
    Notify(&TAdsTable::StateChanged);
    Fire(AfterCancel);
    // Cancelling an insert shows the previous record again, which counts as a move; cancelling an
    // edit only reverts the shown values.
    if (inserting)
        Scrolled();
    else
        Notify(&TAdsTable::RecordChanged);
}

void TAdsTable::Delete() {
    RequireActive();
    RequireWritable();
    // Deleting a record being inserted only cancels it; deleting one being edited cancels the edit
    // and then deletes the stored record.
    if (state_ == TState::Insert) {
        Cancel();
        return;
    }
    if (state_ == TState::Edit)
        Cancel();
    if (recno_ == 0)
        throw EAdsError(QStringLiteral("Table %1 has no current record to delete").arg(tableName_), kErrorState);
    Fire(BeforeDelete);
    const qint64 recno = recno_;
    {
        TWriteTransaction transaction(*this);
        TSqliteStmt& remove = db_->Cached("DELETE FROM mvx_records WHERE recno = ? AND mvx_version = ?");
        // The version check refuses a record that another program changed or deleted since it was
        // read.
        remove.Bind(1, recno).Bind(2, version_).Exec();
        if (db_->Changes() != 1)
            throw EAdsError(QStringLiteral("The record was changed or deleted by another program since it was "
                                           "read; it was not deleted."),
                            kErrorRecordChanged);
        transaction.RecordSetChanged();
        TSqliteStmt& blobs = db_->Cached("DELETE FROM mvx_blobs WHERE recno = ?");
        blobs.Bind(1, recno).Exec();
        WriteTagEntries(recno, &values_, nullptr);
        transaction.Commit();
    }
    EnsureView();
    // After the deletion the record is gone from the view, and its position is kept for the
    // cursor. If the view was rebuilt without it, the old position is used instead. Deleting the
    // last of 5 at position 4 leaves position 4 ≥ 4, which is clamped to 3.
    qint64 position = view_.IndexOfRecNo(recno);
    if (position >= 0)
        view_.EraseAt(position);
    else
        position = position_;
    if (position >= view_.Size())
        position = view_.Size() - 1;
    MoveTo(position);
    bof_ = view_.Empty();
    eof_ = view_.Empty();
    Fire(AfterDelete);
    Notify(&TAdsTable::ViewChanged);
    Scrolled();
}

// ---------------------------------------------------------------- blobs

bool TAdsTable::BlobIsEmpty(const QString& fieldName) const {
    TField& field = FieldByName(fieldName);
    if (!field.IsBlob())
        throw EAdsError(QStringLiteral("Field %1 is not a blob").arg(fieldName));
    return BlobValue(field.Index()).isEmpty();
}

void TAdsTable::LoadBlobFromFile(const QString& fieldName, const QString& path) {
    TField& field = FieldByName(fieldName);
    if (!field.IsBlob())
        throw EAdsError(QStringLiteral("Field %1 is not a blob").arg(fieldName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EAdsError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EAdsError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    SetFieldValue(field.Index(), field.DataType() == TFieldType::Memo ? QVariant(bytes) : QVariant(bytes));
}

void TAdsTable::SaveBlobToFile(const QString& fieldName, const QString& path) const {
    TField& field = FieldByName(fieldName);
    if (!field.IsBlob())
        throw EAdsError(QStringLiteral("Field %1 is not a blob").arg(fieldName));
    const QByteArray& bytes = BlobValue(field.Index());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw EAdsError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

// ---------------------------------------------------------------- transactions

void TAdsTable::BeginTransaction() {
    RequireActive();
    RequireWritable();
    if (transactionDepth_ > 0)
        throw EAdsError(QStringLiteral("A transaction is already active on %1").arg(tableName_), kErrorState);
    EndSharedRead();
    db_->Exec("BEGIN IMMEDIATE");
    try {
        // The file check runs under the write lock; on failure that lock is given up at once.
        RequireSameFile();
    } catch (...) {
        db_->Exec("ROLLBACK");
        throw;
    }
    transactionDepth_ = 1;
    transactionGeneration_ = 0;
    transactionRecordSetStamped_ = false;
}

void TAdsTable::Commit() {
    RequireActive();
    if (transactionDepth_ == 0)
        throw EAdsError(QStringLiteral("No transaction is active on %1").arg(tableName_), kErrorState);
    // A pending edit is posted inside the transaction before the commit, so it is committed with
    // the rest.
    CheckBrowseMode();
    db_->Exec("COMMIT");
    transactionDepth_ = 0;
    transactionGeneration_ = 0;
    transactionRecordSetStamped_ = false;
}

void TAdsTable::Rollback() {
    RequireActive();
    if (transactionDepth_ == 0)
        return;
    if (state_ == TState::Edit || state_ == TState::Insert)
        Cancel();
    // The flags are cleared before the ROLLBACK, so they are reset even if it throws. `Refresh`
    // then rereads the view as it is after the rollback.
    transactionDepth_ = 0;
    transactionGeneration_ = 0;
    transactionRecordSetStamped_ = false;
    db_->Exec("ROLLBACK");
    Refresh();
}

// ---------------------------------------------------------------- pack

void TAdsTable::Pack() {
    RequireActive();
    RequireWritable();
    RequireBrowsing("pack");
    // Packing renumbers every record, so no other program may have the table open while it runs.
    if (!exclusive_)
        throw EAdsError(QStringLiteral("Table %1 must be open exclusively to be packed").arg(tableName_),
                        kErrorExclusive);
    {
        TWriteTransaction transaction(*this);
        db_->Exec("CREATE TEMP TABLE mvx_renumber(old INTEGER PRIMARY KEY, new INTEGER NOT NULL)");
        db_->Exec("INSERT INTO temp.mvx_renumber SELECT recno, ROW_NUMBER() OVER (ORDER BY recno) FROM mvx_records");
        // Record numbers are first made negative so the renumbering never meets a number still in
        // use: 2, 5, 9 become -2, -5, -9 and then 1, 2, 3. Blobs follow the same mapping.
        db_->Exec("UPDATE mvx_records SET recno = -recno");
        db_->Exec("UPDATE mvx_records SET recno = (SELECT new FROM temp.mvx_renumber WHERE old = -mvx_records.recno)");
        db_->Exec("UPDATE mvx_blobs SET recno = -recno");
        db_->Exec("UPDATE mvx_blobs SET recno = (SELECT new FROM temp.mvx_renumber WHERE old = -mvx_blobs.recno)");
        db_->Exec("DROP TABLE temp.mvx_renumber");
        transaction.RecordSetChanged(); // the same records under new numbers
        for (auto& tag : tags_)
            RebuildTagEntries(*tag);
        transaction.Commit();
    }
    // SQLite cannot VACUUM inside a transaction, so the shared read is ended first.
    EndSharedRead(); // VACUUM runs outside any transaction
    db_->Exec("VACUUM main");
    if (hasIndexFile_)
        db_->Exec("VACUUM idx");
    InvalidateView();
    First();
    Notify(&TAdsTable::ViewChanged);
}

// ---------------------------------------------------------------- notifications

void TAdsTable::DisableControls() {
    // Calls nest; notifications resume only when every disable has been matched by an enable.
    ++controlsDisabled_;
}

void TAdsTable::EnableControls() {
    if (controlsDisabled_ == 0 || --controlsDisabled_ > 0)
        return;
    // Each kind of change is announced once, however many happened while disabled.
    if (viewChangedWhileDisabled_)
        emit ViewChanged();
    if (recordChangedWhileDisabled_)
        emit RecordChanged();
    viewChangedWhileDisabled_ = recordChangedWhileDisabled_ = false;
}

void TAdsTable::Notify(void (TAdsTable::*signal)()) {
    if (controlsDisabled_ > 0) {
        if (signal == &TAdsTable::ViewChanged)
            viewChangedWhileDisabled_ = true;
        else if (signal == &TAdsTable::RecordChanged)
            recordChangedWhileDisabled_ = true;
        // A state change is delivered even while controls are disabled; view and record changes
        // are only noted.
        if (signal != &TAdsTable::StateChanged)
            return;
    }
    (this->*signal)();
}

void TAdsTable::Fire(const TEvent& event) {
    // An unset event handler is skipped.
    if (event)
        event(*this);
}
