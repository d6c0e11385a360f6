/*
 * Writes export output into a hidden temporary file beside the target and renames it over the
 * target in Close. The constructor opens the temporary file. The write methods append encoded
 * bytes, while InsertAt and WriteAt change earlier bytes and leave the file position at the end.
 * Close runs WriteTrailer, flushes, sets permissions and renames. After that, closed_ rejects
 * further writes, and Size and Contents read the target by name.
 */
#include "exchange/VExportStream.h"

#include "platform/Ansi.h"
#include "platform/MovarixError.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

// The temporary file for "/out/list.html" is "/out/.list.html.XXXXXX", with the X's filled in by
// QTemporaryFile. Because it sits in the target's own folder, the later rename does not leave that
// directory.
TVExportStream::TVExportStream(const QString& fileName) : fileName_(fileName) {
    const QFileInfo info(fileName);
    if (info.isDir())
        throw EMovarixError(QStringLiteral("Cannot create %1: it is a folder").arg(fileName));
    file_ = std::make_unique<QTemporaryFile>(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') +
                                             info.fileName() + QStringLiteral(".XXXXXX"));
    // If the stream is destroyed without a successful Close, the temporary file is removed.
    file_->setAutoRemove(true);
    if (!file_->open())
        throw EMovarixError(QStringLiteral("Cannot create %1: %2").arg(fileName, file_->errorString()));
}

TVExportStream::~TVExportStream() = default;

void TVExportStream::Fail(const QString& what) const {
    throw EMovarixError(QStringLiteral("Cannot write %1: %2").arg(fileName_, what));
}

void TVExportStream::WriteBytes(const QByteArray& bytes) {
    if (closed_)
        Fail(QStringLiteral("the file is already closed"));
    // The closed check comes first, so a closed stream also rejects an empty write.
    if (bytes.isEmpty())
        return;
    if (file_->write(bytes) != bytes.size())
        Fail(file_->errorString());
}

QByteArray TVExportStream::Encode(const QString& text, int* replaced) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c == 0x202F)
            c = 0x00A0;
        const unsigned char b = TAnsi::ByteOf(c);
        // ByteOf yields '?' for a character without a byte. A real '?' in the text is not counted.
        if (b == '?' && c != u'?') {
            if (replaced)
                ++*replaced;
            // A surrogate pair is one character, so it yields a single '?' and one count, and its
            // low half is skipped.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i; // one character, one "?"
        }
        bytes += char(b);
    }
    return bytes;
}

void TVExportStream::WriteText(const QString& text) {
    WriteBytes(Encode(text, &replaced_));
}

void TVExportStream::WriteLine(const QString& text) {
    WriteBytes(Encode(text, &replaced_) + "\r\n");
}

void TVExportStream::NewLine() {
    WriteBytes(QByteArrayLiteral("\r\n"));
}

void TVExportStream::InsertAt(qint64 position, const char* buffer, qint64 count) {
    if (closed_)
        Fail(QStringLiteral("the file is already closed"));
    // The whole tail is held in memory. Example: in a 100-byte file, inserting 5 bytes at 40 reads
    // 60 tail bytes, writes the 5 and then the 60, and leaves 105 bytes with the position at the
    // end.
    const qint64 end = file_->size();
    if (position < 0 || position > end)
        Fail(QStringLiteral("insert position %1 outside the file").arg(position));
    QByteArray tail;
    try {
        tail.resize(end - position);
    } catch (const std::bad_alloc&) {
        throw EMovarixError(QStringLiteral("VirtualAlloc failed! :-("));
    }
    if (!file_->seek(position) || file_->read(tail.data(), tail.size()) != tail.size())
        Fail(file_->errorString());
    if (!file_->seek(position) || file_->write(buffer, count) != count ||
        file_->write(tail) != tail.size())
        Fail(file_->errorString());
}

void TVExportStream::WriteAt(qint64 position, const QByteArray& bytes) {
    if (closed_)
        Fail(QStringLiteral("the file is already closed"));
    const qint64 end = file_->size();
    // Seeking to the larger of the old end and the current position keeps appends at the end, even
    // when the overwrite ran past the old end.
    if (!file_->seek(position) || file_->write(bytes) != bytes.size() || !file_->seek(qMax(end, file_->pos())))
        Fail(file_->errorString());
}

qint64 TVExportStream::Size() const {
    // Once closed, the temporary file is gone, so the size comes from the target.
    return closed_ ? QFileInfo(fileName_).size() : file_->size();
}

QByteArray TVExportStream::Contents() const {
    if (closed_) {
        QFile file(fileName_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The read position is restored so that later writes still append.
    const qint64 at = file_->pos();
    file_->seek(0);
    const QByteArray all = file_->readAll();
    file_->seek(at);
    return all;
}

void TVExportStream::Close() {
    if (closed_)
        return;
    WriteTrailer();
    if (!file_->flush())
        Fail(file_->errorString());
    // rw-r--r-- like any file the user saves (the temporary file is private).
    file_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther);
    // The temporary name is taken before close.
    const QString temp = file_->fileName();
    file_->close();
    // If the rename fails, autoRemove is still on and closed_ stays false. The temporary file is
    // then removed when the stream is destroyed, and the target keeps its old content.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(fileName_).constData()) != 0)
        Fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The data now lives under the target name, so QTemporaryFile must not try to remove it.
    file_->setAutoRemove(false);
    closed_ = true;
}
