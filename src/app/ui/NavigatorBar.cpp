/*
 * Builds a row of record-navigation tool buttons from a table of specs. Each spec gives a name,
 * glyph, tooltip, action, auto-repeat flag and optional window-wide key. A click runs the action
 * on the table. The record rules' EAbort is swallowed and any other program error is emitted
 * through Failed, and in every case the enabled states are refreshed. Buttons and shortcuts share
 * object names, so UpdateButtons can find each button and keep its shortcut's enabled state in
 * step. The table's StateChanged and RecordChanged signals also trigger UpdateButtons.
 */
#include "app/ui/NavigatorBar.h"

#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

#include <functional>

TNavigatorBar::TNavigatorBar(TAdsTable& table, TUserInterface& ui, QWidget* parent)
    : QWidget(parent), table_(table), ui_(ui) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    struct TButton {
        const char* name;
        const char* glyph;
        const char* hint;
        std::function<void()> action;
        bool repeat;
        // An empty sequence means the button has no shortcut.
        QKeySequence key; // works anywhere in the window, for work without the mouse
    };
    const TButton buttons[] = {
        {"first", "|◀", QT_TRANSLATE_NOOP("Movarix", "Zum ersten Satz springen (Datenbankanfang)..."), [this] { table_.First(); }, false, QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {"priorPage", "◀◀", QT_TRANSLATE_NOOP("Movarix", "10 Sätze zurück blättern..."), [this] { table_.MoveBy(-10); }, true, QKeySequence()},
        {"prior", "◀", QT_TRANSLATE_NOOP("Movarix", "Zum vorherigen Satz..."), [this] { table_.Prior(); }, true, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {"next", "▶", QT_TRANSLATE_NOOP("Movarix", "Zum nächsten Satz blättern..."), [this] { table_.Next(); }, true, QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {"nextPage", "▶▶", QT_TRANSLATE_NOOP("Movarix", "10 Sätze vorwärts blättern..."), [this] { table_.MoveBy(10); }, true, QKeySequence()},
        {"last", "▶|", QT_TRANSLATE_NOOP("Movarix", "Zum letzten Satz (Datenbankende)..."), [this] { table_.Last(); }, false, QKeySequence(Qt::CTRL | Qt::Key_End)},
        {"insert", "+", QT_TRANSLATE_NOOP("Movarix", "Neuen Satz einfügen..."), [this] { table_.Insert(); }, false, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"delete", "−", QT_TRANSLATE_NOOP("Movarix", "Satz löschen...."), [this] {
             // Delete runs only after the user confirms; declining leaves the table as it is.
             if (ui_.Confirm(Tr("Satz löschen ?")))
                 table_.Delete();
         }, false, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"post", "✔", QT_TRANSLATE_NOOP("Movarix", "Satz speichern..."), [this] { table_.Post(); }, false, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"cancel", "✖", QT_TRANSLATE_NOOP("Movarix", "Editieren abbrechen...."), [this] { table_.Cancel(); }, false, QKeySequence(Qt::Key_Escape)},
        {"remember", "☆", QT_TRANSLATE_NOOP("Movarix", "Diesen Satz merken.."), [this] { remembered_ = table_.RecNo(); }, false, QKeySequence()},
        {"goto", "★", QT_TRANSLATE_NOOP("Movarix", "Zum gemerkten Satz springen..."), [this] {
             // Zero stands for no remembered record, so the jump does nothing before one is
             // remembered.
             if (remembered_ != 0)
                 table_.GotoRecNo(remembered_);
         }, false, QKeySequence()},
    };
    for (const TButton& spec : buttons) {
        auto* button = new QToolButton(this);
        // The object name is what Button() looks up and what pairs a shortcut with its button.
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setText(QString::fromUtf8(spec.glyph));
        button->setToolTip(Tr(spec.hint));
        if (!spec.key.isEmpty()) {
            // The key clicks the button at once (a button's own shortcut
            // clicks it only after a delay). It is off while the button is
            // disabled, so Esc is free when no record is being edited.
            auto* shortcut = new QShortcut(spec.key, this);
            shortcut->setObjectName(QString::fromLatin1(spec.name));
            // The enabled check runs at each activation, so a disabled button's key does nothing
            // even before UpdateButtons disables the shortcut.
            connect(shortcut, &QShortcut::activated, button, [button] {
                if (button->isEnabled())
                    button->click();
            });
            // The shortcut belongs to the bar, not the button, so it is deleted explicitly when
            // its button goes.
            connect(button, &QWidget::destroyed, shortcut, &QObject::deleteLater);
            // The tooltip names the key in the platform's native notation.
            button->setToolTip(Tr(spec.hint) + QStringLiteral(" (") + spec.key.toString(QKeySequence::NativeText) +
                               QLatin1Char(')'));
        }
        // Only repeat specs (prior, next and the ten-record pages) repeat; held down, they fire
        // after 500 ms and then every 100 ms.
        button->setAutoRepeat(spec.repeat);
        button->setAutoRepeatDelay(500);
        button->setAutoRepeatInterval(100);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The action is copied into the click handler, since the spec array ends with the
        // constructor.
        const std::function<void()> action = spec.action;
        connect(button, &QToolButton::clicked, this, [this, action] {
            try {
                action();
            } catch (const EAbort&) {
                // The record rules refused and said why.
            } catch (const EMovarixError& error) {
                emit Failed(error.Message());
            }
            // Runs after failures too, so the buttons show the table's actual state.
            UpdateButtons();
        });
        layout->addWidget(button);
    }
    connect(&table_, &TAdsTable::StateChanged, this, &TNavigatorBar::UpdateButtons);
    connect(&table_, &TAdsTable::RecordChanged, this, &TNavigatorBar::UpdateButtons);
}

QToolButton* TNavigatorBar::Button(const QString& name) const {
    // findChild searches by object name and returns null when no button has the name.
    return findChild<QToolButton*>(name);
}

void TNavigatorBar::UpdateButtons() {
    const bool active = table_.Active();
    // Any state other than Browse counts as editing.
    const bool editing = active && table_.State() != TAdsTable::TState::Browse;
    // A record number of 0 is taken as no current record.
    const bool hasRecord = active && table_.RecNo() != 0;
    for (const char* name : {"first", "priorPage", "prior", "next", "nextPage", "last"})
        Button(QLatin1String(name))->setEnabled(active);
    Button(QStringLiteral("insert"))->setEnabled(active);
    // Delete is available on a current record or while editing.
    Button(QStringLiteral("delete"))->setEnabled(hasRecord || editing);
    Button(QStringLiteral("post"))->setEnabled(editing);
    Button(QStringLiteral("cancel"))->setEnabled(editing);
    Button(QStringLiteral("remember"))->setEnabled(hasRecord);
    Button(QStringLiteral("goto"))->setEnabled(active);
    // Each shortcut mirrors the enabled state of the button with its object name; a shortcut whose
    // name matches no button is left as it is.
    for (QShortcut* shortcut : findChildren<QShortcut*>())
        if (QToolButton* button = Button(shortcut->objectName()))
            shortcut->setEnabled(button->isEnabled());
}
