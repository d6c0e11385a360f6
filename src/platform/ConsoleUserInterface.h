#pragma once
// The user interface of the command-line tool. Standard output carries only a
// command's results, so everything the core says to the user (messages,
// notices, questions, status texts, errors) goes to standard error. A
// question is answered from --yes / --no; without either it is asked on the
// terminal, and answered No when there is none.

#include "platform/UserInterface.h"

#include <cstdio>

class TConsoleUserInterface : public TUserInterface {
public:
    enum class TAnswer { Ask, Yes, No };

    // messages: where everything is written (standard error; null writes
    // nothing); input: where a question's answer is read when the answer is
    // Ask and input is a terminal.
    explicit TConsoleUserInterface(TAnswer answer, std::FILE* messages = stderr, std::FILE* input = stdin)
        : answer_(answer), messages_(messages), input_(input) {}

    void ShowMessage(const QString& text) override;
    void MessageBox(const QString& caption, const QString& text, TDialogKind kind) override;
    void Dialog(const QString& text, TDialogKind kind) override;
    bool Confirm(const QString& text, TDialogKind kind) override;
    void TimedNotice(const QString& caption, const QString& text, int seconds) override;
    void ErrorBox(const QString& title, const QString& text) override;
    void SetHourglass(bool) override {}
    void ProcessEvents() override {}
    void Beep() override {}
    void StatusShow(const QString& text, bool showGauges, bool showSecondPanel) override;
    void StatusUpdate(const QString& text, const QString& secondText, int percent1, int percent2) override;
    void StatusClose() override {}
    void StatusCaption(const QString& caption) override { Print(caption); }

private:
    void Print(const QString& text);

    TAnswer answer_;
    std::FILE* messages_;
    std::FILE* input_;
    QString lastStatus_;
};
