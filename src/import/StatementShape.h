#pragma once

#include <QString>
#include <QVariantList>

// A data-changing statement text taken apart into its shape, the text with
// "?" in place of every text and integer literal, and those literals' values
// in order. Run as the prepared shape with the values bound, it does exactly
// what the text does, so that the many rows of one shape are parsed by
// SQLite once instead of once each.
//
// A text literal's value is its content with "''" read back as "'"; an
// integer literal's value is its number, a minus sign directly in front of
// it (after "(", "," or "=", where a minus can only be a sign) included.
// Only what this reading is sure of is taken apart: anything else in the
// text (another kind of statement, a SELECT or ORDER, GROUP or LIMIT clause
// in it, placeholders, comments, quoted names other than "...", literals of
// other kinds, a second statement) leaves it whole, to be run as it stands.
struct StatementShape {
    QString shape;
    QVariantList values;
    bool split = false; // false: run the text itself

    static StatementShape of(const QString& text);
};
