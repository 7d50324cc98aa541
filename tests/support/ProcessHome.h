#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A program run in a home of its own, with nothing stored but what the
// test puts into its settings file.
struct Run {
    int exitCode = -1;
    QStringList stdoutLines;
    QStringList stderrLines;
};

class ProcessHome {
public:
    QString path() const { return m_home.path(); }
    QString settingsFile() const { return m_home.path() + "/.config/Tovrane/Norvak.conf"; }
    QString databaseFile() const { return m_home.path() + "/Norvak/database.dat"; }

    // Writes keys as the program would find them in its settings store.
    void store(const QVariantMap& values) const;
    QVariant stored(const QString& key) const;

    // A further variable of the environment the program runs in.
    void setVariable(const QString& name, const QString& value) { m_variables[name] = value; }
    QProcessEnvironment environment() const;

    Run run(const QString& program, const QStringList& answers) const;

private:
    QTemporaryDir m_home;
    QMap<QString, QString> m_variables;
};
