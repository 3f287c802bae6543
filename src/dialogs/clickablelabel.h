#pragma once

#include <QLabel>

// A label that reports presses through labelClicked().
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void labelClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
