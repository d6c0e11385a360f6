/*
 * Reads an element tree recursively and writes it back in the same nesting. Write puts an
 * element's attributes first, then its children, then its text.
 */
#include "printing/XmlNode.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

TXmlNode TXmlNode::Read(QXmlStreamReader& reader) {
    TXmlNode node;
    node.name = reader.qualifiedName().toString();
    node.attributes = reader.attributes();
    // On a read error atEnd becomes true, so the loop stops and the partly read node is returned;
    // the error stays in the reader.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            node.children.push_back(Read(reader));
        else if (reader.isCharacters() && !reader.isWhitespace())
            node.text += reader.text();
        else if (reader.isEndElement())
            break;
    }
    return node;
}

void TXmlNode::Write(QXmlStreamWriter& writer) const {
    writer.writeStartElement(name);
    writer.writeAttributes(attributes);
    for (const TXmlNode& child : children)
        child.Write(writer);
    if (!text.isEmpty())
        writer.writeCharacters(text);
    writer.writeEndElement();
}
