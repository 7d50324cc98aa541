#pragma once

#include <QString>

// The private MariaDB server that ctest starts with
// scripts/mariadb-test-server.sh for the tests of both back ends. Its
// directory comes from NORVAK_TEST_MARIADB; the script's server.env there
// names the port, database, user and password.
struct MariadbServer {
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;

    // True when the test process was started to run on the server
    // (NORVAK_TEST_BACKEND=mariadb).
    static bool selected();
    // The server of this test run; fails the running test (and returns an
    // empty record) when none was started or its record cannot be read.
    static MariadbServer fromEnvironment();
    // "host:port", as the "MySQL Host" setting takes it.
    QString hostSetting() const;
};
