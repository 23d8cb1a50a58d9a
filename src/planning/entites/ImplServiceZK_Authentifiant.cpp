#include "planning/entites/ImplServiceZK_Authentifiant.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TypeLoginChiffre LoginNettoye(const TypeLoginChiffre& ALogin) {
  TypeLoginChiffre recu;
  recu.DepuisOctets(ALogin.FValeurChiffree, ALogin.FModeComparaison);
  std::string clair;
  for (char c : recu.ValeurEnClair())
    if (!std::isspace(static_cast<unsigned char>(c))) clair += c;
  return TypeLoginChiffre::De(clair, kModeLogin);
}

size_t NombreCaracteres(const std::string& ATexte) {
  return static_cast<size_t>(std::count_if(ATexte.begin(), ATexte.end(),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TServiceAuthentifiant::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAuthentifiant>();
  TXiAuthentifiant* xi = BaseZK()->XiAuthentifiant;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m :
       {"Modifier", "ModifierLogin", "ModifierMotDePasse", "ModifierMasquerMotDePasse", "ModifierDateModifMDP"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroAuthentifiant", xi);
  DeclarerParametreNumeroArticle(info.get(), "FaireSurChangement", "ANumeroOldAuthentifiant", xi);
  DeclarerParametreNumeroArticle(info.get(), "FaireSurChangement", "ANumeroNewAuthentifiant", xi);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroAuthentifiant", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauAuthentifiant.Elements", xi);
  RecenserProxyEntite<IServiceAuthentifiant>(this);
}

TypeMotDePasseChiffre TServiceAuthentifiant::MotDePasseStocke(const TypeMotDePasseChiffre& AMotDePasse) {
  if (!AMotDePasse.FormeValide()) DeclencherContexteIncorrect();
  try {
    return AMotDePasse.VersScelle();
  } catch (const Exception&) {
    // Reversible bytes that do not decipher.
  }
  DeclencherContexteIncorrect();
}

namespace {
// The login as stored: its clear text and index key computed again from its bytes (a login read from a call's
// values may carry its bytes alone).
TypeLoginChiffre LoginStocke(const TypeLoginChiffre& ALogin) {
  TypeLoginChiffre login;
  login.DepuisOctets(ALogin.ValeurChiffree(), ALogin.ModeComparaison());
  return login;
}
}  // namespace

uint32_t TServiceAuthentifiant::CreerAuthentifiant(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                                                   TypeGenreAuthentifiant AGenreAuthentifiant,
                                                   const TypeLoginChiffre& ALogin,
                                                   const TypeMotDePasseChiffre& AMotDePasse) {
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  TypeAuthentifiant a;
  xi.InitialiserArticle(a);
  a.NumeroIndividu = ANumeroIndividu;
  a.GenreConnexion = AGenreConnexion;
  a.GenreAuthentifiant = AGenreAuthentifiant;
  a.Login = LoginStocke(ALogin);
  a.MotDePasse = MotDePasseStocke(AMotDePasse);
  a.MD5MotDePasse = TypeEmpreinteMD5();
  return xi.CreerArticle(a);
}

template <class F>
void TServiceAuthentifiant::ModifierArticle(uint32_t ANumeroAuthentifiant, F&& AChangement) {
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  VerifierModificationAutorisee(&xi, ANumeroAuthentifiant);
  TypeAuthentifiant a;
  xi.LireArticleExistant(ANumeroAuthentifiant, a);
  std::forward<F>(AChangement)(a);
  xi.ModifierArticle(ANumeroAuthentifiant, a);
}

void TServiceAuthentifiant::Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                                  TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                                  const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerAuthentifiant(ANumeroIndividu, AGenreConnexion, AGenreAuthentifiant, ALogin, AMotDePasse);
}

uint32_t TServiceAuthentifiant::Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                                      TypeGenreAuthentifiant AGenreAuthentifiant, const std::string& ALogin,
                                      const TypeMotDePasseChiffre& AMotDePasse) {
  return CreerAuthentifiant(ANumeroIndividu, AGenreConnexion, AGenreAuthentifiant, TypeLoginChiffre::De(ALogin),
                            AMotDePasse);
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu,
                                     TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant,
                                     const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                     bool AActualiserDate) {
  VerifierAppelant();
  const TypeMotDePasseChiffre motDePasse = MotDePasseStocke(AMotDePasse);
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) {
    a.NumeroIndividu = ANumeroIndividu;
    a.GenreConnexion = AGenreConnexion;
    a.GenreAuthentifiant = AGenreAuthentifiant;
    a.Login = LoginStocke(ALogin);
    a.MotDePasse = motDePasse;
    a.MD5MotDePasse = TypeEmpreinteMD5();
    if (AActualiserDate) a.DateModifMDP = Maintenant();
  });
}

void TServiceAuthentifiant::ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) {
  VerifierAppelant();
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.Login = LoginStocke(ALogin); });
}

void TServiceAuthentifiant::ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse,
                                               bool AMasquerMDP) {
  VerifierAppelant();
  const TypeMotDePasseChiffre motDePasse = MotDePasseStocke(AMotDePasse);
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) {
    a.MotDePasse = motDePasse;
    a.MasquerMDP = AMasquerMDP;
  });
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) {
  VerifierAppelant();
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.MasquerMDP = AMasquerMotDePasse; });
}

void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) {
  VerifierAppelant();
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.DateModifMDP = ADate; });
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t, uint32_t) { VerifierAppelant(); }

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiAuthentifiant, ANumeroAuthentifiant);
}

TRef<IResultat> TServiceAuthentifiant::SupprimerTableau(const std::vector<uint32_t>& ATableauAuthentifiant,
                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiAuthentifiant, ATableauAuthentifiant, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
