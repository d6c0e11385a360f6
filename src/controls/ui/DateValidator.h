#pragma once
// The validator of a typed date: day, month and year in a given order with a
// given separator ("dMy" and '.': "01.02.2024"). Typing only digits works:
// the separators appear as the digits run over a part ("01022024" becomes
// "01.02.2024"); typed '.', '/', '-', ',' or blanks count as the separator.
// A day over 31, a month over 12 or a fifth year digit is refused at the
// keystroke; an unfinished date is Intermediate; an empty text or a complete
// real date is Acceptable. fixup() pads one-digit days and months and puts
// a two-digit year into its century.

#include <QDate>
#include <QValidator>

class TDateValidator : public QValidator {
    Q_OBJECT

public:
    explicit TDateValidator(const QString& order = QStringLiteral("dMy"), QChar separator = QLatin1Char('.'),
                            QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // The date of a complete text; invalid for anything else.
    QDate DateOf(const QString& text) const;
    // The text of a date in this validator's form (two-digit day and month).
    QString TextOf(const QDate& date) const;
    const QString& Order() const { return order_; }
    QChar Separator() const { return separator_; }

private:
    // The digits of each part as typed, parts split at separators, digits
    // beyond a part's length carried into the next part. False when the text
    // holds something other than digits and separators or too many parts.
    bool Split(const QString& input, QStringList* parts) const;
    int PartLength(int part) const { return order_[part] == QLatin1Char('y') ? 4 : 2; }

    QString order_;
    QChar separator_;
};
