#include "planning/entites/ImplServiceZK_LettreType.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

void TServiceLettreType::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreType>();
  DeclarerNumerosCP(info.get());
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", XiLettreType());
  DeclarerParametreNumeroArticle(info.get(), "ModifierCategorie", "ANumeroLettreType", XiLettreType());
  RecenserProxyEntite<IServiceLettreType>(this);
  RecenserServeur();
}

TRef<IResultat> TServiceLettreType::Creer(const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
                                          TypeOrigineCreationLettreType AOrigineCreation, const std::string& ALibelle,
                                          TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                                          TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TypeLettreTypeCP lettre;
  TXiLettreTypeCP& xi = *XiLettreType();
  xi.InitialiserArticle(lettre);
  lettre._OrigineCreation = OrigineCreationLettreTypeVersEntier(AOrigineCreation);
  lettre._Categorie = CategorieMessageVersEntier(ACategorie);
  lettre._GenreDestinataire = GenreIndividuVersEntier(AGenreDestinataire);
  lettre._GenreCible = GenreIndividuVersEntier(AGenreCible);
  VerifierNomFichier(ANomFichier);
  EnTransaction([&] {
    TBytesStream document(AStreamFichier);
    uint32_t fichier = 0;
    Fichiers()->CreerFichier(ANomFichier, GFE_LettreType, document, fichier);
    lettre.Libelle = ALibelle;
    lettre.IdentLettreTypeSuivante = 0;
    lettre.DelaiLettreTypeSuivante = 0;
    lettre.NumeroFichierExterne = fichier;
    lettre.DateCreation = ADateCreation;
    lettre.ProposeeParDefaut = false;
    lettre.ProduitsUtilisateurs = ProduitsMessage(ProduitMessageZK);
    lettre._OptionsVisibilite = AOptionsVisibilite;
    lettre.FichierPresent = true;
    lettre.EstExtrait = true;
    lettre.NumeroEntete = 0;
    // The table checks the references and refuses a label its recipient kind already has.
    ANumeroCree = xi.CreerArticle(lettre);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreType::ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) {
  VerifierAppelant();
  ModifierChampArticle(*XiLettreType(), ANumeroLettreType, &TypeLettreTypeCP::_Categorie,
                       CategorieMessageVersEntier(ACategorie));
  return nullptr;
}

uint32_t TServiceLettreType::Creer(const std::string& nomFichier, const std::vector<uint8_t>& contenu, int32_t origine,
                                   const std::string& libelle, int32_t categorie, TDateTime dateCreation,
                                   int32_t genreDestinataire, int32_t genreCible, uint8_t optionsVisibilite) {
  uint32_t numero = 0;
  std::ignore = Creer(nomFichier, contenu, static_cast<TypeOrigineCreationLettreType>(origine), libelle,
                      static_cast<TypeCategorieMessage>(categorie), dateCreation,
                      static_cast<TypeGenreIndividu>(genreDestinataire), static_cast<TypeGenreIndividu>(genreCible),
                      optionsVisibilite, numero);
  return numero;
}

TRef<IResultat> TServiceLettreType::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                                        const std::vector<uint8_t>& AStreamFichier) {
  return TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(ANumeroLettreType, AStreamFichier);
}

void TServiceLettreType::AvantSuppression(uint32_t ANumeroLettreType) {
  TServiceLettreTypeCP::AvantSuppression(ANumeroLettreType);
  TBaseXiZK& b = *BaseZK();
  std::ignore = ServiceLettreEnvoyee(b)->ModifierLettreTypeTableau(
      b.XiLettreEnvoyee->ChercherParNumeroLettreType(ANumeroLettreType), 0, OOT_ContinuerSiErreur);
  TRef<IServiceAbsenceEleve> absences = ServiceDeBase<IServiceAbsenceEleve>(b);
  std::ignore = absences->ModifierLettreTypeEleveTableau(
      b.XiAbsenceEleve->ChercherParLettreTypeEleve(ANumeroLettreType), 0, OOT_ContinuerSiErreur);
  std::ignore = absences->ModifierLettreTypeResponsableTableau(
      b.XiAbsenceEleve->ChercherParLettreTypeResponsable(ANumeroLettreType), 0, OOT_ContinuerSiErreur);
}

}  // namespace korvo
