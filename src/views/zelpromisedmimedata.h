#pragma once

#include <QHash>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class ViewHost;

// The data of a drag or clipboard copy of vault items. It keeps the items' display paths, never the
// items, and offers them to this program in its own format and to other programs as files: the first
// request for "text/uri-list" (or "x-special/gnome-copied-files") extracts the items, resolved at that
// moment, into a fresh private staging folder and answers with the files there. A request that arrives
// while that extraction runs joins it, and later requests get the same answer. A file staged for an earlier
// data object and unchanged since is handed out again instead of a new copy, unless it was staged for a move or
// a move's watch still watches it; copies that no living data object handed out, or extracted for one that died
// unasked, are wiped when the next staging begins, except those a watch watches. After a lock it answers
// nothing.
class ZELPromisedMimeData : public QMimeData
{
    Q_OBJECT

public:
    enum Kind
    {
        Drag,          // "application/x-zelitem" and "text/uri-list"
        ClipboardCopy, // the clipboard's 'Copy' format, "text/uri-list" and the GNOME format
        ClipboardCut   // the same with the 'Cut' format
    };

    ZELPromisedMimeData(const QStringList &itemPaths, Kind kind);
    ~ZELPromisedMimeData() override;

    static QString internalFormat(Kind kind);
    // The in-application format's bytes: BOM, UTF-16 in the machine's order, the paths joined by "|".
    static QByteArray encodePaths(const QStringList &paths);
    // The paths of such bytes, empty parts kept.
    static QStringList decodePaths(const QByteArray &bytes);

    QStringList itemPaths() const { return m_paths; }
    Kind kind() const { return m_kind; }
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // Extracts once and returns the staged top-level entries; empty after a lock, or when the data object
    // was deleted meanwhile (a new clipboard content). GUI thread.
    QList<QUrl> stage() const;
    // Starts that extraction on the pool without waiting for it (once), so that a later stage() finds it
    // done or under way. Safe inside a drag's own event handling, where no event loop may run.
    void startStaging() const;
    bool isStaged() const { return m_staged; }

    // The data of a drag meant as a move: it stages copies of its own, which no other data object hands out, so
    // that only its own drop can take them away. Before the first request.
    void setMoveOut(bool moveOut) { m_moveOut = moveOut; }
    // After a drag that a file manager accepted as a move: each item whose staged entry the file manager
    // has taken away (it deletes a move's source only after a complete copy) is deleted from its vault.
    // Watched for ZELTimeouts::moveOutWatchMs at most, never past a lock or the next drag; a watched copy is
    // never handed out again. Vaults never leave.
    void watchMoveOut(ViewHost *host) const;
    // The next drag begins: the watches of the drags before end, after a last look at their copies.
    static void endMoveOutWatches();

    // The lock and the shutdown: no existing data object extracts anything any more, a running staging
    // is waited for, our clipboard content is cleared, then the staging folders are wiped. GUI thread.
    static void lockAll();
    // Wipes every staging folder; a staged file another process still holds open is only unlinked, so
    // a copy in progress there reads on. Start-up calls it for leftovers of an earlier run.
    static void wipeStaging();
    static QString stagingRoot();
    // Whether an extraction into a staging folder is running on the pool now.
    static bool isStaging();
    // How many extractions ran in this process (tests).
    static int stagingRuns();
    // The bytes of the files in the staging folders now.
    static quint64 stagedBytes();
    // Where the user is told why a staging did not start (the private folder lacks the room for it); the window
    // sets it. Called on the GUI thread once the request that asked has been answered.
    static void setReporter(std::function<void(const QString &)> reporter);
    // Test seam: called on the extracting thread after each block of a staged file.
    static void setBlockHookForTest(std::function<void()> hook);

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    struct Staging;
    // The staging of this data object, started now if it was not; null without a staging folder, or when
    // there is no room for it.
    std::shared_ptr<Staging> beginExtraction() const;
    // Wipes the staged copies that no living data object handed out, and the finished stagings of data objects
    // that died before a request took them in: no request can ask for them any more.
    static void wipeUnreachable();
    // Clears our clipboard content of before a lock once no extraction answers a request any more.
    static void clearStaleClipboard();

    QStringList m_paths;
    Kind m_kind;
    int m_generation;
    mutable bool m_staged = false;
    // The extraction running for this data object, shared by the requests that wait for it.
    mutable std::shared_ptr<Staging> m_staging;
    mutable QList<QUrl> m_urls;
    mutable QHash<QString, QString> m_entries;
    // The staging was refused before it began (no room): later requests get nothing either.
    mutable bool m_refused = false;
    bool m_moveOut = false;
    // Tells this data object from those before it at the same address.
    quint64 m_serial = 0;
};
