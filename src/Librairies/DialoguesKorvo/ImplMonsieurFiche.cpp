#include "Librairies/DialoguesKorvo/ImplMonsieurFiche.h"

#include <QtWidgets/QApplication>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvCadreTraductionEditeur.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

int TMonsieurFiche::AfficherAide(const std::string& ANomRessource) {
  if (ANomRessource.empty()) return 0;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    JournaliserEchec("Application", "Fiche d'aide " + ANomRessource, "pas d'affichage", TGraviteEchec::Avertissement);
    return 0;
  }
  try {
    TRef<IGestionSkin> gestion = GetGestionSkin();
    TKvTraductionEditeur editeur(nullptr, true, gestion ? gestion->GetSkinDataPrincipale() : nullptr);
    editeur.ChargerRessource(ANomRessource);
    if (TKvCustomBoiteDeDialogue* boite = editeur.BoiteCourante()) return boite->ShowModal();
  } catch (const std::exception& e) {
    IgnorerException(e, "fiche d'aide non affichée");
  } catch (...) {
    JournaliserExceptionCourante("Application", "Fiche d'aide " + ANomRessource);
  }
  return 0;
}

void TMonsieurFiche::GetTitreAide(const std::string& ANomRessource, std::string& ATitre) {
  ATitre.clear();
  std::string texte;
  if (LireRessourceFicheAide(ANomRessource, texte)) ATitre = DecoderTitreAide(texte);
}

}  // namespace korvo
