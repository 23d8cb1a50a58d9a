// IMiseAJourLogiciel: the automatic software update as its callers reach it (the product update command); the
// online services implement it and register it in the extension registry. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

// How the sought version is matched, a set of flags.
enum TypeMajOptionRecherche : uint8_t { MajOR_VersionSuperieure = 1u << 0, MajOR_VersionExacte = 1u << 1 };
using TypeMajOptionsRecherche = uint8_t;

class IMiseAJourLogiciel : public virtual IInterface {
  KORVO_INTERFACE(IMiseAJourLogiciel, "{B22924B2-EFF3-42FD-99B9-A18F93C65620}")
 public:
  // Looks for the version and installs it; answers whether an update ran.
  virtual bool MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
                       TypeMajOptionsRecherche AOptions) = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetMiseAJourLogiciel, IMiseAJourLogiciel)

}  // namespace korvo
