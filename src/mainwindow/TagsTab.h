#pragma once

#include "mainwindow/RefreshSteps.h"

#include <QObject>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class RefreshContext;
struct TabHost;

// The Tags and Special tabs: the tags of elections with whether they force
// desires, and every single election with its tag and desired course.
class TagsTab : public QObject {
    Q_OBJECT

public:
    explicit TagsTab(TabHost& host, QObject* parent = nullptr);

    QWidget* tagsPage = nullptr;
    QPushButton* addTagButton = nullptr;
    QLineEdit* tagEdit = nullptr;
    QTableWidget* tagsTable = nullptr;

    QWidget* specialPage = nullptr;
    QPushButton* specialShowHiddenSubjectsButton = nullptr;
    QTableWidget* electionsTable = nullptr;

    // The refresh steps: the tags, then the elections; a desire naming no
    // course of its subject is removed.
    TagRows refreshTags(RefreshContext& context);
    void refreshSpecial(RefreshContext& context, const CourseRows& courses,
                        const ReadRows& earlierElections);

public slots:
    void addTag();
    void editTag(int row, int column);
    void editElection(int row, int column);

private:
    void buildTagsPage();
    void buildSpecialPage();
    QString repairDesire(RefreshContext& context, const CourseRows& courses, int electionId,
                         const QString& lastName, const QString& firstName, const QString& subject,
                         const QString& hours, const QString& desire);

    TabHost& host;
};
