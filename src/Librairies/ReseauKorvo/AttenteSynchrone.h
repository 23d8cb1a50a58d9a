// The synchronous wait of a request: the caller runs the main loop (network and timers, never the idle handler)
// until the answer comes or the delay passes (60 s; EExceptionReseauDelaiDepasse), nested at most 8 deep (a
// ninth wait is refused with EExceptionReseau). IRequeteFenetreDesactivable is the hook of a program with
// windows (asked by the hook the dialogs layer installs); headless, nothing asks it. Main thread only (the delay may be
// read and set from any thread).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(AttenteSynchrone, DelaiDepasse, "Pas de réponse à %s dans le délai de %d s");
KORVO_RS(AttenteSynchrone, TropImbriquees, "Trop d'attentes de réponse imbriquées (%d)");

inline constexpr std::chrono::milliseconds kDelaiAttenteSynchrone{60'000};
inline constexpr int kImbricationMaxAttentes = 8;

// A window that stays usable while the program waits for an answer.
class IRequeteFenetreDesactivable : public virtual IInterface {
  KORVO_INTERFACE(IRequeteFenetreDesactivable, "{8C0F68B9-CDDA-4BA3-A017-61BD96EA5913}")
 public:
  virtual bool RequeteFenetreDesactivable() = 0;

 protected:
  ~IRequeteFenetreDesactivable() = default;
};

// The windowed side of the waits, installed by the dialogs layer: Debut when the outermost wait begins, Tour at each
// turn of a wait's loop (the loop then turns at least every 100 ms), Fin when the outermost wait ends, on every path.
struct TCrochetAttenteSynchrone {
  std::function<void()> Debut;
  std::function<void()> Tour;
  std::function<void()> Fin;
};

class TAttenteSynchrone {
 public:
  // Installs the hook and answers the previous one (an empty hook: none).
  static TCrochetAttenteSynchrone DefinirCrochet(TCrochetAttenteSynchrone crochet);
  // Runs the loop until `fini` answers true; `quoi` names what is awaited in the delay's message.
  static void Attendre(const std::function<bool()>& fini, const std::string& quoi);
  // The waits in progress on the main thread.
  static int Profondeur();
  // The delay of the next waits (tests shorten it).
  static std::chrono::milliseconds Delai();
  static void SetDelai(std::chrono::milliseconds delai);
};

}  // namespace korvo
