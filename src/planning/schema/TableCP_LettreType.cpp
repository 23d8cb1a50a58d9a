#include "planning/schema/TableCP_LettreType.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "platform/Dossiers.h"

namespace korvo {

KORVO_RS(TableCP_LettreType, HorsLimites, "Valeur hors limites");

int32_t OrigineCreationLettreTypeVersEntier(TypeOrigineCreationLettreType AOrigine) {
  if (AOrigine > OCLT_Pre_ParDemandeJustif) throw ERangeError(LireChaine(TableCP_LettreType_RS_HorsLimites));
  return static_cast<int32_t>(AOrigine);
}

void TXiLettreTypeCP_Base::ApresConstruction() {
  TXiClientServeur<TypeLettreTypeCP>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, false);
  IndexLibelleGenreDestinataire = CreerIndex({"Libelle", "_GenreDestinataire"}, true);
  IndexCategorieLibelle = CreerIndex({"_Categorie", "Libelle"}, false);
  IndexGenreDestinataireCategorieLibelle = CreerIndex({"_GenreDestinataire", "_Categorie", "Libelle"}, false);
  IndexGenreDestinataireOrigine = CreerIndex({"_GenreDestinataire", "_OrigineCreation"}, false);
  IndexNumeroEntete = CreerIndex({"NumeroEntete"}, false);
  IndexNumeroFichierExterne = CreerIndex({"NumeroFichierExterne"}, false);
  IndexIdentLettreTypeSuivante = CreerIndex({"IdentLettreTypeSuivante"}, false);
}

void TXiLettreTypeCP_Base::DeclarerReferencements() {
  TXiClientServeur<TypeLettreTypeCP>::DeclarerReferencements();
  DeclarerReference("NumeroEntete", XiEntete, true);
  DeclarerReference("NumeroFichierExterne", XiFichierExterne, false);
  DeclarerReferenceParIdent("IdentLettreTypeSuivante", this, true);
}

void TXiLettreTypeCP::ProtegerNumero(uint32_t ANumero) {
  if (ANumero != 0) FNumerosProteges.insert(ANumero);
}

uint32_t TXiLettreTypeCP::TrouverParLibelleEtGenreDestinataire(const std::string& ALibelle,
                                                               int32_t AGenreDestinataire) {
  TypeLettreTypeCP cle;
  cle.Libelle = ALibelle;
  cle._GenreDestinataire = AGenreDestinataire;
  return IndexLibelleGenreDestinataire->ChercherPremier(cle);
}

std::vector<uint32_t> TXiLettreTypeCP::ChercherParLettreTypeSuivante(uint32_t AIdent) {
  TypeLettreTypeCP cle;
  cle.IdentLettreTypeSuivante = AIdent;
  return IndexIdentLettreTypeSuivante->ChercherNumeros(cle).Items();
}

std::filesystem::path TXiLettreTypeCP::RepertoireOriginaux() { return plateforme::DossierProgramme() / "Originaux"; }

}  // namespace korvo
