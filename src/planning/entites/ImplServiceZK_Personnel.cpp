#include "planning/entites/ImplServiceZK_Personnel.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

namespace {

// The longest password a new member is given, whatever the setting.
constexpr uint32_t kLongueurMaxMotDePasseCreation = 1000;

}  // namespace

TServicePersonnel::TServicePersonnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                     TRef<TGardeAppelsDistants> AGardeAdministrateur)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FGardeAdministrateur(std::move(AGardeAdministrateur)) {}

void TServicePersonnel::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserNetResultat();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePersonnel>();
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiPersonnel);
  DeclarerParametresNumeroArticleParNom(
      info.get(), {"ANumeroPersonnel", "ATableauPersonnels", "ATableau", "ATableauLogisticiens"}, b.XiPersonnel);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCivilite", "ANumeroCivilite", b.XiCivilite);
  DeclarerParametresNumeroArticleParNom(info.get(), {"ATableauSalle"}, b.XiRessource);
  RecenserProxyEntite<IServicePersonnel>(this);
}

// ---- Shared steps ----

void TServicePersonnel::VerifierAdministrateur() const {
  if (!AppelDistant()) return;
  if (!FGardeAdministrateur) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  FGardeAdministrateur->Verifier(nullptr);
}

uint32_t TServicePersonnel::LongueurMinimaleMotDePasse() const {
  const uint32_t longueur = BaseZK()->XiPublicationSurInternet->GetLongueurMotDePasse();
  return longueur == 0 ? 8 : longueur;
}

uint32_t TServicePersonnel::AuthentifiantDe(uint32_t ANumeroPersonnel, TypeGenreAuthentifiant AGenre) const {
  return BaseZK()->XiAuthentifiant->ChercherParIndividu(ANumeroPersonnel, AGenre, GConnex_Personnel);
}

void TServicePersonnel::EcrireMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse,
                                         bool AMasquerMDP) {
  const uint32_t a = AuthentifiantDe(ANumeroPersonnel, GAut_Net);
  if (a == 0) DeclencherResultat<TResultatBaseModificationImpossible>();
  // The credentials service stores it sealed.
  ServiceAuthentifiant(*BaseZK())->ModifierMotDePasse(a, AMotDePasse, AMasquerMDP);
}

template <class F>
TRef<IResultat> TServicePersonnel::Tableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                           F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiPersonnel, ANumeros, AOption,
                          [&](uint32_t n) { EnTransaction([&] { AOperation(n); }); });
}

template <class F>
void TServicePersonnel::ModifierPersonnel(uint32_t ANumeroPersonnel, F&& AChangement) {
  VerifierAppelant();
  TXiPersonnel& xi = *BaseZK()->XiPersonnel;
  VerifierModificationAutorisee(&xi, ANumeroPersonnel);
  TypePersonnel p;
  xi.LireArticleExistant(ANumeroPersonnel, p);
  std::forward<F>(AChangement)(p);
  xi.ModifierArticle(ANumeroPersonnel, p);
}

// ---- Creation and deletion ----

void TServicePersonnel::Creer(const std::string& ANom, const std::string& APrenoms, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TypePersonnel p;
  b.XiPersonnel->InitialiserArticle(p);
  p.Nom = ANom;
  p.Prenoms = APrenoms;
  p.Genre = GP_Appariteur;
  p.NoTableExterne = 0;
  p.EspacePNet = EPN_Appariteur;
  p.TelephonePortable.Indicatif = b.ParametresConfiguration->GetIndicatifSMSDefaut();
  const uint32_t n = b.XiPersonnel->CreerArticle(p);
  const TypeLoginChiffre login = TypeLoginChiffre::De(b.XiAuthentifiant->GenererLoginUnique(ANom, GConnex_Personnel));
  // Never shorter than a password the staff may choose.
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Affecter(TCustomCodage::GetRandomString(
      static_cast<int32_t>(std::min(LongueurMinimaleMotDePasse(), kLongueurMaxMotDePasseCreation)), true, true, true));
  uint32_t cree = 0;
  ServiceAuthentifiant(b)->Creer(n, GConnex_Personnel, GAut_Net, login, motDePasse, cree);
  ANumeroCree = n;
}

void TServicePersonnel::Supprimer(uint32_t ANumeroPersonnel) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(b.XiPersonnel, ANumeroPersonnel);
    if (b.XiPersonnel->EstDeGenre(ANumeroPersonnel, GP_Appariteur)) {
      ServicePersonnel(b)->EnleverLesSallesAssociees(
          ANumeroPersonnel, b.XiRelationLogisticienSalle->ListeSallesDeLogisticien(ANumeroPersonnel));
      ServiceLettreEnvoyee(b)->GererSuppressionCibleOuDestinataire(GI_Personnel, ANumeroPersonnel);
      ServiceSMSEnvoye(b)->GererSuppressionCibleOuDestinataire(GI_Personnel, ANumeroPersonnel);
      TRef<IServiceAuthentifiant> authentifiants = ServiceAuthentifiant(b);
      for (uint32_t a :
           b.XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(ANumeroPersonnel, GConnex_Personnel))
        authentifiants->Supprimer(a);
    }
    b.XiPersonnel->Supprimer(ANumeroPersonnel);
  });
}

TRef<IResultat> TServicePersonnel::SupprimerTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiPersonnel, ATableauPersonnels, AOption, [&](uint32_t n) { Supprimer(n); });
}

// ---- Field setters ----

void TServicePersonnel::ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) {
  ModifierPersonnel(ANumeroPersonnel, [&](TypePersonnel& p) { p.NumeroCivilite = ANumeroCivilite; });
}
void TServicePersonnel::ModifierNom(uint32_t ANumeroPersonnel, const std::string& ANom) {
  ModifierPersonnel(ANumeroPersonnel, [&](TypePersonnel& p) { p.Nom = ANom; });
}
void TServicePersonnel::ModifierPrenoms(uint32_t ANumeroPersonnel, const std::string& APrenoms) {
  ModifierPersonnel(ANumeroPersonnel, [&](TypePersonnel& p) { p.Prenoms = APrenoms; });
}
void TServicePersonnel::ModifierEmail(uint32_t ANumeroPersonnel, const std::string& AEmail) {
  ModifierPersonnel(ANumeroPersonnel, [&](TypePersonnel& p) { p.Email = AEmail; });
}
void TServicePersonnel::ModifierTelephoneFixe(uint32_t ANumeroPersonnel, const std::string& ATelephoneFixe) {
  ModifierPersonnel(ANumeroPersonnel, [&](TypePersonnel& p) { p.TelephoneFixe = ATelephoneFixe; });
}
void TServicePersonnel::ModifierTelephonePortableIndicatif(uint32_t ANumeroPersonnel,
                                                           const std::string& ATelephonePortableIndicatif) {
  ModifierPersonnel(ANumeroPersonnel,
                    [&](TypePersonnel& p) { p.TelephonePortable.Indicatif = ATelephonePortableIndicatif; });
}
void TServicePersonnel::ModifierTelephonePortableNumero(uint32_t ANumeroPersonnel,
                                                        const std::string& ATelephonePortableNumero) {
  ModifierPersonnel(ANumeroPersonnel, [&](TypePersonnel& p) { p.TelephonePortable.Numero = ATelephonePortableNumero; });
}

// ---- Credentials ----

void TServicePersonnel::ModifierIdentifiantConnexion(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiant) {
  VerifierAppelant();
  VerifierAdministrateur();
  TBaseXiZK& b = *BaseZK();
  TypePersonnel p;
  b.XiPersonnel->LireArticleExistant(ANumeroPersonnel, p);
  const TypeLoginChiffre login = LoginNettoye(AIdentifiant);
  const uint32_t a = AuthentifiantDe(ANumeroPersonnel, GAut_Net);
  if (a == 0) throw EExceptionArticleInexistant(b.XiAuthentifiant, a);
  if (login.ValeurEnClair().empty()) DeclencherResultat<TResultatBaseModificationImpossible>();
  const uint32_t detenteur = IndividuDeLogin(*b.XiAuthentifiant, login.ValeurEnClair(), GAut_Net, GConnex_Personnel);
  if (detenteur != 0 && detenteur != ANumeroPersonnel) DeclencherResultat<TResultatBaseLoginDejaUtilise>();
  ServiceAuthentifiant(b)->ModifierLogin(a, login);
}

void TServicePersonnel::ModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse,
                                           bool AMasquerMDP) {
  VerifierAppelant();
  VerifierAdministrateur();
  VerifierModificationAutorisee(BaseZK()->XiPersonnel, ANumeroPersonnel);
  if (NombreCaracteres(AMotDePasse.ValeurEnClair()) < LongueurMinimaleMotDePasse())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  EcrireMotDePasse(ANumeroPersonnel, AMotDePasse, AMasquerMDP);
}

TRef<IResultat> TServicePersonnel::ModifierMotDePasseDuTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                               const TypeMotDePasseChiffre& AMotDePasse,
                                                               bool AMasquerMDP, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauPersonnels, AOption, [&](uint32_t n) { ModifierMotDePasse(n, AMotDePasse, AMasquerMDP); });
}

TRef<IResultat> TServicePersonnel::GenererAutomatiquementMotDePasseTableau(const std::vector<uint32_t>& ATableau,
                                                                           int32_t ANbCaracteres,
                                                                           TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) {
    VerifierAppelant();
    VerifierAdministrateur();
    VerifierModificationAutorisee(BaseZK()->XiPersonnel, n);
    // Neither shorter than a password the staff may choose, nor longer than a password field holds.
    if (ANbCaracteres < static_cast<int64_t>(LongueurMinimaleMotDePasse()) ||
        ANbCaracteres > kLongueurMaxMotDePasseGenere)
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Affecter(TCustomCodage::GetRandomString(ANbCaracteres, true, true, true));
    EcrireMotDePasse(n, motDePasse, false);
  });
}

void TServicePersonnel::ModifierIdentifiantCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiantCAS) {
  VerifierAppelant();
  VerifierAdministrateur();
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiPersonnel, ANumeroPersonnel);
  const TypeLoginChiffre login = LoginNettoye(AIdentifiantCAS);
  const bool vide = login.ValeurEnClair().empty();
  const uint32_t a = AuthentifiantDe(ANumeroPersonnel, GAut_CAS);
  // Held already, by this member or another one: left as it is.
  if (!vide && IndividuDeLogin(*b.XiAuthentifiant, login.ValeurEnClair(), GAut_CAS, GConnex_Personnel) != 0) return;
  // A CAS identifier is changed by clearing it first.
  if (a != 0 && !vide) DeclencherResultat<TResultatBaseIdentifiantCASDejaAffecte>();
  TRef<IServiceAuthentifiant> service = ServiceAuthentifiant(b);
  if (a == 0 && !vide) {
    uint32_t cree = 0;
    service->Creer(ANumeroPersonnel, GConnex_Personnel, GAut_CAS, login, TypeMotDePasseChiffre(), cree);
  } else if (a != 0) {
    service->Supprimer(a);
  }
}

TRef<IResultat> TServicePersonnel::EffacerIdentifiantCASTableau(const std::vector<uint32_t>& ATableau,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierIdentifiantCAS(n, TypeLoginChiffre()); });
}

// ---- Web space ----

bool TServicePersonnel::EspacePermis(uint32_t ANumeroPersonnel, const TypePersonnel& APersonnel) const {
  TBaseXiZK& b = *BaseZK();
  const uint32_t longueur = b.XiPublicationSurInternet->GetLongueurMotDePasse();
  if (APersonnel.Genre == GP_Appariteur)
    return NombreCaracteres(MotDePasseNetEnClair(*b.XiAuthentifiant, ANumeroPersonnel, GConnex_Personnel)) >= longueur;
  // A user copy's record: nothing for a consultation user; the user base keeps only a verifier of the user's
  // password, whose length is unknown: the user must have one.
  const TypeCopieUtilisateur* copie = b.XiCopieUtilisateur->Contenu(APersonnel.NoTableExterne);
  const uint32_t utilisateur = copie ? copie->NoOriginal : 0;
  if (utilisateur != 0 && AutorisationUtilisateur(utilisateur) == GA_Consult) return false;
  if (longueur == 0) return true;
  TBaseXiUTI* base = GetBaseXiUTI();
  const TypeUtilisateur* u = base && utilisateur != 0 ? base->Utilisateurs()->Contenu(utilisateur) : nullptr;
  return u && !u->MotDePasse.EstVide();
}

void TServicePersonnel::ModifierEspacePNet(uint32_t ANumeroPersonnel, TypeEspaceZadadAva AEspacePNet) {
  VerifierAppelant();
  TXiPersonnel& xi = *BaseZK()->XiPersonnel;
  VerifierModificationAutorisee(&xi, ANumeroPersonnel);
  TypePersonnel p;
  xi.LireArticleExistant(ANumeroPersonnel, p);
  if (!EspacePermis(ANumeroPersonnel, p)) return;
  p.EspacePNet = AEspacePNet;
  xi.ModifierArticle(ANumeroPersonnel, p);
}

TRef<IResultat> TServicePersonnel::ModifierEspacePNetDuTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                               TypeEspaceZadadAva AEspacePNet,
                                                               TypeOptionOperationTableau AOption) {
  return Tableau(ATableauPersonnels, AOption, [&](uint32_t n) { ModifierEspacePNet(n, AEspacePNet); });
}

// ---- Rooms ----

void TServicePersonnel::AssocierLesSalles(uint32_t ANumeroPersonnel, const std::vector<uint32_t>& ATableauSalle) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiPersonnel, ANumeroPersonnel);
  TXiRelationLogisticienSalle& relations = *b.XiRelationLogisticienSalle;
  const TRequetesSalles salles(b.XiRessource, b.XiAuthentifiant, b.XiRelationRessources);
  for (uint32_t salle : ATableauSalle) {
    // Only a room: another resource is no room of the table.
    if (!b.XiRessource->ArticleExiste(salle) || b.XiRessource->GetGenre(salle) != Salle)
      throw EExceptionArticleInexistant(b.XiRessource, salle);
    if (salles.EstSalleMultiple(salle) || relations.TrouverRelation(ANumeroPersonnel, salle) != 0) continue;
    TypeRelationLogisticienSalle r;
    relations.InitialiserArticle(r);
    r.NumeroLogisticien = ANumeroPersonnel;
    r.NumeroSalle = salle;
    relations.CreerArticle(r);
  }
}

void TServicePersonnel::AssocierLesSallesPourTableau(const std::vector<uint32_t>& ATableauLogisticiens,
                                                     const std::vector<uint32_t>& ATableauSalle,
                                                     TypeOptionOperationTableau AOption) {
  std::ignore = Tableau(ATableauLogisticiens, AOption, [&](uint32_t n) { AssocierLesSalles(n, ATableauSalle); });
}

void TServicePersonnel::EnleverLesSallesAssociees(uint32_t ANumeroPersonnel,
                                                  const std::vector<uint32_t>& ATableauSalle) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiPersonnel, ANumeroPersonnel);
  EnTransaction([&] {
    TXiRelationLogisticienSalle& relations = *b.XiRelationLogisticienSalle;
    for (uint32_t salle : ATableauSalle) {
      const uint32_t r = relations.TrouverRelation(ANumeroPersonnel, salle);
      if (r == 0) continue;
      VerifierSuppressionAutorisee(&relations, r);
      relations.Supprimer(r);
    }
  });
}

void TServicePersonnel::EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& ATableauLogisticiens,
                                                             const std::vector<uint32_t>& ATableauSalle,
                                                             TypeOptionOperationTableau AOption) {
  std::ignore =
      Tableau(ATableauLogisticiens, AOption, [&](uint32_t n) { EnleverLesSallesAssociees(n, ATableauSalle); });
}

}  // namespace korvo
