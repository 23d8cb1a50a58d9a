#include "planning/entites/ImplServiceCP_LettreType.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ImplServiceZK_LettreEnvoyee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace fs = std::filesystem;

TServiceLettreTypeCP::TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                           TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                           TRef<IServiceFichierExterne> AFichiers)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FXiLettreType(ABaseZK->XiLettreType),
      FFichiers(std::move(AFichiers)) {}

void TServiceLettreTypeCP::DeclarerNumerosCP(IInfoServiceInvocable* AInfo) {
  for (const char* m :
       {"ModifierNomFichier", "ModifierStreamFichier", "ModifierEnregistrementStreamFichier", "ModifierLibelle",
        "ModifierIdentLettreTypeSuivante", "ModifierDelaiLettreTypeSuivante", "ModifierProposeeParDefaut"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroLettreType", FXiLettreType);
  DeclarerParametreNumeroArticle(AInfo, "ModifierProposeeParDefautTableau", "ATableauLettresTypes.Elements",
                                 FXiLettreType);
  for (const char* m : {"ModifierFichierPresent", "ModifierEntete"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroLettreType", FXiLettreType);
  DeclarerParametreNumeroArticle(AInfo, "ModifierEntete", "ANumeroEntete", BaseZK()->XiEntete);
  for (const char* m : {"RestaurerLettreOriginale", "Supprimer"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroLettreType", FXiLettreType);
  DeclarerParametreNumeroArticle(AInfo, "SupprimerTableau", "ATableauLettresTypes.Elements", FXiLettreType);
}

void TServiceLettreTypeCP::RecenserServeur() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreTypeServeur>();
  DeclarerParametreNumeroArticle(info.get(), "RecupererStreamFichier", "ANumeroLettreType", FXiLettreType);
  // The download runs in exclusive mode, for its holder and for the others.
  DeclarerAutorisationsSpeciales<IServiceLettreTypeServeur>(
      "RecupererStreamFichier", AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  RecenserProxyEntite<IServiceLettreTypeServeur>(this);
}

void TServiceLettreTypeCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  DeclarerNumerosCP(InfoServiceInvocable<IServiceLettreTypeCP>().get());
  RecenserProxyEntite<IServiceLettreTypeCP>(this);
  RecenserServeur();
}

void TServiceLettreTypeCP::VerifierNomFichier(const std::string& ANomFichier) {
  if (!TServiceLettreEnvoyee::EstNomSimple(ANomFichier)) DeclencherContexteIncorrect();
}

TRef<IResultat> TServiceLettreTypeCP::ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomFichier,
                                                         const std::string& ALibelle) {
  VerifierAppelant();
  VerifierNomFichier(ANomFichier);
  EnTransaction([&] {
    VerifierModificationAutorisee(FXiLettreType, ANumeroLettreType);
    TypeLettreTypeCP lettre;
    FXiLettreType->LireArticleExistant(ANumeroLettreType, lettre);
    FFichiers->ModifierNomFichier(lettre.NumeroFichierExterne, ANomFichier);
    std::ignore = ModifierLibelle(ANumeroLettreType, ALibelle);
    if (!lettre.FichierPresent) std::ignore = ModifierFichierPresent(ANumeroLettreType, true);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierStreamFichier(uint32_t ANumeroLettreType,
                                                            const std::vector<uint8_t>& AStreamFichier,
                                                            bool AFichierPhysiqueSeulement) {
  VerifierAppelant();
  EnTransaction([&] {
    TypeLettreTypeCP lettre;
    FXiLettreType->LireArticleExistant(ANumeroLettreType, lettre);
    TBytesStream document(AStreamFichier);
    FFichiers->ModifierFichier(lettre.NumeroFichierExterne, document, AFichierPhysiqueSeulement);
    if (!lettre.FichierPresent) std::ignore = ModifierFichierPresent(ANumeroLettreType, true);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                                          const std::vector<uint8_t>& AStreamFichier) {
  VerifierAppelant();
  EnTransaction([&] {
    TypeLettreTypeCP lettre;
    FXiLettreType->LireArticleExistant(ANumeroLettreType, lettre);
    std::ignore = ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    TBytesStream document(AStreamFichier);
    FFichiers->ModifierEnregistrement(lettre.NumeroFichierExterne, document);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierLibelle(uint32_t ANumeroLettreType, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::Libelle, ALibelle);
  return nullptr;
}

namespace {
// Read, the field, write: no modification check.
template <class V>
void EcrireChamp(TXiLettreTypeCP& ATable, uint32_t ANumero, V TypeLettreTypeCP::*AChamp, const V& AValeur) {
  TypeLettreTypeCP lettre;
  ATable.LireArticleExistant(ANumero, lettre);
  lettre.*AChamp = AValeur;
  ATable.ModifierArticle(ANumero, lettre);
}
}  // namespace

TRef<IResultat> TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                      uint32_t AIdentLettreTypeSuivante) {
  VerifierAppelant();
  EcrireChamp(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::IdentLettreTypeSuivante, AIdentLettreTypeSuivante);
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                      uint32_t ADelaiLettreTypeSuivante) {
  VerifierAppelant();
  EcrireChamp(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::DelaiLettreTypeSuivante, ADelaiLettreTypeSuivante);
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
  VerifierAppelant();
  EcrireChamp(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::ProposeeParDefaut, AProposeeParDefaut);
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefautTableau(
    const std::vector<uint32_t>& ATableauLettresTypes, bool AProposeeParDefaut, TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableauResultats(r.get(), FXiLettreType, ATableauLettresTypes, AOption,
                                   [&](uint32_t n) { return ModifierProposeeParDefaut(n, AProposeeParDefaut); });
}

TRef<IResultat> TServiceLettreTypeCP::ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) {
  VerifierAppelant();
  EcrireChamp(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::FichierPresent, AFichierPresent);
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) {
  VerifierAppelant();
  ModifierChampArticle(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::NumeroEntete, ANumeroEntete);
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::RestaurerLettreOriginale(uint32_t ANumeroLettreType) {
  VerifierAppelant();
  EnTransaction([&] {
    TypeLettreTypeCP lettre;
    FXiLettreType->LireArticleExistant(ANumeroLettreType, lettre);
    TXiFichierExterne& fichiers = *BaseZK()->XiFichierExterne;
    const std::string racine = fichiers.GetRepertoireRacine(GenreLettresOriginales);
    std::error_code ec;
    if (racine.empty() || !fs::is_directory(racine, ec))
      DeclencherResultat<TResultatRepertoireLettresOriginalesInexistant>();
    const std::string nom = fichiers.GetNomFichier(lettre.NumeroFichierExterne);
    const fs::path original = fs::path(racine) / nom;
    if (nom.empty() || !fs::is_regular_file(original, ec)) DeclencherResultat<TResultatLettreOriginaleInexistante>();
    std::ifstream flux(original, std::ios::binary);
    const std::vector<uint8_t> contenu{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    if (!flux.good() && !flux.eof()) DeclencherResultat<TResultatLettreOriginaleInexistante>();
    std::ignore = ModifierStreamFichier(ANumeroLettreType, contenu, false);
  });
  return nullptr;
}

void TServiceLettreTypeCP::AvantSuppression(uint32_t ANumeroLettreType) {
  // The follow-up refers to a template by its identifier.
  const uint32_t ident = FXiLettreType->Contenu(ANumeroLettreType)->Ident;
  for (uint32_t n : FXiLettreType->ChercherParLettreTypeSuivante(ident))
    std::ignore = ModifierIdentLettreTypeSuivante(n, 0);
}

TRef<IResultat> TServiceLettreTypeCP::Supprimer(uint32_t ANumeroLettreType) {
  VerifierAppelant();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(FXiLettreType, ANumeroLettreType);
    AvantSuppression(ANumeroLettreType);
    const uint32_t fichier = FXiLettreType->Contenu(ANumeroLettreType)->NumeroFichierExterne;
    FXiLettreType->Supprimer(ANumeroLettreType);
    if (fichier != 0 && BaseZK()->XiFichierExterne->ArticleExiste(fichier)) FFichiers->SupprimerFichier(fichier, true);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::SupprimerTableau(const std::vector<uint32_t>& ATableauLettresTypes,
                                                       TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableauResultats(r.get(), FXiLettreType, ATableauLettresTypes, AOption,
                                   [&](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceLettreTypeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> numeros;
  for (uint32_t n : FXiLettreType->Numeros())
    if (FXiLettreType->EstSupprimable(n)) numeros.push_back(n);
  return SupprimerTableau(numeros, AOption);
}

TRef<IResultat> TServiceLettreTypeCP::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                             std::vector<uint8_t>& AStreamFichier) {
  // A read: open to every caller, the presence mark written without the check.
  TypeLettreTypeCP lettre;
  FXiLettreType->LireArticleExistant(ANumeroLettreType, lettre);
  TMemoryStream contenu;
  try {
    FFichiers->GetStreamFichier(lettre.NumeroFichierExterne, contenu);
  } catch (const EResultat& e) {
    // Answered rather than raised, so that the mark of the missing document stays.
    if (lettre.FichierPresent) EcrireChamp(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::FichierPresent, false);
    return e.Resultat();
  }
  if (!lettre.FichierPresent) EcrireChamp(*FXiLettreType, ANumeroLettreType, &TypeLettreTypeCP::FichierPresent, true);
  AStreamFichier = contenu.Bytes();
  return nullptr;
}

}  // namespace korvo
