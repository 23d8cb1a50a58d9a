// The staff service: a new appariteur and his credential, the field setters, logins, passwords (minimum length,
// sealed), the web space and the password it needs, the rooms in charge, the CAS identifier, the deletion cascades
// of an appariteur (none for a user copy's record), the administrators' guard of the credentials and refused
// writes that leave the base as it was.
#include "planning/entites/ImplServiceZK_Personnel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/entites/ServiceZK_Civilite.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSEnvoye.h"

namespace korvo::tests {
namespace {

class ServicePersonnel : public EntitesServies {
 protected:
  ServicePersonnel() {
    // The sent letters are files beside the base.
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        korvo::Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    AppelEnTransaction(*Xi, [&] { Xi->ParametresConfiguration->SetIndicatifSMSDefaut("+33"); });
    A = Creer("Jean Dupont", "A");
  }
  uint32_t Creer(const std::string& ANom, const std::string& APrenoms) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, APrenoms, n); });
    return n;
  }
  const TypePersonnel& Lu(uint32_t APersonnel) { return *Xi->XiPersonnel->Contenu(APersonnel); }
  // The member's credential of that kind (nullptr without one).
  const TypeAuthentifiant* Authentifiant(uint32_t APersonnel, TypeGenreAuthentifiant AGenre = GAut_Net) {
    const uint32_t c = Xi->XiAuthentifiant->ChercherParIndividu(APersonnel, AGenre, GConnex_Personnel);
    return c == 0 ? nullptr : Xi->XiAuthentifiant->Contenu(c);
  }
  std::string Login(uint32_t APersonnel, TypeGenreAuthentifiant AGenre = GAut_Net) {
    const TypeAuthentifiant* a = Authentifiant(APersonnel, AGenre);
    return a ? a->Login.ValeurEnClair() : std::string("-");
  }
  static TypeMotDePasseChiffre MotDePasse(const std::string& AClair) {
    TypeMotDePasseChiffre m;
    m.Affecter(AClair);
    return m;
  }
  // The minimum length of the web publication (0: unset).
  void LongueurMinimale(uint32_t ALongueur) {
    AppelEnTransaction(*Xi, [&] {
      auto& web = *Xi->XiPublicationSurInternet;
      if (Longueur == 0) {
        TypePublicationSurInternet espace;
        espace.Nom = "Espace";
        espace.Indice = HttpEspace_Enseignants;
        const uint32_t racine = web.IdentDeNumero(web.CreerArticle(espace));
        TypePublicationSurInternet longueur;
        longueur.IdentPere = racine;
        longueur.Nom = "LongueurMotDePasse";
        longueur.TypeVariable = TypeHttpCardinal;
        Longueur = web.CreerArticle(longueur);
      }
      TypePublicationSurInternet longueur = *web.Contenu(Longueur);
      longueur.Valeur = longueur.ValeurParDefaut = std::to_string(ALongueur);
      web.ModifierArticle(Longueur, longueur);
    });
    ASSERT_EQ(Xi->XiPublicationSurInternet->GetLongueurMotDePasse(), ALongueur);
  }
  // The staff record of a copy of that user of the user base.
  uint32_t CopieDe(uint32_t AUtilisateur, const std::string& ANom) {
    const uint32_t copie = CopieUtilisateurEssai(*Xi, AUtilisateur);
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypePersonnel p;
      Xi->XiPersonnel->InitialiserArticle(p);
      p.Genre = GP_CopieUtilisateur;
      p.NoTableExterne = copie;
      p.EspacePNet = EPN_Aucun;
      p.Nom = ANom;
      n = Xi->XiPersonnel->CreerArticle(p);
    });
    return n;
  }
  // A letter and an SMS about the member, and with AAuthentifiants a credential of each kind.
  void Traces(uint32_t APersonnel, bool AAuthentifiants = true) {
    AppelEnTransaction(*Xi, [&] {
      uint32_t lettre = 0, sms = 0, cas = 0;
      std::ignore = ServiceLettreEnvoyee(*Liste)->Creer(
          "convocation" + std::to_string(APersonnel) + ".pdf", std::vector<uint8_t>{'%', 'P'}, GI_Personnel, "Dupont",
          APersonnel, GI_Personnel, "Dupont", "", APersonnel, CM_Absenteisme, TDateTime(46000.5), "Convocation", 0, 0,
          MediaLettreEnvoyee({MLE_Lettre}), lettre);
      std::ignore =
          ServiceSMSEnvoye(*Liste)->Creer("", TDateTime(46000.25), GI_Personnel, "Dupont", "", APersonnel, GI_Personnel,
                                          "Dupont", "+33600000000", APersonnel, "Rappel", 0, "Bonjour", sms);
      if (!AAuthentifiants) return;
      if (!Authentifiant(APersonnel))
        ServiceAuthentifiant(*Liste)->Creer(APersonnel, GConnex_Personnel, GAut_Net,
                                            TypeLoginChiffre::De("n" + std::to_string(APersonnel)),
                                            MotDePasse("abcdefgh"), cas);
      ServiceAuthentifiant(*Liste)->Creer(APersonnel, GConnex_Personnel, GAut_CAS,
                                          TypeLoginChiffre::De("cas" + std::to_string(APersonnel)),
                                          TypeMotDePasseChiffre(), cas);
    });
  }
  // The records naming the member: letters and SMS (as target), credentials, rooms.
  std::vector<size_t> Rattachements(uint32_t APersonnel) {
    size_t lettres = 0, sms = 0;
    for (uint32_t l : Xi->XiLettreEnvoyee->Numeros())
      lettres += Xi->XiLettreEnvoyee->Contenu(l)->NumeroCible == APersonnel;
    for (uint32_t s : Xi->XiSMSEnvoye->Numeros()) sms += Xi->XiSMSEnvoye->Contenu(s)->NumeroCible == APersonnel;
    return {lettres, sms,
            Xi->XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(APersonnel, GConnex_Personnel).size(),
            Xi->XiRelationLogisticienSalle->ListeSallesDeLogisticien(APersonnel).size()};
  }
  // What the service writes, table by table.
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiPersonnel), Articles(Xi->XiAuthentifiant),
                           Articles(Xi->XiRelationLogisticienSalle), Articles(Xi->XiLettreEnvoyee),
                           Articles(Xi->XiSMSEnvoye));
  }
  // A user of the base's administrators' group.
  uint32_t Administrateur() {
    for (uint32_t g : base.Groupes()->Numeros().Items())
      if (base.Groupes()->Contenu(g)->Autorisations == GA_Admin) return Utilisateur(g);
    ADD_FAILURE() << "pas de groupe d'administrateurs";
    return 0;
  }

  TRef<IServicePersonnel> Service{korvo::ServicePersonnel(*Liste)};
  uint32_t A = 0;
  uint32_t Longueur = 0;  // the setting's entry
};

TEST_F(ServicePersonnel, ContratEtAccesseurs) {
  TXiPersonnel* xi = Xi->XiPersonnel;
  VerifierContrat<IServicePersonnel>(
      "{0EFB5631-7A9D-4D5D-A7D0-9B756F92D623}",
      {"Creer",
       "Supprimer",
       "SupprimerTableau",
       "ModifierCivilite",
       "ModifierNom",
       "ModifierPrenoms",
       "ModifierEmail",
       "ModifierTelephoneFixe",
       "ModifierTelephonePortableIndicatif",
       "ModifierTelephonePortableNumero",
       "ModifierIdentifiantConnexion",
       "ModifierMotDePasse",
       "ModifierMotDePasseDuTableau",
       "ModifierEspacePNet",
       "ModifierEspacePNetDuTableau",
       "GenererAutomatiquementMotDePasseTableau",
       "AssocierLesSalles",
       "AssocierLesSallesPourTableau",
       "EnleverLesSallesAssociees",
       "EnleverLesSallesAssocieesPourTableau",
       "ModifierIdentifiantCAS",
       "EffacerIdentifiantCASTableau"},
      {{"Creer", "ANumeroCree", xi},
       {"Supprimer", "ANumeroPersonnel", xi},
       {"SupprimerTableau", "ATableauPersonnels.Elements", xi},
       {"ModifierCivilite", "ANumeroPersonnel", xi},
       {"ModifierCivilite", "ANumeroCivilite", Xi->XiCivilite},
       {"ModifierIdentifiantCAS", "ANumeroPersonnel", xi},
       {"GenererAutomatiquementMotDePasseTableau", "ATableau.Elements", xi},
       {"AssocierLesSallesPourTableau", "ATableauLogisticiens.Elements", xi},
       {"AssocierLesSalles", "ATableauSalle.Elements", Xi->XiRessource},
       {"EnleverLesSallesAssocieesPourTableau", "ATableauSalle.Elements", Xi->XiRessource}});
  ASSERT_NE(dynamic_cast<TServicePersonnel*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServicePersonnel(*Xi).get(), Service.get());
}

// A new member: an appariteur reaching his web space, with the default SMS prefix and one login credential named
// after him (2, 3, ... appended when taken), whose password is sealed and at least as long as the rule asks.
TEST_F(ServicePersonnel, NouveauMembre) {
  LongueurMinimale(10);
  const uint32_t b = Creer("JeanDupont", "B"), c = Creer("Jean  Dupont", "C");
  struct Cas {
    uint32_t Membre;
    std::string Login;
  };
  for (const Cas& cas : std::vector<Cas>{{A, "JeanDupont"}, {b, "JeanDupont2"}, {c, "JeanDupont3"}}) {
    SCOPED_TRACE(cas.Login);
    const TypePersonnel& p = Lu(cas.Membre);
    EXPECT_EQ(p.Genre, GP_Appariteur);
    EXPECT_EQ(p.NoTableExterne, 0u);
    EXPECT_EQ(p.EspacePNet, EPN_Appariteur);
    EXPECT_EQ(p.TelephonePortable.Indicatif, "+33");
    EXPECT_EQ(Rattachements(cas.Membre), (std::vector<size_t>{0, 0, 1, 0}));
    EXPECT_EQ(Login(cas.Membre), cas.Login);
    EXPECT_EQ(Authentifiant(cas.Membre)->MotDePasse.Forme(), FMP_Scelle);
    EXPECT_GE(Authentifiant(cas.Membre)->MotDePasse.ValeurEnClair().size(), cas.Membre == A ? 8u : 10u);
  }
  EXPECT_EQ(Lu(A).Nom, "Jean Dupont");
  EXPECT_EQ(Lu(c).Prenoms, "C");
  // A name and first names some member holds: refused by the table, nothing left behind.
  const auto avant = Etat();
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer("Jean Dupont", "A", cree); }),
            "Exception: Erreur : création de l'article impossible");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ServicePersonnel, ChampsModifies) {
  uint32_t civilite = 0;
  AppelEnTransaction(*Xi, [&] { ServiceDeBase<IServiceCivilite>(*Xi)->Creer("M.", civilite); });
  const std::string login = Login(A);
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
    std::function<bool(const TypePersonnel&)> Lu;
  };
  const std::vector<Cas> cas = {
      {"civilité", [&](uint32_t n) { Service->ModifierCivilite(n, civilite); },
       [&](const TypePersonnel& p) { return p.NumeroCivilite == civilite; }},
      {"nom", [&](uint32_t n) { Service->ModifierNom(n, "Durand"); },
       [](const TypePersonnel& p) { return p.Nom == "Durand"; }},
      {"prénoms", [&](uint32_t n) { Service->ModifierPrenoms(n, "Paul"); },
       [](const TypePersonnel& p) { return p.Prenoms == "Paul"; }},
      {"courriel", [&](uint32_t n) { Service->ModifierEmail(n, "p@d.fr"); },
       [](const TypePersonnel& p) { return p.Email == "p@d.fr"; }},
      {"fixe", [&](uint32_t n) { Service->ModifierTelephoneFixe(n, "0102"); },
       [](const TypePersonnel& p) { return p.TelephoneFixe == "0102"; }},
      {"indicatif", [&](uint32_t n) { Service->ModifierTelephonePortableIndicatif(n, "+32"); },
       [](const TypePersonnel& p) { return p.TelephonePortable.Indicatif == "+32"; }},
      {"portable", [&](uint32_t n) { Service->ModifierTelephonePortableNumero(n, "0601"); },
       [](const TypePersonnel& p) { return p.TelephonePortable.Numero == "0601"; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { c.Appel(A); }), "");
    EXPECT_TRUE(c.Lu(Lu(A)));
    for (uint32_t n : {0u, 4242u}) EXPECT_EQ(Refus([&] { c.Appel(n); }), "Exception: Article inexistant");
  }
  // The login stays when the name changes.
  EXPECT_EQ(Login(A), login);
}

TEST_F(ServicePersonnel, IdentifiantDeConnexion) {
  const uint32_t b = Creer("Hugo", "V");
  const uint32_t sans = CopieDe(Utilisateur(0), "Copie");
  struct Cas {
    const char* Nom;
    uint32_t Membre;
    std::string Login;
    std::string Refus;
    std::string Stocke;  // A's login afterwards
  };
  const std::vector<Cas> cas = {
      {"blancs avant, entre et après", A, "  Jean \t Paul  ", "", "JeanPaul"},
      {"le sien", A, "JeanPaul", "", "JeanPaul"},
      {"blancs seuls", A, "   ", "TResultatBaseModificationImpossible", "JeanPaul"},
      {"celui d'un autre", A, "hugo", "TResultatBaseLoginDejaUtilise", "JeanPaul"},
      {"sans identifiant", sans, "Copie", "Exception: Article inexistant", "JeanPaul"},
      {"membre inexistant", 4242, "X", "Exception: Article inexistant", "JeanPaul"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiantConnexion(c.Membre, TypeLoginChiffre::De(c.Login)); }), c.Refus);
    EXPECT_EQ(Login(A), c.Stocke);
    EXPECT_EQ(Login(b), "Hugo");
  }
  EXPECT_EQ(Authentifiant(sans), nullptr);
}

// 8 characters at least without the setting, else the setting; an accepted password is stored sealed.
TEST_F(ServicePersonnel, LongueurMinimaleEtScellement) {
  struct Cas {
    uint32_t Reglage;  // 0: unset
    std::string MotDePasse;
    bool Accepte;
  };
  const std::vector<Cas> cas = {{0, "abcdefg", false}, {0, "abcdéfgh", true}, {6, "abcdefg", true},
                                {6, "abcdef", true},   {6, "abcde", false},   {6, "", false}};
  uint32_t reglage = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Reglage) + " " + c.MotDePasse);
    if (c.Reglage != reglage) LongueurMinimale(reglage = c.Reglage);
    const TypeAuthentifiant avant = *Authentifiant(A);
    const std::string refus = Refus([&] { Service->ModifierMotDePasse(A, MotDePasse(c.MotDePasse), true); });
    if (!c.Accepte) {
      EXPECT_EQ(refus, "TResultatBaseModificationElementImpossible");
      EXPECT_EQ(*Authentifiant(A), avant);
      continue;
    }
    EXPECT_EQ(refus, "");
    EXPECT_EQ(Authentifiant(A)->MotDePasse.Forme(), FMP_Scelle);
    EXPECT_EQ(Authentifiant(A)->MotDePasse.ValeurEnClair(), c.MotDePasse);
    EXPECT_TRUE(Authentifiant(A)->MasquerMDP);
  }
  // Without a login credential: refused; the batch lists it among its failures.
  const uint32_t sans = CopieDe(Utilisateur(0), "Copie"), b = Creer("Hugo", "V");
  EXPECT_EQ(Refus([&] { Service->ModifierMotDePasse(sans, MotDePasse("abcdefgh"), false); }),
            "TResultatBaseModificationImpossible");
  TRef<IResultat> r;
  EXPECT_EQ(
      Refus([&] {
        r = Service->ModifierMotDePasseDuTableau({A, sans, b}, MotDePasse("azertyui"), false, OOT_ContinuerSiErreur);
      }),
      "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{sans});
  for (uint32_t n : {A, b}) EXPECT_EQ(Authentifiant(n)->MotDePasse.ValeurEnClair(), "azertyui");
}

// One password per member, of the length asked, sealed; a length below the rule's minimum or above 64 refused.
TEST_F(ServicePersonnel, MotsDePasseGeneres) {
  const uint32_t b = Creer("Hugo", "V");
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->GenererAutomatiquementMotDePasseTableau({A, b}, 12, OOT_AnnulerSiErreur); }), "");
  EXPECT_FALSE(r);
  for (uint32_t n : {A, b}) {
    EXPECT_EQ(Authentifiant(n)->MotDePasse.Forme(), FMP_Scelle);
    EXPECT_EQ(Authentifiant(n)->MotDePasse.ValeurEnClair().size(), 12u);
  }
  EXPECT_NE(Authentifiant(A)->MotDePasse.ValeurEnClair(), Authentifiant(b)->MotDePasse.ValeurEnClair());
  LongueurMinimale(10);
  const auto avant = Etat();
  for (int32_t longueur : {0, 9, 65}) {
    SCOPED_TRACE(longueur);
    EXPECT_EQ(Refus([&] {
                std::ignore = Service->GenererAutomatiquementMotDePasseTableau({A, b}, longueur, OOT_AnnulerSiErreur);
              }),
              "TResultatBaseModificationTableauPartielle");
    EXPECT_EQ(Etat(), avant);
  }
}

// The web space follows the password: an appariteur's by its length, a user copy's record by whether the user has
// one; a consultation user's record never changes; a refusal is silent.
TEST_F(ServicePersonnel, EspacePNet) {
  LongueurMinimale(10);
  AppelEnTransaction(*Xi, [&] { Service->ModifierMotDePasse(A, MotDePasse("abcdefghij"), false); });
  const uint32_t court = Creer("Court", "C");
  AppelEnTransaction(*Xi, [&] {
    TypeAuthentifiant a = *Authentifiant(court);
    a.MotDePasse = MotDePasse("abcdefgh").VersScelle();
    Xi->XiAuthentifiant->ModifierArticle(Xi->XiAuthentifiant->ChercherParIndividuNet(court, GConnex_Personnel), a);
  });
  const uint32_t avecMdp = Utilisateur(Groupe(GA_Modif, {})), sansMdp = Utilisateur(Groupe(GA_Modif, {}));
  const uint32_t consultant = Consultation;
  TypeMotDePasseChiffre mdp;
  mdp.AffecterVerificateur("secret-utilisateur");
  for (uint32_t u : {avecMdp, consultant}) base.Service<IServiceUtilisateur>()->ModifierMotDePasse(u, mdp);
  const uint32_t copieAvec = CopieDe(avecMdp, "Avec"), copieSans = CopieDe(sansMdp, "Sans"),
                 copieConsultant = CopieDe(consultant, "Consultant");
  struct Cas {
    const char* Nom;
    uint32_t Membre;
    bool Change;
  };
  for (const Cas& c : std::vector<Cas>{{"appariteur, 10 caractères", A, true},
                                       {"appariteur, 8 caractères", court, false},
                                       {"utilisateur avec mot de passe", copieAvec, true},
                                       {"utilisateur sans mot de passe", copieSans, false},
                                       {"utilisateur en consultation", copieConsultant, false}}) {
    SCOPED_TRACE(c.Nom);
    const TypeEspaceZadadAva avant = Lu(c.Membre).EspacePNet;
    EXPECT_EQ(Refus([&] { Service->ModifierEspacePNet(c.Membre, EPN_Secretariat); }), "");
    EXPECT_EQ(Lu(c.Membre).EspacePNet, c.Change ? EPN_Secretariat : avant);
  }
  // The batch: the silent refusals count as successes, a missing member fails.
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] {
              r = Service->ModifierEspacePNetDuTableau({A, court, 4242}, EPN_Aucun, OOT_ContinuerSiErreur);
            }),
            "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
  EXPECT_EQ(Lu(A).EspacePNet, EPN_Aucun);
  EXPECT_EQ(Lu(court).EspacePNet, EPN_Appariteur);
}

TEST_F(ServicePersonnel, SallesEnCharge) {
  uint32_t salle = 0, autre = 0, multiple = 0, professeur = 0;
  AppelEnTransaction(*Xi, [&] {
    salle = P->Ressource(Salle, "B12");
    autre = P->Ressource(Salle, "B13");
    multiple = P->Ressource(Salle, "Gymnase", 0, 3);
    professeur = P->Ressource(Professeur, "Durand");
  });
  const uint32_t b = Creer("Hugo", "V");
  const auto salles = [&](uint32_t n) { return Xi->XiRelationLogisticienSalle->ListeSallesDeLogisticien(n); };
  // A room twice gives one relation, a multiple room none.
  EXPECT_EQ(Refus([&] { Service->AssocierLesSalles(A, {salle, multiple, salle}); }), "");
  EXPECT_EQ(Refus([&] { Service->AssocierLesSalles(A, {salle}); }), "");
  EXPECT_EQ(salles(A), std::vector<uint32_t>{salle});
  // Refused whole: a resource that is no room, a missing one, a missing member.
  const auto avant = Etat();
  for (const auto& cas :
       std::vector<std::pair<uint32_t, uint32_t>>{{A, professeur}, {A, 4242}, {A, 0}, {4242, autre}}) {
    SCOPED_TRACE(std::to_string(cas.first) + " " + std::to_string(cas.second));
    EXPECT_EQ(Refus([&] {
                Service->AssocierLesSalles(cas.first, {autre, cas.second});
              }),
              "Exception: Article inexistant");
    EXPECT_EQ(Etat(), avant);
  }
  // The batches: a failing member undoes the call under OOT_AnnulerSiErreur, is passed over otherwise.
  EXPECT_EQ(Refus([&] {
              Service->AssocierLesSallesPourTableau({A, 4242, b}, {autre}, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Refus([&] { Service->AssocierLesSallesPourTableau({A, 4242, b}, {autre}, OOT_ContinuerSiErreur); }), "");
  EXPECT_EQ(salles(A), (std::vector<uint32_t>{salle, autre}));
  EXPECT_EQ(salles(b), std::vector<uint32_t>{autre});
  // Removal: a room without a relation is passed over.
  EXPECT_EQ(Refus([&] { Service->EnleverLesSallesAssociees(A, {multiple, salle}); }), "");
  EXPECT_EQ(salles(A), std::vector<uint32_t>{autre});
  EXPECT_EQ(Refus([&] { Service->EnleverLesSallesAssociees(4242, {autre}); }), "Exception: Article inexistant");
  EXPECT_EQ(Refus([&] { Service->EnleverLesSallesAssocieesPourTableau({A, b}, {autre}, OOT_AnnulerSiErreur); }), "");
  EXPECT_TRUE(salles(A).empty());
  EXPECT_TRUE(salles(b).empty());
}

TEST_F(ServicePersonnel, IdentifiantCAS) {
  const uint32_t b = Creer("Hugo", "V");
  const auto cas = [&](uint32_t AMembre, const std::string& ALogin) {
    return Refus([&] { Service->ModifierIdentifiantCAS(AMembre, TypeLoginChiffre::De(ALogin)); });
  };
  EXPECT_EQ(cas(A, " jean.dupont "), "");
  EXPECT_EQ(Login(A, GAut_CAS), "jean.dupont");
  EXPECT_TRUE(Authentifiant(A, GAut_CAS)->MotDePasse.EstVide());
  // The same again: nothing; another one: refused until cleared; held by another member: nothing.
  const auto avant = Etat();
  EXPECT_EQ(cas(A, "jean.dupont"), "");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(cas(A, "paul.dupont"), "TResultatBaseIdentifiantCASDejaAffecte");
  EXPECT_EQ(cas(b, "jean.dupont"), "");
  EXPECT_EQ(Etat(), avant);
  // Cleared (the login credential stays), then set anew.
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->EffacerIdentifiantCASTableau({A, b}, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Login(A, GAut_CAS), "-");
  EXPECT_NE(Authentifiant(A), nullptr);
  EXPECT_EQ(cas(A, "paul.dupont"), "");
  EXPECT_EQ(Login(A, GAut_CAS), "paul.dupont");
}

// An appariteur goes with his rooms and credentials, his letters and SMS keep his name; a user copy's record goes
// alone, and stays while letters, SMS or credentials name it.
TEST_F(ServicePersonnel, SuppressionEtCascades) {
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] { salle = P->Ressource(Salle, "B12"); });
  AppelEnTransaction(*Xi, [&] { Service->AssocierLesSalles(A, {salle}); });
  Traces(A);
  const uint32_t copie = CopieDe(Utilisateur(0), "Copie"), nomme = CopieDe(Utilisateur(0), "Nomme");
  Traces(nomme);
  ASSERT_EQ(Rattachements(A), (std::vector<size_t>{1, 1, 2, 1}));
  EXPECT_EQ(Refus([&] { Service->Supprimer(A); }), "");
  EXPECT_FALSE(Xi->XiPersonnel->ArticleExiste(A));
  EXPECT_EQ(Rattachements(A), (std::vector<size_t>{0, 0, 0, 0}));
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(*Xi->XiLettreEnvoyee->Numeros().begin())->NomCible, "Dupont");
  // A user copy's record: no cascade; its letters, SMS and credentials are left alone, so that the table refuses
  // to delete a record they name.
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Service->Supprimer(nomme); }), "Exception: Tentative de suppression d'un article référencé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Rattachements(nomme), (std::vector<size_t>{1, 1, 2, 0}));
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->SupprimerTableau({copie, copie}, OOT_ContinuerSiErreur); }), "");
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{copie});
  EXPECT_FALSE(Xi->XiPersonnel->ArticleExiste(copie));
}

// From the network: every call needs a user who may modify the base; the credentials an administrator.
TEST_F(ServicePersonnel, DroitsDistants) {
  const uint32_t administrateur = Administrateur();
  const auto avant = Etat();
  struct Cas {
    const char* Nom;
    std::function<void(IServicePersonnel&)> Appel;
    bool Administrateur;  // an administrator's only
  };
  const std::vector<Cas> cas = {
      {"nom", [&](IServicePersonnel& s) { s.ModifierNom(A, "Durand"); }, false},
      {"identifiant", [&](IServicePersonnel& s) { s.ModifierIdentifiantConnexion(A, TypeLoginChiffre::De("jd")); },
       true},
      {"mot de passe", [&](IServicePersonnel& s) { s.ModifierMotDePasse(A, MotDePasse("abcdefgh"), false); }, true},
      {"identifiant CAS", [&](IServicePersonnel& s) { s.ModifierIdentifiantCAS(A, TypeLoginChiffre::De("jd")); }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (uint32_t u : {Consultation, Modification}) {
      Connecter(u);
      if (u == Modification && !c.Administrateur) continue;
      try {
        c.Appel(*Distant<IServicePersonnel>());
        ADD_FAILURE();
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Droits insuffisants");
      }
      EXPECT_EQ(Etat(), avant);
    }
  }
  // The batches of credentials list every member refused.
  Connecter(Modification);
  VerifierTousRefuses(
      Distant<IServicePersonnel>()->GenererAutomatiquementMotDePasseTableau({A}, 12, OOT_ContinuerSiErreur), {A});
  VerifierTousRefuses(Distant<IServicePersonnel>()->EffacerIdentifiantCASTableau({A}, OOT_ContinuerSiErreur), {A});
  EXPECT_EQ(Etat(), avant);
  // An administrator: done.
  Connecter(administrateur);
  for (const Cas& c : cas) c.Appel(*Distant<IServicePersonnel>());
  EXPECT_EQ(Lu(A).Nom, "Durand");
  EXPECT_EQ(Login(A), "jd");
  EXPECT_EQ(Login(A, GAut_CAS), "jd");
  // A user who may modify the base creates a member with his generated credential.
  Connecter(Modification);
  uint32_t cree = 0;
  Distant<IServicePersonnel>()->Creer("Hugo", "V", cree);
  EXPECT_EQ(Login(cree), "Hugo");
}

// A write the store refuses, in the middle of a creation or a deletion, leaves the base as it was.
TEST_F(ServicePersonnel, EcrituresRefuseesLaissentLaBaseIntacte) {
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] { salle = P->Ressource(Salle, "B12"); });
  AppelEnTransaction(*Xi, [&] { Service->AssocierLesSalles(A, {salle}); });
  Traces(A);
  const auto avant = Etat();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  // The member created, his credential refused.
  Xi->XiAuthentifiant->SetDelegue(refus.get());
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer("Hugo", "V", cree); }), "Exception: écriture refusée");
  EXPECT_EQ(Etat(), avant);
  // The rooms, letters and SMS let go, the credentials refused.
  EXPECT_EQ(Refus([&] { Service->Supprimer(A); }), "Exception: écriture refusée");
  Xi->XiAuthentifiant->SetDelegue(nullptr);
  EXPECT_EQ(Etat(), avant);
  // The last write refused.
  Xi->XiPersonnel->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { std::ignore = Service->SupprimerTableau({A}, OOT_AnnulerSiErreur); }),
            "TResultatBaseSuppressionTableauPartielle");
  Xi->XiPersonnel->SetDelegue(nullptr);
  EXPECT_EQ(Etat(), avant);
}

}  // namespace
}  // namespace korvo::tests
