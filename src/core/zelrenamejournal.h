#pragma once

#include <QList>
#include <QString>

#include <functional>

// Makes several renames, in one folder or in several, one step that a crash cannot tear: the steps are
// written to a journal file first, atomically; from that moment the change counts as made, and whatever a
// crash leaves undone is finished by completePending at the next start. The steps are played again from the
// start after a crash, so each is made only while its source exists and its target does not (or both are
// files: a complete temporary replacing its target). A journal therefore never removes anything: a later
// step could make an earlier one's source appear again. What is left over is removed after the journal.
//
// Each source must be complete and synced before commit(), so finishing a journal never needs anything but
// the files it names.
class ZELRenameJournal
{
public:
    struct Step
    {
        QString from;
        QString to;
    };
    // Asked of the steps read back from a journal file, which is outside input: false refuses the journal.
    // Each owner allows only the steps its own operation writes (built from isEntryOf and isTemporaryFor).
    using Check = std::function<bool(const QList<Step> &steps)>;

    explicit ZELRenameJournal(const QString &journalPath);

    void rename(const QString &from, const QString &to);
    bool isEmpty() const { return m_steps.isEmpty(); }

    enum Result
    {
        NotMade, // the journal could not be written: nothing changed
        Made,    // every step done, the journal gone
        Pending, // decided, but a step failed: the journal stays for completePending
    };
    Result commit(QString *error = nullptr);

    // Finishes a journal that a crash or a failure left behind. true when there is none (any more). A journal
    // that cannot be read, names a path that is not absolute and clean (a "..", an empty or "." part), a link
    // at either end of a step, a folder where a file is replaced, or steps that `check` refuses, is logged
    // and removed without acting on it; so is the temporary of a journal never written in full.
    static bool completePending(const QString &journalPath, const Check &check);

    // The path rules of the owners' checks, on paths already known to be absolute and clean.
    // `path` names an entry directly in `folder`, by its text: the journal's steps stay in that folder.
    static bool isEntryOf(const QString &folder, const QString &path);
    // `temporary` lies beside `target` and carries the name the atomic writer gives a temporary of it.
    static bool isTemporaryFor(const QString &temporary, const QString &target);

private:
    static bool play(const QList<Step> &steps, QString *error);

    QString m_path;
    QList<Step> m_steps;
};
