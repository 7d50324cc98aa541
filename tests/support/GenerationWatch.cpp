/*
 * Watches the progress dialogs through an observer and runs the verifier when a placement is
 * complete. The hours table must be filled before construction, and the destructor clears the
 * observer because its lambda holds this.
 */
#include "support/GenerationWatch.h"

#include "seams/Progress.h"
#include "support/BlockingVerifier.h"
#include "support/SqlRows.h"

#include <QVariant>

GenerationWatch::GenerationWatch()
{
    // Several hours rows can share one placeInto, which is listed once.
    for (const QString& group : SqlRows::column(QStringLiteral("SELECT placeInto FROM "
                                                               "table_1_hours")))
        if (!m_groups.contains(group))
            m_groups << group;
    Progress::setObserver([this](QProgressDialog& progress) {
        if (!progress.labelText().startsWith(QLatin1String("Please wait. Generating...")) ||
            progress.value() != progress.maximum() || progress.property("verified").toBool())
            return;
        // Marked before verifying, so that another call for this dialog does not verify again.
        progress.setProperty("verified", true);
        VerifierOptions options;
        // The number of groups verified so far is the index of the next.
        options.group = m_groups.value(m_verified.size());
        options.careTeachers = false;
        options.careRooms = false;
        options.careDesiredCourses = false;
        m_problems << verifyBlocking(options);
        m_verified << options.group;
    });
}

GenerationWatch::~GenerationWatch()
{
    Progress::setObserver({});
}
