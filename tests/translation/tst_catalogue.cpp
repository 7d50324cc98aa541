/*
 * Checks the German translation file by itself and against the program's sources. initTestCase()
 * parses it once into german, which the later tests only read. Those tests gather their problems
 * as text lines and hand them to failOnProblems() at the end, so one run can list many bad entries
 * and not just the first. For the comparison with the sources, lupdate writes a new file that goes
 * through the same readCatalogue(), and entries are matched by key().
 */
#include "support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// One entry of a translation source file.
struct Entry {
    QString context;
    QString source;
    QString comment; // the disambiguation
    QString translationType;
    QStringList translations; // one, or one per numerus form
    bool numerus = false;

    // Context, source and disambiguation together identify a message, so equal sources with
    // different comments stay apart. Source "Open" in QDialog without a comment gives
    // "QDialog|Open|".
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

// Walks the XML in one pass. A context's name comes before its messages, so it is remembered and
// copied into each; a message start appends an entry, and the elements inside fill entries.last().
// An unreadable file gives an empty list, malformed XML the entries read up to the error, both
// with a warning.
QList<Entry> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return {};
    }
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            Entry entry;
            entry.context = context;
            entry.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            entries.append(entry);
        } else if (name == QLatin1String("source")) {
            entries.last().source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entries.last().comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entries.last().translationType = xml.attributes().value("type").toString();
            // A numerus translation holds child elements, on which readElementText() would raise
            // an error; its texts are picked up one by one as numerusform elements.
            if (!entries.last().numerus)
                entries.last().translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            entries.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

QString shippedCatalogue(const QString& code)
{
    return QStringLiteral(NORVAK_SOURCE_DIR "/translations/Norvak_%1.ts").arg(code);
}

// The placeholders of a text in their order of appearance, sorted: "%1",
// "%L2", "%n".
QStringList placeholders(const QString& text)
{
    // Takes one- and two-digit numbers, so "%12" is one placeholder, and keeps "%L1" distinct from
    // "%1".
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured();
    // Word order may differ between languages: "%2 in %1" and "%1: %2" both give "%1", "%2".
    // Repeats are kept and so count.
    found.sort();
    return found;
}

QString describe(const Entry& entry)
{
    // One arg() call with all three texts replaces them together, so a "%1" inside the source text
    // is not taken for a placeholder.
    return QStringLiteral("[%1] \"%2\"%3")
        .arg(entry.context, entry.source,
             entry.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(entry.comment));
}

// The classes the program translates in: Qt's three base classes and every
// class of the sources that declares its tr().
QSet<QString> translatingClasses()
{
    QSet<QString> classes{QStringLiteral("QObject"), QStringLiteral("QMainWindow"),
                          QStringLiteral("QDialog")};
    // No ';' may stand between name and brace, so a forward declaration does not match, and the
    // macro has to come first in the body: "class Foo : public QDialog { Q_OBJECT" yields Foo.
    static const QRegularExpression declaration(
        QStringLiteral("class\\s+(\\w+)[^;{]*\\{\\s*(Q_OBJECT|Q_DECLARE_TR_FUNCTIONS)"));
    QDirIterator it(QStringLiteral(NORVAK_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile header(it.next());
        if (!header.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(header.readAll());
        for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
            classes.insert(match.captured(1));
    }
    return classes;
}

// QFAIL returns from this helper only, not from the test calling it, so the call belongs at a
// test's end.
void failOnProblems(const QStringList& problems)
{
    if (!problems.isEmpty())
        QFAIL(qPrintable(QString::number(problems.size()) + QStringLiteral(" entries:\n") +
                         problems.join(QLatin1Char('\n'))));
}

} // namespace

// The German translation that ships with the program: finished, faithful to
// the placeholders of every source text, and in step with the sources.
class CatalogueTest : public QObject {
    Q_OBJECT

    QList<Entry> german;

private slots:
    void initTestCase()
    {
        german = readCatalogue(shippedCatalogue(QStringLiteral("de")));
        // Catches an unread file, with which the loops of the later tests would find nothing to
        // complain about.
        QVERIFY(german.size() > 100);
    }

    void everyEntryIsFinished()
    {
        QStringList problems;
        for (const Entry& entry : std::as_const(german)) {
            // A finished entry carries no type. A null QString equals an empty one, so contains()
            // also finds a single empty numerus form among filled ones.
            if (!entry.translationType.isEmpty())
                problems << entry.translationType + QStringLiteral(": ") + describe(entry);
            else if (entry.translations.isEmpty() || entry.translations.contains(QString()))
                problems << QStringLiteral("empty: ") + describe(entry);
        }
        failOnProblems(problems);
    }

    void everyTranslationKeepsThePlaceholders()
    {
        QStringList problems;
        for (const Entry& entry : std::as_const(german)) {
            const QStringList expected = placeholders(entry.source);
            for (const QString& translation : entry.translations)
                if (placeholders(translation) != expected)
                    problems << describe(entry) + QStringLiteral(" -> \"") + translation +
                                    QStringLiteral("\"");
        }
        failOnProblems(problems);
    }

    // A text the sources no longer have would linger unseen, a text the
    // catalogue lacks would show in English; a context that is no
    // translating class is one the program never looks up (lupdate names a
    // context after the scope of a tr() it cannot place).
    void catalogueHoldsExactlyTheTextsOfTheSources()
    {
        // In an empty directory lupdate has no earlier entries to merge, so the new file lists
        // just the texts the sources have now.
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("Norvak_de.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(NORVAK_LUPDATE),
                      {QStringLiteral("-recursive"), QStringLiteral(NORVAK_SOURCE_DIR "/src"),
                       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"),
                       fresh});
        // Waits two minutes at most; the result is also false when lupdate cannot be started.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        QSet<QString> inSources;
        QStringList problems;
        const QSet<QString> classes = translatingClasses();
        for (const Entry& entry : readCatalogue(fresh)) {
            inSources.insert(entry.key());
            if (!classes.contains(entry.context))
                problems << QStringLiteral("context is no translating class: ") + describe(entry);
        }
        QSet<QString> inCatalogue;
        for (const Entry& entry : std::as_const(german)) {
            inCatalogue.insert(entry.key());
            if (!inSources.contains(entry.key()))
                problems << QStringLiteral("no longer in the sources: ") + describe(entry);
        }
        // Needs its own pass, since inCatalogue is complete only after the loop above.
        for (const Entry& entry : readCatalogue(fresh))
            if (!inCatalogue.contains(entry.key()))
                problems << QStringLiteral("not in the catalogue: ") + describe(entry);
        failOnProblems(problems);
    }
};

NORVAK_TEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
