#pragma once
// TReorganisation: the command "Reorganisieren" of the menu "Datei". It
// opens the catalogue table exclusively, packs it (records marked as
// deleted go for good, record numbers become dense, the index tags are
// rebuilt), opens it shared again and builds the full-text index anew.
// While another program holds the table open the exclusive open fails:
// nothing is packed and the table is open shared again.

#include <QString>

class TAdsTable;
class TFullTextIndexer;
class TUserInterface;

class TReorganisation {
public:
    // indexer may be null (no full-text index to rebuild).
    TReorganisation(TAdsTable& table, const QString& programFolder, TUserInterface& ui, TFullTextIndexer* indexer);

    // Asks, packs, reports. True when the table was packed and reopened.
    bool Reorganisieren1Click();

private:
    bool OpenCatalogue(bool exclusive);

    TAdsTable& table_;
    QString programFolder_;
    TUserInterface& ui_;
    TFullTextIndexer* indexer_;
};
