// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every vector build of a kernel shares: filling, loading and storing the
// compiler's vectors (vector_size types), written so that the same kernel text
// may also run on plain numbers. Like the kernels that include it, everything
// here has internal linkage and the header includes nothing of the standard
// library: the wider builds are compiled for their own instruction sets, and
// no inline function built for one of them may be picked by the linker for a
// caller of another.

namespace {
namespace simd_vector {

template <class V>
inline constexpr bool kIsVector = requires(V v) {
    v[0];
};

template <class T>
struct Unreferenced {
    using Type = T;
};
template <class T>
struct Unreferenced<T&> {
    using Type = T;
};

// The type of one lane: V itself for a plain number.
template <class V>
struct LaneOf {
    using Type = V;
};
template <class V>
requires kIsVector<V>
struct LaneOf<V> {
    using Type = typename Unreferenced<decltype(static_cast<V*>(nullptr)[0][0])>::Type;
};
template <class V>
using Lane = typename LaneOf<V>::Type;

// Lanes of V: 1 for a plain number.
template <class V>
constexpr int LaneCount() {
    return static_cast<int>(sizeof(V) / sizeof(Lane<V>));
}

// The value in every lane. Written lane by lane into a vector that starts at
// zero (V{} + value would turn -0 into +0, and lanes written into a vector
// that holds nothing yet read it uninitialised).
template <class V>
inline V Splat(Lane<V> value) {
    if constexpr (kIsVector<V>) {
        V lanes{};
        for (int k = 0; k < LaneCount<V>(); ++k) lanes[k] = value;
        return lanes;
    } else {
        return value;
    }
}

// Lanes first, first + 1, ...
template <class V>
inline V LaneIndex(int first) {
    V lanes{};
    for (int k = 0; k < LaneCount<V>(); ++k) lanes[k] = static_cast<Lane<V>>(first + k);
    return lanes;
}

// A whole vector from memory, or into it, at any alignment.
template <class V>
inline V Load(const void* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
inline void Store(void* p, V v) {
    __builtin_memcpy(p, &v, sizeof v);
}

}  // namespace simd_vector
}  // namespace
