#pragma once
// The access-code prompt every settings and advanced window owns. It only passes the typed
// text on; the window compares it with its codes.
#include <QDialog>

namespace Ui {
class CodeDialog;
}

class CodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit CodeDialog(QWidget* parent = nullptr);
    ~CodeDialog() override;

signals:
    void sendCode(QString code);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onOKClick();
    void onCancelClick();

private:
    Ui::CodeDialog* ui;
};
