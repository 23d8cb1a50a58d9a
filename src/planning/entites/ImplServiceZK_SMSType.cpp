#include "planning/entites/ImplServiceZK_SMSType.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

void TServiceSMSType::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSType>();
  DeclarerNumerosCP(info.get());
  for (const char* m : {"Modifier", "ModifierGenreDestinataire", "ModifierCategorie"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroSMSType", XiSMSType());
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", XiSMSType());
  RecenserProxyEntite<IServiceSMSType>(this);
}

TRef<IResultat> TServiceSMSType::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                       TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                                       const std::string& ALibelle, const std::string& ATexte,
                                       TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiSMSTypeCP& xi = *XiSMSType();
  TypeSMSTypeCP modele;
  xi.InitialiserArticle(modele);
  modele._OrigineCreation = OrigineCreationSMSTypeVersEntier(AOrigineCreation);
  modele._GenreDestinataire = GenreIndividuVersEntier(AGenreDestinataire);
  modele._Categorie = CategorieMessageVersEntier(ACategorie);
  modele.Libelle = ALibelle;
  modele.Texte = ATexte;
  modele._OptionsVisibilite = AOptionsVisibilite;
  ANumeroCree = Creer(modele);
  return nullptr;
}

uint32_t TServiceSMSType::Creer(const TypeSMSTypeCP& AModele) {
  TypeSMSTypeCP modele = AModele;
  modele.Ident = 0;
  modele.ProduitsUtilisateurs = ProduitsMessage(ProduitMessageZK);
  // The table checks the references and refuses a duplicate key.
  return XiSMSType()->CreerArticle(modele);
}

TRef<IResultat> TServiceSMSType::Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                          TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                                          const std::string& ALibelle, const std::string& ATexte,
                                          bool AProposeParDefaut, TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  VerifierAppelant();
  TXiSMSTypeCP& xi = *XiSMSType();
  VerifierModificationAutorisee(&xi, ANumeroSMSType);
  TypeSMSTypeCP modele;
  xi.LireArticleExistant(ANumeroSMSType, modele);
  modele._OrigineCreation = OrigineCreationSMSTypeVersEntier(AOrigineCreation);
  modele._GenreDestinataire = GenreIndividuVersEntier(AGenreDestinataire);
  modele._Categorie = CategorieMessageVersEntier(ACategorie);
  modele.Libelle = ALibelle;
  modele.Texte = ATexte;
  modele.ProposeParDefaut = AProposeParDefaut;
  modele.ProduitsUtilisateurs = ProduitsMessage(ProduitMessageZK);
  modele._OptionsVisibilite = AOptionsVisibilite;
  xi.ModifierArticle(ANumeroSMSType, modele);
  return nullptr;
}

TRef<IResultat> TServiceSMSType::ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                           TypeGenreIndividu AGenreDestinataire) {
  VerifierAppelant();
  ModifierChampArticle(*XiSMSType(), ANumeroSMSType, &TypeSMSTypeCP::_GenreDestinataire,
                       GenreIndividuVersEntier(AGenreDestinataire));
  return nullptr;
}

TRef<IResultat> TServiceSMSType::ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) {
  VerifierAppelant();
  ModifierChampArticle(*XiSMSType(), ANumeroSMSType, &TypeSMSTypeCP::_Categorie,
                       CategorieMessageVersEntier(ACategorie));
  return nullptr;
}

void TServiceSMSType::AvantSuppression(uint32_t ANumeroSMSType) {
  TBaseXiZK& b = *BaseZK();
  std::ignore = ServiceSMSEnvoye(b)->ModifierSMSTypeTableau(b.XiSMSEnvoye->ChercherParNumeroSMSType(ANumeroSMSType), 0,
                                                            OOT_ContinuerSiErreur);
  TRef<IServiceAbsenceEleve> absences = ServiceDeBase<IServiceAbsenceEleve>(b);
  std::ignore = absences->ModifierSMSTypeEleveTableau(b.XiAbsenceEleve->ChercherParSMSTypeEleve(ANumeroSMSType), 0,
                                                      OOT_ContinuerSiErreur);
  std::ignore = absences->ModifierSMSTypeResponsableTableau(
      b.XiAbsenceEleve->ChercherParSMSTypeResponsable(ANumeroSMSType), 0, OOT_ContinuerSiErreur);
}

}  // namespace korvo
