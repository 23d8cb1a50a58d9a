// The product update command (refused while the displayed base has unsaved changes, otherwise handed over to the
// automatic software update) and the accessor of a planning base's service of the export to the grade-book product.
// The automatic update itself, with the check of what it downloads, is the online services' (IMiseAJourLogiciel,
// registered by them in the extension registry).
// Threads: main thread only (bases, messages).
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"

namespace korvo {

KORVO_RS(MiseAJourProduit, EnregistrezAvantMiseAJourFTP,
         "Vous devez enregistrer la base avant de lancer la mise à jour de Zekora.");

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

// Answers whether an update ran: never while the base of the current rank is loaded with unsaved changes (the message
// is shown), nor for application kinds 3 and from 7, nor without a registered update.
bool LancerMiseAJourProduit(TObjet* ASender, const TypeVersion& AVersion);

// The base's service of the export to the grade-book product; nil when the base offers none.
TRef<IServiceExportTaviron> GetServiceExportTaviron(TBaseXi& ABase);

}  // namespace korvo
