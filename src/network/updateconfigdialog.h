#pragma once

#include "network/zelupdatevalues.h"

#include <QDialog>

#include <memory>

class QEvent;

namespace Ui
{
class UpdateConfigDialog;
}

// How often the application looks for updates, and a check at once. The opener stores updateInterval
// after OK.
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT
public:
    // The check at once reads and fills the values.
    explicit UpdateConfigDialog(const ZELUpdateValues &values, QWidget *parent = nullptr);
    ~UpdateConfigDialog() override;

    // Set by OK: 1 once a week, 2 every two weeks, 3 once a month, 4 never; 0 when nothing is chosen.
    int updateInterval = 0;

public slots:
    void accept() override;
    void onUpdate();

signals:
    void confirmUpdate();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCheckUpdateNow_clicked();
    void on_btnClose_clicked();
    void on_btnApply_clicked();

private:
    void setButtonTexts();
    std::unique_ptr<Ui::UpdateConfigDialog> ui;
    const ZELUpdateValues m_values;
};
