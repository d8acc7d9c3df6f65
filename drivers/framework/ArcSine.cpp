/*
 * Builds the node table once: each node holds asin and its scaled derivatives at the centre of its
 * slice of [-1, 1].
 */
#include "ArcSine.h"

namespace cw {

ArcSine::ArcSine()
{
    for (int i = 0; i < kNodes; ++i) {
        // Centres sit mid-slice: node 0 lies at -1 + 1/2048.
        const double c = -1.0 + (i + 0.5) * 2.0 / kNodes;
        const double q = 1.0 - c * c;
        const double r = 1.0 / std::sqrt(q);  // the first derivative, 1 / sqrt(1 - c^2)
        m_Nodes[i] = {c, std::asin(c), r, c * r / q / 2, (1 + 2 * c * c) * r / (q * q) / 6,
                      3 * c * (3 + 2 * c * c) * r / (q * q * q) / 24};
    }
}

const ArcSine& ArcSine::Table()
{
    static const ArcSine table;
    return table;
}

}  // namespace cw
