// The student's external identifier and connection credentials.
#include "planning/entites/ImplServiceZK_Eleve.h"

#include <algorithm>
#include <cctype>

#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

// ---- External identifier ----

void TServiceEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant) {
  TXiEleve& xi = *BaseZK()->XiEleve;
  TypeEleve e;
  xi.LireArticleExistant(ANumeroEleve, e);
  VerifierDroit(DroitModifierEleves);
  // An identifier some student holds already (this one included) is left as it is, without a report.
  if (!AIdentifiant.empty() && xi.ChercherParIdentifiant(AIdentifiant) != 0) return;
  e.Identifiant = AIdentifiant;
  xi.ModifierArticle(ANumeroEleve, e);
}
TRef<IResultat> TServiceEleve::EffacerIdentifiantTableau(const TTableau& ATableauEleves,
                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierIdentifiant(n, {}); });
}

// ---- Credentials ----

namespace {

// The longest generated password.
constexpr size_t kLongueurMaxMotDePasseGenere = 64;

}  // namespace

uint32_t TServiceEleve::LongueurMinimaleMotDePasse() {
  const uint32_t longueur = BaseZK()->XiPublicationSurInternet->GetLongueurMotDePasse();
  return longueur == 0 ? 8 : longueur;
}

uint32_t TServiceEleve::AuthentifiantDe(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre) {
  return BaseZK()->XiAuthentifiant->ChercherParIndividu(ANumeroEleve, AGenre, GConnex_Eleve);
}

uint32_t TServiceEleve::DetenteurDuLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre) {
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  const uint32_t a = xi.ChercherParLogin(ALogin, AGenre, GConnex_Eleve);
  return a == 0 ? 0 : xi.Contenu(a)->NumeroIndividu;
}

void TServiceEleve::ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) {
  VerifierDroit(DroitModifierEleves);
  const TypeLoginChiffre login = LoginNettoye(AIdentifiant);
  const uint32_t c = AuthentifiantDe(ANumeroEleve, GAut_Net);
  if (c == 0) throw EExceptionArticleInexistant(BaseZK()->XiAuthentifiant, c);
  if (login.ValeurEnClair().empty()) DeclencherResultat<TResultatBaseModificationImpossible>();
  const uint32_t detenteur = DetenteurDuLogin(login, GAut_Net);
  if (detenteur != 0 && detenteur != ANumeroEleve) DeclencherResultat<TResultatBaseLoginDejaUtilise>();
  ServiceAuthentifiant(*BaseZK())->ModifierLogin(c, login);
}

void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse,
                                       bool AMasquerMDP) {
  VerifierDroit(DroitModifierEleves);
  VerifierModificationAutorisee(BaseZK()->XiEleve, ANumeroEleve);
  if (NombreCaracteres(AMotDePasse.ValeurEnClair()) < LongueurMinimaleMotDePasse())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  EcrireMotDePasse(ANumeroEleve, AMotDePasse, AMasquerMDP);
}

void TServiceEleve::EcrireMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse,
                                     bool AMasquerMDP) {
  const uint32_t c = AuthentifiantDe(ANumeroEleve, GAut_Net);
  if (c == 0) DeclencherResultat<TResultatBaseModificationImpossible>();
  // The credential service stores it sealed.
  ServiceAuthentifiant(*BaseZK())->ModifierMotDePasse(c, AMotDePasse, AMasquerMDP);
}

TRef<IResultat> TServiceEleve::ModifierMotDePasseDuTableau(const TTableau& ATableauEleves,
                                                           const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP,
                                                           TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierMotDePasse(n, AMotDePasse, AMasquerMDP); });
}

TRef<IResultat> TServiceEleve::GenererAutomatiquementMotDePasseTableau(const TTableau& ATableau, int32_t ANbCaracteres,
                                                                       TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) {
    VerifierDroit(DroitModifierEleves);
    VerifierModificationAutorisee(BaseZK()->XiEleve, n);
    // Neither shorter than a password the students may choose, nor longer than a password field holds.
    if (ANbCaracteres < static_cast<int64_t>(LongueurMinimaleMotDePasse()) ||
        ANbCaracteres > static_cast<int32_t>(kLongueurMaxMotDePasseGenere))
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Affecter(TCustomCodage::GetRandomString(ANbCaracteres, true, true, true));
    EcrireMotDePasse(n, motDePasse, false);
  });
}

void TServiceEleve::ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) {
  VerifierModificationAutorisee(BaseZK()->XiEleve, ANumeroEleve);
  VerifierDroit(DroitModifierEleves);
  const TypeLoginChiffre login = LoginNettoye(AIdentifiantCAS);
  const bool vide = login.ValeurEnClair().empty();
  const uint32_t c = AuthentifiantDe(ANumeroEleve, GAut_CAS);
  // Held already, by this student or another one: left as it is.
  if (!vide && DetenteurDuLogin(login, GAut_CAS) != 0) return;
  // A CAS identifier is changed by clearing it first.
  if (c != 0 && !vide) DeclencherResultat<TResultatBaseIdentifiantCASDejaAffecte>();
  TRef<IServiceAuthentifiant> service = ServiceAuthentifiant(*BaseZK());
  if (c == 0 && !vide) {
    uint32_t cree = 0;
    service->Creer(ANumeroEleve, GConnex_Eleve, GAut_CAS, login, TypeMotDePasseChiffre(), cree);
  } else if (c != 0) {
    service->Supprimer(c);
  }
}

TRef<IResultat> TServiceEleve::EffacerIdentifiantCASTableau(const TTableau& ATableauEleves,
                                                            TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierIdentifiantCAS(n, TypeLoginChiffre()); });
}

}  // namespace korvo
