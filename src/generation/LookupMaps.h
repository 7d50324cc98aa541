#pragma once

#include <QMap>
#include <QString>

// The texts of the dataset that the reports, checks and exports look up by
// row id (courses, elections) or by text (hours values, student names). A map
// the run does not build stays empty, so every lookup in it gives empty text.
struct LookupMaps {
    QMap<int, QString> electionStudentName;
    QMap<int, QString> electionStudentCsv;
    QMap<int, QString> courseName;
    QMap<int, QString> courseTeacher;
    QMap<int, QString> courseRoom;
    QMap<int, QString> courseSubject;
    QMap<int, QString> courseHours;
    QMap<int, QString> courseHoursExport;
    QMap<QString, QString> hoursExport2;
    QMap<QString, QString> studentSex;
};

// The run's own map of the Kurs42 export texts: hours value -> export2.
QMap<QString, QString> hoursExport2Map(int datasetId, QString* log, bool* error);
