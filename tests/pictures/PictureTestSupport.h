#pragma once
// Shared helpers of the picture tests: the corpus folder, file reading and
// a pixel comparison that says where two pictures first differ.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

inline QString Corpus(const QString& name) {
    return QStringLiteral(MOVARIX_TEST_DATA "/pictures/") + name;
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "pictures_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// The largest difference of one colour channel between two pictures of the
// same size (-1 when the sizes differ); `where` gets the first pixel with it.
inline int MaxChannelDifference(const QImage& a, const QImage& b, QPoint* where = nullptr) {
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) {
            const int d = std::abs(int(p[i]) - int(q[i]));
            if (d > worst) {
                worst = d;
                if (where)
                    *where = QPoint(i / 3, row);
            }
        }
    }
    return worst;
}
