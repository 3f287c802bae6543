#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class morvane_howto;
}

// The four ways of adding files, shown after each login until "Do not show again" is ticked.
class morvane_howto : public QDialog
{
    Q_OBJECT
public:
    explicit morvane_howto(QWidget *parent = nullptr);
    ~morvane_howto() override;

    void setDoNotShow(bool doNotShow);
    bool getDoNotShow() const;

    // Shows the page unless doNotShowHowTo is set; when it is accepted with the box changed, stores the
    // box as doNotShowHowTo and writes the settings file. Returns the flag as it is afterwards.
    static bool showUnlessHidden(const QString &title);

private slots:
    void on_btnNext_clicked();

private:
    std::unique_ptr<Ui::morvane_howto> ui;
};
