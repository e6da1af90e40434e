/*
 * Sends a point through a matrix and then its inverse and expects the same point back, within 1e-9
 * to allow for rounding.
 */
#include <gtest/gtest.h>

#include "runtime/Geometry.h"

TEST(Matrix, InverseUndoesTransform) {
    rt::Matrix m{0.8, 0.6, -1.2, 1.6, 30, -7};
    rt::Point p = m.inverted().apply(m.apply({12.5, -3}));
    EXPECT_NEAR(p.x, 12.5, 1e-9);
    EXPECT_NEAR(p.y, -3, 1e-9);
}
