#pragma once
// The colour-bar chooser of the main form: one item per colour table of the colour-bar
// file in the working directory, counted once when the form is built.
#include <QComboBox>

class ReadColorbarFile : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kTableBytes = 1024;  // 256 entries of four bytes

    explicit ReadColorbarFile(QWidget* parent = nullptr);
    ~ReadColorbarFile() override;

    int colorbarCount() const { return m_ColorbarCount; }
    // The colour-bar file, relative to the working directory as the drivers read it.
    static QString colorbarPath();

private:
    void loadColorbarCount();
    void addColorbarItems();

    int m_ColorbarCount = 0;
};
