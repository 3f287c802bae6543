/*
 * Checks the program's translation files against the source texts they translate. readTs flattens
 * one .ts file into a list of messages, and problems judges that list and returns one line per
 * fault, so an empty result means the file passes. The first test runs this on the file of each
 * offered language and sums up the faulty ones. The second runs problems on a small file written
 * on the spot, whose faults are known, and compares the lines word for word; a change of wording
 * in problems must therefore be made there too.
 */
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace
{
// The languages the program offers; each has resources/translations/pell-mark_<code>.ts.
const QStringList kLanguages = {
    QStringLiteral("ar_AR"), QStringLiteral("de_DE"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
    QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("nl_NL"),
    QStringLiteral("pt_PT"), QStringLiteral("sv_SE"), QStringLiteral("tk_TK"), QStringLiteral("zh_CN"),
    QStringLiteral("zh_TW"),
};

// One message element, with the name of its enclosing context copied in so that the list can be
// flat.
struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QString type;      // of the translation: "", "unfinished", "vanished", "obsolete"
    QStringList forms; // one text, or the plural forms
};

// Messages are appended when their translation element has been read, so the source must come
// before it in the file. On an XML error the messages read up to there are still returned; the
// caller has to look at error first. Without a failure error is left as it was.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The reference points into the reader and holds only until the next read, so the
        // comparisons come before any branch reads on.
        const QStringRef name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message =
                Message{context, QString(), xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                        QString(), QStringList()};
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("translation"))
        {
            // Read before the reader moves on, since the attributes belong to the current start
            // element. A missing attribute gives an empty string, the mark of a finished
            // translation.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus)
            {
                // The test for Invalid ends the loop on damaged XML, where the closing translation
                // tag never comes. readElementText consumes the end of each numerusform.
                while (xml.readNext() != QXmlStreamReader::Invalid &&
                       !(xml.isEndElement() && xml.name() == QLatin1String("translation")))
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.forms << xml.readElementText();
            }
            else
                message.forms << xml.readElementText();
            // An empty plain translation arrives here with one empty form, a plural one without
            // numerusform elements with no forms at all. problems treats both as empty.
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The %1..%9 and %n markers of a text (%L1 counts as %1), as a set.
QSet<QString> placeholders(const QString &text)
{
    // "%1 of %L2, %n" gives 1, 2 and n. Only one digit is taken, so "%10" counts as 1.
    static const QRegularExpression marker(QStringLiteral("%L?([1-9]|n)"));
    QSet<QString> found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The order of a QSet is not fixed, so the markers are sorted to give the same report on each run:
// 2 and 1 become "1,2".
QString sorted(const QSet<QString> &set)
{
    QStringList list = set.values();
    list.sort();
    return list.join(QLatin1Char(','));
}

// Every problem of one .ts file, one line each. A message must be finished and not empty, and keep the
// markers of its source: a plural form may leave out %n where the language names the count in words (as
// Arabic does for one and two), but the last, general form keeps it, and no form adds a marker.
QStringList problems(const QString &path, const QString &language)
{
    QStringList found;
    QString error;
    const QList<Message> messages = readTs(path, &error);
    // Tested before the list, because a file that breaks off halfway can have messages and an
    // error.
    if (!error.isEmpty())
        return {QStringLiteral("%1: cannot be read: %2").arg(path, error)};
    if (messages.isEmpty())
        return {QStringLiteral("%1: no messages").arg(path)};
    for (const Message &m : messages)
    {
        // Entries whose source has left the program. They are skipped first, as their translation
        // may rightly be empty.
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            continue;
        // simplified() folds line breaks, which keeps each problem on one line. The three texts go
        // into one arg call, so a %1 inside the source is not taken for a place to fill.
        const QString where = QStringLiteral("%1 [%2] \"%3\"").arg(language, m.context, m.source.simplified().left(60));
        if (m.type == QLatin1String("unfinished"))
        {
            found << where + QStringLiteral(": unfinished");
            continue;
        }
        if (m.forms.isEmpty() ||
            std::any_of(m.forms.cbegin(), m.forms.cend(), [](const QString &f) { return f.isEmpty(); }))
        {
            found << where + QStringLiteral(": empty");
            continue;
        }
        const QSet<QString> wanted = placeholders(m.source);
        for (int i = 0; i < m.forms.size(); ++i)
        {
            QSet<QString> need = wanted;
            // With two forms, form 0 may lack %n (1 < 2) and form 1 must have it (2 < 2 fails). A
            // single form must have it as well.
            if (m.numerus && i + 1 < m.forms.size())
                need.remove(QStringLiteral("n"));
            const QSet<QString> have = placeholders(m.forms.at(i));
            const QSet<QString> missing = need - have;
            // Compared with wanted, not need: an early form that does keep %n is no fault.
            const QSet<QString> extra = have - wanted;
            if (!missing.isEmpty() || !extra.isEmpty())
                found << where + QStringLiteral(": form %1 has markers {%2}, the source {%3}")
                                     .arg(i)
                                     .arg(sorted(have), sorted(wanted));
        }
        // Qt looks up this text to choose the layout direction, so its translation is a fixed
        // word. The forms are known not to be empty here.
        if (m.source == QLatin1String("QT_LAYOUT_DIRECTION"))
        {
            const QString direction =
                language.startsWith(QLatin1String("ar")) ? QStringLiteral("RTL") : QStringLiteral("LTR");
            if (m.forms.constFirst() != direction)
                found << where + QStringLiteral(": must be %1").arg(direction);
        }
    }
    return found;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Goes through all languages before failing, so one run shows every faulty file.
    void everyMessageIsTranslated()
    {
        const QDir dir(QStringLiteral(BRELWICK_TRANSLATIONS_DIR));
        QStringList faulty;
        for (const QString &language : kLanguages)
        {
            const QString path = dir.filePath(QStringLiteral("pell-mark_%1.ts").arg(language));
            // A missing file becomes a single problem line and takes the same way as the others.
            const QStringList found =
                QFile::exists(path) ? problems(path, language) : QStringList{path + QStringLiteral(": missing")};
            if (found.isEmpty())
                continue;
            // The first few of each file: enough to see what is wrong without flooding the log.
            for (const QString &line : found.mid(0, 10))
                qWarning().noquote() << line;
            faulty << QStringLiteral("%1 (%2)").arg(language).arg(found.size());
        }
        QVERIFY2(faulty.isEmpty(), qPrintable(QStringLiteral("problems in ") + faulty.join(QStringLiteral(", "))));
    }

    // The checker itself, on a file with one fault of each kind beside messages that are right.
    void checkerReportsEachFault()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("x.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The XML declaration must be the first bytes of the file, so the literal starts right at
        // the parenthesis. Of the ten messages three are right: "Fine", the vanished "Gone" and
        // "%n days", whose first form may omit %n.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR" sourcelanguage="en_US">
<context>
    <name>C</name>
    <message><source>Fine %1</source><translation>Bien %1</translation></message>
    <message><source>Gone</source><translation type="vanished"></translation></message>
    <message><source>Open</source><translation type="unfinished">Ouvrir</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>Copy %1 to %2</source><translation>Copier %1</translation></message>
    <message><source>Size</source><translation>Taille %1</translation></message>
    <message numerus="yes"><source>%n days</source><translation><numerusform>un jour</numerusform><numerusform>%n jours</numerusform></translation></message>
    <message numerus="yes"><source>%n files</source><translation><numerusform>%n fichier</numerusform><numerusform>fichiers</numerusform></translation></message>
    <message numerus="yes"><source>%n hours</source><translation><numerusform>%n heure</numerusform><numerusform></numerusform></translation></message>
    <message><source>QT_LAYOUT_DIRECTION</source><translation>LTR</translation></message>
</context>
</TS>
)");
        // Flushes the text to disk before problems opens the file by name.
        file.close();
        const QStringList found = problems(path, QStringLiteral("ar_AR"));
        // In the order of the file, and only the ends of the lines: each begins with the language
        // and context.
        const QStringList expected = {
            QStringLiteral("\"Open\": unfinished"),
            QStringLiteral("\"Empty\": empty"),
            QStringLiteral("\"Copy %1 to %2\": form 0 has markers {1}, the source {1,2}"),
            QStringLiteral("\"Size\": form 0 has markers {1}, the source {}"),
            QStringLiteral("\"%n files\": form 1 has markers {}, the source {n}"),
            QStringLiteral("\"%n hours\": empty"),
            QStringLiteral("\"QT_LAYOUT_DIRECTION\": must be RTL"),
        };
        // Comes first so that found.at(i) stays in range below.
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(found.at(i).endsWith(expected.at(i)), qPrintable(found.at(i)));

        QStringList damaged = problems(dir.filePath(QStringLiteral("none.ts")), QStringLiteral("ar_AR"));
        QCOMPARE(damaged.size(), 1);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included after it.
BRELWICK_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
