#include "planning/schema/MajGlobalesTablesXiZK.h"

#include "planning/schema/BaseXiZK.h"

namespace korvo {

namespace detail {
TBaseXiZK*& GlobaleBaseXiZK();
}  // namespace detail

void TMajGlobalesTablesXiZK::Declarer() { AjouterGlobale(0, &detail::GlobaleBaseXiZK()); }

void TMajGlobalesTablesXiZK::MettreAJour(int32_t ACle, void* AValeur) {
  // The list of bases hands its in-memory bases as TBaseXi.
  TBaseXiZK* base = dynamic_cast<TBaseXiZK*>(static_cast<TBaseXi*>(AValeur));
  TMajGlobalesTablesXi::MettreAJour(ACle, base);
}

}  // namespace korvo
