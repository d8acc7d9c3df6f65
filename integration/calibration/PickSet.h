#pragma once
// The points an operator picks on one channel's curves, without any widget: how many a mode
// takes, the fixed points that close each group, completeness, undo, clear, which point a
// press grabs for dragging, and the sort of mode 0's groups before they are sent.
//
// Modes: 0 reflectivity (PD family), three groups of six; 3 reflectivity (other models),
// two groups of nine; 1 range (single line), one group of six. Any other mode takes nothing.
#include <QVector>

class PickSet {
public:
    enum class Added { Point, SetComplete, XBelowTen, NoMode };
    static constexpr double kMinimumX = 10;  // modes 1 and 3

    explicit PickSet(int mode = -1) { reset(mode); }

    // Empties the set and switches to `mode`.
    void reset(int mode);
    void clear();

    int mode() const { return mode_; }
    bool hasMode() const { return capacity() > 0; }
    int capacity() const;  // points of a complete set: 18, 18, 6; 0 without a mode
    int count() const { return xs_.size(); }
    bool isEmpty() const { return xs_.isEmpty(); }
    bool isComplete() const { return hasMode() && count() >= capacity(); }
    const QVector<double>& xs() const { return xs_; }
    const QVector<double>& ys() const { return ys_; }

    // Adds a picked point and, at the end of a group's picks, that group's fixed points
    // (mode 3's depend on the eight-channel model).
    Added add(double x, double y, bool nv500w);
    // Removes the last point, fixed or picked; false when there is none.
    bool undo();
    // Takes up to `capacity()` given points as the set (a read-back table).
    void load(const QVector<double>& xs, const QVector<double>& ys);

    // The first point within the drag tolerance of (x, y) on a complete set, else -1.
    int pointNear(double x, double y) const;
    void move(int index, double x, double y);

    // Groups: their count, the group of point `index`, its first index and its size.
    int groupCount() const;
    int groupOf(int index) const;
    int groupStart(int group) const { return group * groupSize(); }
    int groupSize() const;
    // Whether the points so far end exactly at a group's end (no rubber band is drawn then).
    bool endsAGroup() const;

    // Mode 0: sorts each group of six by x, equal x keeping their order; the values travel
    // unchanged.
    void sortGroups();

private:
    void append(double x, double y);

    int mode_ = -1;
    QVector<double> xs_;
    QVector<double> ys_;
};
