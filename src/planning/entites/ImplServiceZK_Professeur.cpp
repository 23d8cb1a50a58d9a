#include "planning/entites/ImplServiceZK_Professeur.h"

#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

// The bound of the quotas and of the annual contribution.
constexpr int64_t kQuotiteMaximale = 50000000;
constexpr int32_t kJoursParAnMaximum = 364;
constexpr TColor kCouleurProfesseur = 0x808080;

// A computed quota that a 32-bit field cannot hold is refused, never stored cut.
int32_t Quotite32(int64_t AValeur) {
  if (AValeur < std::numeric_limits<int32_t>::min() || AValeur > std::numeric_limits<int32_t>::max())
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  return static_cast<int32_t>(AValeur);
}

// MulDiv of quotas: no quotient (zero divisor, overflow) is refused rather than stored as -1.
int32_t QuotiteMulDiv(int64_t A, int64_t B, int64_t C) {
  const std::optional<int32_t> q = MulDivExact(Quotite32(A), Quotite32(B), Quotite32(C));
  if (!q) DeclencherResultat<TResultatBaseContexteIncorrect>();
  return *q;
}

bool SansPortable(const TypeRessource& R) { return R.Telephone.Portable.Numero.empty(); }
bool SansEmail(const TypeRessource& R) { return R.Email.empty(); }

// EExceptionArticleInexistant unless the article exists (0 never does).
void VerifierArticle(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

// EExceptionArticleInexistant unless ANumero is 0 or an article of the table.
void VerifierArticleOuZero(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
  if (ANumero != 0 && !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

}  // namespace

std::optional<int32_t> MulDivExact(int32_t A, int32_t B, int32_t C) {
  if (C == 0) return std::nullopt;
  const int64_t produit = static_cast<int64_t>(A) * B;
  int64_t quotient = produit / C;
  const int64_t reste = produit % C;
  // |reste| < |C| <= 2^31: doubled, it still fits.
  if (2 * std::llabs(reste) >= std::llabs(static_cast<int64_t>(C))) quotient += ((produit < 0) != (C < 0)) ? -1 : 1;
  if (quotient < std::numeric_limits<int32_t>::min() || quotient > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(quotient);
}

TServiceProfesseur::TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceRessource(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

void TServiceProfesseur::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProfesseur>();
  DeclarerSerialisateursParametres(info.get());
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AjouterQuotites", "ANumeroProfesseur", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AjouterQuotites", "ANumeroCree", b.XiQuotitesProfesseur);
  for (const char* m : {"AffecterMatieresEnseigneesPourTableau", "AffecterPromotionsEnseigneesPourTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauProfesseurs.Elements", b.XiRessource);
  for (const char* m : {"ModifierCivilite",
                        "ModifierPrenom",
                        "ModifierEmail",
                        "ModifierNomJF",
                        "ModifierDate",
                        "ModifierAdresse1",
                        "ModifierAdresse2",
                        "ModifierAdresse3",
                        "ModifierAdresse4",
                        "ModifierCodePostal",
                        "ModifierVille",
                        "ModifierPays",
                        "ModifierProvince",
                        "ModifierTelephonePortable",
                        "ModifierTelephonePortableIndicatif",
                        "ModifierTelephoneFixe",
                        "ModifierQuotiteService",
                        "ModifierNombreMoisDeTravail",
                        "ModifierModeCalculHS",
                        "ModifierQuotiteMensuelle",
                        "ModifierQuotiteT1",
                        "ModifierStatut",
                        "ModifierQuotiteT3",
                        "ModifierQuotiteT1MaxHebdo",
                        "ModifierQuotiteT1MaxCycle",
                        "ModifierQuotiteHebdomadaire",
                        "AffecterQuotites",
                        "EnleverQuotites",
                        "ModifierJoursParAnMaximum",
                        "ModifierJoursParSemaineMaximum",
                        "ModifierDemiJoursParSemaineMaximum",
                        "ModifierReceptionSMS",
                        "ModifierReceptionEMAIL",
                        "ModifierCoutParDefaut",
                        "ModifierIdentifiantCAS",
                        "AffecterCoutPromo",
                        "SupprimerAffectationsCoutPromo"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroRessource", b.XiRessource);
  for (const char* m :
       {"ModifierCiviliteDuTableau", "ModifierTelephonePortableIndicatifTableau", "ModifierApportAnnuelDuTableau",
        "ModifierReceptionSMSTableau", "ModifierReceptionEMAILTableau", "EffacerIdentifiantCASTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauRessources.Elements", b.XiRessource);
  for (const char* m : {"ModifierJoursParAnMaximumTableau", "ModifierJoursParSemaineMaximumTableau",
                        "ModifierDemiJoursParSemaineMaximumTableau", "AjouterDiplomePreferentielTableau",
                        "SupprimerDiplomePreferentielTableau", "ModifierCoutParDefautTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableau.Elements", b.XiRessource);
  for (const char* m : {"AjouterDiplomePreferentielTableau", "SupprimerDiplomePreferentielTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroDiplome", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AffecterCoutPromo", "ATableauPromo.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AffecterCoutPromoTableau", "ATableauProfs.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AffecterCoutPromoTableau", "ATableauPromo.Elements", b.XiRessource);
  for (const char* m : {"ModifierCivilite", "ModifierCiviliteDuTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCivilite", b.XiCivilite);
  DeclarerParametreNumeroArticle(info.get(), "ModifierVille", "ANumeroVille", b.XiLieu);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPays", "ANumeroPays", b.XiPays);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProvince", "ANumeroProvince", b.XiProvince);
  DeclarerParametreNumeroArticle(info.get(), "ModifierStatut", "ANumeroStatutProfesseur", b.XiStatutProfesseur);
  for (const char* m : {"ModifierCoutParDefaut", "ModifierCoutParDefautTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCout", b.XiCoutHoraire);
  for (const char* m : {"AffecterCoutPromo", "AffecterCoutPromoTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauCout.Elements", b.XiCoutHoraire);
  AjouterProxy(korvo::Creer<TProxyServiceRessource<IServiceProfesseur>>(this, this).release());
}

// ---- Checks ----

void TServiceProfesseur::VerifierDroit() {
  if (!DroitModifierProfesseurs()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
}

void TServiceProfesseur::VerifierGarde() const {
  if (AppelDistant() && FGarde) FGarde->Verifier(nullptr);
}

void TServiceProfesseur::VerifierBorne(int64_t AValeur, int64_t AMaximum) {
  if (AValeur > AMaximum) RefuserRessource<TResultatBaseContexteIncorrect>();
}

TypeRessource TServiceProfesseur::LireModifiable(uint32_t ANumeroRessource) {
  TXiRessource& xi = *BaseZK()->XiRessource;
  VerifierModificationAutorisee(&xi, ANumeroRessource);
  TypeRessource r;
  xi.LireArticleExistant(ANumeroRessource, r);
  return r;
}

TypeRessource TServiceProfesseur::LireProfesseur(uint32_t ANumeroRessource) {
  VerifierDroit();
  TypeRessource r = LireModifiable(ANumeroRessource);
  if (r.Genre != Professeur) RefuserRessource<TResultatBaseContexteIncorrect>();
  return r;
}

void TServiceProfesseur::Ecrire(uint32_t ANumeroRessource, const TypeRessource& ARessource) {
  BaseZK()->XiRessource->ModifierArticle(ANumeroRessource, ARessource);
}

template <class F>
void TServiceProfesseur::ModifierSiChange(uint32_t ANumeroRessource, F&& AModifier) {
  TypeRessource r = LireProfesseur(ANumeroRessource);
  if (AModifier(r)) Ecrire(ANumeroRessource, r);
}

TypeStatutProfesseur TServiceProfesseur::Statut(const TypeRessource& ARessource) {
  TypeStatutProfesseur s;
  BaseZK()->XiStatutProfesseur->LireArticleExistant(ARessource.NumeroStatut, s);
  return s;
}

// ---- Creation and civil status ----

void TServiceProfesseur::Creer(const std::string& ACode, const std::string& ANom, const std::string& APrenom,
                               int32_t AApportAnnuel, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  CreerRessource(Professeur, ACode, ANom, APrenom, kCouleurProfesseur, 0, true, 0, AApportAnnuel, false, ANumeroCree);
}

void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) {
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    return std::exchange(r.NumeroCivilite, ANumeroCivilite) != ANumeroCivilite;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierCiviliteDuTableau(const TTableau& ATableauRessources,
                                                              uint32_t ANumeroCivilite,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroRessource, const std::string& APrenom) {
  VerifierDroit();
  TypeRessource r = LireModifiable(ANumeroRessource);
  if (r.Prenom == APrenom) return;
  if (r.Genre != Professeur) RefuserRessource<TResultatBaseContexteIncorrect>();
  TBaseXiZK& b = *BaseZK();
  const uint32_t doublon =
      ChercherDoublon(b, Professeur, r.Nom, APrenom, r.Code, PartitionDeRessource(b, ANumeroRessource));
  if (doublon != 0 && doublon != ANumeroRessource) RefuserRessource<TResultatBaseCreationImpossible>();
  r.Prenom = APrenom;
  Ecrire(ANumeroRessource, r);
}

#define KORVO_SETTER_PROFESSEUR(Methode, Type, Champ)                         \
  void TServiceProfesseur::Methode(uint32_t ANumeroRessource, Type AValeur) { \
    ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {                \
      r.Champ = AValeur;                                                      \
      return true;                                                            \
    });                                                                       \
  }
KORVO_SETTER_PROFESSEUR(ModifierEmail, const std::string&, Email)
KORVO_SETTER_PROFESSEUR(ModifierNomJF, const std::string&, NomJF)
KORVO_SETTER_PROFESSEUR(ModifierDate, TDateTime, InfoNaissance.Date)
KORVO_SETTER_PROFESSEUR(ModifierAdresse1, const std::string&, Adresse.Adresse1)
KORVO_SETTER_PROFESSEUR(ModifierAdresse2, const std::string&, Adresse.Adresse2)
KORVO_SETTER_PROFESSEUR(ModifierAdresse3, const std::string&, Adresse.Adresse3)
KORVO_SETTER_PROFESSEUR(ModifierAdresse4, const std::string&, Adresse.Adresse4)
KORVO_SETTER_PROFESSEUR(ModifierCodePostal, const std::string&, Adresse.CodePostal)
KORVO_SETTER_PROFESSEUR(ModifierTelephonePortable, const std::string&, Telephone.Portable.Numero)
KORVO_SETTER_PROFESSEUR(ModifierTelephonePortableIndicatif, const std::string&, Telephone.Portable.Indicatif)
KORVO_SETTER_PROFESSEUR(ModifierTelephoneFixe, const std::string&, Telephone.Fixe)
KORVO_SETTER_PROFESSEUR(ModifierNombreMoisDeTravail, int32_t, NombreMoisDeTravail)
KORVO_SETTER_PROFESSEUR(ModifierModeCalculHS, TypeModeCalculHS, ModeCalculHS)
#undef KORVO_SETTER_PROFESSEUR

void TServiceProfesseur::ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) {
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    VerifierArticleOuZero(BaseZK()->XiLieu, ANumeroVille);
    r.Adresse.Ville = ANumeroVille;
    return true;
  });
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) {
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    VerifierArticleOuZero(BaseZK()->XiPays, ANumeroPays);
    r.Adresse.NumeroPays = ANumeroPays;
    return true;
  });
}

void TServiceProfesseur::ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) {
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    VerifierArticleOuZero(BaseZK()->XiProvince, ANumeroProvince);
    r.Adresse.NumeroProvince = ANumeroProvince;
    return true;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatifTableau(const TTableau& ATableauRessources,
                                                                              const std::string& AIndicatif,
                                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierTelephonePortableIndicatif(n, AIndicatif); });
}

// ---- Quotas ----

void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) {
  EnTransaction([&] {
    TypeRessource r = LireProfesseur(ANumeroRessource);
    VerifierBorne(AQuotite, kQuotiteMaximale);
    TBaseXiZK& b = *BaseZK();
    const int32_t ancienne = r.QuotiteService;
    const TypeStatutProfesseur s = Statut(r);
    r.QuotiteService = AQuotite;
    r.QuotiteT3 = QuotiteMulDiv(AQuotite, b.ParametresStatutProfesseur->GetT3MinParDefaut(), s.Quotite);
    const int64_t reste = int64_t{s.Quotite} - s.T1 - s.T3 - s.T2Forfait;
    r.QuotiteT1 = QuotiteMulDiv(int64_t{AQuotite} - r.QuotiteT3 - s.T2Forfait, s.T1, reste + s.T1);
    r.QuotiteT2 = b.XiStatutProfesseur->CalculerT2(r.NumeroStatut, r.QuotiteT1);
    Ecrire(ANumeroRessource, r);
    if (!b.ParametresConfiguration->GetCFAActive() || ancienne == 0) RepartirQuotites(ANumeroRessource);
  });
}

TRef<IResultat> TServiceProfesseur::ModifierApportAnnuelDuTableau(const TTableau& ATableauRessources, int32_t AQuotite,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierQuotiteService(n, AQuotite); });
}

void TServiceProfesseur::ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) {
  VerifierDroit();
  VerifierBorne(AQuotiteMensuelle, kQuotiteMaximale);
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    r.QuotiteMensuelle = AQuotiteMensuelle;
    return true;
  });
}

void TServiceProfesseur::ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) {
  VerifierDroit();
  VerifierBorne(AQuotiteT1, kQuotiteMaximale);
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    const TypeStatutProfesseur s = Statut(r);
    r.QuotiteT1 = AQuotiteT1;
    r.QuotiteT2 = BaseZK()->XiStatutProfesseur->CalculerT2(r.NumeroStatut, AQuotiteT1);
    r.QuotiteT3 = Quotite32(int64_t{r.QuotiteService} - r.QuotiteT1 - r.QuotiteT2 - s.T2Forfait);
    return true;
  });
}

void TServiceProfesseur::ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) {
  VerifierDroit();
  VerifierBorne(AQuotiteT3, kQuotiteMaximale);
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    const TypeStatutProfesseur s = Statut(r);
    const int64_t reste = int64_t{s.Quotite} - s.T1 - s.T3 - s.T2Forfait;
    r.QuotiteT3 = AQuotiteT3;
    r.QuotiteT1 = QuotiteMulDiv(int64_t{r.QuotiteService} - AQuotiteT3 - s.T2Forfait, s.T1, reste + s.T1);
    r.QuotiteT2 = BaseZK()->XiStatutProfesseur->CalculerT2(r.NumeroStatut, r.QuotiteT1);
    return true;
  });
}

void TServiceProfesseur::ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) {
  VerifierDroit();
  VerifierBorne(AQuotiteT1MaxHebdo, kQuotiteMaximale);
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    r.QuotiteT1MaxHebdo = AQuotiteT1MaxHebdo;
    return true;
  });
}

void TServiceProfesseur::ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) {
  VerifierDroit();
  VerifierBorne(AQuotiteT1MaxCycle, kQuotiteMaximale);
  ModifierSiChange(ANumeroRessource, [&](TypeRessource& r) {
    r.QuotiteT1MaxCycle = AQuotiteT1MaxCycle;
    return true;
  });
}

void TServiceProfesseur::ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                        bool AAvecApportHebdo) {
  EnTransaction([&] {
    TypeRessource r = LireProfesseur(ANumeroRessource);
    TBaseXiZK& b = *BaseZK();
    VerifierArticle(b.XiStatutProfesseur, ANumeroStatutProfesseur);
    r.NumeroStatut = ANumeroStatutProfesseur;
    const TypeStatutProfesseur s = Statut(r);
    if (b.ParametresConfiguration->GetCFAActive()) r.QuotiteService = s.Quotite;
    r.QuotiteT1 = s.T1;
    r.QuotiteT2 = b.XiStatutProfesseur->CalculerT2(ANumeroStatutProfesseur, r.QuotiteT1);
    r.QuotiteT3 = Quotite32(int64_t{r.QuotiteService} - r.QuotiteT1 - r.QuotiteT2 - s.T2Forfait);
    r.QuotiteT1MaxHebdo = s.MaxT1ParSemaine;
    r.QuotiteT1MaxCycle = s.MaxT1ParCycle;
    Ecrire(ANumeroRessource, r);
    if (!AAvecApportHebdo) return;
    QuotiteHebdomadaire(ANumeroRessource, 0, DomaineAnneeComplete - s.DomaineApplication);
    QuotiteHebdomadaire(ANumeroRessource, static_cast<uint32_t>(s.QuotiteHebdomadaire), s.DomaineApplication);
  });
}

uint32_t TServiceProfesseur::CreerQuotites(uint32_t AProfesseur) {
  TBaseXiZK& b = *BaseZK();
  VerifierArticle(b.XiRessource, AProfesseur);
  TypeQuotitesProfesseur q;
  b.XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(AProfesseur, q);
  return b.XiQuotitesProfesseur->CreerArticle(q);
}

uint32_t TServiceProfesseur::QuotitesDe(uint32_t AProfesseur) {
  const uint32_t q = BaseZK()->XiQuotitesProfesseur->NumeroDeProfesseur(AProfesseur);
  return q != 0 ? q : CreerQuotites(AProfesseur);
}

void TServiceProfesseur::AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  VerifierGarde();
  ANumeroCree = CreerQuotites(ANumeroProfesseur);
}

void TServiceProfesseur::QuotiteHebdomadaire(uint32_t AProfesseur, uint32_t AQuotite,
                                             const TypeDomaine& ADomaineFiltre) {
  EnTransaction([&] {
    TXiQuotitesProfesseur& xi = *BaseZK()->XiQuotitesProfesseur;
    const uint32_t numero = QuotitesDe(AProfesseur);
    VerifierBorne(AQuotite, kQuotiteMaximale);
    TypeQuotitesProfesseur q;
    xi.LireArticleExistant(numero, q);
    for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
      if (ADomaineFiltre.Contient(semaine)) q.Quotites.AffecterValeur(semaine, static_cast<int32_t>(AQuotite));
    xi.ModifierArticle(numero, q);
  });
}

void TServiceProfesseur::ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                                     const TypeDomaine& ADomaineFiltre) {
  VerifierGarde();
  QuotiteHebdomadaire(ANumeroRessource, AQuotite, ADomaineFiltre);
}

void TServiceProfesseur::RepartirQuotites(uint32_t AProfesseur) {
  EnTransaction([&] {
    TBaseXiZK& b = *BaseZK();
    TypeRessource r;
    b.XiRessource->LireArticleExistant(AProfesseur, r);
    const uint32_t numero = QuotitesDe(AProfesseur);
    TypeQuotitesProfesseur q;
    b.XiQuotitesProfesseur->LireArticleExistant(numero, q);
    TypeDomaine semaines = q.Quotites.DomaineValeursPositives(DomaineAnneeComplete);
    if (semaines.EstVide()) semaines = DomaineAnneeComplete;
    // A negative contribution spreads as itself, never as a huge unsigned value.
    const int32_t diviseur = b.ParametresConfiguration->GetCFAActive() ? 41 : NombreSemainesAnnee;
    q.Quotites.Remplir(r.QuotiteService / diviseur, semaines);
    b.XiQuotitesProfesseur->ModifierArticle(numero, q);
  });
}

void TServiceProfesseur::AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) {
  if (AppelDistant()) {
    VerifierGarde();
    // The stored contribution is the one spread: a client announcing another one is out of step.
    TypeRessource r;
    BaseZK()->XiRessource->LireArticleExistant(ANumeroRessource, r);
    if (AQuotiteService != static_cast<uint32_t>(r.QuotiteService)) RefuserRessource<TResultatBaseContexteIncorrect>();
  }
  RepartirQuotites(ANumeroRessource);
}

void TServiceProfesseur::SupprimerQuotites(uint32_t AProfesseur) {
  TXiQuotitesProfesseur& xi = *BaseZK()->XiQuotitesProfesseur;
  if (const uint32_t q = xi.NumeroDeProfesseur(AProfesseur)) xi.Supprimer(q);
}

void TServiceProfesseur::EnleverQuotites(uint32_t ANumeroRessource) {
  VerifierGarde();
  SupprimerQuotites(ANumeroRessource);
}

// ---- Working days ----

void TServiceProfesseur::ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  VerifierDroit();
  VerifierBorne(AValeur, kJoursParAnMaximum);
  ModifierSiChange(ANumeroRessource,
                   [&](TypeRessource& r) { return std::exchange(r.JoursParAnMaximum, AValeur) != AValeur; });
}

TRef<IResultat> TServiceProfesseur::ModifierJoursParAnMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                     TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierJoursParAnMaximum(n, AValeur); });
}

void TServiceProfesseur::ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  VerifierDroit();
  VerifierBorne(AValeur, BaseZK()->ParametresTemps->GetJoursOuvres().Count());
  ModifierSiChange(ANumeroRessource,
                   [&](TypeRessource& r) { return std::exchange(r.JoursParSemaineMaximum, AValeur) != AValeur; });
}

TRef<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierJoursParSemaineMaximum(n, AValeur); });
}

void TServiceProfesseur::ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  VerifierDroit();
  VerifierBorne(AValeur, 2 * int64_t{BaseZK()->ParametresTemps->GetJoursOuvres().Count()});
  ModifierSiChange(ANumeroRessource,
                   [&](TypeRessource& r) { return std::exchange(r.DemiJoursParSemaineMaximum, AValeur) != AValeur; });
}

TRef<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau(const TTableau& ATableau, int32_t AValeur,
                                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierDemiJoursParSemaineMaximum(n, AValeur); });
}

// ---- Taught promotions and subjects, preferred diplomas ----

std::vector<uint32_t> TServiceProfesseur::PromotionsEnseignees(uint32_t AProfesseur) {
  TBaseXiZK& b = *BaseZK();
  std::set<uint32_t> promotions;
  for (const uint32_t c : b.XiRelationCours->CoursNonPeresDeRessource(AProfesseur)) {
    if (!b.XiCours->ArticleExiste(c)) continue;
    for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TD, Option})
      for (const uint32_t relation : b.XiRelationCours->ChercherParNumeroCoursEtGenre(c, genre))
        promotions.insert(b.XiRelationCours->Contenu(relation)->NumeroRessource);
  }
  return {promotions.begin(), promotions.end()};
}

std::vector<uint32_t> TServiceProfesseur::MatieresEnseignees(uint32_t AProfesseur) {
  TBaseXiZK& b = *BaseZK();
  std::set<uint32_t> matieres;
  for (const uint32_t c : b.XiRelationCours->CoursNonPeresDeRessource(AProfesseur))
    if (const TypeCours* cours = b.XiCours->Contenu(c); cours && cours->NumeroMatiere != 0)
      matieres.insert(cours->NumeroMatiere);
  return {matieres.begin(), matieres.end()};
}

void TServiceProfesseur::AjouterDiplome(uint32_t AProfesseur, uint32_t ADiplome) {
  VerifierDroit();
  TBaseXiZK& b = *BaseZK();
  if (LireModifiable(AProfesseur).Genre != Professeur) RefuserRessource<TResultatBaseContexteIncorrect>();
  if (!EstGenreDeClasse(LireModifiable(ADiplome).Genre)) RefuserRessource<TResultatBaseContexteIncorrect>();
  TXiRelationProfesseurDiplome& xi = *b.XiRelationProfesseurDiplome;
  TypeRelationProfesseurDiplome cle;
  cle.NumeroProfesseur = AProfesseur;
  for (const uint32_t n : xi.IndexProfesseurDiplome->ChercherNumeros(cle, 1).Items())
    if (xi.Contenu(n)->NumeroDiplome == ADiplome) return;
  TypeRelationProfesseurDiplome relation;
  xi.InitialiserArticle(relation);
  relation.NumeroProfesseur = AProfesseur;
  relation.NumeroDiplome = ADiplome;
  xi.CreerArticle(relation);
}

// The diploma batches record each teacher under the resource table, where its number names an article.
TRef<IResultat> TServiceProfesseur::AjouterDiplomePreferentielTableau(const TTableau& ATableau, uint32_t ANumeroDiplome,
                                                                      TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { AjouterDiplome(n, ANumeroDiplome); });
}

TRef<IResultat> TServiceProfesseur::SupprimerDiplomePreferentielTableau(const TTableau& ATableau,
                                                                        uint32_t ANumeroDiplome,
                                                                        TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { SupprimerDiplomePreferentiel(n, ANumeroDiplome); });
}

TRef<IResultat> TServiceProfesseur::AffecterPromotionsEnseigneesPourTableau(const TTableau& ATableauProfesseurs,
                                                                            TypeOptionOperationTableau AOption) {
  return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) {
    for (const uint32_t promotion : PromotionsEnseignees(n)) AjouterDiplome(n, promotion);
  });
}

// The nested batch records each subject under the subject table.
TRef<IResultat> TServiceProfesseur::AffecterMatieresEnseignees(uint32_t AProfesseur,
                                                               TypeOptionOperationTableau AOption) {
  VerifierDroit();
  TBaseXiZK& b = *BaseZK();
  if (b.XiRessource->GetGenre(AProfesseur) != Professeur) RefuserRessource<TResultatBaseContexteIncorrect>();
  const std::vector<uint32_t> matieres = MatieresEnseignees(AProfesseur);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), b.XiMatiere, matieres, AOption, [&](uint32_t m) {
    uint32_t relation = 0;
    AjouterMatiere(AProfesseur, m, Professeur, relation, 0);
  });
}

TRef<IResultat> TServiceProfesseur::AffecterMatieresEnseigneesPourTableau(const TTableau& ATableauProfesseurs,
                                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { return AffecterMatieresEnseignees(n, AOption); });
}

// ---- Reception of SMS and e-mails ----

template <class R>
TRef<IResultat> TServiceProfesseur::ModifierReception(uint32_t ANumeroRessource, bool AAvec,
                                                      bool TypeRessource::*AChamp,
                                                      bool (*ASansContact)(const TypeRessource&)) {
  VerifierDroit();
  TypeRessource r = LireModifiable(ANumeroRessource);
  if (r.*AChamp == AAvec) return nullptr;
  if (AAvec && ASansContact(r)) return TRef<IResultat>(korvo::CreerRef<R>());
  r.*AChamp = AAvec;
  Ecrire(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) {
  return ModifierReception<TResultatBaseSMSimpossibleSansNoTelephone>(ANumeroRessource, AAvecReceptionSMS,
                                                                      &TypeRessource::AvecReceptionSMS, SansPortable);
}

TRef<IResultat> TServiceProfesseur::ModifierReceptionSMSTableau(const TTableau& ATableauRessources,
                                                                bool AAvecReceptionSMS,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { return ModifierReceptionSMS(n, AAvecReceptionSMS); });
}

TRef<IResultat> TServiceProfesseur::ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) {
  return ModifierReception<TResultatBaseReceptionEmailimpossibleSansEmail>(
      ANumeroRessource, AAvecReceptionEMAIL, &TypeRessource::AvecReceptionEMAIL, SansEmail);
}

TRef<IResultat> TServiceProfesseur::ModifierReceptionEMAILTableau(const TTableau& ATableauRessources,
                                                                  bool AAvecReceptionEMAIL,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption,
                 [&](uint32_t n) { return ModifierReceptionEMAIL(n, AAvecReceptionEMAIL); });
}

// ---- Hourly costs ----

TRef<IResultat> TServiceProfesseur::ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) {
  EnTransaction([&] {
    TypeRessource r = LireProfesseur(ANumeroRessource);
    r.CoutHoraireDefaut = ANumeroCout;
    Ecrire(ANumeroRessource, r);
    TXiRelationCoutProfesseur& xi = *BaseZK()->XiRelationCoutProfesseur;
    for (const uint32_t n : xi.ListeRelationsDeProfesseur(ANumeroRessource))
      if (xi.Contenu(n)->NumeroCout == ANumeroCout) xi.Supprimer(n);
  });
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::ModifierCoutParDefautTableau(const TTableau& ATableau, uint32_t ANumeroCout,
                                                                 TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](uint32_t n) { return ModifierCoutParDefaut(n, ANumeroCout); });
}

TRef<IResultat> TServiceProfesseur::AffecterCoutPromo(uint32_t ANumeroRessource, const TTableau& ATableauPromo,
                                                      const TTableau& ATableauCout) {
  EnTransaction([&] {
    VerifierDroit();
    TBaseXiZK& b = *BaseZK();
    if (b.XiRessource->GetGenre(ANumeroRessource) != Professeur) RefuserRessource<TResultatBaseContexteIncorrect>();
    if (ATableauPromo.size() != ATableauCout.size()) RefuserRessource<TResultatBaseModificationImpossible>();
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    TXiRelationCoutProfesseur& xi = *b.XiRelationCoutProfesseur;
    std::set<uint32_t> admises{0};
    for (const uint32_t p : PromotionsEnseignees(ANumeroRessource)) admises.insert(p);
    for (const uint32_t p : xi.ListePromotionsDeProfesseur(ANumeroRessource)) admises.insert(p);
    for (size_t i = 0; i < ATableauPromo.size(); ++i) {
      const uint32_t promotion = ATableauPromo[i], cout = ATableauCout[i];
      if (!admises.count(promotion)) continue;
      // A relation names a cost: 0, as an unknown cost or the default one, leaves none.
      const bool retenu = cout != 0 && b.XiCoutHoraire->ArticleExiste(cout) && cout != r.CoutHoraireDefaut;
      const uint32_t relation = xi.ChercherRelation(ANumeroRessource, promotion);
      if (relation == 0) {
        if (!retenu) continue;
        TypeRelationCoutProfesseur nouvelle;
        xi.InitialiserArticle(nouvelle);
        nouvelle.NumeroProfesseur = ANumeroRessource;
        nouvelle.NumeroPromotion = promotion;
        nouvelle.NumeroCout = cout;
        xi.CreerArticle(nouvelle);
      } else if (retenu) {
        TypeRelationCoutProfesseur existante;
        xi.LireArticleExistant(relation, existante);
        existante.NumeroCout = cout;
        xi.ModifierArticle(relation, existante);
      } else {
        xi.Supprimer(relation);
      }
    }
  });
  return nullptr;
}

TRef<IResultat> TServiceProfesseur::AffecterCoutPromoTableau(const TTableau& ATableauProfs,
                                                             const TTableau& ATableauPromo,
                                                             const TTableau& ATableauCout,
                                                             TypeOptionOperationTableau AOption) {
  VerifierDroit();
  return Tableau(ATableauProfs, AOption, [&](uint32_t n) { return AffecterCoutPromo(n, ATableauPromo, ATableauCout); });
}

void TServiceProfesseur::SupprimerCoutsPromo(uint32_t AProfesseur) {
  EnTransaction([&] {
    TXiRelationCoutProfesseur& xi = *BaseZK()->XiRelationCoutProfesseur;
    for (const uint32_t n : xi.ListeRelationsDeProfesseur(AProfesseur)) xi.Supprimer(n);
  });
}

TRef<IResultat> TServiceProfesseur::SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) {
  VerifierGarde();
  SupprimerCoutsPromo(ANumeroRessource);
  return nullptr;
}

// ---- CAS identifier ----

void TServiceProfesseur::ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) {
  TBaseXiZK& b = *BaseZK();
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ANumeroRessource, r);
  if (r.Genre != Professeur || !DroitModifierProfesseurs()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  const TypeLoginChiffre login = LoginNettoye(AIdentifiantCAS);
  const std::string clair = login.ValeurEnClair();
  const uint32_t a = b.XiAuthentifiant->ChercherParIndividu(ANumeroRessource, GAut_CAS, GConnex_Professeur);
  if (!clair.empty()) {
    const uint32_t autre = IndividuDeLogin(*b.XiAuthentifiant, clair, GAut_CAS, GConnex_Professeur);
    // Held by another teacher: left as it is.
    if (autre != 0 && autre != ANumeroRessource) return;
    // A CAS identifier is changed by clearing it first.
    if (a != 0) RefuserRessource<TResultatBaseIdentifiantCASDejaAffecte>();
    uint32_t cree = 0;
    ServiceAuthentifiant(b)->Creer(ANumeroRessource, GConnex_Professeur, GAut_CAS, login, TypeMotDePasseChiffre(),
                                   cree);
  } else if (a != 0) {
    ServiceAuthentifiant(b)->Supprimer(a);
  }
}

TRef<IResultat> TServiceProfesseur::EffacerIdentifiantCASTableau(const TTableau& ATableauRessources,
                                                                 TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierIdentifiantCAS(n, TypeLoginChiffre()); });
}

}  // namespace korvo
