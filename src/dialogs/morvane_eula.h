#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class morvane_eula;
}

// The licence agreement of the first run; Next accepts only while the consent box is ticked.
class morvane_eula : public QDialog
{
    Q_OBJECT
public:
    explicit morvane_eula(QWidget *parent = nullptr);
    ~morvane_eula() override;

private slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    std::unique_ptr<Ui::morvane_eula> ui;
};
