#include "Librairies/DialoguesKorvo/InitialisationDialoguesKorvo.h"

#include "Librairies/DialoguesKorvo/EcrGlobale.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvMessages.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinMenu.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void InitialiserDialoguesKorvo() {
  UneSeuleFois([] {
    TracerChargementModule("Initialisation du module Saisies.");
    SetTestSaisieEnCours(&SaisieDynamiqueEnCours);
  });
  UneSeuleFois([] {
    // The table of the sets is built; their names are read through the translation at each use.
    (void)JeuCouleurs(kJeuCouleursGris);
    (void)JeuxCouleursNommes();
  });
  UneSeuleFois([] { CreerImagesCocheMenu([] { return ImageCocheMenu(); }); });
  UneSeuleFois([] {
    (void)TKvCustomMessage::NombreEnAttente();
    (void)TKvCustomMessage::MessageEnCours();
  });
  UneSeuleFois([] { TracerChargementModule("Initialisation du module KvFormArrondie."); });
  UneSeuleFois([] { InitialiserEcrGlobale(); });
  // Units after EcrGlobale in the unit table add their step here, each in its own UneSeuleFois.
}

void FinaliserDialoguesKorvo() {
  TracerChargementModule("Finalisation du module KvFormArrondie.");
  LibererImagesCocheMenu();
  SetControleDynamiqueSaisie(nullptr);
}

}  // namespace korvo
