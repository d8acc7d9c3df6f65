#pragma once
// The point-picking window of one lidar channel: the channel's measured curves on a plot,
// where the operator clicks the calibration points (the window closes each group with its
// fixed points), drags, undoes, clears and confirms them. Confirming writes the points into
// the channel's entry of the shared picks and hands all channels to the bench. The window
// title is the channel number (0-7); the pick rules themselves live in PickSet.
//
// Pages: 0 reflectivity of the PD family (mode 0, 18 points), 1 range (mode 1, six points,
// a reference curve that can be shifted vertically, and a single-channel write), 2
// reflectivity of the other models (mode 3, 18 points). The picked points and the rubber
// band sit on a buffered layer of their own, so picking never redraws the large curves.
#include "PickSet.h"

#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class QCPGraph;
class QLineEdit;
class QMouseEvent;
class PtkCustomPlot;

namespace Ui {
class DrawAndChoose;
}

class DrawAndChoose : public QWidget {
    Q_OBJECT
public:
    explicit DrawAndChoose(QWidget* parent = nullptr);
    ~DrawAndChoose() override;

    // Binds the mode's page and readouts, empties the points and draws one curve on graph
    // `graphIndex`. Mode 11 with graph 11 loads the given points (a table read back from
    // the lidar) as this channel's picks and sends them; modes 1 and 11 leave mode 1.
    void setCurveData(std::vector<double> x, std::vector<double> y, int mode, int graphIndex);

    int currentMode() const { return currentMode_; }
    int selectedIndex() const { return selectedIndex_; }
    const PickSet& picks() const { return picks_; }
    PtkCustomPlot* activePlot() const { return activePlot_; }
    const QVector<QLineEdit*>& readoutsX() const { return readoutsX_; }
    const QVector<QLineEdit*>& readoutsY() const { return readoutsY_; }
    const QVector<double>& referenceX() const { return referenceX_; }
    const QVector<double>& referenceY() const { return referenceY_; }
    // The plot of page 0, 1 or 2, and the page shown.
    PtkCustomPlot* plotOfPage(int page) const;
    void showPage(int page);

signals:
    void SendXY(QVector<QVector<double>>& X, QVector<QVector<double>>& Y, int currentMode);
    void SendSingleLoad(QVector<QVector<double>>& X, QVector<QVector<double>>& Y, int channel);
    void sendmsg(QString mess, int isMessggeBox = 0);

public slots:
    void onBtnOk();
    void onBtnOk_SingleLoad();
    void onBtnPause();
    void onBtnPause_Revocation();
    void slot_mouseRelese(QMouseEvent* event);
    void slot_mouseMove(QMouseEvent* event);
    void slot_MousePressEvent(QMouseEvent* event);
    void onRedrawImage();

private:
    // The channel named by the title, or -1 when it names none of 0-7.
    int channel() const;
    // Sends the complete set; false when it was refused.
    bool confirm();
    void bindReadouts(int firstRow, int count);
    void showReadout(int index);
    void clearReadout(int index);
    QCPGraph* graph(int index) const;
    void drawGroup(int group, int upTo, double penWidth);
    void redrawPickedPoints();
    void redrawDraggedGroup(double x, double y, int index);
    void showDraggedPoint(double x, double y, int index);
    void clearRubberBand();
    void replotPicks();
    void replotWithCurves(QCPGraph* curve);

    std::unique_ptr<Ui::DrawAndChoose> ui_;
    int selectedIndex_ = -1;
    PickSet picks_;
    QVector<double> referenceX_;
    QVector<double> referenceY_;
    int currentMode_ = -1;
    PtkCustomPlot* activePlot_ = nullptr;
    QVector<QLineEdit*> readoutsX_;
    QVector<QLineEdit*> readoutsY_;
    bool singleLoadActive_ = false;
};
