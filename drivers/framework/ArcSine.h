#pragma once
// Arcsine for the per-point vertical angles, where std::asin costs more than the rest of a
// point's geometry. Between -0.9 and 0.9 (vertical angles within 64 degrees) the value comes
// from the nearest of 2048 nodes over [-1, 1] by its Taylor polynomial of degree four: within
// 4e-14 radians of std::asin, so the angles, kept in single precision, come out the same.
// Beyond that the slope grows too steep for the nodes and std::asin answers.
#include <cmath>

namespace cw {

class ArcSine {
public:
    static constexpr int kNodes = 2048;
    static constexpr double kNodeLimit = 0.9;

    // The process's one table; take it once per batch of points (its first use builds it).
    static const ArcSine& Table();

    double operator()(double x) const
    {
        if (!(x >= -kNodeLimit && x <= kNodeLimit))  // NaN included
            return std::asin(x);
        const Node& node = m_Nodes[static_cast<int>((x + 1.0) * (kNodes / 2))];
        const double d = x - node.centre;
        return node.value + d * (node.slope + d * (node.curve + d * (node.twist + d * node.bend)));
    }

private:
    ArcSine();

    // asin and its derivatives at the node, each divided by its factorial.
    struct Node {
        double centre, value, slope, curve, twist, bend;
    };
    Node m_Nodes[kNodes];
};

}  // namespace cw
