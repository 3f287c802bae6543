#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class AboutDialog;
}

// Product picture, name and version, build date, and links to the web site and its privacy statement.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    static QString versionText();
    static QString buildDateText();

private:
    std::unique_ptr<Ui::AboutDialog> ui;
};
