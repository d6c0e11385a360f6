/*
 * Checks TrbBitSet, a fixed-size bit array kept in bytes, against its byte layout, its range
 * checks and a plain std::vector<bool>. Each test builds a set with Set, SetAll, Resize, CopyFrom
 * or the And, Or and Invert operations. It then reads the set back through Count, First, Last,
 * Next, Test and the raw Bytes. Several tests require that the bits of the last byte beyond Size
 * stay clear after every operation. Invalid calls are checked by the code CodeOf reports for them.
 */
#include "QuelvanCode.h"
#include "fulltext/BitSet.h"
#include "fulltext/Quelvan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {


// Bit i lives in byte i / 8 under mask 1 << (i % 8). Bit 9 goes to byte 1 as 0x02, and bit 19 goes
// to byte 2 as 1 << 3 = 0x08. Twenty bits need ceil(20 / 8) = 3 bytes.
TEST(BitSet, LayoutIsLeastSignificantBitFirst) {
    TrbBitSet bits(20);
    EXPECT_EQ(bits.ByteCount(), 3);
    bits.Set(0);
    bits.Set(9);
    bits.Set(19);
    EXPECT_EQ(bits.Bytes()[0], 0x01);
    EXPECT_EQ(bits.Bytes()[1], 0x02);
    EXPECT_EQ(bits.Bytes()[2], 0x08);
}

// Size 0 is included, so every query must cope with a set that has no bytes at all; -1 is the
// "none" answer of First, Last and Next.
TEST(BitSet, EmptySetQueries) {
    for (int size : {0, 1, 8, 1008}) {
        const TrbBitSet bits(size);
        EXPECT_EQ(bits.Count(), 0);
        EXPECT_EQ(bits.First(), -1);
        EXPECT_EQ(bits.Last(), -1);
        EXPECT_EQ(bits.Next(0), -1);
    }
}

// Thirteen bits fill byte 0 and five bits of byte 1, so the expected 0x1F shows that SetAll leaves
// the three padding bits clear; with them set, Count would read 16.
TEST(BitSet, SetAllKeepsPaddingClear) {
    TrbBitSet bits(13);
    bits.SetAll();
    EXPECT_EQ(bits.Count(), 13);
    EXPECT_EQ(bits.Last(), 12);
    EXPECT_EQ(bits.Bytes()[1], 0x1F);
    bits.ClearAll();
    EXPECT_EQ(bits.Count(), 0);
}

// Every index below 0 or at or above Size must be refused, the int extremes included, and a
// refused Resize(-1) must leave Size unchanged.
TEST(BitSet, BitsOutsideTheSetAreInvalidParameters) {
    TrbBitSet bits(10);
    for (int bad : {-1, 10, 11, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(CodeOf([&] { bits.Set(bad); }), 30480) << bad;
        EXPECT_EQ(CodeOf([&] { bits.Clear(bad); }), 30480) << bad;
        EXPECT_EQ(CodeOf([&] { (void)bits.Test(bad); }), 30480) << bad;
    }
    EXPECT_EQ(CodeOf([&] { bits.Resize(-1); }), 30480);
    EXPECT_EQ(bits.Size(), 10);
}

// Shrinking to 11 must clear bits 11 to 15 in the kept second byte; otherwise growing to 40 would
// bring them back and Count would read 16, not 11.
TEST(BitSet, ResizeKeepsLowBitsAndClearsNewOnes) {
    TrbBitSet bits(16);
    bits.SetAll();
    bits.Resize(11);
    EXPECT_EQ(bits.Count(), 11);
    bits.Resize(40);
    EXPECT_EQ(bits.Count(), 11);
    EXPECT_EQ(bits.Last(), 10);
    EXPECT_FALSE(bits.Test(11));
    EXPECT_FALSE(bits.Test(39));
}

TEST(BitSet, QueriesAgreeWithPlainVector) {
    std::mt19937 rng(7);
    // The sizes sit just around multiples of 8 and 64, and the densities run from nearly empty to
    // nearly full; the fixed seed makes any failure repeat.
    for (int size : {1, 7, 8, 9, 63, 64, 65, 1000, 1008, 4099}) {
        for (double density : {0.001, 0.05, 0.5, 0.97}) {
            TrbBitSet bits(size);
            std::vector<bool> ref(size);
            std::bernoulli_distribution coin(density);
            for (int i = 0; i < size; ++i)
                if (coin(rng)) {
                    bits.Set(i);
                    ref[i] = true;
                }
            int count = 0, first = -1, last = -1;
            for (int i = 0; i < size; ++i) {
                ASSERT_EQ(bits.Test(i), ref[i]);
                if (ref[i]) {
                    ++count;
                    if (first < 0)
                        first = i;
                    last = i;
                }
            }
            EXPECT_EQ(bits.Count(), count);
            EXPECT_EQ(bits.First(), first);
            EXPECT_EQ(bits.Last(), last);
            // Next walks exactly the set bits.
            std::vector<bool> walked(size);
            // Next returns the lowest set bit at or above its argument, so stepping from b + 1
            // visits each set bit once and stops at -1.
            for (int b = bits.Next(0); b >= 0; b = bits.Next(b + 1))
                walked[b] = true;
            EXPECT_EQ(walked, ref);
        }
    }
}

// CopyFrom(segment, 16) writes the segment's bits from position 16 on: bits 0, 5 and 31 land at
// 16, 21 and 47, while bit 1 outside that range is kept, giving four set bits.
TEST(BitSet, CopyFromPlacesASegmentAtAByteBoundary) {
    TrbBitSet segment(32);
    segment.Set(0);
    segment.Set(5);
    segment.Set(31);

    TrbBitSet full(60);
    full.Set(1);
    full.CopyFrom(segment, 16);
    EXPECT_TRUE(full.Test(1));
    EXPECT_TRUE(full.Test(16));
    EXPECT_TRUE(full.Test(21));
    EXPECT_TRUE(full.Test(47));
    EXPECT_EQ(full.Count(), 4);

    // The part reaching beyond the end is dropped, also inside the last byte.
    full.CopyFrom(segment, 56);
    // From 56 only segment bits 0 to 3 fit into the 60-bit set, so bit 56 is set and bit 61, from
    // segment bit 5, is dropped.
    EXPECT_TRUE(full.Test(56));
    EXPECT_EQ(full.Last(), 56);

    // 60 equals Size, 64 lies beyond it, -8 is negative and 4 is not on a byte boundary, so each
    // start is refused.
    EXPECT_EQ(CodeOf([&] { full.CopyFrom(segment, 60); }), 30480);
    EXPECT_EQ(CodeOf([&] { full.CopyFrom(segment, 64); }), 30480);
    EXPECT_EQ(CodeOf([&] { full.CopyFrom(segment, -8); }), 30480);
    EXPECT_EQ(CodeOf([&] { full.CopyFrom(segment, 4); }), 30480);
}

// And / Or / Invert over sets of equal and unequal size: the left set keeps
// its size, bits the right set lacks count as clear, and its bits beyond the
// left set are dropped (also inside the left set's last byte).
TEST(BitSet, SetOperationsKeepTheLeftSize) {
    // make and bitsOf turn bit lists into sets and back, so each case below is written as plain
    // bit numbers.
    const auto make = [](int size, std::vector<int> bits) {
        TrbBitSet set(size);
        for (int bit : bits)
            set.Set(bit);
        return set;
    };
    const auto bitsOf = [](const TrbBitSet& set) {
        std::vector<int> bits;
        for (int bit = set.First(); bit >= 0; bit = set.Next(bit + 1))
            bits.push_back(bit);
        return bits;
    };
    enum TOp { And, Or };
    struct TCase {
        const char* name;
        TOp op;
        int leftSize;
        std::vector<int> left;
        int rightSize;
        std::vector<int> right;
        std::vector<int> expected;
    };
    // For example, in OrLongerRightInsideTheLastByte the left set has 13 bits and the right set
    // has bits 12, 13 and 15; bit 12 is kept, while 13 and 15 would fall into the left set's
    // padding and are dropped.
    const std::vector<TCase> cases = {
        {"AndEqual", And, 20, {1, 5, 19}, 20, {5, 19, 7}, {5, 19}},
        {"OrEqual", Or, 20, {1, 5}, 20, {5, 19}, {1, 5, 19}},
        {"AndShorterRightClearsTheTail", And, 30, {2, 9, 17, 29}, 10, {2, 9}, {2, 9}},
        {"AndShorterRightInsideOneByte", And, 8, {1, 4, 6}, 5, {1, 4}, {1, 4}},
        {"OrShorterRightKeepsTheTail", Or, 30, {17, 29}, 10, {0, 9}, {0, 9, 17, 29}},
        {"AndLongerRightDropsItsTail", And, 10, {3, 9}, 30, {3, 9, 20, 29}, {3, 9}},
        {"OrLongerRightDropsItsTail", Or, 10, {3}, 30, {9, 10, 20, 29}, {3, 9}},
        {"OrLongerRightInsideTheLastByte", Or, 13, {0}, 16, {12, 13, 15}, {0, 12}},
        {"AndEmptyRight", And, 12, {0, 11}, 0, {}, {}},
        {"OrEmptyRight", Or, 12, {0, 11}, 0, {}, {0, 11}},
        {"OrIntoEmptyLeft", Or, 0, {}, 12, {0, 11}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrbBitSet left = make(c.leftSize, c.left);
        const TrbBitSet right = make(c.rightSize, c.right);
        if (c.op == And)
            left.And(right);
        else
            left.Or(right);
        EXPECT_EQ(left.Size(), c.leftSize);
        EXPECT_EQ(bitsOf(left), c.expected);
        // Padding stays clear: the set equals one built from its bits.
        EXPECT_TRUE(left == make(c.leftSize, c.expected));
    }
}

// Only the top bit is set before Invert, so afterwards size - 1 bits are set and Last is size - 2.
// Shifting the last byte right by size % 8 leaves only its padding, which must be zero. Sizes 0, 8
// and 1008 have no padding.
TEST(BitSet, InvertFlipsEveryBitBelowSizeOnly) {
    for (int size : {0, 1, 8, 13, 1008}) {
        SCOPED_TRACE(size);
        TrbBitSet bits(size);
        if (size > 0)
            bits.Set(size - 1);
        bits.Invert();
        EXPECT_EQ(bits.Count(), size > 0 ? size - 1 : 0);
        if (size > 1) {
            EXPECT_EQ(bits.Last(), size - 2);
        }
        if (size % 8 != 0) {
            EXPECT_EQ(bits.Bytes()[bits.ByteCount() - 1] >> (size % 8), 0);
        }
        // Inverting a second time must give back exactly the one top bit.
        bits.Invert();
        EXPECT_EQ(bits.Count(), size > 0 ? 1 : 0);
    }
}

} // namespace
