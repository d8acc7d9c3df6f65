/*
 * Keeps the picks as two parallel vectors, xs_ and ys_, which every mutator changes together so
 * their lengths stay equal. The mode sets the capacity and the group size. add appends a pick and,
 * when that pick's index matches an entry in the tables below, appends that group's fixed points
 * right after it, so picks plus fixed points fill each group exactly. undo, load, move and
 * sortGroups edit the same vectors, and pointNear only reads them.
 */
#include "PickSet.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// afterIndex is compared with the count before the pick goes in. In mode 0, picks 0 to 3 plus two
// fixed points make six, so the next pick is index 6, and picks 6 to 9 plus two more make twelve.
struct FixedPoints {
    int afterIndex;  // appended right after the pick of this index
    QVector<QPointF> points;
};

// Each group's last points are fixed: the far end of the curves, where no target stands.
const QVector<FixedPoints> kMode0Fixed = {
    {3, {{70000, 7000}, {300000, 2000}}},
    {9, {{70000, 1500}, {300000, 400}}},
    {15, {{70000, 1000}, {300000, 15}}},
};
// In mode 3, picks 0 to 5 plus three fixed points make the first nine, and picks 9 to 15 plus two
// make eighteen.
const QVector<FixedPoints> kMode3Fixed = {
    {5, {{60000, 1000}, {80000, 700}, {150000, 300}}},
    {15, {{60000, 450}, {150000, 100}}},
};
const QVector<FixedPoints> kMode3FixedNv500w = {
    {5, {{60000, 550}, {80000, 250}, {150000, 150}}},
    {15, {{60000, 150}, {150000, 10}}},
};

}  // namespace

void PickSet::reset(int mode)
{
    mode_ = mode;
    clear();
}

void PickSet::clear()
{
    xs_.clear();
    ys_.clear();
}

int PickSet::capacity() const
{
    switch (mode_) {
    case 0:
    case 3:
        return 18;
    case 1:
        return 6;
    default:
        return 0;
    }
}

int PickSet::groupSize() const
{
    switch (mode_) {
    case 3:
        return 9;
    case 0:
    case 1:
        return 6;
    default:
        return 1;
    }
}

int PickSet::groupCount() const
{
    return hasMode() ? capacity() / groupSize() : 0;
}

int PickSet::groupOf(int index) const
{
    // The index is clamped into the existing groups: in mode 0, index 20 gives 20/6 = 3, clamped
    // to 2. Without a mode groupCount is 0, so every index maps to group 0.
    return std::clamp(index / groupSize(), 0, std::max(groupCount() - 1, 0));
}

bool PickSet::endsAGroup() const
{
    return !isEmpty() && (isComplete() || count() % groupSize() == 0);
}

void PickSet::append(double x, double y)
{
    xs_.append(x);
    ys_.append(y);
}

PickSet::Added PickSet::add(double x, double y, bool nv500w)
{
    if (!hasMode())
        return Added::NoMode;
    if (isComplete())
        return Added::SetComplete;
    // Modes without a capacity have already returned, so this check applies to modes 1 and 3 only.
    // nv500w matters only for mode 3's table.
    if (mode_ != 0 && x < kMinimumX)
        return Added::XBelowTen;
    const int index = count();
    append(x, y);
    const QVector<FixedPoints>* fixed = nullptr;
    if (mode_ == 0)
        fixed = &kMode0Fixed;
    else if (mode_ == 3)
        fixed = nv500w ? &kMode3FixedNv500w : &kMode3Fixed;
    if (fixed) {
        for (const FixedPoints& group : *fixed)
            if (group.afterIndex == index)
                for (const QPointF& point : group.points)
                    append(point.x(), point.y());
    }
    return Added::Point;
}

bool PickSet::undo()
{
    if (isEmpty())
        return false;
    xs_.removeLast();
    ys_.removeLast();
    return true;
}

void PickSet::load(const QVector<double>& xs, const QVector<double>& ys)
{
    clear();
    // The shorter input list and the capacity bound the copy, so without a mode nothing is taken.
    const int n = std::min({xs.size(), ys.size(), capacity()});
    for (int i = 0; i < n; ++i)
        append(xs[i], ys[i]);
}

int PickSet::pointNear(double x, double y) const
{
    if (!isComplete())
        return -1;
    const double yTolerance = mode_ == 1 ? 200 : 100;
    for (int i = 0; i < count(); ++i)
        if (std::fabs(x - xs_[i]) < 500 && std::fabs(y - ys_[i]) < yTolerance)
            return i;
    return -1;
}

void PickSet::move(int index, double x, double y)
{
    if (index < 0 || index >= count())
        return;
    xs_[index] = x;
    ys_[index] = y;
}

void PickSet::sortGroups()
{
    if (mode_ != 0)
        return;
    for (int start = 0; start < count(); start += groupSize()) {
        const int end = std::min(start + groupSize(), count());
        QVector<int> order(end - start);
        std::iota(order.begin(), order.end(), start);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return xs_[a] < xs_[b]; });
        // The points are gathered into temporaries and copied back, because the order vector
        // indexes the original positions; end bounds a short last group.
        QVector<double> xs, ys;
        for (int i : order) {
            xs.append(xs_[i]);
            ys.append(ys_[i]);
        }
        std::copy(xs.begin(), xs.end(), xs_.begin() + start);
        std::copy(ys.begin(), ys.end(), ys_.begin() + start);
    }
}
