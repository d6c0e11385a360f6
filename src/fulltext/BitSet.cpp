/*
 * Implements the byte-array bit set: bit b lives in byte b >> 3 under mask 1 << (b & 7), and the
 * operations here that can set a bit in the last byte finish with ClearPadding, so Count, Last and
 * operator== never see bits at or above Size. Single-bit access goes through Check, which raises
 * EQuelvan InvalidParameter outside 0..Size-1, while the scans accept any start and report none as
 * -1.
 */
#include "fulltext/BitSet.h"

#include "fulltext/Quelvan.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace {

std::size_t BytesFor(int bits) {
    // Rounds up: 13 bits take (13 + 7) / 8 = 2 bytes.
    return (static_cast<std::size_t>(bits) + 7) / 8;
}

} // namespace

TrbBitSet::TrbBitSet(int bits) {
    Resize(bits);
}

void TrbBitSet::Resize(int bits) {
    if (bits < 0)
        EQuelvan::Raise(EQuelvan::InvalidParameter);
    // Growing zero-fills the new bytes, and the old padding was already clear, so new bits start
    // clear; shrinking from 13 to 10 keeps two bytes and ClearPadding drops bits 10 to 12.
    bytes_.resize(BytesFor(bits), 0);
    bits_ = bits;
    ClearPadding();
}

void TrbBitSet::Check(int bit) const {
    if (bit < 0 || bit >= bits_)
        EQuelvan::Raise(EQuelvan::InvalidParameter);
}

bool TrbBitSet::Test(int bit) const {
    Check(bit);
    // Bit 13 is bit 5 of byte 1.
    return (bytes_[bit >> 3] >> (bit & 7)) & 1u;
}

void TrbBitSet::Set(int bit) {
    Check(bit);
    bytes_[bit >> 3] |= std::uint8_t(1u << (bit & 7));
}

void TrbBitSet::Clear(int bit) {
    Check(bit);
    bytes_[bit >> 3] &= std::uint8_t(~(1u << (bit & 7)));
}

void TrbBitSet::Assign(int bit, bool value) {
    if (value)
        Set(bit);
    else
        Clear(bit);
}

void TrbBitSet::SetAll() {
    std::fill(bytes_.begin(), bytes_.end(), std::uint8_t(0xFF));
    ClearPadding();
}

void TrbBitSet::And(const TrbBitSet& other) {
    const size_t common = std::min(bytes_.size(), other.bytes_.size());
    for (size_t i = 0; i < common; ++i)
        bytes_[i] &= other.bytes_[i];
    // Bytes the other set does not have count as clear, so they are zeroed here.
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(common), bytes_.end(), std::uint8_t(0));
}

void TrbBitSet::Or(const TrbBitSet& other) {
    const size_t common = std::min(bytes_.size(), other.bytes_.size());
    for (size_t i = 0; i < common; ++i)
        bytes_[i] |= other.bytes_[i];
    // The other's bits above Size in the shared last byte.
    ClearPadding();
}

void TrbBitSet::Invert() {
    for (std::uint8_t& byte : bytes_)
        byte = std::uint8_t(~byte);
    ClearPadding();
}

void TrbBitSet::ClearAll() {
    std::fill(bytes_.begin(), bytes_.end(), std::uint8_t(0));
}

void TrbBitSet::ClearPadding() {
    // With a size that is a multiple of 8, including 0 where the vector is empty, nothing is
    // masked; for 10 bits the last byte keeps mask 0x03.
    if (bits_ & 7)
        bytes_.back() &= std::uint8_t((1u << (bits_ & 7)) - 1);
}

int TrbBitSet::Count() const {
    // Eight bytes per step: a whole-range set of a large catalogue is
    // counted several times per search.
    const std::size_t size = bytes_.size();
    std::size_t i = 0;
    int n = 0;
    // memcpy reads eight bytes with no alignment requirement; the byte order inside the word does
    // not change the count.
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes_.data() + i, sizeof word);
        n += std::popcount(word);
    }
    for (; i < size; ++i)
        n += std::popcount(bytes_[i]);
    return n;
}

int TrbBitSet::First() const {
    return Next(0);
}

int TrbBitSet::Next(int from) const {
    if (from < 0)
        from = 0;
    if (from >= bits_)
        return -1;
    std::size_t i = static_cast<std::size_t>(from) >> 3;
    // Masks off the bits below from in its first byte: from = 10 gives byte 1 masked with 0xFC.
    unsigned b = bytes_[i] & (0xFFu << (from & 7));
    while (b == 0) {
        if (++i == bytes_.size())
            return -1;
        b = bytes_[i];
    }
    // Padding is clear, so any bit found is below Size.
    return static_cast<int>(i * 8 + std::countr_zero(b));
}

int TrbBitSet::Last() const {
    for (std::size_t i = bytes_.size(); i-- > 0;)
        if (bytes_[i])
            return static_cast<int>(i * 8 + 7 - std::countl_zero(bytes_[i]));
    return -1;
}

void TrbBitSet::CopyFrom(const TrbBitSet& part, int atBit) {
    if (atBit < 0 || (atBit & 7) || atBit >= bits_)
        EQuelvan::Raise(EQuelvan::InvalidParameter);
    const std::size_t at = static_cast<std::size_t>(atBit) >> 3;
    // Whole bytes are copied, so the byte holding part's last bit also overwrites this set's bits
    // past part's Size up to the byte boundary.
    const std::size_t n = std::min(part.bytes_.size(), bytes_.size() - at);
    if (n)
        std::memcpy(bytes_.data() + at, part.bytes_.data(), n);
    // Clears bits of part that landed in this set's last byte beyond Size.
    ClearPadding();
}
