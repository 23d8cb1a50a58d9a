#include "planning/entites/ImplServiceZK_Etablissement.h"

#include <string_view>
#include <utility>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceEtablissement::TServiceEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                             TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                             TRef<TGardeAppelsDistants> AGardeAdministrateur)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FGardeAdministrateur(std::move(AGardeAdministrateur)) {}

void TServiceEtablissement::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEtablissement>();
  TXiEtablissement* xi = BaseZK()->XiEtablissement;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierNom", "ModifierRang", "ModifierAdresse", "ModifierGenreEtablissement",
                        "ModifierNumeroRNE", "ModifierCP", "ModifierVille", "ModifierTelSecretariat", "ModifierFax",
                        "ModifierOrigineConstruction", "ModifierCheminExportTaviron", "ModifierNumeroHebergement"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroEtablissement", xi);
    if (std::string_view(m) == "ModifierGenreEtablissement")
      DeclarerParametreNumeroArticle(info.get(), m, "ANumeroGenreEtablissement", BaseZK()->XiGenreEtablissement);
  }
  RecenserProxyEntite<IServiceEtablissement>(this);
}

template <class V>
void TServiceEtablissement::Modifier(uint32_t ANumeroEtablissement, V TypeEtablissement::*AChamp, const V& AValeur) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiEtablissement, ANumeroEtablissement, AChamp, AValeur);
}

void TServiceEtablissement::Creer(uint32_t ARangEtablissement, const std::string& ANumeroRNE, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiEtablissement& xi = *BaseZK()->XiEtablissement;
  TypeEtablissement e;
  xi.InitialiserArticle(e);
  e.RangEtablissement = ARangEtablissement;
  e.NumeroRNE = ANumeroRNE;
  ANumeroCree = xi.CreerArticle(e);
}

void TServiceEtablissement::ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::Nom, ANom);
}
void TServiceEtablissement::ModifierRang(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::RangEtablissement, ARangEtablissement);
}
void TServiceEtablissement::ModifierAdresse(uint32_t ANumeroEtablissement, const std::string& AAdresse) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::Adresse, AAdresse);
}
void TServiceEtablissement::ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                                       uint32_t ANumeroGenreEtablissement) {
  VerifierAppelant();
  const TXiGenreEtablissement* genres = BaseZK()->XiGenreEtablissement;
  if (ANumeroGenreEtablissement != 0 && !genres->ArticleExiste(ANumeroGenreEtablissement))
    throw EExceptionArticleInexistant(genres, ANumeroGenreEtablissement);
  Modifier(ANumeroEtablissement, &TypeEtablissement::NumeroGenreEtablissement, ANumeroGenreEtablissement);
}
void TServiceEtablissement::ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::NumeroRNE, ANumeroRNE);
}
void TServiceEtablissement::ModifierCP(uint32_t ANumeroEtablissement, const std::string& ACodePostal) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::CP, ACodePostal);
}
void TServiceEtablissement::ModifierVille(uint32_t ANumeroEtablissement, const std::string& AVille) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::Ville, AVille);
}
void TServiceEtablissement::ModifierTelSecretariat(uint32_t ANumeroEtablissement, const std::string& ATelSecretariat) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::TelSecretariat, ATelSecretariat);
}
void TServiceEtablissement::ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::Fax, AFax);
}
void TServiceEtablissement::ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                                        TypeOrigineConstruction AOrigineConstruction) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::OrigineConstruction, AOrigineConstruction);
}
void TServiceEtablissement::ModifierCheminExportTaviron(uint32_t ANumeroEtablissement,
                                                        const std::string& ACheminExportTaviron) {
  // A folder the server writes into: an administrator's, from the network.
  if (AppelDistant()) {
    if (!FGardeAdministrateur) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    FGardeAdministrateur->Verifier(nullptr);
  }
  VerifierRepertoireServeur(ACheminExportTaviron);
  Modifier(ANumeroEtablissement, &TypeEtablissement::CheminExportationTaviron, ACheminExportTaviron);
}
void TServiceEtablissement::ModifierNumeroHebergement(uint32_t ANumeroEtablissement,
                                                      const std::string& ANumeroHebergement) {
  Modifier(ANumeroEtablissement, &TypeEtablissement::NumeroHebergement, ANumeroHebergement);
}

}  // namespace korvo
