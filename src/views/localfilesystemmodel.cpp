/*
 * Shows one local folder as a flat five-column table that is rebuilt whole instead of patched.
 * setRootPath does the work: it moves the registration with the shared watcher, lists the folder
 * through QDir in the remembered sort order and swaps the result into m_entries inside a model
 * reset. Both sort and on_directoryChanged come back to it with the current path. The Qt getters
 * then answer from m_entries by row number. Errors thrown while listing are logged in those two
 * callers, and errors while reading a cell in data, so they do not travel into Qt's own code.
 */
#include "views/localfilesystemmodel.h"

#include "core/fileutils.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "platform/sharedfilewatcher.h"
#include "views/accessibletext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QIcon>

#include <exception>

namespace
{
QDir::SortFlags sortFlags(int column, Qt::SortOrder order)
{
    QDir::SortFlags flags;
    switch (column)
    {
    case 1:
        flags = QDir::Type;
        break;
    case 2:
    case 3:
        flags = QDir::Time;
        break;
    case 4:
        flags = QDir::Size;
        break;
    default:
        flags = QDir::Name;
        break;
    }
    // QDir groups folders independently of Reversed, so the descending branch has to ask for
    // DirsLast itself to mirror the ascending list: folders on top one way, at the bottom the
    // other.
    if (order == Qt::AscendingOrder)
        return flags | QDir::DirsFirst | QDir::IgnoreCase;
    return flags | QDir::Reversed | QDir::DirsLast | QDir::IgnoreCase;
}

// Not every file system records a birth time; the time of the last status change stands in for it then.
QDateTime creationTime(const QFileInfo &info)
{
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.metadataChangeTime();
}
} // namespace

LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(parent), m_iconProvider(new QFileIconProvider)
{
    connect(SharedFileWatcher::instance(), &SharedFileWatcher::directoryChanged, this,
            &LocalFileSystemModel::on_directoryChanged);
    // Old and new path are both empty here, so the watcher is not touched and the model only
    // starts out with no rows.
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    // Gives back the registration made in setRootPath; an empty path was never registered.
    if (!m_rootPath.isEmpty())
        SharedFileWatcher::instance()->removePath(m_rootPath);
    // QFileIconProvider is not a QObject, so no parent would delete it.
    delete m_iconProvider;
}

void LocalFileSystemModel::setRootPath(QString path)
{
    if (path != m_rootPath)
    {
        // The old folder is given up before the new one is registered, so the model holds at most
        // one registration.
        if (!m_rootPath.isEmpty())
            SharedFileWatcher::instance()->removePath(m_rootPath);
        if (!path.isEmpty())
        {
            // The stored form must end in a slash because on_directoryChanged compares whole
            // strings. On Windows it also turns "C:", the current folder of that drive, into
            // "C:/", its root.
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            SharedFileWatcher::instance()->addPath(path);
        }
        m_rootPath = path;
    }
    // The folder is listed before the reset begins: if listing throws, the old rows stay and no
    // reset is left half open.
    QFileInfoList entries;
    // QDir takes an empty path for the current working directory, so an empty root has to skip the
    // listing.
    if (!m_rootPath.isEmpty())
        entries = QDir(m_rootPath)
                      .entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                     sortFlags(m_sortColumn, m_sortOrder));
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

QFileInfo LocalFileSystemModel::fileInfo(const QModelIndex &index) const
{
    // The model check matters because an index of another model could carry a row number that is
    // in range here but means a different entry.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= m_entries.size())
        return QFileInfo();
    return m_entries.at(index.row());
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || parent.isValid() || row >= m_entries.size())
        return QModelIndex();
    // The id merely repeats the row; fileInfo and data look entries up by index.row().
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return 5;
}

// The division drops the remainder before one is added: 1 and 1023 bytes both give "1 KB", 1024
// bytes give "2 KB". Negative sizes read as "0 KB" too.
QString LocalFileSystemModel::sizeText(qint64 bytes)
{
    if (bytes < 1)
        return ZELLocale::number(0) + QStringLiteral(" KB");
    return ZELLocale::number(bytes / 1024 + 1) + QStringLiteral(" KB");
}

QVariant LocalFileSystemModel::displayValue(const QFileInfo &info, int column) const
{
    // For "C:/" the last character is cut off, so column 0 reads "C: Drive" in English. The size
    // column leaves this switch and is answered by the general one below.
    if (info.fileName().isEmpty())
    {
        // A drive root, which has no name of its own.
        switch (column)
        {
        case 0:
            return info.absoluteFilePath().chopped(1) + QLatin1Char(' ') +
                   QCoreApplication::translate("MainWindowClass", "Drive");
        case 1:
            return QCoreApplication::translate("MainWindowClass", "Drive");
        case 2:
        case 3:
            return QString();
        default:
            break;
        }
    }
    switch (column)
    {
    case 0:
        return info.fileName();
    case 1:
        if (Cindral::FileUtils::isDir(info))
            return QCoreApplication::translate("MainWindowClass", "Folder");
        if (Cindral::FileUtils::isFile(info))
            return QCoreApplication::translate("MainWindowClass", "File");
        return QString();
    case 2:
        // Dates leave as QDateTime and not as text, so their format is chosen by whoever shows
        // them.
        return creationTime(info);
    case 3:
        return info.lastModified();
    case 4:
        return Cindral::FileUtils::isFile(info) ? sizeText(info.size()) : QString();
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const QFileInfo &info = m_entries.at(index.row());
    try
    {
        switch (role)
        {
        case Qt::DisplayRole:
            return displayValue(info, index.column());
        case Qt::AccessibleTextRole:
            return accessibleText(displayValue(info, index.column()));
        case Qt::DecorationRole:
            if (index.column() == 0)
                return m_iconProvider->icon(info);
            return QVariant();
        // The tool tip is the name from column 0, whichever column the mouse is over.
        case Qt::ToolTipRole:
            return displayValue(info, 0);
        default:
            return QVariant();
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_WARNING << "no data for" << info.fileName() << ":" << e.what();
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
    case 0:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    default:
        return QVariant();
    }
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    // Remembered before listing, so later reads, such as those after a folder change, use the same
    // order.
    m_sortColumn = column;
    m_sortOrder = order;
    try
    {
        // Passing the current path skips the watcher part of setRootPath and just reads the folder
        // again.
        setRootPath(m_rootPath);
    }
    catch (const std::exception &e)
    {
        ZLOG_WARNING << "could not list" << m_rootPath << ":" << e.what();
    }
}

// Only an exact match counts, so the notification must carry the path in its stored form, with the
// final slash.
void LocalFileSystemModel::on_directoryChanged(const QString &path)
{
    // The watcher is shared: only the shown folder concerns this list.
    if (path != m_rootPath)
        return;
    try
    {
        setRootPath(m_rootPath);
    }
    catch (const std::exception &e)
    {
        ZLOG_WARNING << "could not list" << m_rootPath << ":" << e.what();
    }
}
