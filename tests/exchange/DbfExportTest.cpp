// The dBASE writer byte for byte, read back, written again.

#include "ExportTestSupport.h"

#include "DbfTableReader.h"
#include "exchange/VDBFExport.h"

#include <QtEndian>

namespace {

// Builds one 32-byte field descriptor. The name is zero-padded from byte 0 and the type letter
// sits at byte 11. The field's offset within the record is a little-endian 32-bit value at byte
// 12, followed by the length and decimal count at bytes 16 and 17.
QByteArray Descriptor(const char* name, char type, int position, int length, int decimals) {
    QByteArray d(32, '\0');
    d.replace(0, int(qstrlen(name)), name);
    d[11] = type;
    qToLittleEndian(quint32(position), d.data() + 12);
    d[16] = char(length);
    d[17] = char(decimals);
    return d;
}

// Builds the 32-byte table header the writer is expected to produce. Bytes 1 to 3 must match the
// date that Prepare passes to SetFileDate. The header length is 32 bytes per field plus 33, so two
// fields give 32*2+33 = 97.
QByteArray Header(int records, int fields, int recordLength) {
    QByteArray h(32, '\0');
    h[0] = 3;
    h[1] = char(2004 - 1900);
    h[2] = 2;
    h[3] = 29;
    qToLittleEndian(quint32(records), h.data() + 4);
    qToLittleEndian(quint16(32 * fields + 33), h.data() + 8);
    qToLittleEndian(quint16(recordLength), h.data() + 10);
    h[29] = 0x03; // code page mark: Windows ANSI
    return h;
}

class DbfExport : public ::testing::Test {
protected:
    // All fixture tests share a two-field table. Prepare gives each writer the same dataset, the
    // same target file and file date, and a shell handler that does nothing.
    explicit DbfExport() : table(QStringLiteral("Title,Char,50,0;Price,CurDouble,10,2")) { Prepare(writer, table); }
    void Prepare(TVDBFExport& w, TExportTable& t) {
        w.SetDataset(t.Data());
        w.SetFileName(t.File(QStringLiteral("out.dbf")));
        w.SetShellHandler([](const QString&, const QString&) {});
        w.SetFileDate(QDate(2004, 2, 29));
    }
    TExportTable table;
    TVDBFExport writer;
};

TEST_F(DbfExport, TitleAndPriceByteForByte) {
    table.Add({{"Title", "Alien"}, {"Price", 12.5}});
    table.Add({{"Title", QString(60, QLatin1Char('x'))}});
    ASSERT_TRUE(writer.Execute());
    // The record length of 66 is one flag byte plus 50 for TITLE and 15 for PRICE, since the
    // CurDouble field declared as 10,2 is widened to N 15,4. Each record starts with a blank flag
    // byte. Text is left-aligned and blank-padded, while numbers are right-aligned. The
    // 60-character title is cut to 50, the missing price becomes 15 blanks, and 0x1A ends the
    // file.
    const QByteArray expected = Header(2, 2, 66) + Descriptor("TITLE", 'C', 0, 50, 0) +
                                Descriptor("PRICE", 'N', 50, 15, 4) + "\x0D" + " Alien" + QByteArray(45, ' ') +
                                "        12.5000" + " " + QByteArray(50, 'x') + QByteArray(15, ' ') + "\x1A";
    const QByteArray written = ReadFile(writer.FileName());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(qFromLittleEndian<quint16>(written.constData() + 8), 97);
    EXPECT_EQ(qFromLittleEndian<quint16>(written.constData() + 10), 66);
}

TEST_F(DbfExport, EmptyDataSet) {
    ASSERT_TRUE(writer.Execute());
    // With no records, the file holds only the header, the descriptors, the 0x0D terminator and
    // the 0x1A end mark.
    EXPECT_EQ(ReadFile(writer.FileName()),
              Header(0, 2, 66) + Descriptor("TITLE", 'C', 0, 50, 0) + Descriptor("PRICE", 'N', 50, 15, 4) + "\x0D\x1A");
}

TEST_F(DbfExport, TypesValuesAndNames) {
    // Names longer than 10 characters are cut and upper-cased. A name that would clash gets a
    // digit in place of its last character (SHORTDESC2), and the hyphen becomes an underscore.
    TExportTable other(QStringLiteral("ShortDescription,Char,3,0;ShortDescriptor,Char,2,0;US-Ratings,Char,4,0;"
                                      "Small,ShortInt,2,0;Count,Integer,4,0;Flag,Logical,1,0;Seen,Date,4,0;"
                                      "Notes,Memo,9,0;Cover,Image,9,0;No,AutoInc,4,0;Ratio,Double,8,0"));
    other.Add({{"ShortDescription", "abcdef"}, {"ShortDescriptor", "\u00e4\u00f6"}, {"US-Ratings", "PG"}, {"Small", -5},
               {"Count", 1234567890}, {"Flag", true}, {"Seen", QDate(2003, 12, 24)},
               {"Notes", "line one\r\nline two"}, {"Cover", QByteArray("\xff\xd8", 2)}, {"Ratio", 1e20}});
    other.Add({{"Flag", false}});
    TVDBFExport w;
    Prepare(w, other);
    w.ExportedFields() << "ShortDescription" << "ShortDescriptor" << "US-Ratings" << "Small" << "Count" << "Flag"
                       << "Seen" << "Notes" << "Cover" << "No" << "Ratio";
    ASSERT_TRUE(w.Execute());
    // Each type maps to a fixed column: ShortInt to N 6, Integer and AutoInc to N 11, Logical to L
    // 1, Date to D 8 as year, month and day digits, Memo and Image to C 10, and Double to N 15,4.
    // Adding the flag byte and the three text fields gives a record length of 82.
    const QByteArray expected =
        Header(2, 11, 1 + 3 + 2 + 4 + 6 + 11 + 1 + 8 + 10 + 10 + 11 + 15) + Descriptor("SHORTDESCR", 'C', 0, 3, 0) +
        Descriptor("SHORTDESC2", 'C', 3, 2, 0) + Descriptor("US_RATINGS", 'C', 5, 4, 0) +
        Descriptor("SMALL", 'N', 9, 6, 0) + Descriptor("COUNT", 'N', 15, 11, 0) + Descriptor("FLAG", 'L', 26, 1, 0) +
        Descriptor("SEEN", 'D', 27, 8, 0) + Descriptor("NOTES", 'C', 35, 10, 0) + Descriptor("COVER", 'C', 45, 10, 0) +
        Descriptor("NO", 'N', 55, 11, 0) + Descriptor("RATIO", 'N', 66, 15, 4) + "\x0D" +
        // record 1
        " abc\xe4\xf6PG      -5 1234567890T20031224line one l" + QByteArray(10, ' ') + "          1" +
        QByteArray(15, '*') +
        // record 2
        " " + QByteArray(3 + 2 + 4 + 6 + 11, ' ') + "F" + QByteArray(8 + 10 + 10, ' ') + "          2" +
        QByteArray(15, ' ') + "\x1A";
    EXPECT_EQ(ReadFile(w.FileName()), expected);
}

TEST_F(DbfExport, StopLeavesAValidTableWithoutEndMark) {
    for (int i = 1; i <= 3; ++i)
        table.Add({{"Title", QStringLiteral("T%1").arg(i)}});
    // The handler stops the export on its first call, which reports record number 2, and Execute
    // then returns false.
    QList<int> events;
    writer.OnRecordExported = [&](TVExport& sender, int recNo) {
        events << recNo;
        sender.StopExport();
    };
    EXPECT_FALSE(writer.Execute());
    EXPECT_EQ(events, QList<int>{2}); // the record moved to
    const QByteArray written = ReadFile(writer.FileName());
    // After the stop, the header's record count is set to the one record written. The file is the
    // 97-byte header plus one 66-byte record, with no 0x1A end mark.
    EXPECT_EQ(qFromLittleEndian<quint32>(written.constData() + 4), 1u);
    EXPECT_EQ(written.size(), 97 + 66);
}

// write → read → write gives the same bytes
TEST_F(DbfExport, WriteReadWriteIsIdentical) {
    // The source covers non-ASCII text, a negative integer, a small fraction, both logical values,
    // text with leading and trailing blanks, and an empty record.
    TExportTable source(QStringLiteral("Title,Char,20,0;Small,ShortInt,2,0;Count,Integer,4,0;Price,CurDouble,10,2;"
                                       "Ratio,Double,8,0;Flag,Logical,1,0;Seen,Date,4,0"));
    source.Add({{"Title", "M\u00fcller & S\u00f6hne"}, {"Small", 12}, {"Count", -70000}, {"Price", 12.5},
                {"Ratio", 0.0001}, {"Flag", true}, {"Seen", QDate(1999, 1, 31)}});
    source.Add({{"Title", "  padded  "}, {"Flag", false}});
    source.Add({});
    TVDBFExport first;
    Prepare(first, source);
    ASSERT_TRUE(first.Execute());
    const QByteArray once = ReadFile(first.FileName());

    const QString copy = source.File(QStringLiteral("COPY.ADT"));
    // The written file is loaded into a new ADT table, and exporting that table must reproduce the
    // first file byte for byte. This shows that padding, widths and nulls survive the read.
    ASSERT_TRUE(ReadDbfIntoTable(first.FileName(), copy));
    TAdsTable table;
    table.SetDatabaseName(source.Folder().Path());
    table.SetTableName(QStringLiteral("COPY.ADT"));
    table.Open();
    TAdsExportDataSet data(&table);
    TVDBFExport second;
    second.SetDataset(&data);
    second.SetFileName(source.File(QStringLiteral("again.dbf")));
    // The same file date as in Prepare is needed, because the header date is part of the compared
    // bytes.
    second.SetFileDate(QDate(2004, 2, 29));
    ASSERT_TRUE(second.Execute());
    EXPECT_EQ(ReadFile(second.FileName()), once);
}

} // namespace

#include "OfficeReader.h"

namespace {

TEST(DbfOffice, OfficeSuiteReadsTheTable) {
    if (!HaveOffice())
        GTEST_SKIP() << "no office suite (soffice) is installed";
    // Writes text, currency, logical, date and integer fields, then has the office suite convert
    // the file to CSV. The test is skipped where the suite or its dBASE import is missing.
    TExportTable table(QStringLiteral("Title,Char,20,0;Price,CurDouble,10,2;Flag,Logical,1,0;Seen,Date,4,0;Nr,Integer,4,0"));
    table.Add({{"Title", "Alien"}, {"Price", 12.5}, {"Flag", true}, {"Seen", QDate(2003, 12, 24)}, {"Nr", 7}});
    table.Add({{"Title", "B"}});
    TVDBFExport writer;
    writer.SetDataset(table.Data());
    writer.SetFileName(table.File(QStringLiteral("out.dbf")));
    ASSERT_TRUE(writer.Execute());
    TTempFolder out;
    bool unsupported = false;
    const QString csv = ConvertWithOffice(writer.FileName(), QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76"), out,
                                          QStringLiteral("dBase"), &unsupported);
    if (unsupported)
        GTEST_SKIP() << "the office suite has no dBASE import (libreoffice-base-drivers)";
    QByteArray text = ReadFile(csv);
    text.replace("\r\n", "\n");
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_GE(lines.size(), 3) << text.constData();
    // The first CSV line carries each column's dBASE type, width and decimals, and they must match
    // what the writer declared. The rows follow with ';' between fields.
    EXPECT_TRUE(lines[0].startsWith("TITLE,C,20;PRICE,N,15,4;FLAG,L;SEEN,D;NR,N,11,0")) << lines[0].constData();
    EXPECT_TRUE(lines[1].startsWith("Alien;12.5")) << lines[1].constData();
    EXPECT_TRUE(lines[1].endsWith(";7")) << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith("B;")) << lines[2].constData();
}

} // namespace
