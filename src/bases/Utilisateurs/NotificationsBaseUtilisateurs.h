// The three process-wide notifications of changes of the user base: its users, its assignments, its user groups.
// Each is raised once per committed change of its table (a transaction that changed it, or one received "MA"
// command), with the in-memory base that changed. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "Librairies/LibrairiesKorvo/Methode.h"

namespace korvo {

class TBaseXiUTI;

template <int Genre>
class TNotifierChangementBaseUTI {
 public:
  using TGestionnaire = TMethode<void(TBaseXiUTI* base)>;
  // The same handler is kept once.
  static void Ajouter(const TGestionnaire& gestionnaire) {
    auto& liste = Liste();
    if (std::find(liste.begin(), liste.end(), gestionnaire) == liste.end()) liste.push_back(gestionnaire);
  }
  static void Retirer(const TGestionnaire& gestionnaire) { std::erase(Liste(), gestionnaire); }
  static int32_t Nombre() { return static_cast<int32_t>(Liste().size()); }
  // Every handler on a snapshot of the list (a handler may remove itself).
  static void Notifier(TBaseXiUTI* base) {
    const std::vector<TGestionnaire> copie = Liste();
    for (const TGestionnaire& g : copie) g(base);
  }

 private:
  static std::vector<TGestionnaire>& Liste() {
    static std::vector<TGestionnaire> liste;
    return liste;
  }
};

using TypeNotifierChangementUtilisateurs = TNotifierChangementBaseUTI<0>;
using TypeNotifierChangementAffectationsUtilisateurs = TNotifierChangementBaseUTI<1>;
using TypeNotifierChangementGroupesUtilisateurs = TNotifierChangementBaseUTI<2>;

}  // namespace korvo
