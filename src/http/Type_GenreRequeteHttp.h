// TypeGenreRequeteHttp: the routing kind of a request (GET and HEAD are routed as GRH_Get, POST as GRH_Post).
#pragma once

#include <cstdint>

namespace korvo {

enum TypeGenreRequeteHttp : uint8_t {
  GRH_Get = 0,
  GRH_Post = 1,
  GRH_Put = 2,
  GRH_Delete = 3,
};

inline constexpr int kNombreGenresRequeteHttp = 4;

}  // namespace korvo
