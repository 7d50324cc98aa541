/*
 * Scans a text one UTF-16 unit at a time for what cannot be stored, and puts that test behind a
 * text input, so that callers get either a storable text or a cancellation.
 */
#include "store/StorableText.h"

#include "seams/DialogRunner.h"

#include <QCoreApplication>

bool StorableText::isStorable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isNull())
            return false;
        // A valid pair is stepped over whole, so that its low half is not met alone in the next
        // round.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

QString StorableText::refusal(const QString& field)
{
    return QCoreApplication::translate("QObject",
                                       "%1: the text holds a character that cannot be stored (a "
                                       "zero character or a lone surrogate). The text was not "
                                       "taken.")
        .arg(field);
}

QString StorableText::ask(QWidget* parent, const QString& title, const QString& label,
                          const QString& initial, bool* ok)
{
    bool entered = false;
    const QString text = Dialogs::getText(parent, title, label, initial, &entered);
    if (entered && !isStorable(text)) {
        Dialogs::warning(parent, QCoreApplication::translate("QObject", "Norvak"), refusal(title));
        entered = false;
    }
    // With ok null, a cancelled or refused input looks the same as an entered empty text.
    if (ok)
        *ok = entered;
    return entered ? text : QString();
}
