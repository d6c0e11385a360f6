#pragma once
// An XML element the report engine does not know, kept as it was read so
// that a template written by a newer version loses nothing when this version
// loads and saves it. Whitespace-only text between elements is layout and is
// not kept; the writer's indentation restores it.

#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

class TXmlNode {
public:
    // Reads the element the reader stands on (a StartElement) up to and
    // including its EndElement. Errors stay in the reader.
    static TXmlNode Read(QXmlStreamReader& reader);
    void Write(QXmlStreamWriter& writer) const;

    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<TXmlNode> children;
};

// An unknown element and where it stood: before the known sibling with this
// index (the count of known siblings when it came last).
struct TKeptNode {
    int before = 0;
    TXmlNode node;
};
using TKeptNodes = std::vector<TKeptNode>;
