#pragma once
// German names of the keys in shortcuts ("Strg+Alt+C", "Entf", "Pos1"), as
// German keyboards label them. Installed after Qt's own translation, so menus
// show these names whether or not Qt's German catalogue is on the machine,
// and the help can name the keys exactly as the menus do.

#include <QTranslator>

class TKeyNames : public QTranslator {
    Q_OBJECT

public:
    explicit TKeyNames(QObject* parent = nullptr) : QTranslator(parent) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
