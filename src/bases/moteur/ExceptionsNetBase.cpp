#include "bases/moteur/ExceptionsNetBase.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void AjouterErreurSous(TRef<IResultat>& liste, std::string_view contexte, IResultat* erreur) {
  if (!erreur) return;
  if (!liste) liste = CreerErreur(std::string(contexte));
  liste->AjouterResultat(erreur);
}

void AjouterErreurSous(TRef<IResultat>& liste, std::string_view contexte, std::string texte) {
  TRef<IResultat> erreur = CreerErreur(std::move(texte));
  AjouterErreurSous(liste, contexte, erreur.get());
}

[[nodiscard]] TRef<IResultat> ResultatDeLException(const std::exception& e) {
  if (auto* avec = dynamic_cast<const EResultat*>(&e); avec && avec->Resultat()) return avec->Resultat();
  return CreerErreur(e.what());
}

void InitialiserExceptionsNetBase() {
  UneSeuleFois([] {
    InitialiserExceptionsNet();
    InitialiserErreur();
    DeclarerMetaInfoClasse<EExceptionLectureStream>();
    DeclarerMetaInfoClasse<EExceptionFormatFichierInconnu>();
    DeclarerMetaInfoClasse<EExceptionFichierManquant>();
    DeclarerMetaInfoClasse<EExceptionLectureCommandesSurConversion>();
    DeclarerMetaInfoClasse<EExceptionSerializationNetDonnee>();
    DeclarerMetaInfoClasse<EExceptionDeserializationNetDonnee>();
    DeclarerMetaInfoClasse<EExceptionVerrouillageFichier>();
    DeclarerMetaInfoClasse<EExceptionAbandonPourRecuperationBackup>();
    DeclarerMetaInfoClasse<EExceptionSerialisationArticle>();
    DeclarerMetaInfoClasse<EExceptionAbandonLecture>();
    DeclarerMetaInfoClasse<EExceptionAbandonLectureVersionUlterieure>();
  });
}

}  // namespace korvo
