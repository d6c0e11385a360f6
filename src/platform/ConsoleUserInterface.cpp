/*
 * Writes each output of the core user interface as one local-8-bit line to messages_, flushed at
 * once, with captions and titles joined to the text by ": "; window-only calls do nothing. Confirm
 * answers from the fixed answer_, or from a line read on a terminal. StatusUpdate prints only when
 * its text differs from the last status.
 */
#include "platform/ConsoleUserInterface.h"

#include <unistd.h>

void TConsoleUserInterface::Print(const QString& text) {
    // A null messages_ makes every output call silent, Confirm's prompt included.
    if (!messages_)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), messages_);
    std::fputc('\n', messages_);
    std::fflush(messages_);
}

void TConsoleUserInterface::ShowMessage(const QString& text) {
    Print(text);
}

void TConsoleUserInterface::MessageBox(const QString& caption, const QString& text, TDialogKind) {
    Print(caption + QStringLiteral(": ") + text);
}

void TConsoleUserInterface::Dialog(const QString& text, TDialogKind) {
    Print(text);
}

bool TConsoleUserInterface::Confirm(const QString& text, TDialogKind) {
    switch (answer_) {
    case TAnswer::Yes:
        Print(text + QStringLiteral(" [yes]"));
        return true;
    case TAnswer::No:
        Print(text + QStringLiteral(" [no]"));
        return false;
    case TAnswer::Ask:
        break;
    }
    // Without an input terminal, an Ask answer is No, so the tool does not wait for input.
    if (!input_ || !isatty(fileno(input_))) {
        Print(text + QStringLiteral(" [no: not asked without a terminal; --yes answers yes]"));
        return false;
    }
    if (messages_) {
        const QByteArray bytes = (text + QStringLiteral(" [y/N] ")).toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), messages_);
        std::fflush(messages_);
    }
    // Reads at most 63 bytes, and end of input or a read error answers No. Example: " Ja\n"
    // becomes "ja" and answers yes; anything other than y, yes, j or ja is No.
    char line[64] = {};
    if (!std::fgets(line, sizeof line, input_))
        return false;
    const QString reply = QString::fromLocal8Bit(line).trimmed().toLower();
    return reply == QLatin1String("y") || reply == QLatin1String("yes") || reply == QLatin1String("j") ||
           reply == QLatin1String("ja");
}

void TConsoleUserInterface::TimedNotice(const QString& caption, const QString& text, int) {
    Print(caption + QStringLiteral(": ") + text);
}

void TConsoleUserInterface::ErrorBox(const QString& title, const QString& text) {
    Print(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
}

void TConsoleUserInterface::StatusShow(const QString& text, bool, bool) {
    lastStatus_ = text;
    Print(text);
}

void TConsoleUserInterface::StatusUpdate(const QString& text, const QString&, int, int) {
    // Repeated updates with the same text print nothing; the second text and percentages are not
    // shown.
    if (text != lastStatus_) {
        lastStatus_ = text;
        Print(text);
    }
}
