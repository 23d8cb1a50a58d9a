// TParametresServeurHttp: the bounds the HTTP server puts on its clients (sizes, counts and time-outs), with their
// defaults; the server copies them when it starts listening.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace korvo {

struct TParametresServeurHttp {
  // Request line and header fields together, and the number of fields: beyond either, 431 and the connection closed.
  size_t TailleMaxEntetes = 64 * 1024;
  size_t NombreMaxChampsEntete = 100;
  // The body limit of a request whose headers phase set none (verbs other than POST).
  uint64_t TailleMaxCorpsParDefaut = 10 * 1024 * 1024;
  // Connections open at once: the next ones are closed as soon as accepted.
  size_t NombreMaxConnexions = 512;
  // Requests handed to the main thread and not yet answered: the next ones get 503 from the listener.
  size_t NombreMaxEchangesEnAttente = 256;
  // TLS handshake and then the whole header block of a request, from its first byte.
  std::chrono::milliseconds DelaiEntetes{10000};
  std::chrono::milliseconds DelaiCorps{60000};
  // A kept-alive connection waiting for its next request.
  std::chrono::milliseconds DelaiInactivite{30000};
  std::chrono::milliseconds DelaiEcriture{60000};
  // How often the main loop calls again the handlers that deferred their reply.
  std::chrono::milliseconds IntervalleReponsesDifferees{50};
  // The longest a handler may keep its reply deferred (0: no limit); given to every exchange.
  uint32_t DelaiDifferement = 300000;
  // How long a TLS session may be resumed by its ticket (0: no resumption, every connection a full handshake).
  std::chrono::seconds DureeRepriseTls{300};
};

}  // namespace korvo
