#pragma once

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QString>

class QFileIconProvider;

// The file list of the computer pane: the entries of one local folder (folders and files; no links,
// hidden entries, "." or ".."), in five columns, read again as a whole whenever the folder changes, on
// every sort and on every setRootPath. Flat: no row has children. The views recognise it by its object
// name "LocalFileSystemModel".
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit LocalFileSystemModel(QObject *parent = nullptr);
    ~LocalFileSystemModel() override;

    // Shows the folder (stored with a final "/"; the empty path shows nothing). Setting the current path
    // again reads the folder afresh.
    void setRootPath(QString path);
    QString rootPath() const { return m_rootPath; }
    // The entry of the index's row; an empty QFileInfo for an invalid index or a row past the end.
    QFileInfo fileInfo(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The size column's text: "0 KB" for an empty file, otherwise whole KiB rounded down plus one.
    static QString sizeText(qint64 bytes);

public slots:
    void on_directoryChanged(const QString &path);

private:
    QVariant displayValue(const QFileInfo &info, int column) const;

    QString m_rootPath;
    QFileInfoList m_entries;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QFileIconProvider *m_iconProvider;
};
