// The product update command (refused while the displayed base has unsaved changes, otherwise handed over to the
// automatic software update) and the accessor of a planning base's service of the export to the grade-book product.
// The automatic update itself, with the check of what it downloads, is the online services' (IMiseAJourLogiciel,
// declared in the foundation, registered by them in the extension registry).
// Threads: main thread only (bases, messages).
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/I_MiseAJourLogiciel.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"

namespace korvo {

KORVO_RS(MiseAJourProduit, EnregistrezAvantMiseAJourFTP,
         "Vous devez enregistrer la base avant de lancer la mise à jour de Zekora.");

// Answers whether an update ran: never while the base of the current rank is loaded with unsaved changes (the message
// is shown), nor for application kinds 3 and from 7, nor without a registered update.
bool LancerMiseAJourProduit(TObjet* ASender, const TypeVersion& AVersion);

// The base's service of the export to the grade-book product; nil when the base offers none.
TRef<IServiceExportTaviron> GetServiceExportTaviron(TBaseXi& ABase);

}  // namespace korvo
