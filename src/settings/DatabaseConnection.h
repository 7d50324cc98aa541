#pragma once

#include <QString>

// Opens the default database connection as the stored database settings
// say, after installing the application proxy. False (after the "Database
// Error" box, with the stored type switched to "Memory") when it cannot be
// opened or the file is no database.
bool createConnection();

// Creates the version table with version 7 and, unless it exists, the
// dataset index table on the default connection. False when a statement
// that must succeed failed; nothing is changed then.
bool createDatabase(QString* errorText = nullptr);

enum class SchemaCheck {
    Passed,       // version 7 found, or the schema was just created
    OtherVersion, // another version: the two messages were shown
    Failed,       // the database could not be read or the schema not created
};

// Checks the schema version of the default connection and creates the
// schema of a database that has none.
SchemaCheck checkSchemaVersion();
