#pragma once

#include <QString>

class QWidget;

// The one test of whether a text can go into the database as it stands.
// SQLite ends a statement's text at a zero character, and neither back end
// keeps a UTF-16 surrogate without its partner, so such a text is refused
// where it enters the program, before any statement holds it. Every other
// character, a byte-order mark or a noncharacter included, is stored exactly.
namespace StorableText {

bool isStorable(const QString& text);

// "<field>: the text holds a character that cannot be stored (...). The
// text was not taken.", translated.
QString refusal(const QString& field);

// A text input that takes only a storable text: any other is refused with
// a warning naming the field (the title) and counts as cancelled.
QString ask(QWidget* parent, const QString& title, const QString& label, const QString& initial,
            bool* ok);

} // namespace StorableText
