/*
 * Issues the AVX instruction vzeroupper where the processor has it, and does nothing elsewhere.
 */
#include "platform/procesador.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace nimbora {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// The attribute permits the intrinsic in builds without AVX enabled.
__attribute__((target("avx"))) void LiberaAvx() {
    _mm256_zeroupper();
}

} // namespace

void LiberaRegistrosAnchos() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) LiberaAvx();
}

#else

void LiberaRegistrosAnchos() {}

#endif

} // namespace nimbora
