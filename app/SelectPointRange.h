#pragma once
// The range form: the crop box typed in metres. OK stores the six bounds and tells the
// main window; the form checks nothing beyond its number validators.
#include <QWidget>

#include <memory>

namespace Ui {
class SelectPointRange;
}

class SelectPointRange : public QWidget {
    Q_OBJECT
public:
    explicit SelectPointRange(QWidget* parent = nullptr);
    ~SelectPointRange() override;

    // Writes the six bounds into the edits (6 significant digits) and shows the form.
    void showWithValues();
    void retranslate();

    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    double zMin = 0;
    double zMax = 0;

public slots:
    void okButton_clicked();
    void cancelButton_clicked();

signals:
    void sendOkCliced();

private:
    std::unique_ptr<Ui::SelectPointRange> ui;
};
