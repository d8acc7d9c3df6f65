#pragma once
// The model chooser: lists the configured type strings and hands on the chosen one.
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class SelectLidar;
}
class QLabel;
class QListWidget;

class SelectLidar : public QWidget {
    Q_OBJECT
public:
    explicit SelectLidar(QWidget* parent = nullptr);
    ~SelectLidar() override;

    void retranslate();
    QListWidget* list() const;

signals:
    void sendLidarType(QString);

public slots:
    void ReturnCurrentItem();
    void CloseWindow();

private:
    void applyHintText();

    std::unique_ptr<Ui::SelectLidar> ui;
    QLabel* m_NoTypesHint = nullptr;  // shown when config.ini lists no types
};
