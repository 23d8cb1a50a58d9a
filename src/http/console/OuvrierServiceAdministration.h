// The worker of an administration port, found by its interface in the extension registry: a port whose worker is
// not registered answers a fault naming the interface instead of failing otherwise. Main thread only (the registry
// answers nil elsewhere).
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(OuvrierServiceAdministration, OuvrierAbsent, "Composant non enregistré : %s");

// The registered worker of I; raises "Composant non enregistré : <I>" when there is none.
template <class I>
TRef<I> OuvrierServiceAdministration() {
  TRef<I> ouvrier = GetExtensionInterface<I>();
  if (!ouvrier)
    throw Exception(Format(LireChaine(OuvrierServiceAdministration_RS_OuvrierAbsent), {std::string(I::NomInterface)}));
  return ouvrier;
}

}  // namespace korvo
