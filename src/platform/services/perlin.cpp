#include "platform/services/perlin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Ken Perlin's reference permutation; fixed so the noise field is the same everywhere.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

int hash(int x, int y) {
  return kPermutation[(kPermutation[x & 255] + y) & 255];
}

// 6t^5 - 15t^4 + 10t^3: zero first and second derivatives at the lattice keep the field smooth.
float fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float lerp(float a, float b, float t) {
  return a + t * (b - a);
}

// Dot product of (x, y) with one of eight fixed gradients picked by the hash.
float gradient(int h, float x, float y) {
  switch (h & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float perlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  float fx = std::floor(x);
  float fy = std::floor(y);
  // fmod is exact, so huge coordinates wrap to the table without an out-of-range int cast.
  int xi = static_cast<int>(std::fmod(fx, 256.0f)) & 255;
  int yi = static_cast<int>(std::fmod(fy, 256.0f)) & 255;
  float dx = x - fx;
  float dy = y - fy;
  float u = fade(dx);
  float v = fade(dy);
  float bottom = lerp(gradient(hash(xi, yi), dx, dy), gradient(hash(xi + 1, yi), dx - 1, dy), u);
  float top = lerp(gradient(hash(xi, yi + 1), dx, dy - 1),
                   gradient(hash(xi + 1, yi + 1), dx - 1, dy - 1), u);
  return std::clamp(0.5f + 0.5f * lerp(bottom, top, v), 0.0f, 1.0f);
}

}  // namespace engine
