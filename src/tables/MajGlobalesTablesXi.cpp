#include "tables/MajGlobalesTablesXi.h"

namespace korvo {

void TMajGlobalesTablesXi::ApresConstruction() {
  TObjetInterfacable::ApresConstruction();
  Declarer();
}

void TMajGlobalesTablesXi::MettreAJour(int32_t cle, void* valeur) {
  for (const TypeGlobaleXi& g : FGlobales) {
    if (g.Infos == cTableau) {
      if (cle >= 0) g.Affecter(g.Pointeur, cle, valeur);
    } else if (g.Infos == cle) {
      g.Affecter(g.Pointeur, 0, valeur);
    }
  }
}

}  // namespace korvo
